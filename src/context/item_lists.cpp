// The item lists of the player, the shops, storage and the cash shop: the lookups and the plain
// adds and removes of the family, and the window refreshes they share.
#include "context/client_context.h"
#include "context/item_list_family.h"

namespace {

constexpr int kItemListsStoreWnd = 33;
constexpr int kItemListsMerchantItemWnd = 40;
constexpr int kItemListsReloadMessage = 23;

constexpr int kCashCategoryOfIdTest = 8;

const ItemList* CashCategoryList(const ItemList (&lists)[CClientContext::kCashCategories], int category) {
    if (category < 0 || category >= CClientContext::kCashCategories) return nullptr;
    return &lists[category];
}

}  // namespace

void CClientContext::RefreshItemWindows() {
    if (m_owners.refreshSlotWindows) m_owners.refreshSlotWindows();
}

void CClientContext::RefreshStoreWnd() {
    if (m_owners.sendWindowMsg) m_owners.sendWindowMsg(kItemListsStoreWnd, kItemListsReloadMessage);
}

void CClientContext::RefreshMerchantItemWnd() {
    if (m_owners.sendWindowMsg) m_owners.sendWindowMsg(kItemListsMerchantItemWnd, kItemListsReloadMessage);
}

void CClientContext::ClearShopLists() {
    m_purchaseList.clear();
    m_sellList.clear();
    m_itemShopList.clear();
}

void CClientContext::ClearMerchantPurchaseLists() {
    m_merchantPurchaseList.clear();
    m_merchantShopList.clear();
}

InventoryItem CClientContext::GetItemShopItemAt(int position) const {
    return item_list::At(m_itemShopList, position);
}
int CClientContext::GetItemShopValue(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_itemShopList, index));
}
bool CClientContext::HasItemShopIndex(int index) const {
    return item_list::FindByIndex(m_itemShopList, index) != nullptr;
}
void CClientContext::RemoveItemShopItem(const InventoryItem& record) {
    item_list::Remove(m_itemShopList, record);
}
void CClientContext::AddItemShopItem(const InventoryItem& record) { item_list::Add(m_itemShopList, record); }

InventoryItem CClientContext::GetPurchaseItemAt(int position) const {
    return item_list::At(m_purchaseList, position);
}
int CClientContext::GetPurchaseTotal() const { return item_list::Total(m_purchaseList); }
InventoryItem CClientContext::FindPurchaseItemByName(const std::string& name) const {
    return item_list::Copy(item_list::FindByName(m_purchaseList, name));
}
int CClientContext::GetPurchaseCountByName(const std::string& name) const {
    return item_list::CountOf(item_list::FindByName(m_purchaseList, name));
}
void CClientContext::AddPurchaseItem(const InventoryItem& record) {
    item_list::AddByName(m_purchaseList, record);
}
void CClientContext::RemovePurchaseItem(const InventoryItem& record) {
    item_list::RemoveByName(m_purchaseList, record);
}

InventoryItem CClientContext::GetSellItemAt(int position) const {
    return item_list::At(m_sellList, position);
}
InventoryItem CClientContext::GetSellItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_sellList, index));
}
int CClientContext::GetSellValue(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_sellList, index));
}
void CClientContext::RemoveSellItem(const InventoryItem& record) { item_list::Remove(m_sellList, record); }

InventoryItem CClientContext::GetStoreItemAt(int position) const {
    return item_list::At(m_storeList, position);
}
InventoryItem CClientContext::GetStoreItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_storeList, index));
}
int CClientContext::GetStoreItemCountOf(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_storeList, index));
}

InventoryItem CClientContext::GetMerchantItemAt(int position) const {
    return item_list::At(m_merchantItemList, position);
}
InventoryItem CClientContext::GetMerchantItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_merchantItemList, index));
}
int CClientContext::GetMerchantItemCountOf(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_merchantItemList, index));
}

InventoryItem CClientContext::GetMerchantShopItemAt(int position) const {
    return item_list::At(m_merchantShopList, position);
}
void CClientContext::AddMerchantShopItem(const InventoryItem& record) {
    item_list::Add(m_merchantShopList, record);
}
int CClientContext::GetMerchantShopPriceById(int itemId) const {
    const InventoryItem* entry = item_list::FindById(m_merchantShopList, itemId);
    return entry ? entry->m_price : -1;
}

InventoryItem CClientContext::GetMirrorItemAt(int position) const {
    return item_list::At(m_mirrorList, position);
}
InventoryItem CClientContext::GetMirrorItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_mirrorList, index));
}
int CClientContext::GetMirrorValue(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_mirrorList, index));
}

InventoryItem CClientContext::GetMyShopItemAt(int position) const {
    return item_list::At(m_myShopList, position);
}
void CClientContext::AddMyShopItem(const InventoryItem& record) { item_list::Add(m_myShopList, record); }

InventoryItem CClientContext::GetMerchantPurchaseItemAt(int position) const {
    return item_list::At(m_merchantPurchaseList, position);
}
InventoryItem CClientContext::GetMerchantPurchaseItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_merchantPurchaseList, index));
}
int CClientContext::GetMerchantPurchaseValue(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_merchantPurchaseList, index));
}
int CClientContext::GetMerchantPurchaseTotal() const { return item_list::Total(m_merchantPurchaseList); }
InventoryItem CClientContext::FindMerchantPurchaseItemByName(const std::string& name) const {
    return item_list::Copy(item_list::FindByName(m_merchantPurchaseList, name));
}
int CClientContext::GetMerchantPurchaseValueByName(const std::string& name) const {
    return item_list::CountOf(item_list::FindByName(m_merchantPurchaseList, name));
}
void CClientContext::AddMerchantPurchaseItem(const InventoryItem& record) {
    item_list::Add(m_merchantPurchaseList, record);
}
void CClientContext::RemoveMerchantPurchaseItem(const InventoryItem& record) {
    item_list::Remove(m_merchantPurchaseList, record);
}
InventoryItem CClientContext::GetMerchantPurchaseCopyItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_merchantPurchaseCopy, index));
}

InventoryItem CClientContext::GetShopMakeItemAt(int position) const {
    return item_list::At(m_shopMakeList, position);
}
InventoryItem CClientContext::GetShopMakeItem(int index) const {
    return item_list::Copy(item_list::FindByIndex(m_shopMakeList, index));
}
int CClientContext::GetShopMakeItemCount(int index) const {
    return item_list::CountOf(item_list::FindByIndex(m_shopMakeList, index));
}

int CClientContext::GetCashCategoryCount(int category) const {
    const ItemList* list = CashCategoryList(m_cashCategories, category);
    return list ? static_cast<int>(list->size()) : 0;
}

InventoryItem CClientContext::GetCashItemAt(int category, int position) const {
    const ItemList* list = CashCategoryList(m_cashCategories, category);
    return list ? item_list::At(*list, position) : InventoryItem();
}

void CClientContext::ClearCashCategory(int category) {
    if (category >= 0 && category < kCashCategories) m_cashCategories[category].clear();
}

void CClientContext::ClearCashCategoryLists() {
    for (ItemList& list : m_cashCategories) list.clear();
}

bool CClientContext::HasCashCategory8Item(int itemId) const {
    return item_list::FindById(m_cashCategories[kCashCategoryOfIdTest], itemId) != nullptr;
}
