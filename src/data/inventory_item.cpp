// The item record: clearing, copying, filling, names and description from the item table, id tests.
#include "data/inventory_item.h"

#include "core/text_utils.h"
#include "data/item_tables.h"

// Holds one item's record and answers questions about it. The id is kept as decimal text in
// m_itemName, so every table lookup and id test parses that text again through GetItemId, and a
// changed id takes effect at once. Filling from a list row or a shop entry overwrites only the
// fields that source has; the rest keep their former values. The identified flag picks which of
// the two resource names and descriptions is given out.
void InventoryItem::Clear() {
    // The constructor relies on Clear and the numeric members have no initialisers of their own,
    // so a number left out here would start indeterminate.
    m_type = m_location = m_wearState = 0;
    m_itemIndex = m_num = m_price = m_realPrice = 0;
    for (int32_t& slot : m_slot) slot = 0;
    m_isIdentified = m_stateFlag = 0;
    m_refiningLevel = 0;
    m_category = 0;
    m_extraValue = 0;
    m_extraValue2 = 0;
    m_extraFlag = m_isNew = m_isPending = 0;
}

void InventoryItem::CopyFrom(const InventoryItem& other) {
    // Set aside first because the whole-record assignment below would replace all three with the
    // other item's values.
    const int16_t category = m_category;
    const uint32_t extraValue = m_extraValue;
    std::string secondText = std::move(m_secondText);
    *this = other;
    m_category = category;
    m_extraValue = extraValue;
    m_secondText = std::move(secondText);
}

void InventoryItem::SetItemId(int32_t id) { m_itemName = std::to_string(id); }

int32_t InventoryItem::GetItemId() const { return ParseIntText(m_itemName); }

bool InventoryItem::SetSecondText(const std::string& text) {
    m_secondText = text;
    return !text.empty();
}

void InventoryItem::SetFromItemData(const ItemListRow& row) {
    m_itemIndex = row.m_index;
    m_price = row.m_price;
    m_realPrice = row.m_realPrice;
    m_num = row.m_count;
    m_itemName = row.m_itemName;
    m_type = static_cast<uint32_t>(row.m_type);
    m_isIdentified = row.m_isIdentified;
    m_refiningLevel = row.m_refine;
    for (int i = 0; i < 4; ++i) m_slot[i] = row.m_slot[i];
}

// The count, refining level and card slots are not touched, so a reused record still carries them
// unless Clear ran first.
void InventoryItem::SetFromShopEntry(const ItemShopEntry& entry) {
    m_itemIndex = entry.m_index;
    m_price = entry.m_price;
    m_realPrice = entry.m_realPrice;
    m_type = static_cast<uint32_t>(entry.m_type);
    m_isIdentified = entry.m_isIdentified;
    m_itemName = entry.m_itemName;
}

const ITEM_DESC& InventoryItem::Desc() const { return LookupItemTableEntry(GetItemId()); }

// The text belongs to the item tables, not to the record, and is null where the table entry has no
// such name.
const char* InventoryItem::GetResName() const {
    return m_isIdentified ? Desc().m_identifiedResourceName : Desc().m_unidentifiedResourceName;
}

const std::vector<const char*>& InventoryItem::GetDescription() const {
    return m_isIdentified ? Desc().m_identifiedDescription : Desc().m_unidentifiedDescription;
}

// Also steers HasCardText and GetDisplayName: a type not listed here gets no card pieces or slot
// count in its name.
bool InventoryItem::IsEquipment() const {
    switch (m_type) {
        case 4:
        case 5:
        case 8:
        case 9:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 20: return true;
        default: return false;
    }
}

bool InventoryItem::IsIdInSpecialRange() const {
    const int32_t id = GetItemId();
    // The two ranges touch, so together they accept 9000 to 10999 inclusive.
    return (id >= 9000 && id <= 9999) || (id >= 10000 && id <= 10999);
}

bool InventoryItem::IsIdIn501To599() const {
    const int32_t id = GetItemId();
    // Both bounds are exclusive: 501 and 599 pass, 500 and 600 do not.
    return id > 500 && id < 600;
}

bool InventoryItem::IsIdIn994To997() const {
    const int32_t id = GetItemId();
    return id >= 994 && id <= 997;
}

bool InventoryItem::IsId1000Or994To997() const { return GetItemId() == 1000 || IsIdIn994To997(); }

int32_t GetItemSlotCount(const InventoryItem& item) {
    return LookupItemTableEntry(item.GetItemId()).m_slotCount;
}
