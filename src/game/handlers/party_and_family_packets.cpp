// The party: its creation, invitations both ways, the experience setting, member records, members'
// HP and mini-map marks; and the couple, adoption and star-place requests.
#include <string>
#include <string_view>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/community_handler_steps.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_menus_and_talk.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/accept_msgs.h"

namespace hc = handler_chat;

namespace {

// Names come as fixed 24-byte fields, so whatever follows a name starts 24 bytes later: in the
// invitation answer the name at 2 puts the answer at 26.
constexpr size_t kNameBytes = 24;
constexpr uint32_t kPartyGoodColour = 0xFFFF00, kPartyBadColour = 255, kSettingColour = 0xFFFF;
constexpr int kSettingLineKind = 11;

// A null window makes this a no-op, so callers may hand over the result of GetWindow or MakeWindow
// without testing it.
void SendTo(UIWindow* window, int msg, intptr_t v1, intptr_t v2 = 0, intptr_t v3 = 0, intptr_t v4 = 0) {
    if (window) window->SendMsg(nullptr, msg, v1, v2, v3, v4);
}

// The invitation and the member record both read the party's name through here, so the name kept
// in the party data and the name shown in a request are masked alike.
std::string MaskedPartyName(CGameMode::Packet p, size_t at) {
    std::string name = TextAt(p, at, kNameBytes);
    // The filter hands back a lowercased copy: a clean name keeps its letter case.
    if (g_wordFilter.ContainsForbiddenWord(name)) g_wordFilter.MaskWords(name);
    return name;
}

// Answers 0 to 5 and 7 to 9 have a line each; 6 and anything above 9 print nothing, though the
// chat has been brought up by then. Answer 2 is the one good outcome and the one in the good
// colour.
void InviteAnswer(HandlerContext& ctx, const std::string& name, uint32_t answer) {
    hc::BringUp(ctx);
    const auto bad = [&ctx](const std::string& text) { hc::Line(ctx, text, kPartyBadColour); };
    switch (answer) {
        case 0: return bad(GetMsgStr(msg_texts::kInviteeInPartyMsg));
        case 1: return bad(name + GetMsgStr(msg_texts::kPartyInviteRefusedText));
        case 2: return hc::Line(ctx, name + GetMsgStr(msg_texts::kPartyInviteAcceptedText), kPartyGoodColour);
        case 3: return bad(GetMsgStr(msg_texts::kPartyFullMsg));
        case 4: return bad(GetMsgStr(msg_texts::kAlreadyInSamePartyMsg));
        case 5: return bad(GetMsgStr(msg_texts::kInviteeRefusesAllMsg));
        case 7: return bad(GetMsgStr(msg_texts::kCannotInviteNowMsg));
        // Here the name is an argument of the message format, while answers 1 and 2 put it in
        // front of the text.
        case 8: return bad(FormatMsgText(GetMsgStr(msg_texts::kInviteeOnNoPartyMapMsg), {name}));
        case 9: return bad(GetMsgStr(msg_texts::kOnOtherServerMsg));
        default: return;
    }
}

}  // namespace

void OnPartyCreateResult(HandlerContext& ctx, Packet p) {
    hc::BringUp(ctx);
    // Offsets count from the start of the packet, whose first two bytes are its id, so the first
    // field of a handler's own data is at 2.
    switch (U8At(p, 2)) {
        case 0:
            hc::Line(ctx, GetMsgStr(msg_texts::kPartyMadeMsg), kPartyGoodColour);
            ctx.windows.MakeWindow(window_ids::kMessengerGroupWnd);
            return;
        case 1: return hc::Line(ctx, GetMsgStr(msg_texts::kPartyNameTakenMsg), kPartyBadColour);
        case 2: return hc::Line(ctx, GetMsgStr(msg_texts::kAlreadyInPartyMsg), kPartyBadColour);
        case 3: return hc::Line(ctx, GetMsgStr(msg_texts::kNoPartyMapMsg), kPartyBadColour);
        default: return;
    }
}

void OnPartyInviteResult(HandlerContext& ctx, Packet p) {
    // Two rows lead here, and the packet's own id tells them apart: 0x2c5 carries a 32-bit answer
    // at 26, 0x0fd a single byte there. Reading four bytes from the short form would run past its
    // one-byte answer.
    const bool wide = U16At(p, 0) == 0x2c5;
    InviteAnswer(ctx, TextAt(p, 2, kNameBytes), wide ? U32At(p, 26) : U8At(p, 26));
}

// Rows 0x0fe and 0x2c6 share this layout: the id to answer with at 2, the party's name at 6.
void OnPartyInvitation(HandlerContext& ctx, Packet p) {
    const std::string name = MaskedPartyName(p, 6);
    // The name is kept as soon as the invitation arrives, whether or not the accept window can be
    // made.
    ctx.client.PartyFriends().m_partyName = name;
    if (UIWindow* accept = ctx.windows.MakeWindow(window_ids::kJoinPartyAcceptWnd))
        SendNamedRequest(*accept, AcceptMsg::kParty, U32At(p, 2), name.c_str());
}

void OnPartySetting(HandlerContext& ctx, Packet p) {
    // Read unsigned, so a value with the top bit set is a very large number and ends in the silent
    // last branch instead of passing the test for 0 or 1.
    const uint32_t setting = U32At(p, 2);
    // The value is stored and the settings window redrawn before the line is chosen; values above
    // 2 therefore still take effect here but print no line.
    ctx.client.PartyFriends().m_partyOption = static_cast<int>(setting);
    handler_community::RedrawPartySettingWnd(ctx);
    hc::BringUp(ctx);
    std::string line;
    if (setting <= 1)
        line = FormatMsgText(
            "%s - %s : %s",
            {GetMsgStr(msg_texts::kPartySettingText), GetMsgStr(msg_texts::kExpShareText),
             GetMsgStr(setting == 0 ? msg_texts::kExpEachTakesText : msg_texts::kExpSharedText)});
    else if (setting == 2)
        line = GetMsgStr(msg_texts::kPartySettingRefusedMsg);
    else
        return;
    hc::Line(ctx, line, kSettingColour, kSettingLineKind);
}

// The record's fields are account at 2, role at 6, offline flag at 14, party name at 15, member
// name at 39 and map at 63; each name is 24 bytes, hence 15 + 24 = 39 and 39 + 24 = 63.
void OnPartyMemberInfo104(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CPartyFriends& party = ctx.client.PartyFriends();
    const uint32_t accountId = U32At(p, 2);
    const int32_t role = S32At(p, 6);
    const uint8_t offline = U8At(p, 14);
    party.m_partyName = MaskedPartyName(p, 15);
    CPartyFriends::PartyMemberInfo member;
    member.accountId = accountId;
    member.name = TextAt(p, 39, kNameBytes);
    member.mapName = TextAt(p, 63, game_ids::kPacketMapNameBytes);
    member.role = role;
    member.offline = offline;
    // Another member's mark is taken off the map when that member is offline or on a different
    // map. The player's own record has no mark to remove and is used for the leader flag instead,
    // where role 0 means leader.
    if (accountId != ctx.client.PlayerStatus().m_accountId) {
        if (offline == 1 ||
            handler_community::MapStem(member.mapName) != handler_community::MapStem(mode.m_mapName))
            mode.SendMsg(mode_msgs::kRemovePartyMark, accountId, 0, 0, 0);
    } else if (role == 0) {
        party.m_isPartyLeader = 1;
    }
    // The member is stored before the refresh so that the window is refreshed with the new record
    // already in the list.
    party.AddPartyMember(member);
    party.RefreshPartyWnd();
}

// Actor message 34 unless excluded; the group window's message 6 when asked.
void ShowMemberHp(HandlerContext& ctx, uint32_t accountId, int32_t hp, int32_t maxHp, bool excluded,
                  bool toWindow) {
    CGameMode& mode = ctx.mode;
    // The two targets are independent: an excluded id, or one with no actor at hand, can still
    // reach the group window.
    if (!excluded)
        if (CGameActor* actor = mode.FindActor(accountId))
            actor->SendMsg(nullptr, actor_msgs::kNpcGauge, hp, maxHp, 0, 0);
    // GetWindow does not open anything, so with the group window closed SendTo gets null and the
    // values are dropped.
    if (toWindow)
        SendTo(ctx.windows.GetWindow(window_ids::kMessengerGroupWnd), kMsgCommand,
               window_ids::kMessengerGroupWnd, accountId, hp, maxHp);
}

// HP and its maximum are signed 16-bit fields here, so 32767 is the highest value this packet can
// carry. Mercenary ids of the player are kept from the actor's gauge but still go to the window.
void OnPartyMemberHp(HandlerContext& ctx, Packet p) {
    const uint32_t id = U32At(p, 2);
    ShowMemberHp(ctx, id, S16At(p, 6), S16At(p, 8),
                 ctx.client.IdClasses().IsMyMercenaryId(static_cast<int>(id)), true);
}

// The same step as 0x106 with 32-bit values, which moves the maximum from offset 8 to 10; the
// excluded ids are the companions here, not the mercenaries.
void OnPartyMemberHp80E(HandlerContext& ctx, Packet p) {
    const uint32_t id = U32At(p, 2);
    ShowMemberHp(ctx, id, S32At(p, 6), S32At(p, 10),
                 ctx.client.SmallQueries().IsCompanionId(static_cast<int>(id)), true);
}

// HP sits far into this packet, at 30 and 32, and goes to the actor alone: the last argument keeps
// the group window out of it.
void OnMemberHp2E0(HandlerContext& ctx, Packet p) {
    const uint32_t id = U32At(p, 2);
    ShowMemberHp(ctx, id, S16At(p, 30), S16At(p, 32),
                 ctx.client.SmallQueries().IsCompanionId(static_cast<int>(id)), false);
}

// The position is passed on for whatever id the packet names; the two handlers below leave out the
// player's own account.
void OnMapMarkPosition(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.SendMsg(mode_msgs::kSetPartyMark, U32At(p, 2), S16At(p, 6), S16At(p, 8), 0);
}

// A party mark like 0x107, but with the coordinates at 32 and 34.
void OnMapMarkPosition2DF(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    if (id != ctx.client.PlayerStatus().m_accountId)
        mode.SendMsg(mode_msgs::kSetPartyMark, id, S16At(p, 32), S16At(p, 34), 0);
}

// The layout is that of 0x107, yet the message sets a guild mark, so guild and party marks must
// not be merged on the strength of the matching offsets.
void OnMapMarkPosition1EB(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    if (id != ctx.client.PlayerStatus().m_accountId)
        mode.SendMsg(mode_msgs::kSetGuildMark, id, S16At(p, 6), S16At(p, 8), 0);
}

// A couple or adoption request: its ids kept, the answer window made and sent the message.
void OnFamilyRequest(HandlerContext& ctx, Packet p, int windowId, AcceptMsg kind) {
    CGameMode& mode = ctx.mode;
    // Couple and adoption requests share this one pair of ids, so a later request of either kind
    // replaces the earlier one's. Both ids are stored before the window is made, and the second
    // one is also sent to it with the name at 10.
    mode.Menus().m_proposalIds[0] = U32At(p, 2);
    mode.Menus().m_proposalIds[1] = U32At(p, 6);
    const std::string name = TextAt(p, 10, kNameBytes);
    if (UIWindow* accept = ctx.windows.MakeWindow(windowId))
        SendNamedRequest(*accept, kind, mode.Menus().m_proposalIds[1], name.c_str());
}

void OnCoupleRequest(HandlerContext& ctx, Packet p) {
    OnFamilyRequest(ctx, p, window_ids::kCoupleAcceptWnd, AcceptMsg::kCouple);
}

void OnAdoptRequest(HandlerContext& ctx, Packet p) {
    OnFamilyRequest(ctx, p, window_ids::kBabyAcceptWnd, AcceptMsg::kAsk);
}

// MakeWindow's result goes straight to SendTo, which covers the case of no window; the byte at 2
// is the only value the window gets.
void OnStarPlaceRequest(HandlerContext& ctx, Packet p) {
    SendTo(ctx.windows.MakeWindow(window_ids::kOrbitPlaceAcceptWnd), MsgNo(AcceptMsg::kAsk), U8At(p, 2));
}

// The result is a span that owns nothing, so the rows need static storage to outlive the call. An
// id may stand in one row only across all the joined files and must be below 0xa00, or building
// the table throws.
PacketRows PartyAndFamilyPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x0fa, OnPartyCreateResult}, {0x0fd, OnPartyInviteResult},  {0x0fe, OnPartyInvitation},
        {0x101, OnPartySetting},      {0x104, OnPartyMemberInfo104}, {0x106, OnPartyMemberHp},
        {0x107, OnMapMarkPosition},   {0x1e2, OnCoupleRequest},      {0x1eb, OnMapMarkPosition1EB},
        {0x1f6, OnAdoptRequest},      {0x253, OnStarPlaceRequest},   {0x2c5, OnPartyInviteResult},
        {0x2c6, OnPartyInvitation},   {0x2df, OnMapMarkPosition2DF}, {0x2e0, OnMemberHp2E0},
        {0x80e, OnPartyMemberHp80E},
    };
    return kRows;
}
