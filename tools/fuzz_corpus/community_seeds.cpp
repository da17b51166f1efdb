// Seeds of the game packet target for the party, guild and friend packets: each id with real
// values, after a stream that has made a party, a guild with members and a friend.
#include <string>
#include <vector>

#include "seeds.h"
#include "writers/community_packet_writer.h"

namespace {

namespace cp = community_packets;
// The mate's account appears in the party, guild and friend lists made by Company, so packets that
// carry it find an existing entry in whichever list they address. The guild id likewise has to
// match between Company and the guild packets.
constexpr uint32_t kSeedAccount = 2000001, kMateAccount = 7001, kGuildId = 88;

// The target's choice bytes: the stream, without the greeting wait, in pieces of 64 bytes; the guild
// lists' seeds with the guild pages' requests made.
const std::string kCommunitySeedHead("\x00\x3f", 2), kGuildListSeedHead("\x04\x3f", 2);

// Joins four packets into one stream: the party, the guild's own data, its members and the friend
// list. Corvin is in all three lists, Ysolde (7002, 602) is a guild member but no friend yet, and
// Wren (7003, 603) is in none. The packets below rely on these differences, for instance to add a
// friend who is new or to remove one who is known.
std::string Company() {
    return cp::PartyList("Lanterns",
                         {{kSeedAccount, "Tamsin", "harbour.gat", 0}, {kMateAccount, "Corvin", "moor.gat"}}) +
           cp::Fixed(0x16c, 43, {{2, 4, kGuildId}, {6, 4, 3}, {10, 4, 0x11}, {14, 1, 1}}) +
           cp::GuildMemberList({{kMateAccount, 601, "Corvin", 30, 1, 2}, {7002, 602, "Ysolde", 10}}) +
           cp::FriendList({{kMateAccount, 601, "Corvin"}});
}

// Texts follow the number fields as offset, text and an optional width. Packet 0x1e9 shows the
// arithmetic: names at 15 and 39 are 24 bytes apart, the map name at 63 is 16 wide, and 63 + 16 =
// 79 is where the last number sits. When changing a width, check the offsets after it and the
// total size. The member list with 0x7fffffff twice holds the largest signed 32-bit value, so the
// sum of the two no longer fits in that type.
std::vector<std::string> CommunityPackets() {
    return {
        cp::PartyList("Quiet Ones", {{kMateAccount, "Corvin", "harbour.gat", 0, 1}}),
        cp::Fixed(0x1e9, 81, {{2, 4, kMateAccount}, {6, 4, 1}, {79, 1, 1}},
                  {{15, "Lanterns"}, {39, "Corvin"}, {63, "harbour.rsw", 16}}),
        cp::Fixed(0x105, 31, {{2, 4, kMateAccount}, {30, 1, 0}}, {{6, "Corvin"}}),
        cp::Fixed(0x7fc, 10, {{2, 4, kSeedAccount}, {6, 4, kMateAccount}}),
        cp::Fixed(0x7d8, 8, {{2, 4, 2}, {6, 1, 1}, {7, 1, 0}}),
        cp::Fixed(0x2c9, 3, {{2, 1, 1}}),
        cp::Fixed(0x2b8, 22, {{2, 4, kMateAccount}, {6, 2, 1201}, {8, 1, 1}, {19, 2, 2}, {21, 1, 4}}),
        cp::Fixed(0x2bb, 8, {{2, 2, 16}, {4, 4, kMateAccount}}),
        cp::Fixed(0x150, 110, {{2, 4, kGuildId}, {6, 4, 7}, {10, 4, 2}},
                  {{46, "Ember Watch"}, {70, "Tamsin"}, {94, "Vale", 16}}),
        cp::Fixed(0x1b6, 114, {{2, 4, kGuildId}, {10, 4, 2}, {110, 4, 2500}},
                  {{46, "Ember Watch"}, {70, "Corvin"}}),
        cp::GuildEmblem(kGuildId, 4, "not really an emblem"),
        cp::GuildMemberList({{kMateAccount, 601, "Corvin", 0x7fffffff}, {7002, 602, "Ysolde", 0x7fffffff}}),
        cp::GuildMemberPositions({{kMateAccount, 601, 2}, {7002, 602, 99}}),
        cp::Fixed(0x16d, 14, {{2, 4, kMateAccount}, {6, 4, 601}, {10, 4, 0}}),
        cp::Fixed(0x1f2, 20,
                  {{2, 4, kMateAccount}, {6, 4, 601}, {10, 4, 1}, {14, 2, 1}, {16, 2, 5}, {18, 2, 3}}),
        cp::Fixed(0x1b4, 12, {{2, 4, kMateAccount}, {6, 4, 31}, {10, 2, 2}}),
        cp::Fixed(0x1ec, 26, {{6, 4, kMateAccount}}, {{10, "moor.gat", 16}}),
        cp::Fixed(0x15a, 66, {}, {{2, "Corvin"}, {26, "moving on", 40}}),
        cp::Fixed(0x839, 66, {}, {{2, "Tamsin"}, {26, "idle", 40}}),
        cp::Fixed(0x15e, 6, {{2, 4, 0}}),
        cp::Fixed(0x15f, 42, {}, {{2, "disbanded", 40}}),
        cp::Fixed(0x167, 3, {{2, 1, 0}}),
        cp::Fixed(0x169, 3, {{2, 1, 2}}),
        cp::Fixed(0x16a, 30, {{2, 4, 31}}, {{6, "Grey Lanterns"}}),
        cp::Fixed(0x171, 30, {{2, 4, kMateAccount}}, {{6, "Rust Hands"}}),
        cp::Fixed(0x16f, 182, {}, {{2, "Muster", 60}, {62, "At dusk by the gate", 120}}),
        cp::Fixed(0x173, 3, {{2, 1, 5}}),
        cp::Fixed(0x181, 3, {{2, 1, 0}}),
        cp::Fixed(0x184, 10, {{2, 4, 31}, {6, 4, 0}}),
        cp::Fixed(0x1b8, 3, {{2, 1, 1}}),
        cp::FriendList({{7002, 602, "Ysolde"}}),
        cp::Fixed(0x206, 11, {{2, 4, kMateAccount}, {6, 4, 601}, {10, 1, 0}}),
        cp::Fixed(0x207, 34, {{2, 4, 7003}, {6, 4, 603}}, {{10, "Wren"}}),
        cp::Fixed(0x209, 36, {{2, 2, 0}, {4, 4, 7003}, {8, 4, 603}}, {{12, "Wren"}}),
        cp::Fixed(0x20a, 10, {{2, 4, kMateAccount}, {6, 4, 601}}),
    };
}

// The guild's lists, their texts filling whole fields or with a word the filter may mask.
std::vector<std::string> GuildListPackets() {
    // Exactly as long as the name fields, so no terminating zero fits: in the first list 4 + 24
    // fills the 28-byte record, and in 0x182 the name at 82 ends at 106, the packet's last byte.
    const std::string fullName(24, 'n');
    // The records inside a list have no id of their own. They are built with id 0 and a field or
    // text at offset 0, which takes the place where a packet's id would be, so offsets count from
    // the start of the record. Records in one list must have equal sizes, such as 28 for 0x166 and
    // 64 for 0x163.
    return {
        cp::RecordList(0x166, {cp::Fixed(0, 28, {{0, 4, 2}}, {{4, "Warden"}}),
                               cp::Fixed(0, 28, {{0, 4, 3}}, {{4, fullName}})}),
        cp::RecordList(0x160, {cp::Fixed(0, 16, {{0, 4, 2}, {4, 4, 0x11}, {8, 4, 1}, {12, 4, 10}}),
                               cp::Fixed(0, 16, {{0, 4, 9}, {4, 4, 0xffffffff}, {8, 4, 2}, {12, 4, 200}})}),
        cp::RecordList(0x174,
                       {cp::Fixed(0, 40, {{0, 4, 2}, {4, 4, 0x10}, {8, 4, 3}, {12, 4, 5}}, {{16, fullName}}),
                        cp::Fixed(0, 40, {{0, 4, 77}, {4, 4, 1}}, {{16, "Scout"}})}),
        cp::RecordList(0x14c, {cp::Fixed(0, 32, {{0, 4, 0}, {4, 4, 31}}, {{8, "Rust Hands"}}),
                               cp::Fixed(0, 32, {{0, 4, 1}, {4, 4, 32}}, {{8, fullName}})}),
        cp::Fixed(0x185, 34, {{2, 4, 1}, {6, 4, 33}}, {{10, "Grey Lanterns"}}),
        cp::RecordList(0x163, {cp::Fixed(0, 64, {}, {{0, "Wren"}, {24, "left the watch", 40}}),
                               cp::Fixed(0, 64, {}, {{0, fullName}, {24, std::string(40, 'r'), 40}})}),
        cp::Fixed(0x182, 106,
                  {{2, 4, 7003},
                   {6, 4, 603},
                   {10, 2, 0xffff},
                   {16, 2, 4011},
                   {18, 2, 60},
                   {20, 4, 300},
                   {24, 4, 1},
                   {28, 4, 2}},
                  {{32, "new to the watch", 50}, {82, fullName}}),
    };
}

}  // namespace

void AddCommunitySeeds(SeedSet& seeds) {
    std::vector<std::string>& out = seeds["game_packets"];
    // Built once and copied into each seed. Every packet thus starts from the same untouched
    // company, and one that disbands the guild or drops a friend has no effect on the seeds after
    // it.
    const std::string company = Company();
    // The company must come before the packet, since the packet refers to people and a guild that
    // have to exist by then.
    for (const std::string& packet : CommunityPackets()) out.push_back(kCommunitySeedHead + company + packet);
    // The heads differ in their first byte, 0x04 here against 0x00 above. A packet that is to
    // arrive with the guild pages' requests made belongs in GuildListPackets; the others go in
    // CommunityPackets.
    for (const std::string& packet : GuildListPackets()) out.push_back(kGuildListSeedHead + company + packet);
}
