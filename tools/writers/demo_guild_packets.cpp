// The demo guild's packets: a small guild with two allies, a rival and six members.
#include "writers/demo_guild_packets.h"

#include <string_view>

#include "writers/chat_packet_writer.h"

namespace demo_guild {

namespace {

// Turns the constant tables below into the packets of one sample guild. Each builder makes its
// records with Fixed and Named, then puts a header with the total length in front, mostly through
// ListPacket. Lists picks the builders for the requested kind and joins their packets back to back
// in one string. Records are made with id 0, whose two zero bytes at the start are then
// overwritten by the record's first field or name. The sizes here must match the offsets used in
// the builders.
constexpr size_t kListHeader = 4, kRelationRecord = 32, kPositionRecord = 28, kMemberRecord = 104;
constexpr size_t kSkillListHeader = 6, kSkillRecord = 37, kBanishedRecord = 64;

// A record holds kind at 0, guildId at 4 and the name in the 24 bytes from 8, 32 bytes in all.
struct DemoRelation {
    uint32_t kind, guildId;
    const char* name;
};
// Kind 0 marks the two allies and kind 1 the rival.
constexpr DemoRelation kRelations[] = {
    {0, 7302, "Millers"}, {0, 7303, "Tide Wardens"}, {1, 7304, "Ashen Hand"}};

// The position value is an index into kPositions, because Positions sends each array index as the
// position's id; keep it below the number of names there.
struct DemoMember {
    const char* name;
    uint16_t head, sex, job, level;
    uint32_t tribute, online, position;
    const char* memo;
};
// The order matters: Members derives the account and character ids from the row number, so
// inserting a row shifts the ids of those after it.
constexpr DemoMember kMembers[] = {
    {kMasterName, 2, 1, 0, 12, 1200, 1, 0, "founder"},
    {"Tamsin", 2, 0, 0, 9, 800, 1, 1, "herbs"},
    {"Orrin", 2, 1, 0, 7, 450, 0, 2, ""},
    {"Wren", 2, 0, 0, 5, 300, 0, 2, "back at dusk"},
    {"Hollis", 2, 1, 0, 4, 120, 1, 3, ""},
    {"Brisk", 2, 0, 0, 3, 40, 0, 3, ""},
};
constexpr const char* kPositions[] = {"Master", "Steward", "Scout", "Sprout"};

struct DemoGuildSkill {
    uint16_t id;
    uint32_t type;
    uint16_t level, sp;
    uint8_t upgradable;
};
// A learned active and passive skill, one still to learn, and one the guild cannot take yet.
constexpr DemoGuildSkill kSkills[] = {
    {10000, 0, 1, 0, 0}, {10001, 0, 1, 0, 1}, {10004, 4, 0, 0, 1}, {10010, 4, 0, 0, 0}};
// Sent in the header of the skill list, at offset 4, not in a record.
constexpr uint16_t kSkillPoints = 2;

struct DemoBanished {
    const char* name;
    const char* reason;
};
constexpr DemoBanished kBanished[] = {{"Crowle", "left the lanterns unlit"}, {"Pell", "sold the ledger"}};

// A list packet: the header with its length, then the records.
std::string ListPacket(uint16_t id, const std::string& records) {
    // The length counts the header too: three relations give 4 + 3 * 32 = 100.
    std::string packet =
        chat_packets::Fixed(id, kListHeader, {{2, 2, uint32_t(kListHeader + records.size())}});
    return packet + records;
}

std::string Information(uint32_t guildId, uint32_t emblemVersion) {
    // The numbers end at offset 46, where the names start: guild at 46, master at 70, and the last
    // text from 94 to the end at 114. The negative value is stored as its 32-bit two's complement,
    // 0xffffffec.
    std::string packet = chat_packets::Fixed(0x1b6, 114,
                                             {{2, 4, guildId},
                                              {6, 4, 3},
                                              {10, 4, 6},
                                              {14, 4, 16},
                                              {18, 4, 7},
                                              {22, 4, 24680},
                                              {26, 4, 50000},
                                              {30, 4, 310},
                                              {34, 4, 30},
                                              {38, 4, uint32_t(-20)},
                                              {42, 4, emblemVersion}});
    packet = chat_packets::Named(packet, 46, "Lanterns");
    packet = chat_packets::Named(packet, 70, kMasterName);
    return chat_packets::Named(packet, 94, "demo_field");
}

std::string Relations() {
    std::string records;
    for (const DemoRelation& r : kRelations)
        records += chat_packets::Named(
            chat_packets::Fixed(0, kRelationRecord, {{0, 4, r.kind}, {4, 4, r.guildId}}), 8, r.name);
    return ListPacket(0x14c, records);
}

std::string Positions() {
    std::string records;
    for (uint32_t id = 0; id < std::size(kPositions); ++id)
        records +=
            chat_packets::Named(chat_packets::Fixed(0, kPositionRecord, {{0, 4, id}}), 4, kPositions[id]);
    return ListPacket(0x166, records);
}

std::string Members() {
    std::string records;
    uint32_t index = 0;
    for (const DemoMember& m : kMembers) {
        // Row 4, Hollis, gets account id 2000104 and character id 150104. Bytes 10 and 11 have no
        // field and stay zero.
        std::string record = chat_packets::Fixed(0, kMemberRecord,
                                                 {{0, 4, 2000100 + index},
                                                  {4, 4, 150100 + index},
                                                  {8, 2, m.head},
                                                  {12, 2, m.sex},
                                                  {14, 2, m.job},
                                                  {16, 2, m.level},
                                                  {18, 4, m.tribute},
                                                  {22, 4, m.online},
                                                  {26, 4, m.position}});
        // The memo has the 50 bytes from 30 up to the name at 80, so a longer one would run into
        // the name's field.
        record = chat_packets::Named(record, 30, m.memo);
        records += chat_packets::Named(record, 80, m.name);
        ++index;
    }
    return ListPacket(0x154, records);
}

std::string Skills() {
    std::string records;
    // Bytes 10 to 35 of each record stay zero, and the upgradable flag is the last byte, at 36.
    for (const DemoGuildSkill& k : kSkills)
        records += chat_packets::Fixed(
            0, kSkillRecord,
            {{0, 2, k.id}, {2, 4, k.type}, {6, 2, k.level}, {8, 2, k.sp}, {36, 1, k.upgradable}});
    // ListPacket does not fit here, as the points make this header 6 bytes long; four skills give
    // 6 + 4 * 37 = 154.
    return chat_packets::Fixed(0x162, kSkillListHeader,
                               {{2, 2, uint32_t(kSkillListHeader + records.size())}, {4, 2, kSkillPoints}}) +
           records;
}

std::string Banished() {
    std::string records;
    // The name has the first 24 bytes and the reason the remaining 40.
    for (const DemoBanished& b : kBanished)
        records += chat_packets::Named(
            chat_packets::Named(chat_packets::Fixed(0, kBanishedRecord), 0, b.name), 24, b.reason);
    return ListPacket(0x163, records);
}

}  // namespace

std::string PageRights() { return chat_packets::Fixed(0x14e, 6, {{2, 4, 0x93}}); }

// Only kind 0 uses guildId and emblemVersion. Its result is a 114-byte packet followed by one of
// 100 bytes, so a reader must split the string by packet length.
std::string Lists(uint32_t kind, uint32_t guildId, uint32_t emblemVersion) {
    if (kind == 0) return Information(guildId, emblemVersion) + Relations();
    if (kind == 1) return Positions() + Members();
    if (kind == 3) return Skills();
    if (kind == 4) return Banished();
    return {};
}

}  // namespace demo_guild
