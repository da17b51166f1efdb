// Storage, the cart and the vending lists: the adds and removes that refresh their windows, the
// mirror of the player's own shop and its rebuilds, and the open shop's removals.
#include <algorithm>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/item_list_family.h"
#include "context/item_lists.h"
#include "context/text_tables.h"
#include "context/window_ids.h"

namespace {

constexpr int kVendingReloadMessage = 23;

// The mirror window of a kind: 0 the plain one, 1 and 2 the two others; none for other kinds.
void RefreshMirrorWnd(const CContextOwners& owners, int kind) {
    // Kinds without a window get -1, which drops the message below. The callback is tested as
    // well, since it may not be set.
    const int id = kind == 0   ? window_ids::kMerchantMirrorItemWnd
                   : kind == 1 ? window_ids::kBuyingStoreMirrorItemWnd
                   : kind == 2 ? window_ids::kBuyingStoreMirrorSellListWnd
                               : -1;
    if (id >= 0 && owners.sendWindowMsg) owners.sendWindowMsg(id, kVendingReloadMessage);
}

// The family's remove, then the pending mark of an entry that stays is cleared.
bool RemoveVendingEntry(ItemList& list, const InventoryItem& record) {
    // The result tells whether the index was listed, not whether anything is left: true also when
    // the last pieces go. Lower's result replaces the pointer because the old entry may be gone;
    // null means nothing stays to clear.
    InventoryItem* entry = item_list::FindByIndex(list, record.m_itemIndex);
    if (!entry) return false;
    if ((entry = item_list::Lower(list, entry, record.m_num))) entry->m_isPending = 0;
    return true;
}

}  // namespace

bool CItemLists::AddStoreItem(const InventoryItem& record) {
    // In a replay without storage the item is reported as added, though neither the list nor the
    // window is touched.
    if (g_clientContext.Owners().isReplayWithoutStorage && g_clientContext.Owners().isReplayWithoutStorage())
        return true;
    const bool appended = item_list::Add(m_storeList, record);
    RefreshStoreWnd();
    return appended;
}

// The window is refreshed even when the index was not listed; only the result tells the
// difference.
bool CItemLists::RemoveStoreItem(const InventoryItem& record) {
    const bool listed = RemoveVendingEntry(m_storeList, record);
    RefreshStoreWnd();
    return listed;
}

bool CItemLists::AddMerchantItem(const InventoryItem& record) {
    const bool appended = item_list::Add(m_merchantItemList, record);
    RefreshMerchantItemWnd();
    return appended;
}

bool CItemLists::RemoveMerchantItem(const InventoryItem& record) {
    const bool listed = RemoveVendingEntry(m_merchantItemList, record);
    RefreshMerchantItemWnd();
    return listed;
}

// An index already listed is merged, not added twice: modes 0 and 2 sum the counts and refresh the
// window, any other mode leaves both alone. False therefore means "no new entry", not failure. A
// new index is appended in every mode.
bool CItemLists::AddMirrorItem(const InventoryItem& record, int mode) {
    if (InventoryItem* entry = item_list::FindByIndex(m_mirrorList, record.m_itemIndex)) {
        if (mode == 0 || mode == 2) {
            entry->m_num = item_list::SumCounts(entry->m_num, record.m_num);
            RefreshMirrorWnd(g_clientContext.Owners(), mode);
        }
        return false;
    }
    m_mirrorList.push_back(record);
    RefreshMirrorWnd(g_clientContext.Owners(), mode);
    return true;
}

bool CItemLists::RemoveMirrorItem(const InventoryItem& record, int mode) {
    InventoryItem* entry = item_list::FindByIndex(m_mirrorList, record.m_itemIndex);
    // Mode 1 drops the whole entry whatever count the record carries; the other modes take off
    // only that count.
    if (entry && mode == 1)
        item_list::Erase(m_mirrorList, entry);
    else if (entry)
        item_list::Lower(m_mirrorList, entry, record.m_num);
    RefreshMirrorWnd(g_clientContext.Owners(), mode == 1 ? 1 : 0);
    // The entry may already be erased here, so the pointer is only compared with null and must not
    // be read through.
    return entry != nullptr;
}

// Holds copies of the inventory entries whose item id is on the buying-store list, in inventory
// order. That list is kept in file order, unsorted, hence the linear search; when it is empty, so
// is the mirror. No window is refreshed.
void CItemLists::RebuildMirrorFromInventory() {
    m_mirrorList.clear();
    const std::vector<int>& allowed = g_clientContext.TextTables().m_buyingStoreItemIds;
    for (const InventoryItem& entry : m_inventory)
        if (std::find(allowed.begin(), allowed.end(), entry.GetItemId()) != allowed.end())
            m_mirrorList.push_back(entry);
}

void CItemLists::RebuildMirrorWithPrices() {
    RebuildMirrorFromInventory();
    // Only a price of -1 removes an entry; an item priced 0 stays. Those that stay carry the shop
    // price in both price fields.
    std::erase_if(m_mirrorList, [this](InventoryItem& entry) {
        const int price = GetMerchantShopPriceById(entry.GetItemId());
        entry.m_price = entry.m_realPrice = price;
        return price == -1;
    });
}

// Replaces the whole mirror with a copy, so later changes to the cart do not show in it.
void CItemLists::CopyMerchantItemsToMirror() { m_mirrorList = m_merchantItemList; }

namespace {

void RemoveMyShopEntry(ItemList& list, InventoryItem* entry, InventoryItem& record) {
    if (!entry) return;
    // The record is also an output: it takes the item's name for the caller. The copy has to come
    // before Lower, which may remove the entry. Without an entry the record stays unchanged.
    record.m_itemName = entry->m_itemName;
    item_list::Lower(list, entry, record.m_num);
}

}  // namespace

void CItemLists::RemoveMyShopItem(InventoryItem& record) {
    RemoveMyShopEntry(m_myShopList, item_list::FindByIndex(m_myShopList, record.m_itemIndex), record);
}

// Despite the name, the entry is found by item id; the name is only what the record gets back.
void CItemLists::RemoveMyShopItemByName(InventoryItem& record) {
    RemoveMyShopEntry(m_myShopList, item_list::FindById(m_myShopList, record.GetItemId()), record);
}

// For callers with only an id and a count: no name is handed back, and an id not in the shop
// changes nothing.
void CItemLists::ReduceMyShopItem(int itemId, int count) {
    if (InventoryItem* entry = item_list::FindById(m_myShopList, itemId))
        item_list::Lower(m_myShopList, entry, count);
}
