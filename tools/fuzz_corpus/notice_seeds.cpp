// Seeds of the game packet target for the notice, message, party booking, shop search, memorial
// dungeon, bonus rate, navigation and quest packets: one with real values per id, from the
// stream.
#include <string>
#include <vector>

#include "seeds.h"
#include "writers/chat_packet_writer.h"
#include "writers/notice_packet_writer.h"
#include "writers/quest_packet_writer.h"

namespace {

using chat_packets::Fixed;
using chat_packets::Named;
using chat_packets::WithText;

// The target's choice bytes: the stream, without the greeting wait, in pieces of 64 bytes.
const std::string kNoticeSeedHead("\x00\x3f", 2);

// Each entry is one packet that becomes a seed by itself. Named writes a name into a fixed packet
// at the given offset, and WithText puts a text after a head of the given size.
std::vector<std::string> NoticeSeeds() {
    // Used twice in the shop search page, so the reader has to step over one offer to reach the
    // next.
    const notice_packets::ShopOffer offer{7, 8, "Lantern stall", 501, 4, 1200, 3, 2, {4001, 0, 0, 0}};
    const notice_packets::QuestRecord quest{7001, 1, 1798761600, {{1001, 2, 10, "Marshling"}}};
    // Two texts hold bytes that are not letters and so give their length. In 0x7fd each name
    // follows its own byte count, 6 for Perrin and 4 for Cask, 15 bytes in all. Its pieces are
    // split because the C of Cask is a hex digit and would otherwise join the escape before it. In
    // 0x2c2 the 8 covers two names of three letters, the zero between them and the literal's
    // closing zero.
    return {
        Fixed(0x1c1, 14, {{2, 4, 0x8021}, {6, 4, 1798761600}, {10, 4, 3661}}),
        Fixed(0x1c2, 10, {{2, 4, 300}, {6, 4, 90}}),
        WithText(0x1c3, 16, "Quill#herald: hear ye", {{4, 1, 0x12}, {5, 1, 0x34}, {6, 1, 0x56}, {10, 2, 14}}),
        Fixed(0x27b, 14, {{2, 4, 50}, {6, 4, 10}, {10, 4, 25}}),
        WithText(0x7fd, 4,
                 std::string("\x01\x05\x02\x06"
                             "Perrin"
                             "\x04"
                             "Cask",
                             15),
                 {}, false),
        WithText(0x27a, 4, "Marshling 3/10"),
        Fixed(0x291, 4, {{2, 2, 1221}}),
        WithText(0x2c2, 6, std::string("Ash\0Bir", 8), {{4, 2, 836}}, false),
        Fixed(0x7e2, 8, {{2, 2, 1124}, {4, 4, 25}}),
        WithText(0x2c1, 12, "coloured words", {{4, 4, 7001}, {8, 4, 0x00FF00}}),
        WithText(0x81f, 9, "kinded words", {{4, 1, 3}, {5, 4, 0xFF0000}}),
        Fixed(0x7f6, 14, {{2, 4, 2000001}, {6, 4, 30}, {10, 2, 1}, {12, 2, 1}}),
        Fixed(0x14a, 6, {{2, 4, 0}}),
        Named(Fixed(0x14b, 27), 3, "Wren"),
        Named(Fixed(0x205, 26), 2, "Wren"),
        Fixed(0x189, 4, {{2, 2, 3}}),
        Fixed(0x18b, 4, {{2, 2, 1}}),
        Named(Fixed(0x293, 70, {{2, 1, 3}, {11, 2, 0}, {13, 2, 1}}), 19, "Gorvane"),
        Fixed(0x294, 10, {{2, 4, 12}, {6, 4, 1}}),
        Fixed(0x803, 4, {{2, 2, 2}}),
        Fixed(0x805, 5, {{4, 1, 0}}),
        Fixed(0x807, 4, {{2, 2, 3}}),
        Named(Fixed(0x809, 50, {{2, 4, 31}, {34, 2, 45}, {36, 2, 0x0101}}), 6, "Nerys"),
        Fixed(0x80a, 18, {{2, 4, 31}, {6, 2, 1}, {8, 2, 7}}),
        Fixed(0x80b, 6, {{2, 4, 31}}),
        Named(Fixed(0x7dd, 54, {{26, 4, 4}, {30, 4, 45}}), 2, "Nerys"),
        notice_packets::ShopSearchPage(1, 1, 9, {offer, offer}),
        Fixed(0x837, 3, {{2, 1, 2}}),
        Fixed(0x83a, 5, {{2, 2, 1}, {4, 1, 5}}),
        Named(Fixed(0x2cb, 65, {{63, 2, 4}}), 2, "Hollow"),
        Fixed(0x2cc, 4, {{2, 2, 3}}),
        Named(Fixed(0x2cd, 71, {{63, 4, 1798761600}, {67, 4, 600}}), 2, "Hollow"),
        Fixed(0x2ce, 10, {{2, 4, 1}, {6, 4, 0}}),
        Fixed(0x2d5, 2),
        notice_packets::BonusRates({150000, 20000, 7500}, {{0, {25000, 0, 0}}, {1, {50000, 0, 500}}}),
        notice_packets::BonusRates({100000, 0, 0}, {{2, {10000, 0, 0}}}, 0x97b),
        Named(Fixed(0x8e2, 27, {{2, 1, 2}, {3, 1, 101}, {21, 2, 30}, {23, 2, 40}}), 5, "fernmoor"),
        Fixed(0x96b, 4, {{2, 1, 1}}),
        notice_packets::QuestList(1, {quest}),
    };
}

// Quest 7001 listed with its hunts, so the later records find their quest and slots.
const quest_packets::QuestDetail kFenQuest{7001, 1798761600, {{1001, 2, "Marshling"}, {1002, 0, "Reedcat"}}};

// These packets act on quests, so they are useful only after the listing that AddNoticeSeeds puts
// before them. The counts and the two 7001 packets refer to kFenQuest and its hunts 1001 and 1002,
// while 7002 is not listed and arrives as a new quest.
std::vector<std::string> QuestSeeds() {
    return {
        quest_packets::QuestAdded({7002, 1798761600, {{1003, 1, "Fenwisp"}}}, 1),
        Fixed(0x2b4, 6, {{2, 4, 7001}}),
        quest_packets::HuntCounts(0x2b5, {{7001, 1001, 10, 3}, {7001, 1002, 4, 4}}),
        Fixed(0x2b7, 7, {{2, 4, 7001}, {6, 1, 0}}),
        quest_packets::HuntCounts(0x8fe, {{7001, 1001, 10, 5}}),
    };
}

}  // namespace

// The notices go out alone, and the quest packets with the listing in front, all into the shared
// game_packets list.
void AddNoticeSeeds(SeedSet& seeds) {
    std::vector<std::string>& out = seeds["game_packets"];
    for (const std::string& packet : NoticeSeeds()) out.push_back(kNoticeSeedHead + packet);
    // The list names two quests, 7001 and 7003, but details follow only for 7001, so the reader
    // also meets a quest without any.
    const std::string listed =
        quest_packets::QuestList({{7001, 1}, {7003, 0}}) + quest_packets::QuestDetails({kFenQuest});
    out.push_back(kNoticeSeedHead + listed);
    // The listing is repeated in each seed, so none depends on another having run first.
    for (const std::string& packet : QuestSeeds()) out.push_back(kNoticeSeedHead + listed + packet);
}
