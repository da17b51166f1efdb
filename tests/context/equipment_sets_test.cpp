// Equipment, special equipment and exchange sets: every location and mask, wearing and taking off
// with their chat lines and refreshes, the arrow's icon, and the two exchange sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/context_owners.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/shortcut_slots.h"
#include "context/state_resets.h"
#include "context_fixture.h"
#include "core/mode_bridge.h"
#include "main/floor_hooks.h"

namespace {

// Builds a record with a count of one. The wear mask goes into m_wearState and m_location keeps
// its default, so a test of the lookup by location has to set m_location itself.
InventoryItem MakeWorn(int index, uint32_t wornAt, int itemId = 2301) {
    InventoryItem item;
    item.m_itemIndex = index;
    item.m_num = 1;
    item.m_wearState = wornAt;
    item.SetItemId(itemId);
    return item;
}

// Records the context's outgoing calls as text, in the order they happen, so a test can compare a
// whole sequence at once. The hooks capture nothing and reach the list because it is static; being
// static it also outlives a test, which is why the constructor empties it first.
class EquipmentSets : public ContextTest {
protected:
    EquipmentSets() {
        s_calls.clear();
        CContextOwners& o = g_clientContext.Owners();
        // A window message becomes "id:message", so message 60 to window 50 is recorded as
        // "50:60".
        o.sendWindowMsg = [](int id, int message) {
            s_calls.push_back(std::to_string(id) + ":" + std::to_string(message));
        };
        // The text of the chat line is dropped and just its colour and kind are kept. The colour
        // is written in decimal: 0xC8FF00 appears as 13172480.
        o.showChatLineOfKind = [](const char*, uint32_t colour, int kind) {
            s_calls.push_back("chat " + std::to_string(colour) + " kind " + std::to_string(kind));
        };
    }
    static inline std::vector<std::string> s_calls;
};

struct LocationCase {
    uint32_t location;
    int result;
    // Entries beyond the slots found hold -1.
    int slots[3];
};

// Within the low ten bits, bit n names slot n: 34 is 2 + 32 and gives slots 1 and 5. The result
// counts the slots written, up to the three that fit, so 1023 with ten bits set still gives 0, 1
// and 2. The arrow location 32768 is the exception: it writes slot 15 but returns -1, so a caller
// can't treat the result as a plain count.
TEST(EquipSlots, EveryLocationGivesItsSlots) {
    // clang-format off
    const LocationCase cases[] = {
        {1024, 1, {8, -1, -1}},   {2048, 1, {9, -1, -1}},   {3072, 2, {8, 9, -1}},    {4096, 1, {0, -1, -1}},
        {5120, 2, {0, 8, -1}},    {6144, 2, {0, 9, -1}},    {7168, 3, {0, 8, 9}},     {8192, 1, {2, -1, -1}},
        {16384, 1, {1, -1, -1}},  {131072, 1, {1, -1, -1}}, {32768, -1, {15, -1, -1}}, {65536, 1, {4, -1, -1}},
        {262144, 1, {5, -1, -1}}, {524288, 1, {6, -1, -1}}, {1048576, 1, {3, -1, -1}}, {2097152, 1, {7, -1, -1}},
        {0, 0, {-1, -1, -1}},     {34, 2, {1, 5, -1}},      {136, 2, {3, 7, -1}},     {1023, 3, {0, 1, 2}},
        {0x80000000u | 4, 1, {2, -1, -1}},  // unknown bits name no slot
    };
    // clang-format on
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.location);
        // Filled with 7 beforehand, so an unused entry that the call fails to set to -1 shows up
        // as a mismatch.
        int out[3] = {7, 7, 7};
        EXPECT_EQ(CEquipmentSets::GetEquipSlotsFromLocation(c.location, out), c.result);
        // Copied into vectors because comparing the arrays directly would compare their addresses.
        EXPECT_EQ(std::vector<int>(out, out + 3), std::vector<int>(c.slots, c.slots + 3));
    }
}

// The item's location mask selects both the set and the slot. Combined masks settle on one record:
// 34 finds slot 1 and not 5, 257 finds slot 8 and not 0, and 7168 finds special slot 8 although it
// covers 0, 8 and 9. Bits 8 and 128 find nothing alone, but together as 136 they find slot 3.
TEST_F(EquipmentSets, EveryMaskFindsTheRecordItWouldReplace) {
    CClientContext& c = g_clientContext;
    // The indexes tell where a result came from: 100 and up is the normal set, 200 and up the
    // special set, and the last digit is the slot.
    for (int i = 0; i < 10; ++i) {
        c.EquipmentSets().m_equip[i] = MakeWorn(100 + i, 0);
        c.ShortcutSlots().m_specialEquip[i] = MakeWorn(200 + i, 0);
    }
    struct MaskCase {
        uint32_t mask;
        int index;  // of the record found; 0 for none
    };
    // clang-format off
    const MaskCase cases[] = {
        {1, 100},      {2, 101},      {34, 101},      {4, 102},      {136, 103},    {16, 104},    {32, 105},
        {64, 106},     {256, 108},    {257, 108},     {768, 108},    {769, 108},    {512, 109},   {513, 109},
        {4096, 200},   {131072, 201}, {8192, 202},    {1048576, 203}, {65536, 204}, {262144, 205}, {524288, 206},
        {2097152, 207}, {1024, 208},  {3072, 208},    {5120, 208},   {7168, 208},   {2048, 209},  {6144, 209},
        {8, 0},        {128, 0},      {0, 0},         {3, 0},
    };
    // clang-format on
    for (const MaskCase& m : cases) {
        SCOPED_TRACE(m.mask);
        InventoryItem item = MakeWorn(1, 0);
        // These lookups go by m_location; the wear state stays 0.
        item.m_location = m.mask;
        const InventoryItem* found = c.EquipmentSets().FindEquippedRecordForItem(item);
        // A null result is folded into 0, which can't be confused with a real match since the
        // indexes here start at 100.
        EXPECT_EQ(found ? found->m_itemIndex : 0, m.index);
    }
    // The record keeps its index 100, so it is the zero count that marks the slot as free.
    c.EquipmentSets().m_equip[0].m_num = 0;  // a free slot replaces nothing
    InventoryItem head = MakeWorn(1, 0);
    head.m_location = 1;
    EXPECT_EQ(c.EquipmentSets().FindEquippedRecordForItem(head), nullptr);

    // The arrow is kept as an index, not as a record in a slot, so its record has to be in the
    // inventory before the lookup can return it.
    c.ItemLists().m_inventory = {MakeWorn(40, 0, 1750)};
    c.EquipmentSets().SetArrowIndex(40);
    // For the arrow the wear state 32768 decides, as m_location was never set on this item.
    EXPECT_EQ(c.EquipmentSets().FindEquippedRecordForItem(MakeWorn(41, 32768))->m_itemIndex, 40);
    // Item 40 is the current arrow itself, and an item doesn't replace itself.
    EXPECT_EQ(c.EquipmentSets().FindEquippedRecordForItem(MakeWorn(40, 32768)), nullptr);
    EXPECT_EQ(c.EquipmentSets().FindEquippedRecordForItem(MakeWorn(41, 1)), nullptr);  // worn elsewhere
}

TEST_F(EquipmentSets, EquippedItemsAndTheArrow) {
    CClientContext& c = g_clientContext;
    // 7168 is 4096 + 1024 + 2048, so the one record is placed in slots 0, 8 and 9.
    c.EquipmentSets().SetEquipItem(MakeWorn(5, 7168));
    for (int slot : {0, 8, 9}) EXPECT_EQ(c.EquipmentSets().GetEquippedItem(slot).m_itemIndex, 5);
    EXPECT_EQ(c.EquipmentSets().GetEquippedItem(1).m_itemIndex, 0);
    // A slot number past the ten gives an empty record.
    EXPECT_EQ(c.EquipmentSets().GetEquippedItem(10).m_itemIndex, 0);
    EXPECT_TRUE(c.EquipmentSets().IsEquippedIndex(5));
    // Index 0 is also what empty slots and an unset arrow hold, so a plain comparison would
    // wrongly report it as equipped.
    EXPECT_FALSE(c.EquipmentSets().IsEquippedIndex(0));  // even with no arrow index
    // Slot 15 stands for the arrow, matching the slot that location 32768 gives.
    EXPECT_EQ(c.EquipmentSets().GetEquippedItem(15).m_itemIndex, 0);
    // The index is accepted without an inventory record. IsEquippedIndex then already says yes for
    // 9, while GetEquippedItem(15) stays empty until the record turns up in the inventory.
    c.EquipmentSets().SetArrowIndex(9);  // not in the inventory
    EXPECT_EQ(c.EquipmentSets().GetEquippedItem(15).m_itemIndex, 0);
    EXPECT_TRUE(c.EquipmentSets().IsEquippedIndex(9));
    c.ItemLists().m_inventory = {MakeWorn(9, 0, 1750)};
    EXPECT_EQ(c.EquipmentSets().GetEquippedItem(15).GetItemId(), 1750);
    c.EquipmentSets().ClearEquip();
    EXPECT_FALSE(c.EquipmentSets().IsEquippedIndex(5));
}

// A viewed record keeps its category and extra values, but its count is set to 1 whatever was
// passed in: 5 goes in here and 1 comes out.
TEST_F(EquipmentSets, ViewedSetsCopyWithTheirDisplayValues) {
    CClientContext& c = g_clientContext;
    InventoryItem item = MakeWorn(3, 3072);
    item.m_num = 5;
    item.m_category = 1;
    item.m_extraValue = 77;
    item.m_extraValue2 = 88;
    c.EquipmentSets().SetViewedEquipItem(item);
    for (int slot : {8, 9}) {
        const InventoryItem viewed = c.EquipmentSets().GetViewedEquipItem(slot);
        EXPECT_EQ(viewed.m_num, 1);
        EXPECT_EQ(viewed.m_category, 1);
        EXPECT_EQ(viewed.m_extraValue, 77u);
        EXPECT_EQ(viewed.m_extraValue2, 88);
    }
    // The same record now covers slots 0, 8 and 9 for the special set, where 3072 covered just 8
    // and 9.
    item.m_wearState = 7168;
    c.ShortcutSlots().SetViewedSpecialEquipItem(item);
    for (int slot : {0, 8, 9}) EXPECT_EQ(c.ShortcutSlots().GetViewedSpecialItem(slot).m_itemIndex, 3);
    // Neither viewed set has an arrow, so slot 15 reads as empty in both.
    EXPECT_EQ(c.ShortcutSlots().GetViewedSpecialItem(15).m_itemIndex, 0);
    EXPECT_EQ(c.EquipmentSets().GetViewedEquipItem(15).m_itemIndex, 0);
    c.EquipmentSets().ClearViewedEquip();
    c.ShortcutSlots().ClearViewedSpecialEquip();
    EXPECT_EQ(c.EquipmentSets().GetViewedEquipItem(8).m_num, 0);
    EXPECT_EQ(c.ShortcutSlots().GetViewedSpecialItem(0).m_num, 0);
}

// Both masks lead to slot 8, but of different sets: 256 ends in m_equip and 1024 in
// m_specialEquip. Each record leaves the inventory as it is worn.
TEST_F(EquipmentSets, WearingMovesTheItemOutOfTheInventory) {
    CClientContext& c = g_clientContext;
    InventoryItem helm = MakeWorn(6, 256);
    InventoryItem costume = MakeWorn(7, 1024);
    costume.m_category = 1;
    c.ItemLists().m_inventory = {helm, costume};
    c.EquipmentSets().WearInventoryItem(helm);
    c.EquipmentSets().WearInventoryItem(costume);
    EXPECT_EQ(c.EquipmentSets().GetEquippedItem(8).m_itemIndex, 6);
    EXPECT_EQ(c.ShortcutSlots().m_specialEquip[8].m_itemIndex, 7);
    EXPECT_EQ(c.ShortcutSlots().m_specialEquip[8].m_category, 2);  // worn now
    EXPECT_EQ(c.ItemLists().GetInventoryCount(), 0);
    // Wearing one item produces the chat line first and then the window message, so two items give
    // the pair twice.
    const std::vector<std::string> once = {"chat " + std::to_string(0xC8FF00) + " kind 6", "50:60"};
    EXPECT_EQ(s_calls, (std::vector<std::string>{once[0], once[1], once[0], once[1]}));

    s_calls.clear();
    // Taking off is by location, not by item index. The record returns to the inventory with its
    // wear state cleared, and the chat line has colour 255 instead of the wearing colour.
    EXPECT_TRUE(c.ShortcutSlots().RemoveSpecialEquipItem(1024));
    EXPECT_EQ(c.ShortcutSlots().m_specialEquip[8].m_num, 0);
    ASSERT_EQ(c.ItemLists().GetInventoryCount(), 1);
    EXPECT_EQ(c.ItemLists().GetInventoryItem(7).m_wearState, 0u);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"chat 255 kind 6", "50:60"}));

    s_calls.clear();
    c.ShortcutSlots().RemoveSpecialEquipItem(0);  // no slot: only the redraw
    EXPECT_EQ(c.ItemLists().GetInventoryCount(), 1);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"50:60"}));
    c.EquipmentSets().SetArrowIndex(7);
    // The arrow location clears the arrow index held by the equipment set, even though the call
    // goes through the shortcut slots.
    c.ShortcutSlots().RemoveSpecialEquipItem(32768);
    EXPECT_EQ(c.EquipmentSets().m_arrowIndex, 0);
}

// The redraws and the game mode's arrow icon recorded too; the game mode runs or not.
class EquipmentRemoval : public EquipmentSets {
protected:
    // Runs after the base constructor and adds two recorders to the same list, so redraws and icon
    // changes can be checked in order against chat lines and window messages.
    EquipmentRemoval() {
        g_clientContext.Owners().invalidateDataWindows = [] { s_calls.push_back("redraw"); };
        g_clientContext.Owners().showArrowState = [](bool equipped) {
            s_calls.push_back(equipped ? "arrow on" : "arrow off");
        };
    }
    // RunGameMode replaces the mode hooks, so the floor hooks are registered again for the tests
    // that follow.
    ~EquipmentRemoval() override { RegisterFloorHooks(); }
    static void RunGameMode(bool running) {
        // The unary plus turns each lambda into a function pointer, which gives both branches of
        // the conditional the same type.
        SetModeHooks({nullptr, running ? +[] { return true; } : +[] { return false; }});
    }
};

// With the game mode off, changing the arrow just redraws. With it on, taking the arrow off
// switches the icon off between two redraws, then sends the window message. The order is part of
// what is checked.
TEST_F(EquipmentRemoval, TheArrowClearsItsIndexAndItsIconInTheGameModeOnly) {
    CClientContext& c = g_clientContext;
    RunGameMode(false);
    c.EquipmentSets().SetArrowIndex(7);
    EXPECT_EQ(s_calls, std::vector<std::string>{"redraw"});
    RunGameMode(true);
    s_calls.clear();
    EXPECT_TRUE(c.StateResets().TakeOffEquipment(CEquipmentSets::kArrowLocation));
    EXPECT_EQ(c.EquipmentSets().m_arrowIndex, 0);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"redraw", "arrow off", "redraw", "50:60"}))
        << "no chat line";
}

// 3072 puts record 4 into both slots. Taking it off must empty both but add one inventory record,
// otherwise the item would be duplicated.
TEST_F(EquipmentRemoval, ATwoHandedItemLeavesBothSlotsAsOneInventoryRecord) {
    CClientContext& c = g_clientContext;
    InventoryItem bow;
    bow.m_itemIndex = 4;
    bow.m_num = 1;
    bow.SetItemId(1701);
    bow.m_wearState = 3072;  // slots 8 and 9
    c.EquipmentSets().SetEquipItem(bow);
    // Drops what equipping recorded, leaving just the calls made by taking off.
    s_calls.clear();
    c.StateResets().TakeOffEquipment(3072);
    EXPECT_EQ(c.EquipmentSets().m_equip[8].m_itemIndex, 0);
    EXPECT_EQ(c.EquipmentSets().m_equip[9].m_itemIndex, 0);
    ASSERT_EQ(c.ItemLists().GetInventoryCount(), 1);
    EXPECT_EQ(c.ItemLists().GetInventoryItem(4).m_wearState, 0u);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"chat 255 kind 6", "redraw", "50:60"}));
}

TEST_F(EquipmentRemoval, ALocationOfNoSlotOnlyRedraws) {
    CClientContext& c = g_clientContext;
    // No bits at all, and a bit that names no slot. Both still return true and send the refreshes,
    // without a chat line or a new inventory record.
    for (uint32_t location : {0u, 0x40000000u}) {
        s_calls.clear();
        EXPECT_TRUE(c.StateResets().TakeOffEquipment(location));
        EXPECT_EQ(c.ItemLists().GetInventoryCount(), 0);
        EXPECT_EQ(s_calls, (std::vector<std::string>{"redraw", "50:60"}));
    }
}

// The player's side adds repeated offers of one index together and takes the amount from the
// inventory: 10 potions less 4 and 4 leave 2, with a single entry of 8. The partner's side appends
// each offer as its own entry of 4.
TEST_F(EquipmentSets, ExchangeSetsMergeOnlyOnThePlayersSide) {
    CClientContext& c = g_clientContext;
    InventoryItem potions = MakeWorn(1, 0, 501);
    potions.m_num = 10;
    c.ItemLists().m_inventory = {potions};
    InventoryItem offer = potions;
    offer.m_num = 4;
    EXPECT_TRUE(c.EquipmentSets().MoveItemToExchange(offer));
    EXPECT_TRUE(c.EquipmentSets().MoveItemToExchange(offer));
    EXPECT_EQ(c.EquipmentSets().GetExchangeItem(0).m_num, 8);
    EXPECT_EQ(c.EquipmentSets().GetExchangeItemCount(), 1);
    EXPECT_EQ(c.ItemLists().GetInventoryItem(1).m_num, 2);
    EXPECT_TRUE(c.EquipmentSets().IsInExchange(1));
    c.EquipmentSets().AddPartnerExchangeItem(offer);
    c.EquipmentSets().AddPartnerExchangeItem(offer);
    EXPECT_EQ(c.EquipmentSets().GetPartnerExchangeItem(1).m_num, 4);

    // The potions already fill one place, so these nine records bring the player's side to its
    // limit of ten.
    for (int index = 2; index <= 10; ++index) c.EquipmentSets().AddExchangeItem(MakeWorn(index, 0));
    EXPECT_TRUE(c.EquipmentSets().IsExchangeFull());
    c.ItemLists().m_inventory.push_back(MakeWorn(11, 0));
    // The refusal must come before the inventory is touched, or the item would be lost; the next
    // check confirms that it is still there.
    EXPECT_FALSE(c.EquipmentSets().MoveItemToExchange(MakeWorn(11, 0)));  // an eleventh item
    EXPECT_TRUE(c.ItemLists().HasInventoryIndex(11));
    // Positions outside the list, above or below, give an empty record.
    EXPECT_EQ(c.EquipmentSets().GetExchangeItem(10).m_itemIndex, 0);
    EXPECT_EQ(c.EquipmentSets().GetExchangeItem(-1).m_itemIndex, 0);

    c.EquipmentSets().SetExchangeAmount(500);
    c.EquipmentSets().SetPartnerExchangeAmount(700);
    // Committing empties the player's entries and amount. The partner's entries and amount stay,
    // and the entries go with their own clearing call.
    EXPECT_EQ(c.EquipmentSets().CommitPendingItems(), 0);
    EXPECT_EQ(c.EquipmentSets().GetExchangeItemCount(), 0);
    EXPECT_EQ(c.EquipmentSets().GetExchangeAmount(), 0);
    EXPECT_EQ(c.EquipmentSets().GetPartnerExchangeAmount(), 700);  // the partner's side stays
    EXPECT_EQ(c.EquipmentSets().GetPartnerExchangeItem(0).m_num, 4);
    c.EquipmentSets().ClearPartnerExchangeItems();
    EXPECT_EQ(c.EquipmentSets().GetPartnerExchangeItem(0).m_num, 0);
}

}  // namespace
