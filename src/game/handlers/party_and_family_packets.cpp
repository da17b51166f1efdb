// The party: its creation, invitations both ways, the experience setting, member records, members'
// HP and mini-map marks; and the couple, adoption and star-place requests.
#include <string>
#include <string_view>

#include "actor/game_actor.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/small_queries.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/community_handler_steps.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace hc = handler_chat;

namespace {

constexpr int kInvitationWnd = 35, kPartySettingWnd = 53, kCoupleWnd = 104, kAdoptWnd = 105,
              kStarPlaceWnd = 119;
constexpr int kInvitationMsg = 56, kRedrawMsg = 60, kMemberHpWndMsg = 6, kCoupleMsg = 90, kAdoptMsg = 91,
              kStarPlaceMsg = 91;
constexpr int kMemberHpActorMsg = 34;
constexpr int kPartyMarkModeMsg = 63, kPartyMarkGoneModeMsg = 64, kFixedMarkModeMsg = 171;
constexpr size_t kNameBytes = 24, kMapNameBytes = 16;
constexpr uint32_t kPartyGoodColour = 0xFFFF00, kPartyBadColour = 255, kSettingColour = 0xFFFF;
constexpr int kSettingLineKind = 11;

intptr_t PartyText(const std::string& text) { return reinterpret_cast<intptr_t>(text.c_str()); }

void SendTo(UIWindow* window, int msg, intptr_t v1, intptr_t v2 = 0, intptr_t v3 = 0, intptr_t v4 = 0) {
    if (window) window->SendMsg(nullptr, msg, v1, v2, v3, v4);
}

std::string MaskedPartyName(CGameMode::Packet p, size_t at) {
    std::string name = TextAt(p, at, kNameBytes);
    g_wordFilter.MaskWords(name);
    return name;
}

void InviteAnswer(const std::string& name, uint32_t answer) {
    hc::BringUp();
    const auto bad = [](const std::string& text) { hc::Line(text, kPartyBadColour); };
    switch (answer) {
        case 0: return bad(GetMsgStr(80));
        case 1: return bad(name + GetMsgStr(2060));
        case 2: return hc::Line(name + GetMsgStr(2061), kPartyGoodColour);
        case 3: return bad(GetMsgStr(83));
        case 4: return bad(GetMsgStr(608));
        case 5: return bad(GetMsgStr(1324));
        case 7: return bad(GetMsgStr(71));
        case 8: return bad(FormatMsgText(GetMsgStr(1388), {name}));
        case 9: return bad(GetMsgStr(1871));
        default: return;
    }
}

}  // namespace

void CGameMode::OnPartyCreateResult(Packet p) {
    hc::BringUp();
    switch (U8At(p, 2)) {
        case 0:
            hc::Line(GetMsgStr(77), kPartyGoodColour);
            g_windowMgr.MakeWindow(game_ids::kFriendsWnd);
            return;
        case 1: return hc::Line(GetMsgStr(78), kPartyBadColour);
        case 2: return hc::Line(GetMsgStr(79), kPartyBadColour);
        case 3: return hc::Line(GetMsgStr(1387), kPartyBadColour);
        default: return;
    }
}

void CGameMode::OnPartyInviteResult(Packet p) {
    const bool wide = U16At(p, 0) == 0x2c5;
    InviteAnswer(TextAt(p, 2, kNameBytes), wide ? U32At(p, 26) : U8At(p, 26));
}

void CGameMode::OnPartyInvitation(Packet p) {
    const std::string name = MaskedPartyName(p, 6);
    g_clientContext.PartyFriends().m_partyName = name;
    SendTo(g_windowMgr.MakeWindow(kInvitationWnd), kInvitationMsg, U32At(p, 2), PartyText(name));
}

void CGameMode::OnPartySetting(Packet p) {
    const uint32_t setting = U32At(p, 2);
    g_clientContext.PartyFriends().m_partyOption = static_cast<int>(setting);
    SendTo(g_windowMgr.GetWindow(kPartySettingWnd), kRedrawMsg, 0);
    hc::BringUp();
    std::string line;
    if (setting <= 1)
        line = FormatMsgText("%s - %s : %s",
                             {GetMsgStr(291), GetMsgStr(292), GetMsgStr(setting == 0 ? 287 : 288)});
    else if (setting == 2)
        line = GetMsgStr(373);
    else
        return;
    hc::Line(line, kSettingColour, kSettingLineKind);
}

void CGameMode::OnPartyMemberInfo104(Packet p) {
    CPartyFriends& party = g_clientContext.PartyFriends();
    const uint32_t accountId = U32At(p, 2);
    const int32_t role = S32At(p, 6);
    const uint8_t offline = U8At(p, 14);
    party.m_partyName = MaskedPartyName(p, 15);
    CPartyFriends::PartyMemberInfo member;
    member.accountId = accountId;
    member.name = TextAt(p, 39, kNameBytes);
    member.mapName = TextAt(p, 63, kMapNameBytes);
    member.role = role;
    member.offline = offline;
    if (accountId != g_clientContext.PlayerStatus().m_accountId) {
        if (offline == 1 ||
            handler_community::MapStem(member.mapName) != handler_community::MapStem(m_mapName))
            SendMsg(kPartyMarkGoneModeMsg, accountId, 0, 0, 0);
    } else if (role == 0) {
        party.m_isPartyLeader = 1;
    }
    party.AddPartyMember(member);
    party.RefreshPartyWnd();
}

void CGameMode::ShowMemberHp(uint32_t accountId, int32_t hp, int32_t maxHp, bool excluded, bool toWindow) {
    if (!excluded)
        if (CGameActor* actor = FindActor(accountId))
            actor->SendMsg(nullptr, kMemberHpActorMsg, hp, maxHp, 0, 0);
    if (toWindow)
        SendTo(g_windowMgr.GetWindow(game_ids::kFriendsWnd), kMemberHpWndMsg, game_ids::kFriendsWnd,
               accountId, hp, maxHp);
}

void CGameMode::OnPartyMemberHp(Packet p) {
    const uint32_t id = U32At(p, 2);
    ShowMemberHp(id, S16At(p, 6), S16At(p, 8),
                 g_clientContext.IdClasses().IsMyMercenaryId(static_cast<int>(id)), true);
}

void CGameMode::OnPartyMemberHp80E(Packet p) {
    const uint32_t id = U32At(p, 2);
    ShowMemberHp(id, S32At(p, 6), S32At(p, 10),
                 g_clientContext.SmallQueries().IsCompanionId(static_cast<int>(id)), true);
}

void CGameMode::OnMemberHp2E0(Packet p) {
    const uint32_t id = U32At(p, 2);
    ShowMemberHp(id, S16At(p, 30), S16At(p, 32),
                 g_clientContext.SmallQueries().IsCompanionId(static_cast<int>(id)), false);
}

void CGameMode::OnMapMarkPosition(Packet p) {
    SendMsg(kPartyMarkModeMsg, U32At(p, 2), S16At(p, 6), S16At(p, 8), 0);
}

void CGameMode::OnMapMarkPosition2DF(Packet p) {
    const uint32_t id = U32At(p, 2);
    if (id != g_clientContext.PlayerStatus().m_accountId)
        SendMsg(kPartyMarkModeMsg, id, S16At(p, 32), S16At(p, 34), 0);
}

void CGameMode::OnMapMarkPosition1EB(Packet p) {
    const uint32_t id = U32At(p, 2);
    if (id != g_clientContext.PlayerStatus().m_accountId)
        SendMsg(kFixedMarkModeMsg, id, S16At(p, 6), S16At(p, 8), 0);
}

void CGameMode::OnFamilyRequest(Packet p, int windowId, int windowMsg) {
    m_proposalIds[0] = U32At(p, 2);
    m_proposalIds[1] = U32At(p, 6);
    const std::string name = TextAt(p, 10, kNameBytes);
    SendTo(g_windowMgr.MakeWindow(windowId), windowMsg, m_proposalIds[1], PartyText(name));
}

void CGameMode::OnCoupleRequest(Packet p) { OnFamilyRequest(p, kCoupleWnd, kCoupleMsg); }

void CGameMode::OnAdoptRequest(Packet p) { OnFamilyRequest(p, kAdoptWnd, kAdoptMsg); }

void CGameMode::OnStarPlaceRequest(Packet p) {
    SendTo(g_windowMgr.MakeWindow(kStarPlaceWnd), kStarPlaceMsg, U8At(p, 2));
}
