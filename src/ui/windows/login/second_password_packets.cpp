// The second-password requests: layouts and sending.
#include "ui/windows/login/second_password_packets.h"

#include <cstring>

#include "net/connection.h"
#include "net/packet_builder.h"

namespace {

// Packs the account value and one or two four-character codes into fixed-size requests, and sends
// them when there is a connection.
constexpr size_t kSecondPwdCodeField = 4;
constexpr uint16_t kSecondPwdChangeId = 0x8be;

// Stops at the terminator or after four characters, so a longer code is cut and can't run into the
// next field.
size_t SecondPwdCodeLength(const char* code) { return strnlen(code, kSecondPwdCodeField); }

}  // namespace

std::vector<uint8_t> BuildSecondPasswordCode(uint16_t id, uint32_t account, const char* code) {
    PacketBuilder packet(id, 10);
    packet.U32(2, account);
    packet.Bytes(6, code, SecondPwdCodeLength(code));
    return packet.Take();
}

std::vector<uint8_t> BuildSecondPasswordChange(uint32_t account, const char* oldCode, const char* newCode) {
    // 14 bytes: the id in 0 and 1, the account from 2, the old code from 6 and the new one from
    // 10.
    PacketBuilder packet(kSecondPwdChangeId, 14);
    packet.U32(2, account);
    packet.Bytes(6, oldCode, SecondPwdCodeLength(oldCode));
    packet.Bytes(10, newCode, SecondPwdCodeLength(newCode));
    return packet.Take();
}

void SendSecondPasswordPacket(std::vector<uint8_t> packet) {
    if (CQelConnection* connection = GetConnection())
        connection->SendPacket(static_cast<int>(packet.size()), packet.data());
}
