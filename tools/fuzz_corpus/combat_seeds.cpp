// Seeds of the game packet target for the actions, skill hits, skills on a target, ground skills and
// casts: two actors appear, then one packet per id with real values, from the stream.
#include <string>
#include <vector>

#include "seeds.h"
#include "writers/actor_appearance_writer.h"
#include "writers/chat_packet_writer.h"

namespace {

using chat_packets::Fixed;

// TwoActors brings these ids into view and CombatSeeds refers to them. Both sides must use the
// same constants, or the packets would name actors that are not there.
constexpr uint32_t kFighter = 7001, kMonster = 7002;

// A character and a monster in view, for the packets to find.
std::string TwoActors() {
    // One structure serves both actors. For the monster just the id, type and job are changed, so
    // the speed of 150 and the three cell bytes carry over and both appear at the same place.
    game_packets::Appearance v;
    v.actorId = kFighter;
    v.job = 4;
    v.speed = 150;
    v.cells[0] = 0x12;
    v.cells[1] = 0x34;
    v.cells[2] = 0x56;
    std::string packets = game_packets::ActorAppearance(0x78, v);
    v.actorId = kMonster;
    v.type = 5;
    v.job = 1002;
    packets += game_packets::ActorAppearance(0x78, v);
    return packets;
}

// Fields are given as offset, width and value. Several are edge values: 0xFFFF8AD0 is -30000 when
// read as a signed 32-bit number, and 0xFFF0 is -16 in 16 bits. Ids that appear more than once
// exercise different fields: the second 0x13e leaves out the one at offset 6, where the first
// names the monster, and fills offsets 10 and 12.
std::vector<std::string> CombatSeeds() {
    return {
        Fixed(0x8a, 29, {{2, 4, kFighter}, {6, 4, kMonster}, {14, 4, 400}, {22, 2, 35}, {24, 2, 2}}),
        Fixed(0x2e1, 33, {{2, 4, kMonster}, {6, 4, kFighter}, {22, 4, 120}, {26, 2, 1}, {28, 1, 10}}),
        Fixed(0x8c8, 34, {{2, 4, kFighter}, {6, 4, kMonster}, {22, 4, 0xFFFF8AD0}, {27, 2, 65535}}),
        Fixed(0x114, 31,
              {{2, 2, 5}, {4, 4, kFighter}, {8, 4, kMonster}, {24, 2, 80}, {26, 2, 3}, {28, 2, 2}}),
        Fixed(0x115, 35, {{2, 2, 141}, {4, 4, kMonster}, {8, 4, kFighter}, {30, 2, 0xFFFF}, {32, 2, 1}}),
        Fixed(0x1de, 33, {{2, 2, 2242}, {4, 4, kFighter}, {8, 4, kMonster}, {24, 4, 900}, {28, 2, 5}}),
        Fixed(0x11a, 15, {{2, 2, 425}, {4, 2, 3}, {6, 4, kMonster}, {10, 4, kFighter}, {14, 1, 1}}),
        Fixed(0x11a, 15, {{2, 2, 5007}, {4, 2, 0xFFFF}, {6, 4, kMonster}, {10, 4, kFighter}, {14, 1, 1}}),
        Fixed(0x11a, 15, {{2, 2, 2218}, {4, 2, 1}, {6, 4, kMonster}, {10, 4, kFighter}, {14, 1, 1}}),
        Fixed(0x117, 18, {{2, 2, 2450}, {4, 4, kFighter}, {8, 2, 5}, {10, 2, 0xFFF0}, {12, 2, 400}}),
        Fixed(0x117, 18, {{2, 2, 47}, {4, 4, kFighter}, {8, 2, 1}, {10, 2, 3}, {12, 2, 4}}),
        Fixed(0x13e, 24, {{2, 4, kFighter}, {6, 4, kMonster}, {14, 2, 490}, {20, 4, 1500}}),
        Fixed(0x13e, 24, {{2, 4, kFighter}, {10, 2, 9}, {12, 2, 9}, {14, 2, 21}, {20, 4, 0xFFFFFFFF}}),
        Fixed(0x7fb, 25, {{2, 4, kMonster}, {6, 4, kFighter}, {14, 2, 193}, {20, 4, 3000}, {24, 1, 1}}),
    };
}

}  // namespace

void AddCombatSeeds(SeedSet& seeds) {
    std::vector<std::string>& out = seeds["game_packets"];
    // The explicit length 2 keeps the leading zero byte, at which a plain literal would end. The
    // actors come next, because they must be in view before the packet that refers to them.
    const std::string head = std::string("\x00\x3f", 2) + TwoActors();
    for (const std::string& packet : CombatSeeds()) out.push_back(head + packet);
}
