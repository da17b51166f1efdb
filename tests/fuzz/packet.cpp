// Fuzz target: bytes from the server, arriving in pieces of the socket's size and taken packet by
// packet as the game and login modes take them; every whole packet also goes to the login mode's
// handlers, whose boxes are answered at once.
#include <algorithm>
#include <array>
#include <span>

#include "app/mode_host.h"
#include "core/packet_id_generator.h"
#include "fuzz_support.h"
#include "login/login_mode.h"
#include "net/connection.h"
#include "ui/window_mgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    // Handlers send through the one connection, whose ids the generator scrambles.
    if (!CReassemblyPacketMgr::GetInstance()) CReassemblyPacketMgr::CreateInstance();
    if (size < 3) return 0;
    // The first three bytes choose the pieces' size, the receiving buffer's and the login state.
    const int piece = 1 + data[0] % CConnection::kChunkSize;
    static std::array<uint8_t, 0x10000> packet;
    const std::span<uint8_t> destination(packet.data(), 1 + data[1] * 64u);
    auto mode = std::make_unique<CLoginMode>();
    mode->m_curState = data[2] % 32;
    g_modeHost.m_curMode = mode.get();
    CConnection connection;
    connection.ResetQueues();
    for (size_t at = 3; at < size; at += static_cast<size_t>(piece)) {
        const int n = static_cast<int>(std::min<size_t>(static_cast<size_t>(piece), size - at));
        connection.m_recvQueue.Append(n, data + at);
        uint16_t length = 0;
        while (connection.RecvPacket(destination, &length)) mode->DispatchPacket(destination.first(length));
    }
    g_modeHost.m_curMode = nullptr;
    // The boxes the handlers opened go with the input: no frame runs here to close them, and a
    // million inputs' worth would run the fuzzer out of memory.
    g_windowMgr.RemoveAllWindows();
    return 0;
}
