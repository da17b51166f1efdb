// The requests the login windows send from their own controls (the quit question's hang-up, the
// unified server's choice, a rename, the second password's codes, a deletion's reservation and its
// cancel, a character's move), one function per row, so no window reaches the connection itself.
#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "login/login_msg_rows.h"
#include "login/login_requests.h"
#include "net/connection.h"
#include "net/packet_builder.h"

namespace {

// Turns messages from the login windows into packets for the server. LoginWindowRequestsMsgRows
// pairs each message with a handler; apart from the hang-up, a handler lays its fields out from
// offset 2, behind the packet id, and passes the builder to SendLoginPacket. Message arguments
// carry either plain numbers or pointers cast to integers, so sender and handler must agree on
// which is which.
constexpr size_t kLoginNameField = 24, kLoginCodeField = 4, kLoginMostUnifiedChars = 9;

// A null argument reads as an empty text, and a text without a terminator is cut at width. The
// view does not own the characters, so they must stay alive until the packet has been filled.
std::string_view LoginFieldArg(intptr_t text, size_t width) {
    const char* field = text ? reinterpret_cast<const char*>(text) : "";
    return {field, strnlen(field, width)};
}

intptr_t SendLoginPacket(PacketBuilder& packet) {
    SendLoginRequest(packet.Take());
    return 0;
}

intptr_t HangUpLogin(CLoginMode&, const ModeMsg&) {
    GetConnection()->Disconnect();
    return 0;
}

// a1 points to the ids and a2 counts them; 12 ids would be cut to 9. The packet keeps its 46 bytes
// (10 + 4 * 9) whatever the count, so three ids fill offsets 10, 14 and 18, and the count at
// offset 6 tells how many slots are in use.
intptr_t ChooseUnifiedChars(CLoginMode&, const ModeMsg& m) {
    const std::span<const uint32_t> ids(reinterpret_cast<const uint32_t*>(m.a1),
                                        std::min(size_t(m.a2), kLoginMostUnifiedChars));
    PacketBuilder packet(0x028C, 10 + 4 * kLoginMostUnifiedChars);
    packet.U32(2, g_clientContext.PlayerStatus().m_accountId);
    packet.U32(6, uint32_t(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i) packet.U32(10 + 4 * i, ids[i]);
    return SendLoginPacket(packet);
}

intptr_t RenameCharacter(CLoginMode&, const ModeMsg& m) {
    PacketBuilder packet(0x08FC, 6 + kLoginNameField);
    packet.U32(2, uint32_t(m.a1));
    // a2 is a pointer to the new name, of which 24 characters at most are taken.
    packet.Text(6, LoginFieldArg(m.a2, kLoginNameField), kLoginNameField);
    return SendLoginPacket(packet);
}

// The account's second-password value and a code of four characters, unterminated.
template <uint16_t kId>
intptr_t SendSecondPasswordCode(CLoginMode&, const ModeMsg& m) {
    PacketBuilder packet(kId, 6 + kLoginCodeField);
    // This value comes from the login values, not from the message; the window supplies only the
    // code.
    packet.U32(2, g_clientContext.LoginValues().m_secondPasswordValue);
    packet.Text(6, LoginFieldArg(m.a1, kLoginCodeField), kLoginCodeField);
    return SendLoginPacket(packet);
}

// Both codes go in one packet of 14 bytes: a1's at offset 6 and a2's right behind it at offset 10.
intptr_t ChangeSecondPassword(CLoginMode&, const ModeMsg& m) {
    PacketBuilder packet(0x08BE, 6 + 2 * kLoginCodeField);
    packet.U32(2, g_clientContext.LoginValues().m_secondPasswordValue);
    packet.Text(6, LoginFieldArg(m.a1, kLoginCodeField), kLoginCodeField);
    packet.Text(6 + kLoginCodeField, LoginFieldArg(m.a2, kLoginCodeField), kLoginCodeField);
    return SendLoginPacket(packet);
}

template <uint16_t kId>
intptr_t SendLoginCharId(CLoginMode&, const ModeMsg& m) {
    PacketBuilder packet(kId, 6);
    packet.U32(2, uint32_t(m.a1));
    return SendLoginPacket(packet);
}

intptr_t AskSecondPassword(CLoginMode&, const ModeMsg&) {
    PacketBuilder packet(0x08C5, 6);
    packet.U32(2, g_clientContext.PlayerStatus().m_accountId);
    return SendLoginPacket(packet);
}

// The three arguments are narrowed to 16 bits each, filling offsets 2, 4 and 6 of the 8 bytes.
intptr_t MoveLoginCharacter(CLoginMode&, const ModeMsg& m) {
    PacketBuilder packet(0x08D4, 8);
    packet.U16(2, uint16_t(m.a1));
    packet.U16(4, uint16_t(m.a2));
    packet.U16(6, uint16_t(m.a3));
    return SendLoginPacket(packet);
}

}  // namespace

LoginMsgRows LoginWindowRequestsMsgRows() {
    using namespace mode_msgs;
    // Static storage keeps the rows valid after the return. Requests with the same layout share
    // one template and differ only in the packet id given here.
    static constexpr LoginMsgRow kRows[] = {
        MsgRow(kLoginHangUp, &HangUpLogin),
        MsgRow(kLoginChooseUnifiedChars, &ChooseUnifiedChars),
        MsgRow(kLoginRename, &RenameCharacter),
        MsgRow(kLoginSecondPasswordCheck, &SendSecondPasswordCode<0x08B8>),
        MsgRow(kLoginSecondPasswordEditCheck, &SendSecondPasswordCode<0x08BC>),
        MsgRow(kLoginSecondPasswordNewCode, &SendSecondPasswordCode<0x08BA>),
        MsgRow(kLoginSecondPasswordHidden, &SendSecondPasswordCode<0x08C3>),
        MsgRow(kLoginSecondPasswordChange, &ChangeSecondPassword),
        MsgRow(kLoginReserveDelete, &SendLoginCharId<0x0827>),
        MsgRow(kLoginCancelReservedDelete, &SendLoginCharId<0x082B>),
        MsgRow(kLoginAskSecondPassword, &AskSecondPassword),
        MsgRow(kLoginMoveCharacter, &MoveLoginCharacter),
    };
    return kRows;
}
