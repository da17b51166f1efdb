// The common tail of the mode's requests: the built packet goes to the connection.
#pragma once
#include "net/connection.h"
#include "net/packet_builder.h"

inline void SendRequest(PacketBuilder& packet) {
    std::vector<uint8_t> bytes = packet.Take();
    GetConnection()->SendPacket(static_cast<int>(bytes.size()), bytes.data());
}
