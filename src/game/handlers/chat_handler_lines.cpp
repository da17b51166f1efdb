// The chat handlers' shared steps: lines through the window manager's messages and the log.
#include "game/handlers/chat_handler_lines.h"

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "game/chat_log_file.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/handler_context.h"
#include "net/packet_fields.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace handler_chat {

// Wraps the window manager's chat messages for the packet handlers. A handler picks a message text
// or builds its own, brings the chat window up, then sends the line with its colour; MsgLine does
// these steps in one call. The hiding checks and the log read the same option flags on the client
// context. None of the line functions consults those flags, so a handler that honours hiding has
// to ask first.
std::string TextToEnd(std::span<const uint8_t> p, size_t at) { return TextAt(p, at, p.size()); }

// Both ends are inclusive, so LengthWithin(p, 4, 8) accepts packets of 4 and of 8 bytes.
bool LengthWithin(std::span<const uint8_t> p, size_t least, size_t most) {
    return p.size() >= least && p.size() <= most;
}

void BringUp(HandlerContext& ctx) { ctx.windows.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0); }

void Line(HandlerContext& ctx, const std::string& text, uint32_t colour, intptr_t kind, const char* extra) {
    // extra travels as a pointer cast to an integer, so it must stay valid through the call.
    ctx.windows.SendText(window_mgr_msgs::kMgrChatLine, text.c_str(), colour, kind,
                         reinterpret_cast<intptr_t>(extra));
}

void SecondLine(HandlerContext& ctx, const std::string& text, uint32_t colour, intptr_t kind,
                const char* extra) {
    ctx.windows.SendText(window_mgr_msgs::kMgrOtherKindChatLine, text.c_str(), colour, kind,
                         reinterpret_cast<intptr_t>(extra));
}

void RoomLine(HandlerContext& ctx, const std::string& text, uint32_t colour) {
    ctx.windows.SendText(window_mgr_msgs::kMgrChatRoomLine, text.c_str(), colour, 0, 0);
}

void MsgLine(HandlerContext& ctx, int n, uint32_t colour, intptr_t kind) {
    BringUp(ctx);
    Line(ctx, GetMsgStr(n), colour, kind);
}

// noTalkMsg2 counts for both checks, while noTalkMsg alone leaves guild chat showing.
bool IsChatHidden(const HandlerContext& ctx) {
    const GameSwitches& switches = ctx.client.GameOptionFlags().m_switches;
    return switches.noTalkMsg == 1 || switches.noTalkMsg2 == 1;
}

bool IsGuildChatHidden(const HandlerContext& ctx) {
    return ctx.client.GameOptionFlags().m_switches.noTalkMsg2 == 1;
}

bool IsChatRoomOpen(const HandlerContext& ctx) {
    return ctx.windows.GetWindow(window_ids::kChatRoomWnd) != nullptr;
}

void Log(HandlerContext& ctx, const std::string& text) {
    if (ctx.client.GameOptionFlags().m_isAutoSaveChat) WriteChatLog(ctx.mode, text.c_str());
}

}  // namespace handler_chat
