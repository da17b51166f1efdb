// The special equipment sets of the player and of an inspected character, worn in the single-value
// locations, and taking a special item off.
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_list_family.h"
#include "context/shortcut_slots.h"
#include "context/state_resets.h"

void CShortcutSlots::ClearSpecialEquip() {
    for (InventoryItem& slot : m_specialEquip) slot.Clear();
}

bool CShortcutSlots::SetSpecialEquipItem(const InventoryItem& item) {
    CopyIntoLocationSlots(m_specialEquip, item);
    g_clientContext.InvalidateWindows();
    return true;
}

void CShortcutSlots::ClearViewedSpecialEquip() {
    // Whole records: Clear keeps the id text, and an emptied slot would still name its item.
    for (InventoryItem& slot : m_viewedSpecialEquip) slot = InventoryItem();
}

bool CShortcutSlots::SetViewedSpecialEquipItem(const InventoryItem& item) {
    CopyIntoLocationSlots(m_viewedSpecialEquip, item);
    return true;
}

InventoryItem CShortcutSlots::GetViewedSpecialItem(int slot) const {
    if (slot < 0 || slot >= CEquipmentSets::kEquipSlots) return InventoryItem();
    return m_viewedSpecialEquip[slot];
}

bool CShortcutSlots::RemoveSpecialEquipItem(uint32_t location) {
    return g_clientContext.StateResets().TakeOffFromSet(m_specialEquip, location);
}
