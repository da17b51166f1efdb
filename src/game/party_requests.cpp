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
        case mode_msgs::kOpenPartyForm:
        case mode_msgs::kNameNewParty:
            if (!MayFormParty()) return 0;
            if (m.msg == mode_msgs::kNameNewParty) {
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
        case mode_msgs::kAnswerPartyInvite: {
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
        case mode_msgs::kPartyExpel: {
            if (!IsPartyLeader()) return 0;
            const char* name = TextArg(m.a1);
            PacketBuilder packet(0x0103, 30);
            packet.U32(2, party.GetPartyMemberIdByName(name));
            packet.Text(6, name, kRequestNameField);
            SendRequest(packet);
            return 0;
        }
        case mode_msgs::kMakeParty: {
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
                    friends->SendMsg(nullptr, kMsgCommand, 174, 1, 0, 0);
            PacketBuilder packet(0x0208, 14);
            packet.U32(2, static_cast<uint32_t>(m.a1));
            packet.U32(6, static_cast<uint32_t>(m.a2));
            packet.U32(10, static_cast<uint32_t>(m.a3));
            SendRequest(packet);
            return 0;
        }
        case mode_msgs::kAnswerCouple:
        case mode_msgs::kAnswerAdoption: {
            PacketBuilder packet(m.msg == mode_msgs::kAnswerCouple ? 0x01E3 : 0x01F7, 14);
            packet.U32(2, mode.m_proposalIds[0]);
            packet.U32(6, mode.m_proposalIds[1]);
            packet.U32(10, static_cast<uint32_t>(m.a2));
            SendRequest(packet);
            return 0;
        }
        case mode_msgs::kRenamePet:
        case mode_msgs::kRenameHomunculus: {
            PacketBuilder packet(m.msg == mode_msgs::kRenamePet ? 0x01A5 : 0x0231, 26);
            packet.Text(2, TextArg(m.a1), kRequestNameField - 1);
            SendRequest(packet);
            return 0;
        }
        case mode_msgs::kOpenSeekParty: g_windowMgr.MakeWindow(window_ids::kSeekPartyMBWnd); return 0;
        case mode_msgs::kOpenSeekPartyList: g_windowMgr.MakeWindow(window_ids::kSeekPartyListWnd); return 0;
        default: return 0;
    }
}

ModeMsgRows PartyRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kOpenPartyForm, mode_msgs::kPartyInvite, &PartyRequest, kNameGuard},
        {mode_msgs::kAnswerPartyInvite, mode_msgs::kAnswerPartyInvite, &PartyRequest},
        {mode_msgs::kPartyExpel, mode_msgs::kPartyExpel, &PartyRequest},
        {mode_msgs::kRenamePet, mode_msgs::kRenamePet, &PartyRequest},
        {mode_msgs::kAnswerCouple, mode_msgs::kMakeParty, &PartyRequest},
        {mode_msgs::kAnswerAdoption, mode_msgs::kAnswerAdoption, &PartyRequest},
        {mode_msgs::kRefuseFriend, mode_msgs::kRefuseFriend, &PartyRequest},
        {mode_msgs::kRenameHomunculus, mode_msgs::kRenameHomunculus, &PartyRequest},
        {mode_msgs::kOpenSeekParty, mode_msgs::kOpenSeekParty, &PartyRequest},
        {mode_msgs::kOpenSeekPartyList, mode_msgs::kOpenSeekPartyList, &PartyRequest},
        {mode_msgs::kNameNewParty, mode_msgs::kNameNewParty, &PartyRequest}};
    return kRows;
}
