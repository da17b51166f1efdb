// Fuzz target: item-list records from the server, read in each of the six layouts, and skill
// records.
#include <span>

#include "data/item_records.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> records(data, size);
    for (ItemRecordLayout layout :
         {ItemRecordLayout::StackOldest, ItemRecordLayout::StackWithCards, ItemRecordLayout::StackNewest,
          ItemRecordLayout::Stack24, ItemRecordLayout::Equipment, ItemRecordLayout::Vending,
          ItemRecordLayout::StackTimed, ItemRecordLayout::EquipmentOld})
        for (const InventoryItem& item : ReadItemRecords(layout, records)) (void)item.IsNamedItem();
    for (const PlayerSkillInfo& skill : ReadSkillRecords(records)) (void)skill.m_skillName.size();
    return 0;
}
