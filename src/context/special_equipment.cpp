// The special equipment sets of the player and of an inspected character, worn in the single-value
// locations, and taking a special item off.
#include "context/client_context.h"
#include "context/item_list_family.h"

void CClientContext::ClearSpecialEquip() {
    for (InventoryItem& slot : m_specialEquip) slot.Clear();
}

bool CClientContext::SetSpecialEquipItem(const InventoryItem& item) {
    CopyIntoLocationSlots(m_specialEquip, item);
    InvalidateWindows();
    return true;
}

void CClientContext::ClearViewedSpecialEquip() {
    for (InventoryItem& slot : m_viewedSpecialEquip) slot.Clear();
}

bool CClientContext::SetViewedSpecialEquipItem(const InventoryItem& item) {
    CopyIntoLocationSlots(m_viewedSpecialEquip, item);
    return true;
}

InventoryItem CClientContext::GetViewedSpecialItem(int slot) const {
    if (slot < 0 || slot >= kEquipSlots) return InventoryItem();
    return m_viewedSpecialEquip[slot];
}

bool CClientContext::RemoveSpecialEquipItem(uint32_t location) {
    return TakeOffFromSet(m_specialEquip, location);
}
