// The common tail of the mode's requests: the built packet goes to the connection.
#pragma once
#include "net/connection.h"
#include "net/packet_builder.h"

// The width of a name field in a request.
inline constexpr size_t kRequestNameField = 24;

// A text argument of a mode message; empty for null.
inline const char* TextArg(intptr_t arg) { return arg ? reinterpret_cast<const char*>(arg) : ""; }

inline void SendRequest(PacketBuilder& packet) {
    std::vector<uint8_t> bytes = packet.Take();
    GetConnection()->SendPacket(static_cast<int>(bytes.size()), bytes.data());
}
