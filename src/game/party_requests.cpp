// The party and friend requests of the mode message operation that check the player's party or
// open a window: forming, inviting, expelling, answering invitations and the party's settings.
#include <cstring>
#include <string>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/map_properties.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_msg_rows.h"
#include "game/request_feedback.h"
#include "game/request_sender.h"
#include "ui/window.h"

namespace {

constexpr int kFriendsPageMsg = 6;
constexpr uint32_t kPartyNotice = 0x6E96FF, kPartyCheer = 0xFFFF00;

bool IsPartyLeader() {
    const CPartyFriends& party = g_clientContext.PartyFriends();
    const uint32_t self = g_clientContext.PlayerStatus().m_accountId;
    for (const CPartyFriends::PartyMemberInfo& member : party.m_partyList)
        if (member.accountId == self) return member.role == 0;
    return false;
}

// Forming a party (58, 281): refused on maps without parties and while in one. Names were checked
// by the message's guard where the row has it.
bool MayFormParty() {
    if (g_clientContext.MapProperties().GetNoPartyCreationProperty()) {
        ChatLineOfText(GetMsgStr(1387), kPartyNotice);
        return false;
    }
    return g_clientContext.PartyFriends().GetPartyMemberCount() == 0;
}

}  // namespace

intptr_t PartyRequest(CGameMode& mode, const ModeMsg& m) {
    CPartyFriends& party = g_clientContext.PartyFriends();
    switch (m.msg) {
        case 58:
        case 281:
            if (!MayFormParty()) return 0;
            if (m.msg == 281) {
                g_windowMgr.DeleteWindow(window_ids::kPartySettingWnd2);
            } else {
                g_windowMgr.DeleteWindow(window_ids::kPartySettingWnd);
                g_windowMgr.MakeWindow(window_ids::kPartySettingWnd);
            }
            party.m_pendingPartyName = TextArg(m.a1);
            return 0;
        case mode_msgs::kPartyInvite: {
            const char* name = TextArg(m.a1);
            PacketBuilder packet(0x0870, 26);
            packet.Text(2, name, kRequestNameField);
            SendRequest(packet);
            if (IsPartyLeader()) ChatLineOfText((std::string(name) + GetMsgStr(2059)).c_str(), kPartyCheer);
            return 0;
        }
        case 60: {
            if (m.a2)
                g_windowMgr.MakeWindow(window_ids::kMessengerGroupWnd);
            else
                party.m_invitationText.clear();
            PacketBuilder packet(0x02C7, 7);
            packet.U32(2, static_cast<uint32_t>(m.a1));
            packet.U8(6, m.a2 != 0);
            SendRequest(packet);
            return 0;
        }
        case 62: {
            if (!IsPartyLeader()) return 0;
            const char* name = TextArg(m.a1);
            PacketBuilder packet(0x0103, 30);
            packet.U32(2, party.GetPartyMemberIdByName(name));
            packet.Text(6, name, kRequestNameField);
            SendRequest(packet);
            return 0;
        }
        case 169: {
            PacketBuilder packet(0x01E8, 28);
            packet.Text(2, party.m_partyName, kRequestNameField);
            packet.U8(26, static_cast<uint8_t>(m.a2));
            packet.U8(27, static_cast<uint8_t>(m.a3));
            SendRequest(packet);
            return 0;
        }
        case mode_msgs::kRefuseFriend: {
            if (m.a3)
                if (UIWindow* friends = g_windowMgr.MakeWindow(window_ids::kMessengerGroupWnd))
                    friends->SendMsg(nullptr, kFriendsPageMsg, 174, 1, 0, 0);
            PacketBuilder packet(0x0208, 14);
            packet.U32(2, static_cast<uint32_t>(m.a1));
            packet.U32(6, static_cast<uint32_t>(m.a2));
            packet.U32(10, static_cast<uint32_t>(m.a3));
            SendRequest(packet);
            return 0;
        }
        case 168:
        case 174: {
            PacketBuilder packet(m.msg == 168 ? 0x01E3 : 0x01F7, 14);
            packet.U32(2, mode.m_proposalIds[0]);
            packet.U32(6, mode.m_proposalIds[1]);
            packet.U32(10, static_cast<uint32_t>(m.a2));
            SendRequest(packet);
            return 0;
        }
        case 145:
        case 186: {
            PacketBuilder packet(m.msg == 145 ? 0x01A5 : 0x0231, 26);
            packet.Text(2, TextArg(m.a1), kRequestNameField - 1);
            SendRequest(packet);
            return 0;
        }
        case 262: g_windowMgr.MakeWindow(window_ids::kSeekPartyMBWnd); return 0;
        case 265: g_windowMgr.MakeWindow(window_ids::kSeekPartyListWnd); return 0;
        default: return 0;
    }
}

ModeMsgRows PartyRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {58, 59, &PartyRequest, kNameGuard},
        {60, 60, &PartyRequest},
        {62, 62, &PartyRequest},
        {145, 145, &PartyRequest},
        {168, 169, &PartyRequest},
        {174, 174, &PartyRequest},
        {mode_msgs::kRefuseFriend, mode_msgs::kRefuseFriend, &PartyRequest},
        {186, 186, &PartyRequest},
        {262, 262, &PartyRequest},
        {265, 265, &PartyRequest},
        {281, 281, &PartyRequest}};
    return kRows;
}
