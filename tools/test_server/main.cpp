// A loopback-only server for manual runs. By default it prints every packet a client sends; with
// --login it plays the account, character and map servers of the login. Stops by itself after the
// given time.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "net/packet_length_table.h"
#include "servers.h"

namespace {

// The servers frame packets by the length table and need no other program-wide object.
struct PacketLengthTableScope {
    PacketLengthTableScope() { g_packetLengthTableObject.Construct(); }
    ~PacketLengthTableScope() { g_packetLengthTableObject.Destroy(); }
};

}  // namespace

int main(int argc, char** argv) {
    const PacketLengthTableScope lengthTable;
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::printf(
            "usage: test_server [port=6900] [seconds=60]\n"
            "       test_server --login [port=6900] [seconds=60]\n");
        return 0;
    }
    const bool login = argc > 1 && std::strcmp(argv[1], "--login") == 0;
    const int first = login ? 2 : 1;
    const uint16_t port = static_cast<uint16_t>(argc > first ? std::atoi(argv[first]) : 6900);
    const uint32_t limitMs =
        static_cast<uint32_t>(argc > first + 1 ? std::atoi(argv[first + 1]) : 60) * 1000u;
    return login ? RunLoginServer(port, limitMs) : RunPrintServer(port, limitMs);
}
