// The item lists of the player, the shops, storage, vending and the cash shop.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "data/inventory_item.h"

// The merchant cart's fill, which its window shows as "Num: %d/%d Weight: %d/%d".
struct CartFigures {
    int32_t count = 0, limit = 0;
    int32_t weight = 0, weightLimit = 0;
};

// Lookups answer copies, the empty record when nothing is found; counts and totals read 0 then.
class CItemLists {
public:
    static constexpr int kCashCategories = 9;
    // The pet eggs' ids.
    static bool IsItemId9001To9099(int itemId) { return itemId >= 9001 && itemId <= 9099; }

    void ClearItemLists();
    void ClearCashCategoryLists();

    int GetInventoryCount() const { return static_cast<int>(m_inventory.size()); }
    InventoryItem GetInventoryItemAt(int position) const;
    InventoryItem GetInventoryItem(int index) const;
    bool HasInventoryIndex(int index) const;
    void ClearInventory();
    InventoryItem FindInventoryItemById(int itemId, bool identifiedOnly) const;
    bool AddInventoryItem(const InventoryItem& record);
    bool AddInventoryItemQuiet(const InventoryItem& record);
    void UpdateInventoryItem(const InventoryItem& record);
    // UpdateInventoryItem for each record in order, the windows refreshed once.
    void UpdateInventoryItems(std::span<const InventoryItem> records);
    void DecreaseInventoryItem(int index, int amount);
    void RemoveStackableItems();
    void RemoveEquipmentItems();
    void MarkInventoryItemNew(int index);
    void ClearInventoryHighlights();
    void ClearShopLists();
    void ClearMerchantPurchaseLists();
    void RefreshItemWindows();
    void RefreshStoreWnd();
    void RefreshMerchantItemWnd();

    int GetItemShopCount() const { return static_cast<int>(m_itemShopList.size()); }
    InventoryItem GetItemShopItemAt(int position) const;
    int GetItemShopValue(int index) const;
    bool HasItemShopIndex(int index) const;
    void RemoveItemShopItem(const InventoryItem& record);
    void AddItemShopItem(const InventoryItem& record);
    void AddItemShopEntry(const ItemShopEntry& entry, bool fromInventory);

    int GetPurchaseCount() const { return static_cast<int>(m_purchaseList.size()); }
    InventoryItem GetPurchaseItemAt(int position) const;
    int GetPurchaseTotal() const;
    InventoryItem FindPurchaseItemByName(const std::string& name) const;
    int GetPurchaseCountByName(const std::string& name) const;
    void AddPurchaseItem(const InventoryItem& record);
    void RemovePurchaseItem(const InventoryItem& record);
    void ClearPurchaseList() { m_purchaseList.clear(); }

    int GetSellCount() const { return static_cast<int>(m_sellList.size()); }
    InventoryItem GetSellItemAt(int position) const;
    InventoryItem GetSellItem(int index) const;
    int GetSellValue(int index) const;
    void RemoveSellItem(const InventoryItem& record);
    void AddSellItem(const InventoryItem& record);
    bool IsSellListValid() const;

    int GetStoreCount() const { return static_cast<int>(m_storeList.size()); }
    InventoryItem GetStoreItemAt(int position) const;
    InventoryItem GetStoreItem(int index) const;
    int GetStoreItemCountOf(int index) const;
    bool AddStoreItem(const InventoryItem& record);
    bool RemoveStoreItem(const InventoryItem& record);
    void ClearStoreList() { m_storeList.clear(); }
    void MarkStoreItemNew(int index);

    int GetMerchantItemCount() const { return static_cast<int>(m_merchantItemList.size()); }
    InventoryItem GetMerchantItemAt(int position) const;
    InventoryItem GetMerchantItem(int index) const;
    int GetMerchantItemCountOf(int index) const;
    bool AddMerchantItem(const InventoryItem& record);
    bool RemoveMerchantItem(const InventoryItem& record);
    void ClearMerchantItemList() { m_merchantItemList.clear(); }
    void MarkMerchantItemNew(int index);

    int GetMerchantShopCount() const { return static_cast<int>(m_merchantShopList.size()); }
    InventoryItem GetMerchantShopItemAt(int position) const;
    void AddMerchantShopItem(const InventoryItem& record);
    void ClearMerchantShopList() { m_merchantShopList.clear(); }
    int GetMerchantShopPriceById(int itemId) const;

    int GetMirrorItemCount() const { return static_cast<int>(m_mirrorList.size()); }
    InventoryItem GetMirrorItemAt(int position) const;
    InventoryItem GetMirrorItem(int index) const;
    int GetMirrorValue(int index) const;
    bool AddMirrorItem(const InventoryItem& record, int mode);
    bool RemoveMirrorItem(const InventoryItem& record, int mode);
    void ClearMirrorList() { m_mirrorList.clear(); }
    void RebuildMirrorFromInventory();
    void RebuildMirrorWithPrices();
    void CopyMerchantItemsToMirror();

    int GetMyShopCount() const { return static_cast<int>(m_myShopList.size()); }
    InventoryItem GetMyShopItemAt(int position) const;
    void AddMyShopItem(const InventoryItem& record);
    // Both write the entry's id text into the record.
    void RemoveMyShopItem(InventoryItem& record);
    void RemoveMyShopItemByName(InventoryItem& record);
    // Lowers the own-shop entry with the item id by the count, removing it below 1.
    void ReduceMyShopItem(int itemId, int count);
    void ClearMyShopList() { m_myShopList.clear(); }

    int GetMerchantPurchaseCount() const { return static_cast<int>(m_merchantPurchaseList.size()); }
    InventoryItem GetMerchantPurchaseItemAt(int position) const;
    InventoryItem GetMerchantPurchaseItem(int index) const;
    int GetMerchantPurchaseValue(int index) const;
    int GetMerchantPurchaseTotal() const;
    InventoryItem FindMerchantPurchaseItemByName(const std::string& name) const;
    int GetMerchantPurchaseValueByName(const std::string& name) const;
    void AddMerchantPurchaseItem(const InventoryItem& record);
    void RemoveMerchantPurchaseItem(const InventoryItem& record);
    void ClearMerchantPurchaseList() { m_merchantPurchaseList.clear(); }
    void CopyMerchantPurchaseList() { m_merchantPurchaseCopy = m_merchantPurchaseList; }
    InventoryItem GetMerchantPurchaseCopyItem(int index) const;

    int GetShopMakeCount() const { return static_cast<int>(m_shopMakeList.size()); }
    InventoryItem GetShopMakeItemAt(int position) const;
    InventoryItem GetShopMakeItem(int index) const;
    int GetShopMakeItemCount(int index) const;
    // A buying store refuses an item already offered and drops it whole; a vending offer merges
    // counts and lowers them. The set-up window of the kind hears of the change.
    bool AddShopMakeItem(const InventoryItem& record, bool buying);
    bool RemoveShopMakeItem(const InventoryItem& record, bool buying);
    void ClearShopMakeList() { m_shopMakeList.clear(); }
    void SetShopMakeValueAt(int position, int price);
    void SetShopMakeCountAt(int position, int count);

    // Categories outside 0-8 hold nothing.
    int GetCashCategoryCount(int category) const;
    InventoryItem GetCashItemAt(int category, int position) const;
    void ClearCashCategory(int category);
    bool HasCashCategory8Item(int itemId) const;

    std::vector<InventoryItem> m_inventory;
    std::vector<InventoryItem> m_itemShopList;
    std::vector<InventoryItem> m_purchaseList;
    std::vector<InventoryItem> m_sellList;
    std::vector<InventoryItem> m_storeList;
    std::vector<InventoryItem> m_merchantItemList;
    std::vector<InventoryItem> m_merchantShopList;
    std::vector<InventoryItem> m_mirrorList;  // its ids allowed in: the buying-store item ids
    std::vector<InventoryItem> m_myShopList;
    std::vector<InventoryItem> m_merchantPurchaseList;
    std::vector<InventoryItem> m_merchantPurchaseCopy;
    std::vector<InventoryItem> m_cashCategories[kCashCategories];
    // A list that only a recording carries.
    std::vector<InventoryItem> m_replayOnlyList;
    // The shop-make list in place, for a recording.
    std::vector<InventoryItem>& ShopMakeList() { return m_shopMakeList; }
    // The title of the player's own shop, which its sign shows.
    std::string m_shopTitle;
    // The slots the player's vending shop may fill, 3 to 13, as the set-up answer allows.
    int m_vendingSlots = 3;
    // The amount of the last auction registration.
    uint32_t m_auctionAmount = 0;
    CartFigures m_cartFigures;
    // The point shop's two balances; the inventory index of the item being used, which the
    // exchange list never offers.
    int32_t m_firstPoints = 0, m_secondPoints = 0;
    int m_pendingItemIndex = 0;
    // The item kinds the player's buying store may list, 2 to 5, as its set-up answer allows.
    int m_buyingStoreKinds = 2;

private:
    std::vector<InventoryItem> m_shopMakeList;
};
