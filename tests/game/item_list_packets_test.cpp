// The item-list packets from the stream into their lists: every id through its layout and list,
// the list rules of the inventory, storage and cart, and the inspected character's equipment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/shortcut_slots.h"
#include "packet_pump.h"
#include "ui/controls/static_controls.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_store_wnds.h"
#include "writers/item_list_packet_writer.h"

namespace game_test {
namespace {

using item_packets::ItemList;
using L = ItemRecordLayout;

// Pumps item-list packets built by the writer into the handlers and checks where their records end
// up: the inventory, storage, cart, worn slots or inspected slots of the global client context.
// The first test walks a table of packet ids, each with its record layout, header size and
// destination. The tests after it cover what the ids do beyond storing, such as replacing an
// earlier list, adding up counts or opening a window. Packets pumped in one test act on what the
// earlier ones left, so call order matters and the table test empties the lists before each case.
enum class Dest { Stackable, Equipment, Storage, Cart, Inspected };

constexpr uint32_t kWornAt = 2;        // a plain slot (slot 1)
// A location is a mask, and its slot number is not the bit's position: 1024 is bit 10 but lands in
// slot 8.
constexpr uint32_t kSpecialAt = 1024;  // a single special location (slot 8)

// An identified, refined, carded record with its third flag and damaged flag set.
InventoryItem Record(int index, int id, int count, uint32_t type = 3, uint32_t worn = 0) {
    InventoryItem item;
    item.m_itemIndex = index;
    item.SetItemId(id);
    item.m_type = type;
    item.m_num = count;
    item.m_wearState = worn;
    item.m_location = worn;
    item.m_isIdentified = 1;
    item.m_extraFlag = 1;
    item.m_refiningLevel = 7;
    item.m_slot[0] = 4001, item.m_slot[3] = 4004;
    // Four different bytes, so a value read from a shifted offset or in the wrong byte order does
    // not pass.
    item.m_extraValue = 0x00112233;
    return item;
}

class ItemListPackets : public PacketPump {
protected:
    static CItemLists& Lists() { return g_clientContext.ItemLists(); }
    static CEquipmentSets& Equipment() { return g_clientContext.EquipmentSets(); }
};

TEST_F(ItemListPackets, EveryIdReadsItsLayoutIntoItsList) {
    struct Case {
        uint16_t id;
        L layout;
        Dest dest;
        // Bytes before the first record, counting the id and length words: 4 is those two alone,
        // 28 leaves 24 more and 45 leaves 41.
        size_t header;
    };
    const Case cases[] = {
        {0xa3, L::StackOldest, Dest::Stackable, 4},   {0x1ee, L::StackWithCards, Dest::Stackable, 4},
        {0x2e8, L::StackTimed, Dest::Stackable, 4},   {0x900, L::StackNewest, Dest::Stackable, 4},
        {0x991, L::Stack24, Dest::Stackable, 4},      {0xa4, L::EquipmentOld, Dest::Equipment, 4},
        {0x992, L::Equipment, Dest::Equipment, 4},    {0xa5, L::StackOldest, Dest::Storage, 4},
        {0x1f0, L::StackWithCards, Dest::Storage, 4}, {0x2ea, L::StackTimed, Dest::Storage, 4},
        {0x904, L::StackNewest, Dest::Storage, 4},    {0x975, L::StackNewest, Dest::Storage, 28},
        {0x995, L::Stack24, Dest::Storage, 28},       {0xa6, L::EquipmentOld, Dest::Storage, 4},
        {0x996, L::Equipment, Dest::Storage, 28},     {0x123, L::StackOldest, Dest::Cart, 4},
        {0x1ef, L::StackWithCards, Dest::Cart, 4},    {0x2e9, L::StackTimed, Dest::Cart, 4},
        {0x902, L::StackNewest, Dest::Cart, 4},       {0x993, L::Stack24, Dest::Cart, 4},
        {0x122, L::EquipmentOld, Dest::Cart, 4},      {0x994, L::Equipment, Dest::Cart, 4},
        {0x997, L::Equipment, Dest::Inspected, 45},   {0x295, L::Equip24, Dest::Equipment, 4},
        {0x2d0, L::Equip28, Dest::Equipment, 4},      {0x901, L::Equip27, Dest::Equipment, 4},
        {0x296, L::Equip24, Dest::Storage, 4},        {0x2d1, L::Equip28, Dest::Storage, 4},
        {0x905, L::Equip27, Dest::Storage, 4},        {0x976, L::Equip27, Dest::Storage, 28},
        {0x297, L::Equip24, Dest::Cart, 4},           {0x2d2, L::Equip28, Dest::Cart, 4},
        {0x903, L::Equip27, Dest::Cart, 4},           {0x906, L::Equip27, Dest::Inspected, 45},
        {0x2d7, L::Equip28, Dest::Inspected, 45},     {0x859, L::Equip28, Dest::Inspected, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Storage and cart add to what is there, so the record left by the case before would turn
        // the expected count of 5 into 10.
        Lists().ClearItemLists();
        Lists().ClearStoreList();
        Lists().ClearMerchantItemList();
        const bool equipment = c.layout == L::Equipment || c.layout == L::EquipmentOld ||
                               c.layout == L::Equip24 || c.layout == L::Equip28 || c.layout == L::Equip27;
        // Only an inspected record is worn. In an inventory case a location would send the item to
        // the worn slots, and the list read below would be empty.
        const InventoryItem sent =
            Record(9, 1101, 5, equipment ? 4 : 3, c.dest == Dest::Inspected ? kWornAt : 0);
        const std::string header(c.header - 4, '\0');
        // A rest one byte short of a second record is ignored.
        std::string packet =
            ItemList(c.id, header, c.layout, {sent}) + std::string(ItemRecordSize(c.layout) - 1, '\x5A');
        // The tail was added after the writer built the packet, so the length word is written
        // again, low byte first. Without this the tail would lie outside the packet instead of
        // after its last whole record.
        packet[2] = char(packet.size()), packet[3] = char(packet.size() >> 8);
        Pump(packet);
        std::vector<InventoryItem> got;
        switch (c.dest) {
            case Dest::Stackable:
            case Dest::Equipment: got = Lists().m_inventory; break;
            case Dest::Storage: got = Lists().m_storeList; break;
            case Dest::Cart: got = Lists().m_merchantItemList; break;
            case Dest::Inspected: got = {Equipment().GetViewedEquipItem(1)}; break;
        }
        ASSERT_EQ(got.size(), 1u);
        const InventoryItem& item = got[0];
        EXPECT_EQ(item.m_itemIndex, 9);
        EXPECT_EQ(item.GetItemId(), 1101);
        // Equipment comes back as a single item although its record was built with a count of 5.
        EXPECT_EQ(item.m_num, equipment ? 1 : 5);
        EXPECT_EQ(item.m_isIdentified, 1);
        EXPECT_EQ(item.m_slot[3], c.layout == L::StackOldest ? 0 : 4004);
        EXPECT_EQ(item.m_refiningLevel, equipment ? 7 : 0);
        const bool timed =
            c.layout != L::StackOldest && c.layout != L::StackWithCards && c.layout != L::EquipmentOld;
        EXPECT_EQ(item.m_extraValue, timed ? 0x00112233u : 0u);
        // The destination matters as well as the layout: 0x901 and 0x906 share Equip27, but the
        // flag arrives as 1 from the first and 0 from the inspection.
        const bool flagged =
            c.layout == L::StackNewest || c.layout == L::Stack24 ||
            ((c.layout == L::Equipment || c.layout == L::Equip27) && c.dest != Dest::Inspected);
        EXPECT_EQ(item.m_extraFlag, flagged ? 1 : 0) << "the third flag, not kept for an inspection";
    }
}

TEST_F(ItemListPackets, StackableListsKeepTheEquipmentAndCountZeroRemoves) {
    const InventoryItem sword = Record(2, 1101, 1, 4), helm = Record(3, 2201, 1, 4, kWornAt);
    Pump(ItemList(0xa4, "", L::EquipmentOld, {sword, helm}));
    EXPECT_TRUE(Equipment().IsEquippedIndex(3)) << "a worn item goes to the slots";
    EXPECT_FALSE(Lists().HasInventoryIndex(3)) << "and not into the inventory";
    Pump(ItemList(0xa3, "", L::StackOldest, {Record(5, 512, 10), Record(6, 513, 4)}));
    // This list names only index 6. Index 5 goes because a stackable list replaces the stackables
    // before it, while index 2 came from an equipment list and is left alone.
    Pump(ItemList(0xa3, "", L::StackOldest, {Record(6, 513, 3)}));
    EXPECT_TRUE(Lists().HasInventoryIndex(2)) << "0xa4's equipment stays";
    EXPECT_FALSE(Lists().HasInventoryIndex(5)) << "the earlier stackable list went";
    EXPECT_EQ(Lists().GetInventoryItem(6).m_num, 3);
    // Records are applied in the order they stand: the first sets index 6 to 2, the second takes
    // it out again.
    Pump(ItemList(0x1ee, "", L::StackWithCards, {Record(6, 513, 2), Record(6, 513, 0)}));
    EXPECT_FALSE(Lists().HasInventoryIndex(6)) << "a later record of count 0 removes the index";
}

TEST_F(ItemListPackets, PetEggOnlyForEggIdsAndSpecialSlotsOnlyFromTheNewerList) {
    InventoryItem egg = Record(11, 9050, 1, 4), plain = Record(12, 501, 1, 4);
    // Both records carry the flag, so only the item id can decide that index 11 becomes the pet
    // egg and index 12 does not.
    egg.m_stateFlag = plain.m_stateFlag = 1;
    Pump(ItemList(0xa4, "", L::EquipmentOld, {egg, plain}));
    EXPECT_EQ(g_clientContext.Companions().m_petEggIndex, 11);
    EXPECT_EQ(Lists().GetInventoryItem(12).m_stateFlag, 1) << "item 501 only keeps its damaged flag";

    const InventoryItem special = Record(13, 19001, 1, 4, kSpecialAt);
    Pump(ItemList(0x992, "", L::Equipment, {special}));
    EXPECT_EQ(g_clientContext.ShortcutSlots().m_specialEquip[8].m_itemIndex, 13);
    EXPECT_EQ(Equipment().m_equip[8].m_itemIndex, 0);
    EXPECT_FALSE(Lists().HasInventoryIndex(11)) << "the equipment list replaced the earlier one";
}

TEST_F(ItemListPackets, OnlyTheNewerEquipmentListsFillTheSpecialSlots) {
    const InventoryItem arrows = Record(14, 1750, 1, 10, 0x8000),
                        special = Record(15, 19002, 1, 4, kSpecialAt);
    // This id puts the special location into the ordinary slot 8; the two ids in the loop below
    // put the same record into the special slots instead.
    Pump(ItemList(0x295, "", L::Equip24, {arrows, special}));
    EXPECT_FALSE(Lists().HasInventoryIndex(14)) << "the arrow slot is equipment, not inventory";
    EXPECT_FALSE(Lists().HasInventoryIndex(15));
    EXPECT_EQ(g_clientContext.ShortcutSlots().m_specialEquip[8].m_itemIndex, 0);
    EXPECT_EQ(Equipment().m_equip[8].m_itemIndex, 15);
    for (auto [id, layout] : {std::pair{uint16_t(0x2d0), L::Equip28}, {uint16_t(0x901), L::Equip27}}) {
        // Without this the second id would pass on the item the first one left in the slot.
        g_clientContext.ShortcutSlots().ClearSpecialEquip();
        Pump(ItemList(id, "", layout, {special}));
        EXPECT_EQ(g_clientContext.ShortcutSlots().m_specialEquip[8].m_itemIndex, 15) << id;
        // 0x295 left index 15 here, so the 0 also shows that a newer equipment list empties the
        // ordinary slots it does not fill.
        EXPECT_EQ(Equipment().m_equip[8].m_itemIndex, 0) << id;
    }
}

TEST_F(ItemListPackets, InspectionShortOfItsHeaderChangesNothing) {
    const std::string header = item_packets::InspectedHeader("Orrin Vale", 4011, 17, 1);
    Pump(ItemList(0x2d7, header, L::Equip28, {Record(2, 2202, 1, 4, kSpecialAt)}));
    ASSERT_NE(g_windowMgr.GetWindow(139), nullptr);
    // The full header is 45 bytes, so 43 stops two short of it. The length word is set to match
    // the cut, which makes this a complete packet with an incomplete header.
    std::string shortPacket = ItemList(0x2d7, header, L::Equip28, {}).substr(0, 43);
    shortPacket[2] = 43, shortPacket[3] = 0;
    Pump(shortPacket);
    // A whole header without records would close the window and clear the viewed slots, so finding
    // both unchanged shows that the short packet is dropped before either step.
    EXPECT_NE(g_windowMgr.GetWindow(139), nullptr);
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetViewedSpecialItem(8).GetItemId(), 2202);
    EXPECT_EQ(Equipment().m_inspectedLook.name, "Orrin Vale");
}

TEST_F(ItemListPackets, StorageAndCartListsAddUpAndTheStorageTakesItsName) {
    const std::string named = item_packets::StorageName("Guild Vault");
    for (int i = 0; i < 2; ++i) {
        Pump(ItemList(0x995, named, L::Stack24, {Record(1, 601, 5)}));
        // Counts for one index add up within a packet as well as between packets: 2 + 1 in each of
        // two rounds makes the 6 checked below, as 5 + 5 makes the storage's 10.
        Pump(ItemList(0x123, "", L::StackOldest, {Record(4, 602, 2), Record(4, 602, 1)}));
    }
    EXPECT_EQ(Lists().GetStoreItemCountOf(1), 10);
    EXPECT_EQ(Lists().GetMerchantItemCountOf(4), 6);
    auto* storage = dynamic_cast<UIItemStoreWnd*>(g_windowMgr.GetWindow(33));
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->m_titleText->GetText(), "Guild Vault");
    Pump(ItemList(0x975, item_packets::StorageName(""), L::StackNewest, {}));
    EXPECT_EQ(storage->m_titleText->GetText(), "Guild Vault") << "an empty name keeps the title";
    Pump("\x75\x09\x0a\x00" + std::string(6, '\0'));
    EXPECT_EQ(Lists().GetStoreCount(), 1) << "a length short of the header holds no records";
}

TEST_F(ItemListPackets, InspectionStoresTheLookAndASecondListClosesTheWindow) {
    const std::string header = item_packets::InspectedHeader("Orrin Vale", 4011, 17, 1);
    const InventoryItem carried = Record(1, 1101, 1, 4), worn = Record(2, 2202, 1, 4, kSpecialAt);
    Pump(ItemList(0x997, header, L::Equipment, {carried, worn}));
    EXPECT_NE(g_windowMgr.GetWindow(139), nullptr);
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetViewedSpecialItem(8).GetItemId(), 2202);
    const InspectedLook& look = Equipment().m_inspectedLook;
    EXPECT_EQ(look.name, "Orrin Vale");
    EXPECT_EQ(look.job, 4011);
    EXPECT_EQ(look.hairStyle, 17);
    // This look and the body palette are not passed in above; InspectedHeader writes them itself.
    EXPECT_EQ(look.looks[3], 13);
    EXPECT_EQ(look.bodyPalette, 4);
    EXPECT_EQ(look.sex, 1);
    // A list without records for the same character is enough to close the window and empty the
    // viewed slots.
    Pump(ItemList(0x997, header, L::Equipment, {}));
    EXPECT_EQ(g_windowMgr.GetWindow(139), nullptr);
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetViewedSpecialItem(8).GetItemId(), 0) << "cleared first";
}

}  // namespace
}  // namespace game_test
