// Seeds of the game packet target for the skill lists, single skills, cool-downs, pets, homunculi,
// mercenaries, companions, target prompts and result notices: one with real values per id, each after the
// packets that make actors 7001, 7002 and 110000 the pet, the homunculus and the mercenary.
#include <string>
#include <vector>

#include "seeds.h"
#include "writers/companion_packet_writer.h"

namespace {

using chat_packets::Fixed;
using chat_packets::Named;
using namespace companion_packets;

// The length is given because the first byte is zero: built from the literal alone, the string
// would be empty and the target would lose both choice bytes.
const std::string kCompanionSeedHead("\x00\x3f", 2);

// The pet, the homunculus and the mercenary, set before every seed's own packet.
std::string Companions() {
    // Three packets in a row, of 11, 12 and 80 bytes. Named writes the mercenary's name into the
    // finished packet at offset 22; the next field starts at 46, which leaves the name 24 bytes.
    return Fixed(0x1a4, 11, {{2, 1, 0}, {3, 4, 7001}}) + Fixed(0x230, 12, {{2, 1, 0}, {4, 4, 7002}}) +
           Named(Fixed(0x29b, 80, {{2, 4, 110000}, {46, 2, 20}, {48, 4, 300}, {52, 4, 400}}), 22,
                 "Sellblade");
}

std::vector<std::string> CompanionSeeds() {
    // The same three skills go into four list packets, 0x10f, 0x235, 0x29d and 0x162, so a change
    // here alters all four seeds.
    const std::vector<PlayerSkillInfo> skills = {ListedSkill(336, 1), ListedSkill(8001, 2),
                                                 ListedSkill(10003, 1)};
    // Kept apart from the shared list because its type is changed; it is sent in 0x147.
    PlayerSkillInfo offered = ListedSkill(142, 1);
    offered.m_type = 4;  // used on the player at once
    // Entries take 7 bytes, 1 + 4 + 2, starting at offset 2, so 268 bytes hold 38 of them. The
    // fields fill the first entry and the 37th, at 2 + 36 * 7 = 254, which tests the far end of
    // the bar too. Packet 0x2b9 has the same entries but room for 27: 2 + 27 * 7 = 191.
    std::string shortcuts = Fixed(0x7d9, 268, {{2, 1, 1}, {3, 4, 28}, {7, 2, 3}, {254, 1, 0}, {255, 4, 501}});
    // Some values are odd on purpose of the test: a pet name made of printf directives must come
    // through as plain text, names of 24 letters leave no space for a zero, and 0x96d is sent both
    // with an empty list and with two words.
    return {
        Fixed(0x10e, 11, {{2, 2, 28}, {4, 2, 5}, {6, 2, 40}, {8, 2, 3}, {10, 1, 1}}),
        Fixed(0x239, 11, {{2, 2, 8002}, {4, 2, 1}}),
        Fixed(0x29e, 11, {{2, 2, 8201}, {4, 2, 1}}),
        SkillList(0x10f, skills),
        SkillList(0x235, skills),
        SkillList(0x29d, skills),
        SkillList(0x162, skills, 4),
        Fixed(0x441, 4, {{2, 2, 28}}),
        SingleSkill(0x7e1, ListedSkill(8001, 3)),
        SingleSkill(0x111, ListedSkill(28, 5)),
        SingleSkill(0x147, offered),
        Fixed(0x2b9, 191, {{2, 1, 1}, {3, 4, 28}, {7, 2, 3}}),
        shortcuts,
        Fixed(0x43d, 8, {{2, 2, 28}, {4, 4, 5000}}),
        WithRecords(0x43e, 4, Delays({{28, 100}, {29, 0xFFFFFFFF}})),
        WithRecords(0x985, 4, Remaining({{28, 1000, 400}, {29, 10, 9000}})),
        Named(Fixed(0x1a2, 37, {{27, 2, 10005}, {29, 2, 50}, {35, 2, 1002}}), 2, "%s%n%d"),
        Fixed(0x1a4, 11, {{2, 1, 1}, {3, 4, 7001}, {7, 4, 50}}),
        Fixed(0x1a4, 11, {{2, 1, 3}, {3, 4, 7001}, {7, 4, 10013}}),
        Fixed(0x1a4, 11, {{2, 1, 4}, {3, 4, 7001}, {7, 4, 2}}),
        Fixed(0x1a3, 5, {{2, 1, 0}, {3, 2, 537}}),
        Fixed(0x22f, 5, {{2, 1, 1}, {3, 2, 537}}),
        WithRecords(0x1a6, 4, Words({2, 5})),
        Fixed(0x1aa, 10, {{2, 4, 7001}, {6, 4, 12345}}),
        Named(Fixed(0x22e, 71, {{27, 2, 9}, {29, 2, 5}, {51, 2, 80}}), 2, std::string(24, 'H')),
        Fixed(0x230, 12, {{2, 1, 3}, {4, 4, 7002}, {8, 4, 0}}),
        Fixed(0x7db, 8, {{2, 2, 5}, {4, 4, 61}}),
        Fixed(0x2a2, 8, {{2, 2, 53}, {4, 4, 700}}),
        Fixed(0x81d, 22, {{2, 4, 7002}, {6, 4, 30}, {10, 4, 60}}),
        Fixed(0x81e, 8, {{2, 2, 8}, {4, 4, 25}}),
        Fixed(0x18c, 29, {{2, 2, 1002}, {4, 2, 12}}),
        Fixed(0x19e, 2),
        Fixed(0x1e4, 2),
        Fixed(0x1f8, 2),
        Fixed(0x8b4, 2),
        Named(Fixed(0x1e6, 26), 2, std::string(24, 'S')),
        Fixed(0x1a0, 3, {{2, 1, 1}}),
        Fixed(0x8b6, 3, {{2, 1, 0}}),
        Fixed(0x8ce, 2),
        Fixed(0x8d6, 6, {{2, 4, 7001}}),
        WithRecords(0x96d, 4, ""),
        WithRecords(0x96d, 4, Words({2, 5})),
        Fixed(0x96f, 7, {{2, 2, 2}, {4, 2, 30}, {6, 1, 0}}),
    };
}

}  // namespace

void AddCompanionSeeds(SeedSet& seeds) {
    std::vector<std::string>& out = seeds["game_packets"];
    // A seed is the 2 choice bytes, the 103 bytes of the three companions and then its own packet,
    // which therefore starts at offset 105. The companions must come first, as many packets
    // address actors 7001 and 7002.
    for (const std::string& packet : CompanionSeeds())
        out.push_back(kCompanionSeedHead + Companions() + packet);
}
