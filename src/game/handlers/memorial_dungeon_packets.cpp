// The memorial dungeon's queue, limits and end, kept for its window, and the server's error that
// sends the player back to the login screen.
#include <string>

#include "context/client_context.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/connection.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace hc = handler_chat;

namespace {

// Keeps the memorial dungeon's progress in the shared window states and opens, refreshes or closes
// its window to match. The state is queued until a running notice arrives, and the enter limit
// then picks one of the two running states. Handlers store their values before the refresh, whose
// message carries no data. The last handler ends the connection and may send the player back to
// login.
constexpr int kQueued = 0, kWithEnterLimit = 1, kWithoutEnterLimit = 2;
constexpr size_t kDungeonNameBytes = 61;
constexpr uint32_t kMemorialColour = 0x64FFFF;
constexpr int kKeepPlayingAnswer = 228;

CWindowStates& DungeonStates(HandlerContext& ctx) { return ctx.client.WindowStates(); }

// Uses MakeWindow rather than GetWindow, so a refresh also brings up a window that was closed.
void RefreshDungeonWindow(HandlerContext& ctx) {
    if (UIWindow* window = ctx.windows.MakeWindow(window_ids::kMemorialDunWnd))
        window->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
}

// The running state by the enter limit; true when it changed.
bool SetRunningState(HandlerContext& ctx, uint32_t enterLimit) {
    // The limit is unsigned, so any value but 0 gives state 1, and 0 gives state 2.
    const int32_t state = enterLimit > 0 ? kWithEnterLimit : kWithoutEnterLimit;
    const bool changed = state != DungeonStates(ctx).m_memorialState;
    DungeonStates(ctx).m_memorialState = state;
    return changed;
}

// A new state, a running enter limit or an open window brings the window up to date.
void RefreshRunning(HandlerContext& ctx, bool changed, uint32_t enterLimit) {
    // With an unchanged state, a limit of 0 and the window closed, nothing happens, so a repeated
    // notice does not reopen a window the player has closed.
    if (changed || enterLimit > 0 || ctx.windows.GetWindow(window_ids::kMemorialDunWnd))
        RefreshDungeonWindow(ctx);
}

}  // namespace

void OnMemorialDungeon2CB(HandlerContext& ctx, Packet p) {
    DungeonStates(ctx).m_memorialDungeonName = TextAt(p, 2, kDungeonNameBytes);
    // The name's 61 bytes from offset 2 end at 63, where the position starts.
    DungeonStates(ctx).m_memorialQueuePosition = S16At(p, 63);
    DungeonStates(ctx).m_memorialState = kQueued;
    RefreshDungeonWindow(ctx);
}

void OnMemorialDungeon2CC(HandlerContext& ctx, Packet p) {
    const int16_t position = S16At(p, 2);
    DungeonStates(ctx).m_memorialQueuePosition = position;
    ctx.windows.MakeWindow(window_ids::kMemorialDunWnd);
    // A negative position means the queue entry was cancelled. It is stored all the same, but the
    // window closes and m_memorialState keeps its old value.
    if (position < 0) {
        ctx.windows.DeleteWindow(window_ids::kMemorialDunWnd);
        hc::Line(ctx, GetMsgStr(msg_texts::kMemorialCancelledMsg), kMemorialColour);
        return;
    }
    DungeonStates(ctx).m_memorialState = kQueued;
    RefreshDungeonWindow(ctx);
}

void OnMemorialDungeon2CD(HandlerContext& ctx, Packet p) {
    DungeonStates(ctx).m_memorialDungeonName = TextAt(p, 2, kDungeonNameBytes);
    DungeonStates(ctx).m_memorialDestroyTime = S32At(p, 63);
    const uint32_t enterLimit = DungeonStates(ctx).m_memorialEnterLimit = U32At(p, 67);
    // SetRunningState runs while the arguments are worked out, so the new state is in place before
    // the window is refreshed.
    RefreshRunning(ctx, SetRunningState(ctx, enterLimit), enterLimit);
}

void OnMemorialDungeon2CE(HandlerContext& ctx, Packet p) {
    const int32_t code = S32At(p, 2);
    // The limit and state are stored for every code, even one that closes the window below.
    const uint32_t enterLimit = DungeonStates(ctx).m_memorialEnterLimit = U32At(p, 6);
    const bool changed = SetRunningState(ctx, enterLimit);
    if (code == 0) {
        RefreshRunning(ctx, changed, enterLimit);
        return;
    }
    ctx.windows.DeleteWindow(window_ids::kMemorialDunWnd);
    // Codes 1 to 3 pick messages 1346 to 1348; any other code except 0 closes the window without a
    // line.
    if (code >= 1 && code <= 3) hc::Line(ctx, GetMsgStr(1345 + code), kMemorialColour);
}

void OnMemorialDungeon2D5(HandlerContext& ctx, Packet) {
    CGameMode& mode = ctx.mode;
    // The open window acts as the condition: without it the packet neither disconnects nor shows
    // an error.
    if (!ctx.windows.GetWindow(window_ids::kMemorialDunWnd)) return;
    ctx.windows.DeleteWindow(window_ids::kMemorialDunWnd);
    // The connection is closed before the box is shown, so it is already gone while the player
    // decides. Every answer but kKeepPlayingAnswer leads to the login screen.
    GetConnection()->Disconnect();
    if (ctx.windows.ErrorMsg(GetMsgStr(msg_texts::kMemorialErrorMsg), 0, 1, 0, 0, "메시지", 280, 120) !=
        kKeepPlayingAnswer)
        mode.SendMsg(mode_msgs::kBackToLogin, 0, 0, 0, 0);
}

PacketRows MemorialDungeonPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x2cb, OnMemorialDungeon2CB}, {0x2cc, OnMemorialDungeon2CC}, {0x2cd, OnMemorialDungeon2CD},
        {0x2ce, OnMemorialDungeon2CE}, {0x2d5, OnMemorialDungeon2D5},
    };
    return kRows;
}
