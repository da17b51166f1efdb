// The map server's skill-list, cool-down, pet and merge-list packets, built for tests and fuzz seeds.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/player_skill_info.h"
#include "writers/chat_packet_writer.h"

namespace companion_packets {

// A variable packet: a header of header bytes with its length at 2 and the fields given, then the
// record bytes.
std::string WithRecords(uint16_t id, size_t header, const std::string& records,
                        std::initializer_list<chat_packets::Field> fields = {});
// 0x10f, 0x235 or 0x29d with the skills; 0x162 with the guild's skill points before them.
std::string SkillList(uint16_t id, const std::vector<PlayerSkillInfo>& skills, uint16_t guildPoints = 0);
// 0x111 or 0x147: the skill as one list record after the id; 0x7e1: its values without the name.
std::string SingleSkill(uint16_t id, const PlayerSkillInfo& skill);
// A skill with the values a list carries; its type is the id times ten, so tests can tell it.
PlayerSkillInfo ListedSkill(int id, int level);
// 16-bit values back to back: item indexes.
std::string Words(const std::vector<uint16_t>& values);
// Cool-down records: (skill id, delay) for 0x43e; (skill id, total, remaining) for 0x985.
std::string Delays(const std::vector<std::pair<uint16_t, uint32_t>>& records);
std::string Remaining(const std::vector<std::array<uint32_t, 3>>& records);

}  // namespace companion_packets
