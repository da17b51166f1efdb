// The skill-list, cool-down, pet and merge-list packets for tests and seeds.
#include "writers/companion_packet_writer.h"

#include "writers/byte_writer.h"
#include "writers/item_record_writer.h"

namespace companion_packets {

// Joins a packet header to record bytes that are already serialized, and supplies the helpers that
// make those records. SkillList goes through WithRecords, while SingleSkill writes an id and one
// skill with no length field. Words, Delays and Remaining return bare records, without id or
// length, to be passed to WithRecords. The header must be at least 4 bytes, since the length is
// written into bytes 2 and 3 after the fields and replaces whatever they put there.
std::string WithRecords(uint16_t id, size_t header, const std::string& records,
                        std::initializer_list<chat_packets::Field> fields) {
    std::string packet = chat_packets::Fixed(id, header, fields);
    const size_t length = header + records.size();
    packet[2] = static_cast<char>(length & 0xff);
    packet[3] = static_cast<char>(length >> 8);
    return packet + records;
}

std::string SkillList(uint16_t id, const std::vector<PlayerSkillInfo>& skills, uint16_t guildPoints) {
    // Only 0x162 has the two extra header bytes for guildPoints; for other ids the argument is
    // ignored.
    if (id == 0x162) return WithRecords(id, 6, WriteSkillRecords(skills), {{4, 2, guildPoints}});
    return WithRecords(id, 4, WriteSkillRecords(skills));
}

std::string SingleSkill(uint16_t id, const PlayerSkillInfo& skill) {
    ByteWriter out;
    out.U16(id);
    // The 0x7e1 layout is fixed at 15 bytes: 2 + 2 + 4 + 2 + 2 + 2 + 1.
    if (id != 0x7e1) return out.Str() + WriteSkillRecords({skill});
    out.U16(static_cast<uint16_t>(skill.m_skillId));
    out.U32(skill.m_type);
    out.U16(static_cast<uint16_t>(skill.m_level));
    out.U16(static_cast<uint16_t>(skill.m_spCost));
    out.U16(static_cast<uint16_t>(skill.m_attackRange));
    out.U8(static_cast<uint8_t>(skill.m_isUpgradable));
    return out.Str();
}

PlayerSkillInfo ListedSkill(int id, int level) {
    PlayerSkillInfo skill;
    skill.m_skillId = id;
    skill.m_type = static_cast<uint32_t>(id * 10);
    skill.m_level = level;
    skill.m_spCost = 12;
    skill.m_attackRange = 9;
    skill.m_isUpgradable = 1;
    skill.m_skillName = "UNREAD_NAME";
    return skill;
}

std::string Words(const std::vector<uint16_t>& values) {
    ByteWriter out;
    for (uint16_t value : values) out.U16(value);
    return out.Str();
}

std::string Delays(const std::vector<std::pair<uint16_t, uint32_t>>& records) {
    ByteWriter out;
    for (const auto& [skill, delay] : records) {
        out.U16(skill);
        out.U32(delay);
    }
    return out.Str();
}

std::string Remaining(const std::vector<std::array<uint32_t, 3>>& records) {
    ByteWriter out;
    for (const auto& [skill, total, remaining] : records) {
        // The array holds three 32-bit values, but the id takes 16 bits, so a record is 10 bytes.
        out.U16(static_cast<uint16_t>(skill));
        out.U32(total);
        out.U32(remaining);
    }
    return out.Str();
}

}  // namespace companion_packets
