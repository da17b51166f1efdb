// Seeds of the game packet target: every id the game mode takes, zeroed at its registered length,
// and a few packets with real values, from the stream and as replay records.
#include <cstdint>
#include <string>

#include "game/handlers/packet_rows.h"
#include "seeds.h"
#include "writers/game_packet_writer.h"

namespace {

// The target's two choice bytes: the stream, without the greeting wait, in pieces of 64 bytes.
std::string Stream(const std::string& packets) { return std::string("\x00\x3f", 2) + packets; }

std::string Replay(const std::string& packet) {
    const auto length = static_cast<uint16_t>(packet.size());
    return std::string{'\x01', '\x3f', static_cast<char>(length & 0xff), static_cast<char>(length >> 8)} +
           packet;
}

}  // namespace

void AddGameSeeds(SeedSet& seeds) {
    std::vector<std::string>& out = seeds["game_packets"];
    for (uint32_t id = 0; id < 0x1000; ++id)
        if (HasPacketRow(static_cast<uint16_t>(id)))
            out.push_back(Stream(game_packets::Zeroed(static_cast<uint16_t>(id))));
    const std::string real =
        game_packets::ActorMove(7001, 10, 11, 14, 15, 5000) + game_packets::PlayerMove(3, 4, 5, 6, 5100) +
        game_packets::ServerTick(5200) + game_packets::ActorNameFull(7002, "Tess", "Band", "Order", "Chief") +
        game_packets::ActorName(0x95, 110000, "Rook") + game_packets::MapChange("meadow.gat", 20, 30) +
        game_packets::MapServerChange("ridge.gat", 1, 2, 0x0100007f, 6000);
    out.push_back(Stream(real));
    out.push_back(Replay(game_packets::ActorMove(7001, 1, 1, 2, 2, 100)));
    out.push_back(Stream(game_packets::ZoneAccept(123456, 80, 80, 3)));
}
