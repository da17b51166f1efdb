// The whole item lists the server sends: the player's stackable items and equipment, the storage,
// the merchant cart, and the equipment of an inspected character.
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/equipment_sets.h"
#include "context/id_classes.h"
#include "context/item_lists.h"
#include "context/shortcut_slots.h"
#include "data/item_records.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "ui/placeholder_wnd.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kInspectionWnd = 139;
constexpr size_t kListNameBytes = 24, kListNameAt = 4;

// The records after the header; a length shorter than the header holds none.
std::vector<InventoryItem> ListRecords(ItemRecordLayout layout, size_t header, CGameMode::Packet p) {
    if (p.size() < header) return {};
    return ReadItemRecords(layout, p.subspan(header));
}

bool IsSingleSpecial(const InventoryItem& item) {
    return CIdClasses::IsEquipLocationSingle(int(item.m_wearState));
}

void ReadInspectedLook(CGameMode::Packet p, InspectedLook& look) {
    look.name = TextAt(p, kListNameAt, kListNameBytes);
    look.job = S16At(p, 28);
    look.hairStyle = S16At(p, 30);
    for (int i = 0; i < 4; ++i) look.looks[i] = S16At(p, 32 + 2 * size_t(i));
    look.headPalette = S16At(p, 40);
    look.bodyPalette = S16At(p, 42);
    look.sex = U8At(p, 44);
}

}  // namespace

void CGameMode::OnStackableItemList(ItemRecordLayout layout, Packet p) {
    CItemLists& lists = g_clientContext.ItemLists();
    lists.RemoveStackableItems();
    for (const InventoryItem& item : ListRecords(layout, kItemListHeader, p)) lists.UpdateInventoryItem(item);
}

void CGameMode::OnEquipmentItemList(ItemRecordLayout layout, Packet p) {
    CItemLists& lists = g_clientContext.ItemLists();
    CEquipmentSets& equipment = g_clientContext.EquipmentSets();
    CShortcutSlots& special = g_clientContext.ShortcutSlots();
    // The oldest layouts predate the special slots.
    const bool withSpecial = layout != ItemRecordLayout::EquipmentOld && layout != ItemRecordLayout::Equip24;
    lists.RemoveEquipmentItems();
    equipment.ClearEquip();
    if (withSpecial) special.ClearSpecialEquip();
    for (const InventoryItem& item : ListRecords(layout, kItemListHeader, p)) {
        if (CIdClasses::IsPetEggItemId(item.GetItemId()) && item.m_stateFlag)
            g_clientContext.Companions().m_petEggIndex = item.m_itemIndex;
        if (item.m_wearState == 0) {
            lists.AddInventoryItem(item);
            lists.UpdateInventoryItem(item);
        } else if (withSpecial && IsSingleSpecial(item)) {
            special.SetSpecialEquipItem(item);
        } else {
            equipment.SetEquipItem(item);
        }
    }
}

void CGameMode::OnStorageItemList(ItemRecordLayout layout, size_t header, Packet p) {
    if (!g_windowMgr.GetWindow(game_ids::kStorageWnd)) g_windowMgr.MakeWindow(game_ids::kStorageWnd);
    if (header > kItemListHeader && p.size() >= header) {
        const std::string name = TextAt(p, kListNameAt, kListNameBytes);
        auto* window = dynamic_cast<UIPlaceholderWnd*>(g_windowMgr.GetWindow(game_ids::kStorageWnd));
        if (!name.empty() && window) window->m_title = name;
    }
    CItemLists& lists = g_clientContext.ItemLists();
    for (const InventoryItem& item : ListRecords(layout, header, p)) lists.AddStoreItem(item);
    lists.RefreshStoreWnd();
}

void CGameMode::OnMerchantItemList(ItemRecordLayout layout, Packet p) {
    CItemLists& lists = g_clientContext.ItemLists();
    for (const InventoryItem& item : ListRecords(layout, kItemListHeader, p)) lists.AddMerchantItem(item);
    lists.RefreshMerchantItemWnd();
}

void OnEquipList997(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.OnInspectedEquipList(ItemRecordLayout::Equipment, p);
}

void CGameMode::OnInspectedEquipList(ItemRecordLayout layout, Packet p) {
    constexpr size_t kHeader = 45;
    // A packet short of its header names nobody: the last inspection stays as it was.
    if (p.size() < kHeader) return;
    CEquipmentSets& equipment = g_clientContext.EquipmentSets();
    CShortcutSlots& special = g_clientContext.ShortcutSlots();
    equipment.ClearViewedEquip();
    special.ClearViewedSpecialEquip();
    for (InventoryItem item : ListRecords(layout, kHeader, p)) {
        if (item.m_wearState == 0) continue;
        item.m_extraFlag = 0;
        if (IsSingleSpecial(item))
            special.SetViewedSpecialEquipItem(item);
        else
            equipment.SetViewedEquipItem(item);
    }
    ReadInspectedLook(p, equipment.m_inspectedLook);
    if (g_windowMgr.GetWindow(kInspectionWnd))
        g_windowMgr.DeleteWindow(kInspectionWnd);
    else
        g_windowMgr.MakeWindow(kInspectionWnd);
}

PacketRows ItemListPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x997, OnEquipList997},
    };
    return kRows;
}
