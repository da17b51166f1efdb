// The equipment of the player and of an inspected character, the equipped arrow, and the two sides
// of a player-to-player exchange.
#pragma once
#include <cstdint>
#include <string>

#include "data/inventory_item.h"

// Who the inspected equipment belongs to, which the equipment window shows beside it.
struct InspectedLook {
    std::string name;
    int32_t job = 0, hairStyle = 0;
    int32_t looks[4] = {};
    int32_t headPalette = 0, bodyPalette = 0;
    uint8_t sex = 0;
};

// Slot 15 stands for the equipped arrow, kept in the inventory.
class CEquipmentSets {
public:
    static constexpr int kEquipSlots = 10;
    static constexpr int kArrowSlot = 15;
    static constexpr uint32_t kArrowLocation = 32768;

    // The slots of a location, ascending, at most three; -1 with out[0] 15 for the arrow.
    static int GetEquipSlotsFromLocation(uint32_t location, int (&out)[3]);
    void ClearEquip();
    bool SetEquipItem(const InventoryItem& record);
    InventoryItem GetEquippedItem(int slot) const;
    bool IsEquippedIndex(int index) const;
    const InventoryItem* FindEquippedRecordForItem(const InventoryItem& item) const;
    bool WearInventoryItem(const InventoryItem& record);
    void ClearViewedEquip();
    bool SetViewedEquipItem(const InventoryItem& record);
    InventoryItem GetViewedEquipItem(int slot) const;
    // The inventory index of the equipped arrow; the windows redraw.
    void SetArrowIndex(int index);

    void ClearExchangeItems();
    void ClearPartnerExchangeItems();
    // Positions outside 0-9 give the empty record.
    InventoryItem GetExchangeItem(int position) const;
    InventoryItem GetPartnerExchangeItem(int position) const;
    void SetExchangeAmount(int amount);
    void SetPartnerExchangeAmount(int amount);
    int GetExchangeAmount() const { return m_exchangeAmount; }
    int GetPartnerExchangeAmount() const { return m_partnerExchangeAmount; }
    void AddExchangeItem(const InventoryItem& record);
    void AddPartnerExchangeItem(const InventoryItem& record);
    int GetExchangeItemCount() const;
    bool IsExchangeFull() const { return GetExchangeItemCount() == kEquipSlots; }
    bool IsInExchange(int index) const;
    bool MoveItemToExchange(const InventoryItem& record);
    int CommitPendingItems();
    void ApplyExchangeItems() { CommitPendingItems(); }

    // Public, as the arrow index: the item lists empty the equipment and the player's start values
    // clear the index without the redraws their setters ask for.
    InventoryItem m_equip[kEquipSlots];
    InventoryItem m_exchangeItems[kEquipSlots];
    InventoryItem m_partnerExchangeItems[kEquipSlots];
    int m_arrowIndex = 0;
    InspectedLook m_inspectedLook;
    // Ten records that only a recording carries.
    InventoryItem m_replayOnlyItems[kEquipSlots];
    // The viewed character's slots in place, for a recording.
    InventoryItem (&ViewedEquipSlots())[kEquipSlots] { return m_viewedEquip; }

private:
    InventoryItem m_viewedEquip[kEquipSlots];
    int m_exchangeAmount = 0;
    int m_partnerExchangeAmount = 0;
};
