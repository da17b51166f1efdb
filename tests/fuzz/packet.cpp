// Fuzz target: bytes from the server, arriving in pieces of the socket's size and taken packet by
// packet as the game and login modes take them.
#include <algorithm>
#include <array>
#include <span>

#include "fuzz_support.h"
#include "net/connection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    if (size < 2) return 0;
    // The first two bytes choose the pieces' size and the receiving buffer's.
    const int piece = 1 + data[0] % CConnection::kChunkSize;
    static std::array<uint8_t, 0x10000> packet;
    const std::span<uint8_t> destination(packet.data(), 1 + data[1] * 64u);
    CConnection connection;
    connection.ResetQueues();
    for (size_t at = 2; at < size; at += static_cast<size_t>(piece)) {
        const int n = static_cast<int>(std::min<size_t>(static_cast<size_t>(piece), size - at));
        connection.m_recvQueue.Append(n, data + at);
        uint16_t length = 0;
        while (connection.RecvPacket(destination, &length)) {
        }
    }
    return 0;
}
