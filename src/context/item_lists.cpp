// The item lists of the player, the shops, storage and the cash shop: the lookups and the plain
// adds and removes of the family, and the window refreshes they share.
#include "context/item_lists.h"
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/item_list_family.h"
#include "context/window_ids.h"

namespace {

// Puts names for the single lists over the shared item_list functions, so most methods here only
// choose a list and a key. Positions serve for walking a list, while an index, name or item id
// finds a particular entry. Lookups hand out copies, so changing a result does not change the
// list. The window refreshes go out through the Owners() callbacks and do nothing while those are
// unset; the adds, removes and clears in these methods do not call them, which leaves the refresh
// to the caller.
constexpr int kItemListsReloadMessage = 23;

// Used to subscript m_cashCategories without a range check, so it must stay below kCashCategories;
// 8 is the last valid category of nine.
constexpr int kCashCategoryOfIdTest = 8;

// The parameter is a reference to an array of exactly kCashCategories lists, so a shorter array
// would not compile. Null stands for a category outside 0-8 and must be tested before use.
const ItemList* CashCategoryList(const ItemList (&lists)[CItemLists::kCashCategories], int category) {
    if (category < 0 || category >= CItemLists::kCashCategories) return nullptr;
    return &lists[category];
}

}  // namespace

// The inventory methods call this after they have changed m_inventory, so that the windows redraw
// from the finished list.
void CItemLists::RefreshItemWindows() {
    if (g_clientContext.Owners().refreshSlotWindows) g_clientContext.Owners().refreshSlotWindows();
}

void CItemLists::RefreshStoreWnd() {
    if (g_clientContext.Owners().sendWindowMsg)
        g_clientContext.Owners().sendWindowMsg(window_ids::kItemStoreWnd, kItemListsReloadMessage);
}

void CItemLists::RefreshMerchantItemWnd() {
    if (g_clientContext.Owners().sendWindowMsg)
        g_clientContext.Owners().sendWindowMsg(window_ids::kMerchantItemWnd, kItemListsReloadMessage);
}

void CItemLists::ClearShopLists() {
    m_purchaseList.clear();
    m_sellList.clear();
    m_itemShopList.clear();
}

// m_merchantPurchaseCopy is left alone, so GetMerchantPurchaseCopyItem still answers from the last
// copy after this.
void CItemLists::ClearMerchantPurchaseLists() {
    m_merchantPurchaseList.clear();
    m_merchantShopList.clear();
}

InventoryItem CItemLists::GetItemShopItemAt(int position) const {
    return item_list::At(m_itemShopList, position);
}
// The value is the entry's count, not a price; the other Value getters here read the count too.
int CItemLists::GetItemShopValue(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_itemShopList, index));
}
bool CItemLists::HasItemShopIndex(int index) const {
    return item_list::FindByIndex(m_itemShopList, index) != nullptr;
}
void CItemLists::RemoveItemShopItem(const InventoryItem& record) {
    item_list::Remove(m_itemShopList, record);
}
void CItemLists::AddItemShopItem(const InventoryItem& record) { item_list::Add(m_itemShopList, record); }

InventoryItem CItemLists::GetPurchaseItemAt(int position) const {
    return item_list::At(m_purchaseList, position);
}
// Adds up count times m_realPrice, not m_price, and stops at the int limit.
int CItemLists::GetPurchaseTotal() const { return item_list::Total(m_purchaseList); }
InventoryItem CItemLists::FindPurchaseItemByName(const std::string& name) const {
    return item_list::Copy(item_list::FindByName(m_purchaseList, name));
}
int CItemLists::GetPurchaseCountByName(const std::string& name) const {
    return item_list::CountOf(item_list::FindByName(m_purchaseList, name));
}
// This list is keyed by name: two records with the same name but different indexes become one
// entry with the summed count. RemovePurchaseItem uses the same key, so it finds what was merged
// here.
void CItemLists::AddPurchaseItem(const InventoryItem& record) {
    item_list::AddByName(m_purchaseList, record);
}
void CItemLists::RemovePurchaseItem(const InventoryItem& record) {
    item_list::RemoveByName(m_purchaseList, record);
}

InventoryItem CItemLists::GetSellItemAt(int position) const { return item_list::At(m_sellList, position); }
InventoryItem CItemLists::GetSellItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_sellList, index));
}
int CItemLists::GetSellValue(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_sellList, index));
}
// The record's count is how much to take away: a record of 3 against an entry of 10 leaves 7, and
// the entry goes once nothing is left.
void CItemLists::RemoveSellItem(const InventoryItem& record) { item_list::Remove(m_sellList, record); }

InventoryItem CItemLists::GetStoreItemAt(int position) const { return item_list::At(m_storeList, position); }
InventoryItem CItemLists::GetStoreItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_storeList, index));
}
// 0 comes back for an index that is not stored.
int CItemLists::GetStoreItemCountOf(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_storeList, index));
}

InventoryItem CItemLists::GetMerchantItemAt(int position) const {
    return item_list::At(m_merchantItemList, position);
}
InventoryItem CItemLists::GetMerchantItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_merchantItemList, index));
}
int CItemLists::GetMerchantItemCountOf(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_merchantItemList, index));
}

InventoryItem CItemLists::GetMerchantShopItemAt(int position) const {
    return item_list::At(m_merchantShopList, position);
}
void CItemLists::AddMerchantShopItem(const InventoryItem& record) {
    item_list::Add(m_merchantShopList, record);
}
// -1 marks an item that is not on sale, which keeps it apart from a listed price of 0. With
// several entries of one id, the first one's price is given.
int CItemLists::GetMerchantShopPriceById(int itemId) const {
    const InventoryItem* entry = item_list::FindById(m_merchantShopList, itemId);
    return entry ? entry->m_price : -1;
}

InventoryItem CItemLists::GetMirrorItemAt(int position) const {
    return item_list::At(m_mirrorList, position);
}
InventoryItem CItemLists::GetMirrorItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_mirrorList, index));
}
int CItemLists::GetMirrorValue(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_mirrorList, index));
}

InventoryItem CItemLists::GetMyShopItemAt(int position) const {
    return item_list::At(m_myShopList, position);
}
void CItemLists::AddMyShopItem(const InventoryItem& record) { item_list::Add(m_myShopList, record); }

InventoryItem CItemLists::GetMerchantPurchaseItemAt(int position) const {
    return item_list::At(m_merchantPurchaseList, position);
}
InventoryItem CItemLists::GetMerchantPurchaseItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_merchantPurchaseList, index));
}
int CItemLists::GetMerchantPurchaseValue(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_merchantPurchaseList, index));
}
int CItemLists::GetMerchantPurchaseTotal() const { return item_list::Total(m_merchantPurchaseList); }
InventoryItem CItemLists::FindMerchantPurchaseItemByName(const std::string& name) const {
    return item_list::Copy(item_list::FindByName(m_merchantPurchaseList, name));
}
// Gives the count of the first entry with the name, not a sum: AddMerchantPurchaseItem merges by
// index, so entries with different indexes can share a name.
int CItemLists::GetMerchantPurchaseValueByName(const std::string& name) const {
    return item_list::CountOf(item_list::FindByName(m_merchantPurchaseList, name));
}
void CItemLists::AddMerchantPurchaseItem(const InventoryItem& record) {
    item_list::Add(m_merchantPurchaseList, record);
}
void CItemLists::RemoveMerchantPurchaseItem(const InventoryItem& record) {
    item_list::Remove(m_merchantPurchaseList, record);
}
// Reads the snapshot CopyMerchantPurchaseList took, so later adds and removes on the purchase list
// do not show here.
InventoryItem CItemLists::GetMerchantPurchaseCopyItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_merchantPurchaseCopy, index));
}

InventoryItem CItemLists::GetShopMakeItemAt(int position) const {
    return item_list::At(m_shopMakeList, position);
}
InventoryItem CItemLists::GetShopMakeItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_shopMakeList, index));
}
int CItemLists::GetShopMakeItemCount(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_shopMakeList, index));
}

int CItemLists::GetCashCategoryCount(int category) const {
    const ItemList* list = CashCategoryList(m_cashCategories, category);
    return list ? static_cast<int>(list->size()) : 0;
}

// A category out of range and a position out of range both end in the empty record, so the caller
// cannot tell them apart.
InventoryItem CItemLists::GetCashItemAt(int category, int position) const {
    const ItemList* list = CashCategoryList(m_cashCategories, category);
    return list ? item_list::At(*list, position) : InventoryItem();
}

// Checks the range itself because CashCategoryList hands out const lists, which cannot be cleared.
void CItemLists::ClearCashCategory(int category) {
    if (category >= 0 && category < kCashCategories) m_cashCategories[category].clear();
}

void CItemLists::ClearCashCategoryLists() {
    for (ItemList& list : m_cashCategories) list.clear();
}

// Compares by item id, not by index, and looks in this one category only.
bool CItemLists::HasCashCategory8Item(int itemId) const {
    return item_list::FindById(m_cashCategories[kCashCategoryOfIdTest], itemId) != nullptr;
}
