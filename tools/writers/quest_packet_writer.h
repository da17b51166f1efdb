// The map server's quest packets, built for tests and fuzz seeds.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quest_packets {

struct Hunt {
    uint32_t monsterId = 0;
    int16_t count = 0;
    std::string name;  // written into its 24-byte field, cut or zero-padded
};
// A quest's details; its three hunt entries are written whatever the count says.
struct QuestDetail {
    uint32_t id = 0;
    int32_t endTime = 0;
    std::vector<Hunt> hunts;                          // at most three are written, the rest zero
    std::optional<int16_t> huntCount = std::nullopt;  // none writes the number of hunts
};
struct HuntCountRecord {
    uint32_t questId = 0, monsterId = 0;
    int16_t required = 0, soFar = 0;
};

// 0x2b1: (quest id, active flag) records.
std::string QuestList(const std::vector<std::pair<uint32_t, uint8_t>>& quests);
// 0x2b2: 104-byte detail records.
std::string QuestDetails(const std::vector<QuestDetail>& quests);
// 0x2b3: one quest given, 107 bytes.
std::string QuestAdded(const QuestDetail& quest, uint8_t active);
// 0x2b5 (with its record count) or 0x8fe: 12-byte hunt count records.
std::string HuntCounts(uint16_t id, const std::vector<HuntCountRecord>& records);

}  // namespace quest_packets
