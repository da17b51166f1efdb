// The player's and an inspected character's equipment: locations as slots, the slot records, the
// lookup of what an item would replace, and putting on an inventory item.
#include <string>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/equipment_sets.h"
#include "context/id_classes.h"
#include "context/item_list_family.h"
#include "context/item_lists.h"
#include "context/shortcut_slots.h"
#include "context/window_ids.h"
#include "core/mode_bridge.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"

namespace {

// Keeps the player's worn items in ten slots, with a second set for the inspected character, and
// turns location masks into slot indices for both. A record to put on passes through
// WearInventoryItem, which files it in m_equip or in the special set of the shortcut slots and
// then takes one from the inventory. The arrow goes another way: just its inventory index is kept,
// and its record is looked up in the inventory on demand. Changes made here to the player's slots
// or the arrow index ask the windows to redraw; those to the inspected set do not.
struct EquipLocationBits {
    uint32_t location;
    uint32_t bits;
};

// clang-format off
// The single-value locations as the slot bits they stand for.
constexpr EquipLocationBits kEquipLocationBits[] = {
    {1024, 256},  {2048, 512},  {3072, 768},   {4096, 1},    {5120, 257},   {6144, 513},  {7168, 769},
    {8192, 4},    {16384, 2},   {131072, 2},   {65536, 16},  {262144, 32},  {524288, 64}, {1048576, 8},
    {2097152, 128},
};

// The slot record a not-worn item's mask would replace: in the equipment, else the special set.
struct EquipMaskSlot {
    uint32_t mask;
    bool special;
    int slot;
};
// Rows match the whole mask, not single bits: 34 covers slots 1 and 5, yet slot 1 alone is
// compared.
constexpr EquipMaskSlot kEquipMaskSlots[] = {
    {1, false, 0},      {2, false, 1},      {34, false, 1},     {4, false, 2},       {136, false, 3},
    {16, false, 4},     {32, false, 5},     {64, false, 6},     {256, false, 8},     {257, false, 8},
    {768, false, 8},    {769, false, 8},    {512, false, 9},    {513, false, 9},
    {4096, true, 0},    {131072, true, 1},  {8192, true, 2},    {1048576, true, 3},  {65536, true, 4},
    {262144, true, 5},  {524288, true, 6},  {2097152, true, 7}, {1024, true, 8},     {3072, true, 8},
    {5120, true, 8},    {7168, true, 8},    {2048, true, 9},    {6144, true, 9},
};
// clang-format on

constexpr uint32_t kWearColour = 0xC8FF00;
constexpr int kItemParamRefreshMessage = 60;

InventoryItem CopyOfEquipSlot(const InventoryItem (&slots)[CEquipmentSets::kEquipSlots], int slot) {
    // The arrow's slot 15 fails this range test too, so it has to be handled before the call.
    if (slot < 0 || slot >= CEquipmentSets::kEquipSlots) return InventoryItem();
    return slots[slot];
}

}  // namespace

void CopyIntoLocationSlots(InventoryItem (&set)[CEquipmentSets::kEquipSlots], const InventoryItem& item) {
    int slots[3];
    const int count = CEquipmentSets::GetEquipSlotsFromLocation(item.m_wearState, slots);
    // An arrow location gives a count of -1, so the loop does not run and the set stays as it was.
    for (int i = 0; i < count; ++i) {
        InventoryItem& slot = set[slots[i]];
        slot.CopyFrom(item);
        slot.m_num = 1;
        // The copy leaves the display values out; the slots show them.
        slot.m_category = item.m_category;
        slot.m_extraValue = item.m_extraValue;
        slot.m_extraValue2 = item.m_extraValue2;
    }
}

void RefreshItemParamChangeWnd(const CContextOwners& owners) {
    if (owners.sendWindowMsg)
        owners.sendWindowMsg(window_ids::kItemParamChangeDisplayWnd, kItemParamRefreshMessage);
}

// A location with a row in kEquipLocationBits is swapped for that row's bits; any other value is
// read as slot bits itself. So 5120 becomes 257, bits 0 and 8, and gives slots 0 and 8 with count
// 2, while 34 has no row and gives slots 1 and 5. Bits above 9 name no slot, and entries of out
// past the count stay -1.
int CEquipmentSets::GetEquipSlotsFromLocation(uint32_t location, int (&out)[3]) {
    out[0] = out[1] = out[2] = -1;
    if (location == kArrowLocation) {
        out[0] = kArrowSlot;
        return -1;
    }
    uint32_t bits = location;
    for (const EquipLocationBits& row : kEquipLocationBits)
        if (row.location == location) bits = row.bits;
    int count = 0;
    for (int slot = 0; slot < kEquipSlots && count < 3; ++slot)
        if (bits & 1u << slot) out[count++] = slot;
    return count;
}

// The arrow index is left alone; it is cleared apart from the slots.
void CEquipmentSets::ClearEquip() {
    for (InventoryItem& slot : m_equip) slot = InventoryItem();
    g_clientContext.InvalidateWindows();
}

bool CEquipmentSets::SetEquipItem(const InventoryItem& record) {
    int slots[3];
    const int count = GetEquipSlotsFromLocation(record.m_wearState, slots);
    // An item that covers several slots is stored whole in each, so one inventory index can stand
    // in more than one slot.
    for (int i = 0; i < count; ++i) m_equip[slots[i]] = record;
    g_clientContext.InvalidateWindows();
    return true;
}

InventoryItem CEquipmentSets::GetEquippedItem(int slot) const {
    if (slot == kArrowSlot) return g_clientContext.ItemLists().GetInventoryItem(m_arrowIndex);
    return CopyOfEquipSlot(m_equip, slot);
}

bool CEquipmentSets::IsEquippedIndex(int index) const {
    // Index 0 means no arrow, so without this test it would match an empty m_arrowIndex.
    if (index == 0) return false;
    if (index == m_arrowIndex) return true;
    for (const InventoryItem& slot : m_equip)
        if (slot.m_num == 1 && slot.m_itemIndex == index) return true;
    return false;
}

const InventoryItem* CEquipmentSets::FindEquippedRecordForItem(const InventoryItem& item) const {
    // Tested before the worn check below, which would turn the arrow away because its wear state
    // is not zero.
    if (item.m_wearState == kArrowLocation) {
        if (m_arrowIndex == item.m_itemIndex) return nullptr;
        return item_list::FindByIndex(g_clientContext.ItemLists().m_inventory, m_arrowIndex);
    }
    if (item.m_wearState != 0) return nullptr;
    // The result points into the live set, so it follows later changes to that slot; a mask
    // without a row gives null.
    for (const EquipMaskSlot& row : kEquipMaskSlots) {
        if (row.mask != item.m_location) continue;
        const InventoryItem& record =
            (row.special ? g_clientContext.ShortcutSlots().m_specialEquip : m_equip)[row.slot];
        return record.m_num != 0 ? &record : nullptr;
    }
    return nullptr;
}

bool CEquipmentSets::WearInventoryItem(const InventoryItem& record) {
    const std::string line = record.GetDisplayName() + GetMsgStr(msg_texts::kWearMessage);
    g_clientContext.ShowChatLineOfKind(line.c_str(), kWearColour, kEquipChatLineKind);
    InventoryItem worn = record;
    if (worn.m_category == 1) worn.m_category = 2;
    // The wear state picks the set, the same two that FindEquippedRecordForItem searches.
    if (CIdClasses::IsEquipLocationSingle(static_cast<int>(worn.m_wearState)))
        g_clientContext.ShortcutSlots().SetSpecialEquipItem(worn);
    else
        SetEquipItem(worn);
    g_clientContext.ItemLists().DecreaseInventoryItem(worn.m_itemIndex, 1);
    RefreshItemParamChangeWnd(g_clientContext.Owners());
    return true;
}

void CEquipmentSets::ClearViewedEquip() {
    for (InventoryItem& slot : m_viewedEquip) slot = InventoryItem();
}

bool CEquipmentSets::SetViewedEquipItem(const InventoryItem& record) {
    CopyIntoLocationSlots(m_viewedEquip, record);
    return true;
}

InventoryItem CEquipmentSets::GetViewedEquipItem(int slot) const {
    return CopyOfEquipSlot(m_viewedEquip, slot);
}

void CEquipmentSets::SetArrowIndex(int index) {
    m_arrowIndex = index;
    g_clientContext.InvalidateWindows();
    // The windows redraw in any mode, but the state icon belongs to a running game mode; index 0
    // takes it away.
    if (IsGameModeRunning() && g_clientContext.Owners().showArrowState)
        g_clientContext.Owners().showArrowState(index != 0);
}
