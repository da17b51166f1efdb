// Item records written field by field from the layouts the client reads them by.
#include "writers/item_record_writer.h"

#include "writers/byte_writer.h"

namespace {

using F = ItemField;

// Widens each field to 32 bits and leaves the cutting to Put: a count of -1 becomes 0xFFFFFFFF
// here and 0xFFFF in a two-byte field.
uint32_t ValueOf(const InventoryItem& item, ItemField field) {
    switch (field) {
        case F::Index: return uint32_t(item.m_itemIndex);
        case F::ItemId: return uint32_t(item.GetItemId());
        case F::Type: return item.m_type;
        case F::Identified: return item.m_isIdentified;
        case F::Count: return uint32_t(item.m_num);
        case F::Worn: return item.m_wearState;
        case F::Wearable: return item.m_location;
        case F::Refine: return uint32_t(item.m_refiningLevel);
        case F::ExtraValue: return item.m_extraValue;
        case F::Category: return uint32_t(item.m_category);
        case F::ExtraValue2: return uint32_t(item.m_extraValue2);
        case F::StackFlags: return uint32_t(item.m_isIdentified & 1) | uint32_t(item.m_extraFlag & 1) << 1;
        // Here the extra flag sits in bit 2, not bit 1 as in the stack flags, because the state
        // flag comes between. Identified and extra without state give 5.
        case F::EquipmentFlags:
            return uint32_t(item.m_isIdentified & 1) | uint32_t(item.m_stateFlag & 1) << 1 |
                   uint32_t(item.m_extraFlag & 1) << 2;
        case F::Price: return uint32_t(item.m_price);
        case F::StateFlag: return item.m_stateFlag;
        // Slots hold several values, so WriteItemRecords writes them itself and does not ask here.
        case F::Slots: return 0;
    }
    return 0;
}

// A width other than 1, 2 or 4 writes nothing.
void Put(ByteWriter& out, uint32_t value, int width) {
    if (width == 1) out.U8(uint8_t(value));
    if (width == 2) out.U16(uint16_t(value));
    if (width == 4) out.U32(value);
}

}  // namespace

std::string WriteItemRecords(ItemRecordLayout layout, const std::vector<InventoryItem>& items) {
    ByteWriter out;
    for (const InventoryItem& item : items) {
        // The layout alone decides which fields appear, their order and their width.
        for (const ItemFieldLayout& field : ItemRecordFields(layout)) {
            if (field.what == F::Slots) {
                // The width is that of one slot, so the field takes that many bytes for each slot.
                for (int32_t slot : item.m_slot) Put(out, uint32_t(slot), field.width);
            } else {
                Put(out, ValueOf(item, field.what), field.width);
            }
        }
    }
    return out.Str();
}

std::string WriteSkillRecords(const std::vector<PlayerSkillInfo>& skills) {
    ByteWriter out;
    // Records follow one another without a count, so a reader has to work out their number from
    // the total length.
    for (const PlayerSkillInfo& skill : skills) {
        out.U16(uint16_t(skill.m_skillId));
        out.U32(skill.m_type);
        out.U16(uint16_t(skill.m_level));
        out.U16(uint16_t(skill.m_spCost));
        out.U16(uint16_t(skill.m_attackRange));
        out.FixedText(skill.m_skillName, 24);
        out.U8(uint8_t(skill.m_isUpgradable));
    }
    return out.Str();
}
