// Seeds of the game packet target: every id the game mode takes, zeroed at its registered length,
// and a few packets with real values, from the stream and as replay records.
#include <cstdint>
#include <string>

#include "game/handlers/packet_rows.h"
#include "seeds.h"
#include "writers/actor_appearance_writer.h"
#include "writers/actor_state_packet_writer.h"
#include "writers/game_packet_writer.h"

namespace {

// The target's two choice bytes: the stream, without the greeting wait, in pieces of 64 bytes.
std::string Stream(const std::string& packets) { return std::string("\x00\x3f", 2) + packets; }

std::string Replay(const std::string& packet) {
    const auto length = static_cast<uint16_t>(packet.size());
    return std::string{'\x01', '\x3f', static_cast<char>(length & 0xff), static_cast<char>(length >> 8)} +
           packet;
}

// One appearance of every layout for an actor in view and one for a new actor, a pet and a
// companion among them, named where the layout carries a name.
void AddAppearanceSeeds(std::vector<std::string>& out) {
    constexpr uint16_t kIds[] = {0x78,  0x79,  0x7b,  0x7c,  0x1d8, 0x1d9, 0x1da, 0x22a, 0x22b, 0x22c, 0x2ec,
                                 0x2ed, 0x2ee, 0x7f7, 0x7f8, 0x7f9, 0x856, 0x857, 0x858, 0x90f, 0x914, 0x915};
    for (uint16_t id : kIds) {
        game_packets::Appearance v;
        v.actorId = 7001;
        v.type = 5;
        v.job = 1002;
        v.speed = 150;
        v.effect = 0x10;
        v.options = 0x18022;
        v.level = 12;
        v.gauge = 2;
        v.hp = 40;
        v.maxHp = 90;
        v.moveTime = 5000;
        v.name = "Pell";
        const uint8_t cells[6] = {0x12, 0x34, 0x56, 0x78, 0x9a, 0x88};
        for (size_t i = 0; i < 6; ++i) v.cells[i] = cells[i];
        std::string packets = game_packets::ActorAppearance(id, v);
        v.actorId = 7100;
        v.type = 0;
        v.job = 4;
        v.hair = 100;
        v.acc1 = 10;
        packets += game_packets::ActorAppearance(id, v);
        out.push_back(Stream(packets));
    }
}

// The packets about one actor and the map marks, each with values of its own.
void AddActorStateSeeds(std::vector<std::string>& out) {
    using namespace game_packets;
    for (const std::string& packet :
         {ActorVanish(7001, 1), ActorVanish(2000001, 1), ActorEmotion(7001, 34), ActorLook(2000001, 0, 12),
          ActorLook(7002, 9, 1), ActorStates(2000001, 1, 2, 3, 4), ActorStates229(7001, 1, 2, 0x4000, 4),
          AttackOutOfRange(7001, 20, 21, 15, 16, 3), ActorBattleSide(7002, 2), ActorBalloonStyle(7001, 0x102),
          ProgressStart(2000000) + ProgressStop(), Compass(0, 10, 20, 200, 0xFF00),
          NpcQuestMark(7001, 7, 8, 12, 3)})
        out.push_back(Stream(packet));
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
    AddAppearanceSeeds(out);
    AddActorStateSeeds(out);
}
