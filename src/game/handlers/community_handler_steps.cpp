// The party, guild and friend handlers' shared steps.
#include "game/handlers/community_handler_steps.h"

#include "actor/game_actor.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/handler_context.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace handler_community {

// Small steps for the party, guild and friend handlers: tests of an id or name against the
// player's own, text masked or formatted for display, and messages that reach a window or actor
// only when it is found.
bool IsPlayerAccount(HandlerContext& ctx, uint32_t accountId) {
    return accountId == ctx.client.PlayerStatus().m_accountId;
}

bool IsPlayerName(HandlerContext& ctx, const std::string& name) {
    return name == ctx.client.PlayerName().GetPlayerName();
}

std::string Masked(std::string text) {
    // text is the function's own copy, so the caller's string keeps its words.
    if (g_wordFilter.ContainsForbiddenWord(text)) g_wordFilter.MaskWords(text);
    return text;
}

std::string MsgText(int n, std::initializer_list<MsgArg> args) { return FormatMsgText(GetMsgStr(n), args); }

std::string_view MapStem(std::string_view name) {
    // Drops three characters and keeps the dot: "x.gat" gives "x.". Names of four characters or
    // fewer come back whole, and the view points into the caller's storage.
    return name.size() > 4 ? name.substr(0, name.size() - 3) : name;
}

void MsgToOpenWindow(HandlerContext& ctx, int windowId, int msg) {
    // GetWindow rather than MakeWindow, so a refresh does not open a closed window.
    if (UIWindow* window = ctx.windows.GetWindow(windowId)) window->SendMsg(nullptr, msg, 0, 0, 0, 0);
}

void RedrawPartySettingWnd(HandlerContext& ctx) {
    MsgToOpenWindow(ctx, window_ids::kPartySettingWnd, kMsgRefresh);
    MsgToOpenWindow(ctx, window_ids::kPartySettingWnd2, kMsgRefresh);
}

void MarkActor(HandlerContext& ctx, uint32_t accountId, int32_t mark) {
    if (CGameActor* actor = LookupActor(ctx, accountId)) actor->SetPendingValue(mark);
}

}  // namespace handler_community
