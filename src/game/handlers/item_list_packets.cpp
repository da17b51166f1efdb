// The whole item lists the server sends: the player's stackable items and equipment, the storage,
// the merchant cart, and the equipment of an inspected character.
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/equipment_sets.h"
#include "context/id_classes.h"
#include "context/item_lists.h"
#include "context/shortcut_slots.h"
#include "context/window_ids.h"
#include "data/item_records.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_store_wnds.h"

namespace {

// Whole item lists are read into the client's inventory, equipment, storage and cart, or into the
// view of an inspected character. Each row of ItemListPacketRows fixes a reader, a record layout
// and a header size at compile time; ReadList passes them on, and ListRecords cuts off the header
// and decodes the rest. Inventory and equipment lists replace what was held, while storage and
// cart lists add to it. The state that a worn item carries decides whether it goes to the ordinary
// or the special slots.
constexpr size_t kListNameBytes = 24, kListNameAt = 4;

// The records after the header; a length shorter than the header holds none.
std::vector<InventoryItem> ListRecords(ItemRecordLayout layout, size_t header, CGameMode::Packet p) {
    // The check has to come first, because subspan must not start beyond the end of the packet.
    if (p.size() < header) return {};
    return ReadItemRecords(layout, p.subspan(header));
}

bool IsSingleSpecial(const InventoryItem& item) {
    // The wear state holds the location an item is worn at; 0 is not worn, and callers deal with
    // that before asking.
    return CIdClasses::IsEquipLocationSingle(int(item.m_wearState));
}

// Reads as far as byte 44, so the caller must have checked for the full 45-byte header.
void ReadInspectedLook(CGameMode::Packet p, InspectedLook& look) {
    look.name = TextAt(p, kListNameAt, kListNameBytes);
    look.job = S16At(p, 28);
    look.hairStyle = S16At(p, 30);
    // Four 16-bit words at 32, 34, 36 and 38, which ends just before the head palette at 40.
    for (int i = 0; i < 4; ++i) look.looks[i] = S16At(p, 32 + 2 * size_t(i));
    look.headPalette = S16At(p, 40);
    look.bodyPalette = S16At(p, 42);
    look.sex = U8At(p, 44);
}

void OnStackableItemList(HandlerContext& ctx, ItemRecordLayout layout, size_t header, Packet p) {
    CItemLists& lists = ctx.client.ItemLists();
    // Clears the stackable items alone, as equipment arrives in a packet of its own.
    lists.RemoveStackableItems();
    lists.UpdateInventoryItems(ListRecords(layout, header, p));
}

// Carries worn and unworn equipment together and sorts each item by its wear state, after emptying
// the places it is about to fill.
void OnEquipmentItemList(HandlerContext& ctx, ItemRecordLayout layout, size_t header, Packet p) {
    CItemLists& lists = ctx.client.ItemLists();
    CEquipmentSets& equipment = ctx.client.EquipmentSets();
    CShortcutSlots& special = ctx.client.ShortcutSlots();
    // The oldest layouts predate the special slots.
    const bool withSpecial = layout != ItemRecordLayout::EquipmentOld && layout != ItemRecordLayout::Equip24;
    lists.RemoveEquipmentItems();
    equipment.ClearEquip();
    // With an older layout the special slots keep what they hold, and no item is put there either.
    if (withSpecial) special.ClearSpecialEquip();
    for (const InventoryItem& item : ListRecords(layout, header, p)) {
        // A pet egg with its state flag set is remembered by its item index; it is still filed
        // below like any other item.
        if (CIdClasses::IsPetEggItemId(item.GetItemId()) && item.m_stateFlag)
            ctx.client.Companions().m_petEggIndex = item.m_itemIndex;
        // Not worn, so it belongs in the inventory list; any other state names a slot.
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

// Shared by stackable and equipment packets for the storage, with or without a storage name in the
// header.
void OnStorageItemList(HandlerContext& ctx, ItemRecordLayout layout, size_t header, Packet p) {
    // Made first, so that the title and the refresh below have a window to work on.
    if (!ctx.windows.GetWindow(window_ids::kItemStoreWnd)) ctx.windows.MakeWindow(window_ids::kItemStoreWnd);
    // Only the longer header carries a name; with the plain one, offset 4 would be taken as text
    // though no name is there.
    if (header > CGameMode::kItemListHeader && p.size() >= header) {
        const std::string name = TextAt(p, kListNameAt, kListNameBytes);
        // Yields null if the window is not a UIItemStoreWnd, and then the title is skipped.
        auto* window = dynamic_cast<UIItemStoreWnd*>(ctx.windows.GetWindow(window_ids::kItemStoreWnd));
        if (!name.empty() && window) window->SetTitle(name);
    }
    CItemLists& lists = ctx.client.ItemLists();
    // Nothing is cleared before this, so the stackable and the equipment packets build up one
    // storage list.
    for (const InventoryItem& item : ListRecords(layout, header, p)) lists.AddStoreItem(item);
    lists.RefreshStoreWnd();
}

void OnMerchantItemList(HandlerContext& ctx, ItemRecordLayout layout, size_t header, Packet p) {
    CItemLists& lists = ctx.client.ItemLists();
    // As with the storage, the cart's two packets add to the same list.
    for (const InventoryItem& item : ListRecords(layout, header, p)) lists.AddMerchantItem(item);
    lists.RefreshMerchantItemWnd();
}

void OnInspectedEquipList(HandlerContext& ctx, ItemRecordLayout layout, size_t header, Packet p) {
    // A packet short of its header names nobody: the last inspection stays as it was.
    if (p.size() < header) return;
    CEquipmentSets& equipment = ctx.client.EquipmentSets();
    CShortcutSlots& special = ctx.client.ShortcutSlots();
    // Both sets go before filling, or items of the character inspected last would remain in slots
    // the new one leaves empty.
    equipment.ClearViewedEquip();
    special.ClearViewedSpecialEquip();
    // Taken by value, since the flag below is changed on the copy.
    for (InventoryItem item : ListRecords(layout, header, p)) {
        // Only worn items are shown, so one without a slot is passed over.
        if (item.m_wearState == 0) continue;
        item.m_extraFlag = 0;
        if (IsSingleSpecial(item))
            special.SetViewedSpecialEquipItem(item);
        else
            equipment.SetViewedEquipItem(item);
    }
    // Offsets count from the start of the packet, not from the records; the early return has made
    // sure the header is whole.
    ReadInspectedLook(p, equipment.m_inspectedLook);
    if (ctx.windows.GetWindow(window_ids::kYourEquipWnd))
        ctx.windows.DeleteWindow(window_ids::kYourEquipWnd);
    else
        ctx.windows.MakeWindow(window_ids::kYourEquipWnd);
}

// The rows' treatments: the reader, the record layout and the header size come with the id.
template <void (*read)(HandlerContext& ctx, ItemRecordLayout, size_t, Packet), ItemRecordLayout layout,
          size_t header>
void ReadList(HandlerContext& ctx, Packet p) {
    // With the reader, layout and header as template arguments, each combination is a plain
    // function with the signature a row needs.
    read(ctx, layout, header, p);
}
// The inspected header ends with the sex byte at 44, so the records start at 45.
constexpr size_t kHeldListHeader = CGameMode::kItemListHeader, kInspectedListHeader = 45;
template <ItemRecordLayout layout>
constexpr PacketTreatment StackList = ReadList<OnStackableItemList, layout, kHeldListHeader>;
template <ItemRecordLayout layout>
constexpr PacketTreatment EquipList = ReadList<OnEquipmentItemList, layout, kHeldListHeader>;
// The storage alone takes a header size, because its newer packets may put a name before the
// records.
template <ItemRecordLayout layout, size_t header = kHeldListHeader>
constexpr PacketTreatment StoreList = ReadList<OnStorageItemList, layout, header>;
template <ItemRecordLayout layout>
constexpr PacketTreatment CartList = ReadList<OnMerchantItemList, layout, kHeldListHeader>;
template <ItemRecordLayout layout>
constexpr PacketTreatment Inspected = ReadList<OnInspectedEquipList, layout, kInspectedListHeader>;

// The name starts at 4 and takes 24 bytes: 4 + 24 = 28. Being larger than the plain header is what
// makes OnStorageItemList look for a name.
constexpr size_t kNamedStorageHeader = 28;
using IL = ItemRecordLayout;

}  // namespace

// The layout in a row must match the packet's id, as nothing in the packet tells the record
// format; a wrong one would misread every item.
PacketRows ItemListPacketRows() {
    // clang-format off
    static constexpr PacketRow kRows[] = {
        {0x0a3, StackList<IL::StackOldest>}, {0x0a4, EquipList<IL::EquipmentOld>},
        {0x0a5, StoreList<IL::StackOldest>}, {0x0a6, StoreList<IL::EquipmentOld>},
        {0x122, CartList<IL::EquipmentOld>}, {0x123, CartList<IL::StackOldest>},
        {0x1ee, StackList<IL::StackWithCards>}, {0x1ef, CartList<IL::StackWithCards>},
        {0x1f0, StoreList<IL::StackWithCards>},
        {0x295, EquipList<IL::Equip24>}, {0x296, StoreList<IL::Equip24>}, {0x297, CartList<IL::Equip24>},
        {0x2d0, EquipList<IL::Equip28>}, {0x2d1, StoreList<IL::Equip28>},
        {0x2d2, CartList<IL::Equip28>}, {0x2d7, Inspected<IL::Equip28>},
        {0x2e8, StackList<IL::StackTimed>}, {0x2e9, CartList<IL::StackTimed>}, {0x2ea, StoreList<IL::StackTimed>},
        {0x859, Inspected<IL::Equip28>},
        {0x900, StackList<IL::StackNewest>}, {0x901, EquipList<IL::Equip27>}, {0x902, CartList<IL::StackNewest>},
        {0x903, CartList<IL::Equip27>}, {0x904, StoreList<IL::StackNewest>}, {0x905, StoreList<IL::Equip27>},
        {0x906, Inspected<IL::Equip27>},
        {0x975, StoreList<IL::StackNewest, kNamedStorageHeader>}, {0x976, StoreList<IL::Equip27, kNamedStorageHeader>},
        {0x991, StackList<IL::Stack24>}, {0x992, EquipList<IL::Equipment>}, {0x993, CartList<IL::Stack24>},
        {0x994, CartList<IL::Equipment>}, {0x995, StoreList<IL::Stack24, kNamedStorageHeader>},
        {0x996, StoreList<IL::Equipment, kNamedStorageHeader>},
        {0x997, Inspected<IL::Equipment>},
    };
    // clang-format on
    return kRows;
}
