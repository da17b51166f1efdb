// What happens to the player's guild: members leaving or expelled, the results of the player's
// guild requests, invitations and alliance requests, dissolution, the notice and relations.
#include <algorithm>
#include <cstdint>
#include <string>

#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/guild_info.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/community_handler_steps.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/accept_msgs.h"

namespace hc = handler_chat;
namespace hm = handler_community;

namespace {

// These handlers turn guild events into changes of the shared guild info object, chat lines and
// windows opened or closed. Result packets go through GuildResultLine, which finds the message for
// a packet id and value in one table. A departure goes through MemberGone, which treats the
// player's own differently from another member's, and requests from other guilds go through
// AskInWindow. Member and relation removals touch their lists only after those lists have been
// asked for.
constexpr size_t kEventNameBytes = 24, kEventReasonBytes = 40;
// The subject starts at 2 and the text at 2 + 60 = 62.
constexpr size_t kSubjectBytes = 60, kNoticeBytes = 120;
constexpr uint32_t kEventColour = 0xFFFF, kOwnLeaveColour = 255, kNoticeColour = 0x80FFFF;
constexpr int kEventKind = 4;

// A result's chat line by packet and value; values without a row show nothing.
struct GuildResultRow {
    // The id and the value together are the key: 0x167 with 3 gives message 405, while 0x167 with
    // 4 has no row.
    uint16_t id;
    int32_t value;
    int msg;
    uint32_t colour;
    int kind;
};
// clang-format off
constexpr GuildResultRow kGuildResultRows[] = {
    {0x15e, 0, 400, 0xFFFF, 4},   {0x15e, 1, 401, 0xFFFF, 0},   {0x15e, 2, 402, 0xFFFF, 4},
    {0x167, 0, 374, 0xFFFF00, 4}, {0x167, 1, 375, 0xFFFF, 4},   {0x167, 2, 376, 0xFFFF, 4},
    {0x167, 3, 405, 0xFFFF, 4},
    {0x169, 0, 378, 255, 4},      {0x169, 1, 379, 255, 4},      {0x169, 2, 380, 0xFFFF00, 4},
    {0x169, 3, 381, 255, 4},      {0x169, 4, 2090, 255, 4},
    {0x173, 0, 394, 0xFFFF, 4},   {0x173, 1, 395, 0xFFFF, 4},   {0x173, 2, 396, 0xFFFF00, 4},
    {0x173, 3, 397, 0xFFFF, 4},   {0x173, 4, 398, 0xFFFF, 4},   {0x173, 5, 1717, 0xFFFF, 4},
    {0x181, 0, 495, 0xFFFF00, 4}, {0x181, 1, 496, 255, 4},      {0x181, 2, 497, 255, 4},
    {0x181, 3, 1718, 255, 4},
    {0x1b8, 2, 685, 0x2323FA, 0}, {0x1b8, 3, 686, 0x2323FA, 0}, {0x1b8, 4, 694, 0x2323FA, 0},
};
// clang-format on

CGuildInfo& GuildEvents() { return g_guildInfoObject.Object(); }

// A linear search that takes the first match. The id is passed by the caller rather than read from
// the packet, so it must be spelled as in the table.
void GuildResultLine(HandlerContext& ctx, uint16_t id, int32_t value) {
    const auto row = std::ranges::find_if(
        kGuildResultRows, [&](const GuildResultRow& r) { return r.id == id && r.value == value; });
    // The end has to be ruled out before the row is read, since an unlisted value is an ordinary
    // case.
    if (row != std::end(kGuildResultRows)) hc::Line(ctx, GetMsgStr(row->msg), row->colour, row->kind);
}

// 0x15a and 0x839 differ only in what the player keeps and in the texts.
void MemberGone(HandlerContext& ctx, CGameMode& game, CGameMode::Packet p, bool expelled) {
    // The name takes 24 bytes from offset 2, so the reason starts at 26.
    CGuildInfo& guild = GuildEvents();
    const std::string name = TextAt(p, 2, kEventNameBytes), reason = TextAt(p, 26, kEventReasonBytes);
    if (hm::IsPlayerName(ctx, name)) {
        // An expelled player loses just the guild id here and the rest of the data stays; one who
        // left has everything cleared.
        if (expelled)
            guild.m_guildId = 0;
        else
            guild.Clear();
        ctx.windows.DeleteWindow(window_ids::kGuildWnd);
        hc::Line(ctx, GetMsgStr(expelled ? msg_texts::kExpelledFromGuildMsg : msg_texts::kLeftGuildMsg),
                 kOwnLeaveColour, kEventKind);
        // Sent for both ways of going, as the other members' marks no longer concern the player.
        game.SendMsg(mode_msgs::kClearGuildMarks, 0, 0, 0, 0);
        // The emblem is taken off the actor only when the player left; the actor may also be
        // absent.
        if (CGameActor* player = game.GetPlayer(); player && !expelled) player->SetGuildEmblem(0, 0);
        // The lines about other members, with the reason, are not shown for the player's own
        // departure.
        return;
    }
    // Before the list has been asked for there is nothing to remove from, and the full list will
    // come without this member.
    if (guild.m_memberListAsked) guild.RemoveMemberByName(name);
    hc::Line(ctx,
             hm::MsgText(expelled ? msg_texts::kMemberExpelledMsg : msg_texts::kMemberLeftGuildMsg, {name}),
             kEventColour, kEventKind);
    hc::Line(ctx, hm::MsgText(expelled ? msg_texts::kExpelReasonMsg : msg_texts::kLeaveReasonMsg, {reason}),
             kEventColour, kEventKind);
    // Added whether or not the expelled list was fetched; OnGuildExpelledList clears it before
    // filling, so a later full list does not double this entry. The third text stays empty, as it
    // does there.
    if (expelled) guild.AddExpelledMember({{name, reason, ""}});
}

// Both kinds of request share a layout: the asking guild's id at 2 and its name at 6. The window
// is made first, because the request is delivered to it as a message.
void AskInWindow(HandlerContext& ctx, int windowId, AcceptMsg kind, CGameMode::Packet p) {
    const std::string guildName = TextAt(p, 6, kEventNameBytes);
    // If no window comes back, the request goes no further.
    if (UIWindow* window = ctx.windows.MakeWindow(windowId))
        SendNamedRequest(*window, kind, S32At(p, 2), guildName.c_str());
}

}  // namespace

void OnGuildMemberLeft(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    MemberGone(ctx, mode, p, false);
}

void OnGuildMemberExpelled(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    MemberGone(ctx, mode, p, true);
}

void OnGuildDissolveResult(HandlerContext& ctx, Packet p) {
    const int32_t result = S32At(p, 2);
    // Only 0 means the guild is gone; other values leave the data and the window alone and just
    // print their line, if the table has one.
    if (result == 0) {
        GuildEvents().Clear();
        ctx.windows.DeleteWindow(window_ids::kGuildWnd);
    }
    GuildResultLine(ctx, 0x15e, result);
}

void OnGuildCreateResult(HandlerContext& ctx, Packet p) {
    // A single byte here, where the dissolve result is a 32-bit word.
    const uint8_t result = U8At(p, 2);
    GuildResultLine(ctx, 0x167, result);
    // On failure the creation windows stay open, so the player can try again.
    if (result != 0) return;
    ctx.windows.DeleteWindow(window_ids::kCreateGuildWnd);
    ctx.windows.DeleteWindow(window_ids::kGuildHelperWnd);
}

void OnGuildJoinResult(HandlerContext& ctx, Packet p) {
    // Comes before the line is written; the other result handlers here do not do this.
    hc::BringUp(ctx);
    GuildResultLine(ctx, 0x169, U8At(p, 2));
}

// The table has rows for 0 to 5 under this id.
void OnGuildAllyResult(HandlerContext& ctx, Packet p) { GuildResultLine(ctx, 0x173, U8At(p, 2)); }

// The table has rows for 0 to 3 under this id.
void OnGuildHostilityResult(HandlerContext& ctx, Packet p) { GuildResultLine(ctx, 0x181, U8At(p, 2)); }

void OnGuildZobeResult(HandlerContext& ctx, Packet p) {
    const uint8_t result = U8At(p, 2);
    // 1 is success and prints no line; it moves the pending amount into the guild's figure
    // instead. The table has lines for 2, 3 and 4.
    if (result != 1) {
        GuildResultLine(ctx, 0x1b8, result);
        return;
    }
    CGuildInfo& guild = GuildEvents();
    // Must stay equal to the place OnGuildInfo writes, kFigureZobe in guild_data_packets.cpp.
    constexpr size_t kZobeFigure = 10;
    // Kept within 32 bits, as the guild page shows it.
    const int64_t zobe = int64_t{guild.m_figures[kZobeFigure]} + guild.m_pendingZobe;
    // The sum is made in 64 bits so that it cannot wrap before the clamp: 2147483000 + 1000 =
    // 2147484000 is stored as 2147483647.
    guild.m_figures[kZobeFigure] = static_cast<int32_t>(std::clamp<int64_t>(zobe, INT32_MIN, INT32_MAX));
    // Emptied so that a second success does not add the same amount again.
    guild.m_pendingZobe = 0;
    // A closed page needs nothing; it is only redrawn when open.
    if (UIWindow* page = ctx.windows.GetWindow(window_ids::kGuildInfoManageWnd)) page->Invalidate();
}

// Prints the reason and leaves the guild data untouched; clearing is done by OnGuildDissolveResult
// and MemberGone.
void OnGuildDissolved(HandlerContext& ctx, Packet p) {
    hc::Line(ctx, hm::MsgText(msg_texts::kGuildBrokenReasonMsg, {TextAt(p, 2, kEventReasonBytes)}),
             kEventColour, kEventKind);
}

void OnGuildJoinRequest(HandlerContext& ctx, Packet p) {
    AskInWindow(ctx, window_ids::kJoinGuildAcceptWnd, AcceptMsg::kGuild, p);
}

void OnGuildAllyRequest(HandlerContext& ctx, Packet p) {
    AskInWindow(ctx, window_ids::kAllyGuildAcceptWnd, AcceptMsg::kAlliance, p);
}

void OnGuildNotice(HandlerContext& ctx, Packet p) {
    CGuildInfo& guild = GuildEvents();
    // Each field's last byte is its end: 59 and 119 characters at most.
    guild.m_noticeSubject = TextAt(p, 2, kSubjectBytes - 1);
    guild.m_noticeText = TextAt(p, 62, kNoticeBytes - 1);
    // The notice is stored in any case; the option decides only whether it is also printed in the
    // chat.
    if (ctx.client.GameOptionFlags().m_switches.loginOut != 1) return;
    // Subject first, then text, each on its own line; an empty one would otherwise show as bare
    // brackets.
    for (const std::string* text : {&guild.m_noticeSubject, &guild.m_noticeText})
        if (!text->empty()) hc::Line(ctx, "[ " + *text + " ]", kNoticeColour);
}

void OnGuildRelationRemoved(HandlerContext&, Packet p) {
    // A relation is named by two words, at 2 and 6; without a fetched list there is nothing to
    // take out.
    if (GuildEvents().m_relationListAsked) GuildEvents().RemoveRelation(S32At(p, 2), S32At(p, 6));
}

PacketRows GuildEventPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x15a, OnGuildMemberLeft},      {0x15e, OnGuildDissolveResult},  {0x15f, OnGuildDissolved},
        {0x167, OnGuildCreateResult},    {0x169, OnGuildJoinResult},      {0x16a, OnGuildJoinRequest},
        {0x16f, OnGuildNotice},          {0x171, OnGuildAllyRequest},     {0x173, OnGuildAllyResult},
        {0x181, OnGuildHostilityResult}, {0x184, OnGuildRelationRemoved}, {0x1b8, OnGuildZobeResult},
        {0x839, OnGuildMemberExpelled},
    };
    return kRows;
}
