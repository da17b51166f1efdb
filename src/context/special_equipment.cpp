// The special equipment sets of the player and of an inspected character, worn in the single-value
// locations, and taking a special item off.
#include <string>

#include "context/client_context.h"
#include "context/item_list_family.h"
#include "core/msg_string_table.h"

namespace {

constexpr int kTakeOffMessage = 171;
constexpr uint32_t kTakeOffColour = 255;

}  // namespace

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
    int slots[3];
    const int count = GetEquipSlotsFromLocation(location, slots);
    if (location == kArrowLocation) {
        SetArrowIndex(0);
    } else if (count > 0) {  // a location of no slot only redraws
        InventoryItem item = m_specialEquip[slots[0]];
        const std::string line = item.GetDisplayName() + GetMsgStr(kTakeOffMessage);
        ShowChatLineOfKind(line.c_str(), kTakeOffColour, kEquipChatLineKind);
        item.m_wearState = 0;
        AddInventoryItem(item);
        for (int i = 0; i < count; ++i) m_specialEquip[slots[i]].Clear();
    }
    InvalidateWindows();
    RefreshItemParamChangeWnd(m_owners);
    return true;
}
