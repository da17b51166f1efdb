// Seeds of the game packet target for the actor status, effect, orb, state and map state packets: an
// actor appears, then one packet per id with real values, from the stream.
#include <string>
#include <vector>

#include "seeds.h"
#include "writers/actor_appearance_writer.h"
#include "writers/chat_packet_writer.h"

namespace {

using chat_packets::Fixed;

// Builds inputs for the packet target that each start with the stream's choice bytes and the
// appearance of one actor, followed by a single packet that acts on the actor or the map. This id
// ties them together: OneActor creates the actor with it and the packets name it, so changing it
// in one place keeps both in step. AddStatusSeeds puts the same head before every packet because
// each input runs alone and knows nothing of the others.
constexpr uint32_t kMonk = 7101;

// Sets only a few fields and leaves the rest at their defaults; the packet made here has to come
// before any that names the actor.
std::string OneActor() {
    game_packets::Appearance v;
    v.actorId = kMonk;
    v.job = 4038;
    v.speed = 150;
    v.cells[0] = 0x12;
    v.cells[1] = 0x34;
    v.cells[2] = 0x56;
    return game_packets::ActorAppearance(0x78, v);
}

// The length at offset 2 counts the 8 header bytes and the text, so 300 letters give 308. The text
// replaces as many bytes as it has, which keeps the packet at that size, and no terminator follows
// it. The field is 16 bits wide, so the text can have at most 65527 bytes.
std::string Balloon(const std::string& text) {
    std::string packet = Fixed(0x8b3, 8 + text.size(), {{2, 2, uint32_t(8 + text.size())}, {4, 4, kMonk}});
    packet.replace(8, text.size(), text);
    return packet;
}

// The 9 is the length of "chime.wav"; with another name it has to change too, or the packet
// changes size and the fields from offset 26 on shift. A negative period keeps its bit pattern
// through the cast.
std::string SoundPacket(uint8_t action, int32_t period) {
    std::string packet = Fixed(0x1d3, 35, {{26, 1, action}, {27, 4, uint32_t(period)}, {31, 4, kMonk}});
    packet.replace(2, 9, "chime.wav");
    return packet;
}

// Offsets start at 2, behind the packet id. Ordinary values are mixed with limits such as 0xFFFF,
// 0x7FFFFFFF and 0x80000000, which turn negative or overflow easily once they are read as signed
// or added to. The 7102 in packet 0x1cf names an actor that OneActor does not make.
std::vector<std::string> StatusSeeds() {
    return {
        Fixed(0x196, 9, {{2, 2, 12}, {4, 4, kMonk}, {8, 1, 1}}),
        Fixed(0x43f, 25, {{2, 2, 250}, {4, 4, kMonk}, {8, 1, 1}, {9, 4, 60000}, {13, 4, 50}}),
        Fixed(0x8ff, 24, {{2, 4, kMonk}, {6, 2, 339}, {8, 4, 9999}, {12, 4, 4}}),
        Fixed(0x984, 28, {{2, 4, kMonk}, {6, 2, 365}, {8, 4, 5000}, {12, 4, 8000}, {16, 4, 3}}),
        Fixed(0x983, 29, {{2, 2, 358}, {4, 4, kMonk}, {8, 1, 0}, {9, 4, 3000}, {13, 4, 1000}}),
        Fixed(0x28a, 18, {{2, 4, kMonk}, {6, 4, 2}, {10, 4, 40}, {14, 4, 0x1000}}),
        Fixed(0x13d, 6, {{2, 2, 5}, {4, 2, 0x8000}}),
        Fixed(0x19b, 10, {{2, 4, kMonk}, {6, 4, 9}}),
        Fixed(0x1d0, 8, {{2, 4, kMonk}, {6, 2, 5}}),
        Fixed(0x1d1, 14, {{2, 4, kMonk}, {6, 4, kMonk}, {10, 4, 1}}),
        Fixed(0x1e1, 8, {{2, 4, kMonk}, {6, 2, 0xFFFF}}),
        Fixed(0x1ea, 6, {{2, 4, kMonk}}),
        Fixed(0x1f3, 10, {{2, 4, kMonk}, {6, 4, 1021}}),
        Fixed(0x284, 14, {{2, 4, kMonk}, {6, 4, 661}, {10, 4, 0x7FFFFFFF}}),
        Fixed(0x440, 10, {{2, 4, kMonk}, {6, 2, 5}, {8, 2, 1}}),
        Balloon(std::string(300, 'q')),
        Fixed(0x8cf, 10, {{2, 4, kMonk}, {6, 2, 3}, {8, 2, 5}}),
        Fixed(0x8d2, 10, {{2, 4, kMonk}, {6, 2, 0xFFFF}, {8, 2, 40}}),
        Fixed(0x977, 14, {{2, 4, kMonk}, {6, 4, 30}, {10, 4, 0xFFFFFFFF}}),
        Fixed(0x148, 8, {{2, 4, kMonk}}),
        Fixed(0x191, 86, {{2, 4, kMonk}, {6, 4, 0x41414141}}),
        Fixed(0x1ab, 12, {{2, 4, kMonk}, {6, 2, 4}, {8, 4, 7}}),
        Fixed(0x1ac, 6, {{2, 4, kMonk}}),
        Fixed(0x1b0, 11, {{2, 4, kMonk}, {7, 4, 4001}}),
        Fixed(0x1b1, 7, {{2, 1, 1}, {3, 4, 0x80000000}}),
        Fixed(0x1b9, 6, {{2, 4, kMonk}}),
        Fixed(0x1c8, 13, {{2, 2, 2}, {4, 2, 501}, {6, 4, kMonk}, {10, 2, 0xFFFF}, {12, 1, 1}}),
        Fixed(0x1d2, 10, {{2, 4, kMonk}, {6, 4, 5000}}),
        SoundPacket(1, 0),
        Fixed(0x1d4, 6, {{2, 4, kMonk}}),
        Fixed(0x1cf, 28, {{2, 4, kMonk}, {6, 4, kMonk}, {14, 4, 7102}}),
        Fixed(0x1d7, 11, {{2, 4, kMonk}, {6, 1, 2}, {7, 4, 0x08390501}}),
        Fixed(0x99b, 8, {{2, 2, 31}, {4, 4, 0x7FF}}),
        Fixed(0x199, 4, {{2, 2, 3}}),
        Fixed(0x1d6, 4, {{2, 2, 19}}),
        Fixed(0x192, 24, {{2, 2, 0xFFFF}, {4, 2, 3}, {6, 2, 1}}),
        Fixed(0x19a, 14, {{2, 4, kMonk}, {6, 4, 8}, {10, 4, 1200}}),
        chat_packets::Named(Fixed(0x7fe, 26), 2, "harbour_tune"),
    };
}

}  // namespace

void AddStatusSeeds(SeedSet& seeds) {
    // This key is shared with other groups of packet seeds, so the list is added to and never
    // assigned.
    std::vector<std::string>& out = seeds["game_packets"];
    // The explicit length of 2 is needed because the first byte is zero; without it the string
    // would end there and be empty.
    const std::string head = std::string("\x00\x3f", 2) + OneActor();
    for (const std::string& packet : StatusSeeds()) out.push_back(head + packet);
    // Action 2 comes in an input of its own, so it meets the actor without the action 1 packet
    // from the list having gone before.
    out.push_back(head + SoundPacket(2, 0));
}
