// The NPC shop baskets and the vending set-up list: the guarded sell add, the shop entries the
// shop lists arrive as, and the set-up list that one of two windows shows.
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/item_list_family.h"
#include "context/item_lists.h"
#include "context/window_ids.h"

namespace {

// Goes to the buying or the vending set-up window after the list has been worked on, as the window
// keeps no part in the change itself.
constexpr int kShopMakeReloadMessage = 23;

}  // namespace

// Keeps each basket count within what the inventory holds at the time of the add. A refused add
// changes nothing and is not reported.
void CItemLists::AddSellItem(const InventoryItem& record) {
    const InventoryItem* held = item_list::FindByIndex(m_inventory, record.m_itemIndex);
    if (!held) return;
    if (InventoryItem* entry = item_list::FindByIndex(m_sellList, record.m_itemIndex)) {
        const int32_t sum = item_list::SumCounts(entry->m_num, record.m_num);
        // An add is taken whole or not at all. With 10 held and 6 in the basket, adding 4 gives
        // 10, while adding 5 leaves the 6.
        if (held->m_num >= sum) entry->m_num = sum;
    } else if (held->m_num >= record.m_num) {
        m_sellList.push_back(record);
    }
}

// The inventory can shrink after an item went into the basket, so every entry is compared again.
// An empty basket counts as valid.
bool CItemLists::IsSellListValid() const {
    for (const InventoryItem& entry : m_sellList) {
        const InventoryItem* held = item_list::FindByIndex(m_inventory, entry.m_itemIndex);
        if (!held || held->m_num < entry.m_num) return false;
    }
    return true;
}

// With fromInventory the held record is the starting point and an unknown index adds nothing;
// otherwise the entry starts from its defaults.
void CItemLists::AddItemShopEntry(const ItemShopEntry& shop, bool fromInventory) {
    InventoryItem entry;
    if (fromInventory) {
        const InventoryItem* held = item_list::FindByIndex(m_inventory, shop.m_index);
        if (!held) return;
        entry = *held;
    }
    // These must follow the copy above, or the held record would overwrite the shop's values.
    // Fields not set here, such as the count, keep what the entry started with.
    entry.m_price = shop.m_price;
    entry.m_realPrice = shop.m_realPrice;
    entry.m_itemIndex = shop.m_index;
    entry.m_type = static_cast<uint32_t>(shop.m_type);
    entry.m_isIdentified = shop.m_isIdentified;
    // The server's id text may carry leading zeros; the lookups by id text expect none.
    entry.m_itemName = shop.m_itemName;
    entry.SetItemId(entry.GetItemId());
    m_itemShopList.push_back(entry);
}

namespace {

void RefreshShopMakeWnd(const CContextOwners& owners, bool buying) {
    if (owners.sendWindowMsg)
        owners.sendWindowMsg(buying ? window_ids::kBuyingStoreMakeWnd : window_ids::kMerchantShopMakeWnd,
                             kShopMakeReloadMessage);
}

}  // namespace

// True means a new entry was added. Merging counts while vending also answers false, and a
// repeated item while buying changes nothing and sends no message.
bool CItemLists::AddShopMakeItem(const InventoryItem& record, bool buying) {
    if (InventoryItem* entry = item_list::FindByIndex(m_shopMakeList, record.m_itemIndex)) {
        if (!buying) {
            entry->m_num = item_list::SumCounts(entry->m_num, record.m_num);
            RefreshShopMakeWnd(g_clientContext.Owners(), false);
        }
        return false;
    }
    m_shopMakeList.push_back(record);
    RefreshShopMakeWnd(g_clientContext.Owners(), buying);
    return true;
}

// Buying drops the whole entry, vending lowers its count by the record's. The window is told even
// when nothing was found.
bool CItemLists::RemoveShopMakeItem(const InventoryItem& record, bool buying) {
    InventoryItem* entry = item_list::FindByIndex(m_shopMakeList, record.m_itemIndex);
    if (entry) {
        if (buying)
            item_list::Erase(m_shopMakeList, entry);
        else
            item_list::Lower(m_shopMakeList, entry, record.m_num);
    }
    RefreshShopMakeWnd(g_clientContext.Owners(), buying);
    // After the erase the pointer may no longer lead to a record, so it serves only as a found
    // flag here.
    return entry != nullptr;
}

// Sets both price fields together so they agree. No window message is sent.
void CItemLists::SetShopMakeValueAt(int position, int price) {
    if (position < 0 || position >= GetShopMakeCount()) return;
    InventoryItem& entry = m_shopMakeList[static_cast<size_t>(position)];
    entry.m_price = entry.m_realPrice = price;
}

void CItemLists::SetShopMakeCountAt(int position, int count) {
    if (position < 0 || position >= GetShopMakeCount()) return;
    m_shopMakeList[static_cast<size_t>(position)].m_num = count;
}
