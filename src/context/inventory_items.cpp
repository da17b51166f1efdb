// The player's inventory: lookups, the merging adds, updates and decreases, the removals by item
// type, and the marks its entries carry. m_isNew is the highlight the item window draws;
// m_isPending marks an entry whose move awaits the server.
#include <algorithm>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_list_family.h"
#include "context/item_lists.h"

namespace {

bool IsInventoryEquipmentType(uint32_t type) {
    return type == 4 || type == 5 || type == 8 || type == 9 || (type >= 11 && type <= 15);
}

// The merge of an add: the count, and with withHighlight the record's highlight; false when it
// merged.
bool MergeInventoryRecord(ItemList& list, const InventoryItem& record, bool withHighlight) {
    InventoryItem* entry = item_list::FindByIndex(list, record.m_itemIndex);
    if (!entry) {
        list.push_back(record);
        return true;
    }
    entry->m_num = item_list::SumCounts(entry->m_num, record.m_num);
    if (withHighlight) entry->m_isNew = record.m_isNew;
    return false;
}

// An update on the entry of the record's index (null for none): a count of 0 removes it, another
// replaces it, and a record without an entry is appended. True when it removed the entry.
bool ApplyInventoryRecord(ItemList& list, InventoryItem* entry, const InventoryItem& record) {
    if (!entry) {
        list.push_back(record);
        return false;
    }
    if (record.m_num != 0) {
        *entry = record;
        return false;
    }
    item_list::Erase(list, entry);
    return true;
}

// Where the first entry of each index sits, by index: lists come in index order, so what they add
// goes in at the end.
using PositionsByIndex = std::vector<std::pair<int32_t, size_t>>;

PositionsByIndex PositionsOf(const ItemList& list) {
    PositionsByIndex positions;
    positions.reserve(list.size());
    for (size_t at = 0; at < list.size(); ++at) positions.emplace_back(list[at].m_itemIndex, at);
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    const auto sameIndex = [](const auto& l, const auto& r) { return l.first == r.first; };
    positions.erase(std::unique(positions.begin(), positions.end(), sameIndex), positions.end());
    return positions;
}

void MarkInventoryListEntry(ItemList& list, int index) {
    if (InventoryItem* entry = item_list::FindByIndex(list, index)) entry->m_isPending = 1;
}

}  // namespace

void CItemLists::ClearItemLists() {
    m_inventory.clear();
    for (InventoryItem& slot : g_clientContext.EquipmentSets().m_equip) slot = InventoryItem();
}

InventoryItem CItemLists::GetInventoryItemAt(int position) const {
    return item_list::At(m_inventory, position);
}

InventoryItem CItemLists::GetInventoryItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_inventory, index));
}

bool CItemLists::HasInventoryIndex(int index) const {
    return item_list::FindByIndex(m_inventory, index) != nullptr;
}

void CItemLists::ClearInventory() {
    m_inventory.clear();
    RefreshItemWindows();
}

InventoryItem CItemLists::FindInventoryItemById(int itemId, bool identifiedOnly) const {
    for (const InventoryItem& entry : m_inventory) {
        if (identifiedOnly && !entry.m_isIdentified) continue;
        if (entry.GetItemId() == itemId) return entry;
    }
    return InventoryItem();
}

bool CItemLists::AddInventoryItem(const InventoryItem& record) {
    const bool appended = MergeInventoryRecord(m_inventory, record, true);
    RefreshItemWindows();
    return appended;
}

bool CItemLists::AddInventoryItemQuiet(const InventoryItem& record) {
    const bool appended = MergeInventoryRecord(m_inventory, record, false);
    if (!appended) RefreshItemWindows();
    return appended;
}

void CItemLists::UpdateInventoryItem(const InventoryItem& record) {
    ApplyInventoryRecord(m_inventory, item_list::FindByIndex(m_inventory, record.m_itemIndex), record);
    RefreshItemWindows();
}

// A whole list looks each index up among the sorted positions, not by a walk of the inventory per
// record.
void CItemLists::UpdateInventoryItems(std::span<const InventoryItem> records) {
    PositionsByIndex positions = PositionsOf(m_inventory);
    for (const InventoryItem& record : records) {
        const auto slot = std::lower_bound(positions.begin(), positions.end(), record.m_itemIndex,
                                           [](const auto& p, int32_t index) { return p.first < index; });
        const bool listed = slot != positions.end() && slot->first == record.m_itemIndex;
        if (ApplyInventoryRecord(m_inventory, listed ? &m_inventory[slot->second] : nullptr, record))
            positions = PositionsOf(m_inventory);  // the entries after it moved up
        else if (!listed)
            positions.emplace(slot, record.m_itemIndex, m_inventory.size() - 1);
    }
    RefreshItemWindows();
}

void CItemLists::DecreaseInventoryItem(int index, int amount) {
    InventoryItem* entry = item_list::FindByIndex(m_inventory, index);
    if ((entry = item_list::Lower(m_inventory, entry, amount))) entry->m_isPending = 0;
    RefreshItemWindows();
}

void CItemLists::RemoveStackableItems() {
    std::erase_if(m_inventory, [](const InventoryItem& e) { return !IsInventoryEquipmentType(e.m_type); });
    RefreshItemWindows();
}

void CItemLists::RemoveEquipmentItems() {
    std::erase_if(m_inventory, [](const InventoryItem& e) { return IsInventoryEquipmentType(e.m_type); });
    RefreshItemWindows();
}

void CItemLists::MarkInventoryItemNew(int index) {
    MarkInventoryListEntry(m_inventory, index);
    RefreshItemWindows();
}

void CItemLists::MarkStoreItemNew(int index) { MarkInventoryListEntry(m_storeList, index); }

void CItemLists::MarkMerchantItemNew(int index) { MarkInventoryListEntry(m_merchantItemList, index); }

void CItemLists::ClearInventoryHighlights() {
    for (InventoryItem& entry : m_inventory)
        if (entry.m_isNew == 1) entry.m_isNew = 0;
}
