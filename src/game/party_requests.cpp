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
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_msg_rows.h"
#include "game/request_feedback.h"
#include "game/request_sender.h"
#include "ui/window.h"

namespace {

// Turns party, friend, proposal and rename messages into packets, chat lines and windows. The
// table at the end ties a message to its handler, and a handler reads its arguments from the
// ModeMsg, acts and returns 0. The party handlers share the party object of the client context:
// its member list decides who leads, and its stored names and invitation text carry state from one
// message to a later one.
constexpr uint32_t kPartyNotice = 0x6E96FF, kPartyCheer = 0xFFFF00;

// The player's own entry is found by account id, and role 0 in it marks the leader. A player who
// is missing from the list, as with an empty list, counts as no leader.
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
        ChatLineOfText(GetMsgStr(msg_texts::kNoPartyMapMsg), kPartyNotice);
        return false;
    }
    // Being in a party already refuses without a chat line; only the map rule above tells the
    // player why.
    return g_clientContext.PartyFriends().GetPartyMemberCount() == 0;
}

CPartyFriends& Party() { return g_clientContext.PartyFriends(); }

// The form's window opens anew for a party formed from the menu; the naming step closes its second.
template <bool kNaming>
intptr_t OpenPartyForm(CGameMode&, const ModeMsg& m) {
    // The check comes before any window or name is touched, so a refused message leaves both as
    // they were.
    if (!MayFormParty()) return 0;
    if (kNaming) {
        g_windowMgr.DeleteWindow(window_ids::kPartySettingWnd2);
    } else {
        g_windowMgr.DeleteWindow(window_ids::kPartySettingWnd);
        g_windowMgr.MakeWindow(window_ids::kPartySettingWnd);
    }
    // Only stores the name; no packet leaves here. MakeParty sends m_partyName, which is another
    // field.
    Party().m_pendingPartyName = TextArg(m.a1);
    return 0;
}

// The request goes out whoever asks. Leadership decides only whether the confirming chat line is
// shown.
intptr_t PartyInvite(CGameMode&, const ModeMsg& m) {
    const char* name = TextArg(m.a1);
    PacketBuilder packet(0x0870, 26);
    packet.Text(2, name, kRequestNameField);
    SendRequest(packet);
    if (IsPartyLeader())
        ChatLineOfText((std::string(name) + GetMsgStr(msg_texts::kPartyInviteSentText)).c_str(), kPartyCheer);
    return 0;
}

intptr_t AnswerPartyInvite(CGameMode&, const ModeMsg& m) {
    // Both answers reach the packet below; the branch covers just the local side, opening the
    // messenger window on acceptance and dropping the invitation text on refusal.
    if (m.a2)
        g_windowMgr.MakeWindow(window_ids::kMessengerGroupWnd);
    else
        Party().m_invitationText.clear();
    PacketBuilder packet(0x02C7, 7);
    packet.U32(2, static_cast<uint32_t>(m.a1));
    packet.U8(6, m.a2 != 0);
    SendRequest(packet);
    return 0;
}

intptr_t PartyExpel(CGameMode&, const ModeMsg& m) {
    // Expelling is for the leader alone, so for others the message ends here without a packet.
    if (!IsPartyLeader()) return 0;
    const char* name = TextArg(m.a1);
    PacketBuilder packet(0x0103, 30);
    packet.U32(2, Party().GetPartyMemberIdByName(name));
    packet.Text(6, name, kRequestNameField);
    SendRequest(packet);
    return 0;
}

intptr_t MakeParty(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x01E8, 28);
    // The name comes from the party object, not from the message, so it must be set there
    // beforehand. It starts at 2, and the two settings follow at 26 and 27, which leaves 24 bytes
    // for it.
    packet.Text(2, Party().m_partyName, kRequestNameField);
    packet.U8(26, static_cast<uint8_t>(m.a2));
    packet.U8(27, static_cast<uint8_t>(m.a3));
    SendRequest(packet);
    return 0;
}

intptr_t RefuseFriend(CGameMode&, const ModeMsg& m) {
    // A nonzero a3 opens the messenger window first and sends it a command if one was made; the
    // packet goes out either way with a3 as its last value.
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

// The answer to a marriage or an adoption proposal, to the two who proposed.
template <uint16_t kPacket>
intptr_t AnswerProposal(CGameMode& mode, const ModeMsg& m) {
    PacketBuilder packet(kPacket, 14);
    // Both ids come from the menu state, so they have to be stored before the answer arrives; the
    // message supplies only a2.
    packet.U32(2, mode.Menus().m_proposalIds[0]);
    packet.U32(6, mode.Menus().m_proposalIds[1]);
    packet.U32(10, static_cast<uint32_t>(m.a2));
    SendRequest(packet);
    return 0;
}

// A new name for the pet or the homunculus.
template <uint16_t kPacket>
intptr_t RenameCompanion(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(kPacket, 26);
    // The limit is one byte shorter than for the other names here, although the packet has the
    // same 26 bytes as an invitation.
    packet.Text(2, TextArg(m.a1), kRequestNameField - 1);
    SendRequest(packet);
    return 0;
}

template <int kWindow>
intptr_t OpenWindow(CGameMode&, const ModeMsg&) {
    g_windowMgr.MakeWindow(kWindow);
    return 0;
}

}  // namespace

ModeMsgRows PartyRequestsModeMsgRows() {
    // Static rows outlive the call, so the result may refer to them. The name guard stands on two
    // rows only; kNameNewParty shares the form's handler but runs without it.
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kOpenPartyForm, &OpenPartyForm<false>, kNameGuard),
        MsgRow(mode_msgs::kPartyInvite, &PartyInvite, kNameGuard),
        MsgRow(mode_msgs::kAnswerPartyInvite, &AnswerPartyInvite),
        MsgRow(mode_msgs::kPartyExpel, &PartyExpel),
        MsgRow(mode_msgs::kRenamePet, &RenameCompanion<0x01A5>),
        MsgRow(mode_msgs::kAnswerCouple, &AnswerProposal<0x01E3>),
        MsgRow(mode_msgs::kMakeParty, &MakeParty),
        MsgRow(mode_msgs::kAnswerAdoption, &AnswerProposal<0x01F7>),
        MsgRow(mode_msgs::kRefuseFriend, &RefuseFriend),
        MsgRow(mode_msgs::kRenameHomunculus, &RenameCompanion<0x0231>),
        MsgRow(mode_msgs::kOpenSeekParty, &OpenWindow<window_ids::kSeekPartyMBWnd>),
        MsgRow(mode_msgs::kOpenSeekPartyList, &OpenWindow<window_ids::kSeekPartyListWnd>),
        MsgRow(mode_msgs::kNameNewParty, &OpenPartyForm<true>),
    };
    return kRows;
}
