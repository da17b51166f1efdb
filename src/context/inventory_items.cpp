// The player's inventory: lookups, the merging adds, updates and decreases, the removals by item
// type, and the marks its entries carry. m_isNew is the highlight the item window draws;
// m_isPending marks an entry whose move awaits the server.
#include <vector>

#include "context/client_context.h"
#include "context/item_list_family.h"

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

void MarkInventoryListEntry(ItemList& list, int index) {
    if (InventoryItem* entry = item_list::FindByIndex(list, index)) entry->m_isPending = 1;
}

}  // namespace

void CClientContext::ClearItemLists() {
    m_inventory.clear();
    for (InventoryItem& slot : m_equip) slot = InventoryItem();
}

InventoryItem CClientContext::GetInventoryItemAt(int position) const {
    return item_list::At(m_inventory, position);
}

InventoryItem CClientContext::GetInventoryItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_inventory, index));
}

bool CClientContext::HasInventoryIndex(int index) const {
    return item_list::FindByIndex(m_inventory, index) != nullptr;
}

void CClientContext::ClearInventory() {
    m_inventory.clear();
    RefreshItemWindows();
}

InventoryItem CClientContext::FindInventoryItemById(int itemId, bool identifiedOnly) const {
    for (const InventoryItem& entry : m_inventory) {
        if (identifiedOnly && !entry.m_isIdentified) continue;
        if (entry.GetItemId() == itemId) return entry;
    }
    return InventoryItem();
}

bool CClientContext::AddInventoryItem(const InventoryItem& record) {
    const bool appended = MergeInventoryRecord(m_inventory, record, true);
    RefreshItemWindows();
    return appended;
}

bool CClientContext::AddInventoryItemQuiet(const InventoryItem& record) {
    const bool appended = MergeInventoryRecord(m_inventory, record, false);
    if (!appended) RefreshItemWindows();
    return appended;
}

void CClientContext::UpdateInventoryItem(const InventoryItem& record) {
    if (InventoryItem* entry = item_list::FindByIndex(m_inventory, record.m_itemIndex)) {
        if (record.m_num == 0)
            item_list::Erase(m_inventory, entry);
        else
            *entry = record;
    } else {
        m_inventory.push_back(record);
    }
    RefreshItemWindows();
}

void CClientContext::DecreaseInventoryItem(int index, int amount) {
    InventoryItem* entry = item_list::FindByIndex(m_inventory, index);
    if ((entry = item_list::Lower(m_inventory, entry, amount))) entry->m_isPending = 0;
    RefreshItemWindows();
}

void CClientContext::RemoveStackableItems() {
    std::erase_if(m_inventory, [](const InventoryItem& e) { return !IsInventoryEquipmentType(e.m_type); });
    RefreshItemWindows();
}

void CClientContext::RemoveEquipmentItems() {
    std::erase_if(m_inventory, [](const InventoryItem& e) { return IsInventoryEquipmentType(e.m_type); });
    RefreshItemWindows();
}

void CClientContext::MarkInventoryItemNew(int index) {
    MarkInventoryListEntry(m_inventory, index);
    RefreshItemWindows();
}

void CClientContext::MarkStoreItemNew(int index) { MarkInventoryListEntry(m_storeList, index); }

void CClientContext::MarkMerchantItemNew(int index) { MarkInventoryListEntry(m_merchantItemList, index); }

void CClientContext::ClearInventoryHighlights() {
    for (InventoryItem& entry : m_inventory)
        if (entry.m_isNew == 1) entry.m_isNew = 0;
}
