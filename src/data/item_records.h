// The item records of the server's item-list packets: eight layouts, each a list of fields read
// into the client's item record; and the skill-list packet's skill records.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/inventory_item.h"
#include "data/player_skill_info.h"

enum class ItemRecordLayout {
    StackOldest,     // 10 bytes
    StackWithCards,  // 18 bytes
    StackNewest,     // 22 bytes
    Stack24,         // 24 bytes
    Equipment,       // 31 bytes
    Vending,         // 22 bytes
    StackTimed,      // 22 bytes: the identified byte and a time value, no flags
    EquipmentOld,    // 20 bytes: 16-bit locations, the damaged byte, no time value
    Equip24,         // 24 bytes: 16-bit locations, the damaged byte, a time value
    Equip28,         // 28 bytes: as Equip24, then the two extra values
    Equip27,         // 27 bytes: as Equip28 with identified, damaged and the extra flag in one byte
};

// What one field of a record holds; the width is the layout's.
enum class ItemField : uint8_t {
    Index,
    ItemId,
    Type,
    Identified,
    Count,
    Worn,
    Wearable,
    Refine,
    Slots,  // four unsigned 16-bit card slots
    ExtraValue,
    Category,
    ExtraValue2,
    StackFlags,      // bit 0 identified, bit 1 extra flag
    EquipmentFlags,  // bit 0 identified, bit 1 state flag, bit 2 extra flag
    Price,           // a vending price, kept as both prices
    StateFlag,
};

struct ItemFieldLayout {
    ItemField what;
    uint8_t width;  // bytes: 1, 2 or 4 (the card slots: 2 each)
    bool isSigned;
};

std::span<const ItemFieldLayout> ItemRecordFields(ItemRecordLayout layout);
size_t ItemRecordSize(ItemRecordLayout layout);
// The records after a list packet's header; a rest too short for a record is ignored.
std::vector<InventoryItem> ReadItemRecords(ItemRecordLayout layout, std::span<const uint8_t> records);

// The skill-list packet's records: id, kind, level, SP cost, range, 24 bytes the client does not
// read, the upgradable byte. A rest too short for a record is ignored.
constexpr size_t kSkillRecordSize = 37;
std::vector<PlayerSkillInfo> ReadSkillRecords(std::span<const uint8_t> records);
