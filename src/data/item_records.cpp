// Reading the item-list packets' records field by field, as their layouts list them.
#include "data/item_records.h"

#include "core/byte_reader.h"
#include "data/skill_queries.h"

namespace {

using F = ItemField;

// clang-format off
constexpr ItemFieldLayout kStackOldest[] = {
    {F::Index, 2, true}, {F::ItemId, 2, false}, {F::Type, 1, false}, {F::Identified, 1, false},
    {F::Count, 2, true}, {F::Worn, 2, false}};
// Entry order is byte order in the packet, since fields are read one after another without
// offsets; moving an entry shifts everything after it. The single Slots entry stands for 8 bytes,
// which takes the oldest layout from 10 to 18.
constexpr ItemFieldLayout kStackWithCards[] = {
    {F::Index, 2, true}, {F::ItemId, 2, false}, {F::Type, 1, false}, {F::Identified, 1, false},
    {F::Count, 2, true}, {F::Worn, 2, false}, {F::Slots, 2, false}};
// Has no identified byte; that flag comes from bit 0 of the closing flags byte.
constexpr ItemFieldLayout kStackNewest[] = {
    {F::Index, 2, true}, {F::ItemId, 2, false}, {F::Type, 1, false}, {F::Count, 2, true},
    {F::Worn, 2, false}, {F::Slots, 2, false}, {F::ExtraValue, 4, false}, {F::StackFlags, 1, false}};
// Differs from kStackNewest only in the worn field, widened from 2 to 4 bytes.
constexpr ItemFieldLayout kStack24[] = {
    {F::Index, 2, true}, {F::ItemId, 2, false}, {F::Type, 1, false}, {F::Count, 2, true},
    {F::Worn, 4, false}, {F::Slots, 2, false}, {F::ExtraValue, 4, false}, {F::StackFlags, 1, false}};
// Both location fields take 4 bytes here, against 2 in the other equipment layouts.
constexpr ItemFieldLayout kEquipment[] = {
    {F::Index, 2, true}, {F::ItemId, 2, false}, {F::Type, 1, false}, {F::Wearable, 4, false},
    {F::Worn, 4, false}, {F::Refine, 1, false}, {F::Slots, 2, false}, {F::ExtraValue, 4, false},
    {F::Category, 2, true}, {F::ExtraValue2, 2, false}, {F::EquipmentFlags, 1, false}};
// The only layout that starts with a price; the index comes third.
constexpr ItemFieldLayout kVending[] = {
    {F::Price, 4, true}, {F::Count, 2, true}, {F::Index, 2, true}, {F::Type, 1, false},
    {F::ItemId, 2, false}, {F::Identified, 1, false}, {F::StateFlag, 1, false}, {F::Refine, 1, false},
    {F::Slots, 2, false}};
// Takes 22 bytes, as do kStackNewest and kVending, so a record's size alone does not tell the
// layouts apart.
constexpr ItemFieldLayout kStackTimed[] = {
    {F::Index, 2, true}, {F::ItemId, 2, false}, {F::Type, 1, false}, {F::Identified, 1, false},
    {F::Count, 2, true}, {F::Worn, 2, false}, {F::Slots, 2, false}, {F::ExtraValue, 4, false}};
constexpr ItemFieldLayout kEquipmentOld[] = {
    {F::Index, 2, true}, {F::ItemId, 2, false}, {F::Type, 1, false}, {F::Identified, 1, false},
    {F::Wearable, 2, false}, {F::Worn, 2, false}, {F::StateFlag, 1, false}, {F::Refine, 1, false},
    {F::Slots, 2, false}};
constexpr ItemFieldLayout kEquip24[] = {
    {F::Index, 2, true}, {F::ItemId, 2, false}, {F::Type, 1, false}, {F::Identified, 1, false},
    {F::Wearable, 2, false}, {F::Worn, 2, false}, {F::StateFlag, 1, false}, {F::Refine, 1, false},
    {F::Slots, 2, false}, {F::ExtraValue, 4, false}};
constexpr ItemFieldLayout kEquip28[] = {
    {F::Index, 2, true}, {F::ItemId, 2, false}, {F::Type, 1, false}, {F::Identified, 1, false},
    {F::Wearable, 2, false}, {F::Worn, 2, false}, {F::StateFlag, 1, false}, {F::Refine, 1, false},
    {F::Slots, 2, false}, {F::ExtraValue, 4, false}, {F::Category, 2, true}, {F::ExtraValue2, 2, false}};
// The flags byte at the end replaces the separate identified and state bytes of kEquip28, hence 27
// bytes.
constexpr ItemFieldLayout kEquip27[] = {
    {F::Index, 2, true}, {F::ItemId, 2, false}, {F::Type, 1, false}, {F::Wearable, 2, false},
    {F::Worn, 2, false}, {F::Refine, 1, false}, {F::Slots, 2, false}, {F::ExtraValue, 4, false},
    {F::Category, 2, true}, {F::ExtraValue2, 2, false}, {F::EquipmentFlags, 1, false}};
// clang-format on

// Equipment is never stacked: its records carry no count.
bool IsUncountedRecordLayout(ItemRecordLayout layout) {
    // An equipment layout missing from this list would leave its items with a count of 0, because
    // its records have no count field.
    switch (layout) {
        case ItemRecordLayout::Equipment:
        case ItemRecordLayout::EquipmentOld:
        case ItemRecordLayout::Equip24:
        case ItemRecordLayout::Equip28:
        case ItemRecordLayout::Equip27: return true;
        default: return false;
    }
}

// The 64-bit result has room for every unsigned 32-bit value; ReadField narrows it to the member's
// type.
int64_t ReadValue(ByteReader& reader, const ItemFieldLayout& field) {
    switch (field.width) {
        case 1: return field.isSigned ? int8_t(reader.U8()) : reader.U8();
        // Item ids are read unsigned, so 40000 stays 40000 instead of becoming -25536.
        case 2: return field.isSigned ? reader.I16() : reader.U16();
        // Takes every width other than 1 and 2 as four bytes. A width of 3 would add 3 to
        // ItemRecordSize but consume 4, and later fields would be misread.
        default: return field.isSigned ? reader.I32() : reader.U32();
    }
}

void ReadField(ByteReader& reader, const ItemFieldLayout& field, InventoryItem& item) {
    // Handled before the single read below, because this one entry consumes four values in a row.
    if (field.what == F::Slots) {
        for (int32_t& slot : item.m_slot) slot = int32_t(ReadValue(reader, field));
        return;
    }
    const int64_t value = ReadValue(reader, field);
    switch (field.what) {
        case F::Index: item.m_itemIndex = int32_t(value); break;
        case F::ItemId: item.SetItemId(int32_t(value)); break;
        case F::Type: item.m_type = uint32_t(value); break;
        case F::Identified: item.m_isIdentified = uint8_t(value); break;
        case F::Count: item.m_num = int32_t(value); break;
        case F::Worn: item.m_wearState = uint32_t(value); break;
        case F::Wearable: item.m_location = uint32_t(value); break;
        case F::Refine: item.m_refiningLevel = int32_t(value); break;
        case F::ExtraValue: item.m_extraValue = uint32_t(value); break;
        case F::Category: item.m_category = int16_t(value); break;
        case F::ExtraValue2: item.m_extraValue2 = int32_t(value); break;
        // The shift binds tighter than the mask, so the second line takes bit 1: a value of 2
        // gives not identified, extra flag set.
        case F::StackFlags:
            item.m_isIdentified = value & 1;
            item.m_extraFlag = value >> 1 & 1;
            break;
        // The extra flag sits in bit 2 here, not bit 1 as in the stack flags: 5 means identified,
        // state flag clear, extra flag set.
        case F::EquipmentFlags:
            item.m_isIdentified = value & 1;
            item.m_stateFlag = value >> 1 & 1;
            item.m_extraFlag = value >> 2 & 1;
            break;
        case F::Price: item.m_price = item.m_realPrice = int32_t(value); break;
        case F::StateFlag: item.m_stateFlag = uint8_t(value); break;
        // Already handled by the early return; listed so that the switch names every field kind.
        case F::Slots: break;
    }
}

}  // namespace

// The spans view constant tables that last for the whole program, so callers may keep them.
std::span<const ItemFieldLayout> ItemRecordFields(ItemRecordLayout layout) {
    switch (layout) {
        case ItemRecordLayout::StackOldest: return kStackOldest;
        case ItemRecordLayout::StackWithCards: return kStackWithCards;
        case ItemRecordLayout::StackNewest: return kStackNewest;
        case ItemRecordLayout::Stack24: return kStack24;
        case ItemRecordLayout::Equipment: return kEquipment;
        case ItemRecordLayout::Vending: return kVending;
        case ItemRecordLayout::StackTimed: return kStackTimed;
        case ItemRecordLayout::EquipmentOld: return kEquipmentOld;
        case ItemRecordLayout::Equip24: return kEquip24;
        case ItemRecordLayout::Equip28: return kEquip28;
        case ItemRecordLayout::Equip27: return kEquip27;
    }
    // Reached only by a value with no case above. The empty list makes ItemRecordSize 0, and
    // ReadItemRecords divides by that size, so a new layout needs its case here before use.
    return {};
}

// Adds up the widths, with the card slots as four times 2 bytes: StackWithCards gives
// 2+2+1+1+2+2+8 = 18. The sum must equal what ReadField consumes, or each record after the first
// starts at the wrong byte.
size_t ItemRecordSize(ItemRecordLayout layout) {
    size_t size = 0;
    for (const ItemFieldLayout& field : ItemRecordFields(layout))
        size += field.what == F::Slots ? 8 : field.width;
    return size;
}

std::vector<InventoryItem> ReadItemRecords(ItemRecordLayout layout, std::span<const uint8_t> records) {
    const size_t size = ItemRecordSize(layout);
    // Integer division drops an incomplete tail: 50 bytes of 22-byte records make 2 items. Each is
    // constructed cleared, so a field its layout lacks reads as 0.
    std::vector<InventoryItem> items(records.size() / size);
    ByteReader reader(records.data(), items.size() * size);
    for (InventoryItem& item : items) {
        // One reader runs through all the records, each starting where the previous one ended.
        for (const ItemFieldLayout& field : ItemRecordFields(layout)) ReadField(reader, field, item);
        if (IsUncountedRecordLayout(layout)) item.m_num = 1;
    }
    return items;
}

std::vector<PlayerSkillInfo> ReadSkillRecords(std::span<const uint8_t> records) {
    std::vector<PlayerSkillInfo> skills(records.size() / kSkillRecordSize);
    ByteReader reader(records.data(), skills.size() * kSkillRecordSize);
    // The reads below must add up to kSkillRecordSize: 2+4+2+2+2+24+1 = 37.
    for (PlayerSkillInfo& skill : skills) {
        skill.m_skillId = reader.U16();
        skill.m_type = uint32_t(reader.I32());
        skill.m_level = reader.I16();
        // Widened with its sign before the cast, so a cost of -1 is stored as 0xFFFFFFFF, not
        // 65535.
        skill.m_spCost = uint32_t(int32_t(reader.I16()));
        skill.m_attackRange = reader.I16();
        // The unused bytes must still be consumed so that the next read lands on the upgradable
        // byte.
        reader.Take(24);
        skill.m_isUpgradable = reader.U8();
        skill.m_isValid = 1;
        // The name is not in the record; it is looked up by the id read above.
        skill.m_skillName = GetSkillIdName(skill.m_skillId);
    }
    return skills;
}
