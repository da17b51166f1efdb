// The item, trade, shop and player-shop requests: the packets they build from the client context's
// lists, the checks that refuse them and the lists they empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actor/player.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/options.h"
#include "context/player_status.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "game/mode_actor_names.h"
#include "game/mode_item_requests.h"
#include "game/mode_trade_and_shop.h"
#include "game/request_fixture.h"
#include "replay/replay_mgr.h"
#include "support/replay_memory.h"
#include "ui/window_mgr.h"
#include "world/world.h"

namespace {

using testing_support::ChatLines;
using testing_support::PacketOf;
using testing_support::StageClock;

// Sends mode messages to the game mode and compares the packets that come out byte by byte,
// together with the flags, times and lists left behind. Tests fill the client context's lists with
// records made by Item, send a message and take the recorded packet with ExpectSent, which also
// removes it, so a later check for no packets sees only newer ones. Time moves only when a test
// advances StageClock::now, and the waits between item actions and between shop visits are checked
// that way. Refusals show up as a missing packet, often with a chat line.
InventoryItem Item(int index, int count, int itemId = 501, int price = 0) {
    InventoryItem item;
    item.m_itemIndex = index;
    item.m_num = count;
    item.SetItemId(itemId);
    item.m_realPrice = price;
    return item;
}

class ItemRequests : public testing_support::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        StageClock::now = kNow + 5000;
        // The clock stands 5000 ms past both times, so the first item action of a test is not held
        // back by the 2 s wait.
        Game().Items().m_lastItemActionTime = Game().Items().m_lastTakeOffTime = kNow;
    }
    CItemLists& Lists() { return g_clientContext.ItemLists(); }
    // Looks at the newest line only, then drops all waiting lines so that the next call cannot
    // match an old one. A failed ASSERT leaves this helper, not the test that called it.
    void ExpectChatLine(int msgNumber) {
        const auto lines = ChatLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().text, GetMsgStr(msgNumber));
        g_windowMgr.m_pendingChatLines.clear();
    }
    // An inventory item dragged from the inventory window.
    void DragFromInventory(int index, int count) {
        // The record is added without looking for an earlier one, so dragging index 7 again leaves
        // two records of it.
        Lists().m_inventory.push_back(Item(index, count));
        Game().Items().m_drag.m_source = 1;
        Game().Items().m_drag.m_id = index;
        Game().Items().m_drag.m_value = count;
    }
};

TEST_F(ItemRequests, PlainRequestsPlaceTheirArguments) {
    struct Case {
        ModeMsg message;
        std::vector<uint8_t> packet;
    };
    // Some arguments change places on the way: kInsertCard with 3 and 4 writes 4 at byte 2 and 3
    // at byte 4, and kMakeItemOfKind does the same. Selling and buying share 0x00C5 and differ in
    // byte 6, and removing a cart, falcon or mount sends the same packet.
    const Case cases[] = {
        {{mode_msgs::kChooseSell, 0x01020304}, PacketOf(0x00C5, 7, {{2, 4, 0x01020304}, {6, 1, 1}})},
        {{mode_msgs::kChooseBuy, 0x01020304}, PacketOf(0x00C5, 7, {{2, 4, 0x01020304}})},
        {{mode_msgs::kLockTrade}, PacketOf(0x00EB, 2)},
        {{mode_msgs::kCancelTrade}, PacketOf(0x00ED, 2)},
        {{mode_msgs::kConfirmTrade}, PacketOf(0x00EF, 2)},
        {{mode_msgs::kCloseStorage}, PacketOf(0x0193, 2)},
        {{mode_msgs::kRemoveCart}, PacketOf(0x012A, 2)},
        {{mode_msgs::kRemoveFalcon}, PacketOf(0x012A, 2)},
        {{mode_msgs::kRemoveMount}, PacketOf(0x012A, 2)},
        {{mode_msgs::kCloseOwnShop}, PacketOf(0x012E, 2)},
        {{mode_msgs::kIdentifyItem, 0x0102}, PacketOf(0x0178, 4, {{2, 2, 0x0102}})},
        {{mode_msgs::kInsertCard, 3, 4}, PacketOf(0x017C, 6, {{2, 2, 4}, {4, 2, 3}})},
        {{mode_msgs::kMakeArrow, 9}, PacketOf(0x01AE, 4, {{2, 2, 9}})},
        {{mode_msgs::kChooseCartLook, 9}, PacketOf(0x01AF, 4, {{2, 2, 9}})},
        {{mode_msgs::kRefineItem, 0x0A0B0C0D}, PacketOf(0x0222, 6, {{2, 4, 0x0A0B0C0D}})},
        {{mode_msgs::kMakeItemOfKind, 5, 6}, PacketOf(0x025B, 6, {{2, 2, 6}, {4, 2, 5}})},
        {{mode_msgs::kCloseExchangeSale, 77}, PacketOf(0x0874, 12, {{2, 2, 12}, {4, 4, 77}})},
        {{mode_msgs::kGiveUpBuyingStore}, PacketOf(0x0817, 2)},
        {{mode_msgs::kCollectionRequest, 0x11}, PacketOf(0x08B5, 6, {{2, 4, 0x11}})},
        {{mode_msgs::kAnswerTrade, 3}, PacketOf(0x00E6, 3, {{2, 1, 3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.msg);
        Send(c.message.msg, c.message.a1, c.message.a2);
        ExpectSent(c.packet);
    }
    Send(mode_msgs::kUseItemOnOther, 12);
    ExpectSent(PacketOf(0x017A, 4, {{2, 2, 12}}));
    EXPECT_EQ(Game().Items().m_cardItemIndex, 12);
    Send(mode_msgs::kWearAmmunition, 7, 0x10);
    ExpectSent(PacketOf(0x0998, 8, {{2, 2, 7}, {4, 4, 0x10}}));
    EXPECT_EQ(Game().Items().m_lastItemActionTime, StageClock::now);

    // Crafting names three materials by their ids; repairing sends the record's words.
    const InventoryItem materials[3] = {Item(1, 1, 1010), Item(2, 1, 1011), Item(3, 1, 1012)};
    Send(mode_msgs::kMakeItem, 2000, Ptr(materials));
    ExpectSent(PacketOf(0x018E, 10, {{2, 2, 2000}, {4, 2, 1010}, {6, 2, 1011}, {8, 2, 1012}}));
    // With an item id of 0 the materials are left out too, although the array is passed.
    Send(mode_msgs::kMakeItem, 0, Ptr(materials));
    ExpectSent(PacketOf(0x018E, 10));
    // The argument is either -1, which sends 0xFFFF and zeros, or a pointer to 13 bytes that are
    // copied behind the id: 2 + 13 = 15.
    Send(mode_msgs::kRepairItem, -1);
    ExpectSent(PacketOf(0x01FD, 15, {{2, 2, 0xFFFF}}));
    const uint8_t repair[13] = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 9};
    Send(mode_msgs::kRepairItem, Ptr(repair));
    ExpectSent(PacketOf(0x01FD, 15, {{2, 4, 1}, {6, 4, 2}, {10, 4, 3}, {14, 1, 9}}));
}

TEST_F(ItemRequests, ReleasingAnInventoryItemOverTheMap) {
    OpenWindow(8);
    DragFromInventory(4, 1);
    Send(mode_msgs::kReleaseDraggedItem, 5000, 5000);
    ExpectSent(PacketOf(0x08A3, 6, {{2, 2, 4}, {4, 2, 1}}));
    EXPECT_EQ(Game().Items().m_drag.m_source, 0) << "the drop ends the drag";
    EXPECT_EQ(Game().Items().m_dropItemPending, 1);

    // Within 2 s of the drop the next release only ends the drag.
    Game().Items().m_dropItemPending = 0;
    // One millisecond short of the wait. The pending flag was cleared first, so the time alone
    // refuses this drop.
    StageClock::now += 1999;
    DragFromInventory(5, 1);
    Send(mode_msgs::kReleaseDraggedItem, 5000, 5000);
    EXPECT_TRUE(Packets().packets.empty());
    EXPECT_EQ(Game().Items().m_drag.m_source, 0);

    // A stack asks for the amount first.
    StageClock::now += 2000;
    DragFromInventory(6, 5);
    Send(mode_msgs::kReleaseDraggedItem, 5000, 5000);
    EXPECT_TRUE(Packets().packets.empty());
    // The drag has to outlive the release, because kDropDraggedItem brings only the amount and
    // takes the item from the drag.
    EXPECT_EQ(Game().Items().m_drag.m_source, 1);
    Send(mode_msgs::kDropDraggedItem, 3);
    ExpectSent(PacketOf(0x08A3, 6, {{2, 2, 6}, {4, 2, 3}}));

    // With the lock option on, or the inventory closed, nothing is dropped.
    Game().Items().m_dropItemPending = 0;
    StageClock::now += 2000;
    g_clientContext.Options().m_isLockItemDrop = 1;
    DragFromInventory(7, 1);
    Send(mode_msgs::kReleaseDraggedItem, 5000, 5000);
    EXPECT_EQ(Game().Items().m_drag.m_source, 0);
    g_clientContext.Options().m_isLockItemDrop = 0;
    CloseWindow(8);
    DragFromInventory(7, 1);
    Send(mode_msgs::kReleaseDraggedItem, 5000, 5000);
    ExpectChatLine(690);
    EXPECT_EQ(Game().Items().m_drag.m_source, 0);
    // A busy screen refuses with the equipment window's word.
    OpenWindow(8);
    OpenWindow(10);
    DragFromInventory(7, 1);
    Send(mode_msgs::kReleaseDraggedItem, 5000, 5000);
    ExpectChatLine(189);
    // No packet has been taken since the drop of 3, so this covers the locked, the closed and the
    // busy release together.
    EXPECT_TRUE(Packets().packets.empty());
}

// The equipped ammunition stays where it is: its drag ends with a box, and during playback the drop
// flag is cleared as well.
TEST_F(ItemRequests, TheEquippedAmmunitionIsNeverDropped) {
    testing_support::BoxRecorder boxes;
    OpenWindow(8);
    g_clientContext.EquipmentSets().m_arrowIndex = 9;
    for (const bool playback : {false, true}) {
        SCOPED_TRACE(playback);
        if (playback) testing_support::PlayBackPackets(*GetReplayMgr(), {});
        // Set again for each round, so the 0 after playback comes from that release. The box count
        // is not reset, which is why the second round expects 2.
        Game().Items().m_dropAllowed = 1;
        DragFromInventory(9, 1);
        Send(mode_msgs::kReleaseDraggedItem, 5000, 5000);
        EXPECT_TRUE(Packets().packets.empty());
        EXPECT_EQ(Game().Items().m_drag.m_source, 0) << "the drag ends";
        EXPECT_EQ(testing_support::BoxesSaying(boxes, GetMsgStr(657)), playback ? 2 : 1);
        EXPECT_EQ(Game().Items().m_dropAllowed, playback ? 0 : 1);
        Lists().m_inventory.clear();
    }
    GetReplayMgr()->SetMode(CReplayMgr::kIdle);
    // Any other item drops as ever.
    DragFromInventory(4, 1);
    // The clock has not moved in this test, so this drop goes out only if the refused releases did
    // not start the 2 s wait.
    Send(mode_msgs::kReleaseDraggedItem, 5000, 5000);
    ExpectSent(PacketOf(0x08A3, 6, {{2, 2, 4}, {4, 2, 1}}));
}

TEST_F(ItemRequests, EquipAndUse) {
    Lists().m_inventory = {Item(3, 1, 2301), Item(4, 1, 12725), Item(5, 1, 601)};
    // A location without a slot has nothing that refuses; it equips.
    Send(mode_msgs::kEquipItem, 3, 0);
    ExpectSent(PacketOf(0x0998, 8, {{2, 2, 3}}));
    int slots[3] = {};
    const uint32_t location = 256;
    // slots[0] is used as an index below, so the location must give at least one slot.
    ASSERT_GT(CEquipmentSets::GetEquipSlotsFromLocation(location, slots), 0);
    g_clientContext.EquipmentSets().m_equip[slots[0]] = Item(9, 1);
    g_clientContext.EquipmentSets().m_equip[slots[0]].m_stateFlag = 1;
    // The equip request above started the wait, which would otherwise refuse this one before the
    // worn item is looked at.
    StageClock::now += 2000;
    Send(mode_msgs::kEquipItem, 3, location);
    ExpectChatLine(699);
    EXPECT_TRUE(Packets().packets.empty());
    g_clientContext.EquipmentSets().m_equip[slots[0]].m_stateFlag = 0;
    Lists().m_inventory[0].m_category = 1;
    Send(mode_msgs::kEquipItem, 3, location);
    EXPECT_TRUE(Packets().packets.empty()) << "the confirmation window asks first";
    // The action time is the current clock although neither of the last two requests sent a
    // packet.
    EXPECT_EQ(Game().Items().m_lastItemActionTime, StageClock::now);

    // Lying down, only the one item may be used.
    StageClock::now += 2000;
    g_clientContext.PlayerStatus().m_accountId = 0x777;
    Player().m_bodyState = 4;
    Send(mode_msgs::kUseItem, 3);
    EXPECT_TRUE(Packets().packets.empty());
    Send(mode_msgs::kUseItem, 4);
    ExpectSent(PacketOf(0x0439, 8, {{2, 2, 4}, {4, 4, 0x777}}));
    EXPECT_EQ(Game().Items().m_useItemPending, 1);
    Send(mode_msgs::kUseItem, 4);
    EXPECT_TRUE(Packets().packets.empty()) << "one use waits for its answer";
    // Clearing the pending use and the body state leaves the player's state 6 as the reason for
    // the next refusal.
    Game().Items().m_useItemPending = 0;
    Player().m_bodyState = 0;
    Player().m_state = 6;
    StageClock::now += 2000;
    Send(mode_msgs::kUseItem, 5);
    ExpectChatLine(663);
    EXPECT_TRUE(Packets().packets.empty());
}

TEST_F(ItemRequests, Trade) {
    Game().Names().m_actorNames[0x44] = "Quillon";
    Send(mode_msgs::kAskToTrade, 0x45);
    EXPECT_TRUE(Packets().packets.empty()) << "an actor without a name";
    Send(mode_msgs::kAskToTrade, 0x44);
    ExpectSent(PacketOf(0x00E4, 6, {{2, 4, 0x44}}));
    EXPECT_EQ(Game().Trade().m_tradePartnerName, "Quillon");

    CEquipmentSets& sets = g_clientContext.EquipmentSets();
    sets.m_equip[2] = Item(8, 1);
    Send(mode_msgs::kOfferToTrade, 8, 1);
    ExpectChatLine(51);
    // Ten entries fill the offer, so an item that is not worn is refused as well, with a different
    // line.
    for (int i = 0; i < 10; ++i) sets.m_exchangeItems[i] = Item(20 + i, 1);
    Send(mode_msgs::kOfferToTrade, 9, 1);
    ExpectChatLine(297);
    // Index 0 names no item and sends only an amount, which goes out even with all ten places
    // filled.
    Send(mode_msgs::kOfferToTrade, 0, 5000);
    ExpectSent(PacketOf(0x00E8, 8, {{4, 4, 5000}}));
    EXPECT_EQ(Game().Trade().m_lastTradeAmount, 5000u);
    Send(mode_msgs::kOfferToTrade, 0, 10);
    EXPECT_TRUE(Packets().packets.empty()) << "the offer waits for its answer";
}

TEST_F(ItemRequests, NpcShopLists) {
    Lists().m_purchaseList = {Item(1, 2, 501), Item(2, 3, 502)};
    Send(mode_msgs::kBuyFromNpc);
    // An entry takes 4 bytes after the 4-byte head, so two make 12. Buying writes the count before
    // the item id, while selling writes the inventory index before the count.
    ExpectSent(PacketOf(0x00C8, 12, {{2, 2, 12}, {4, 2, 2}, {6, 2, 501}, {8, 2, 3}, {10, 2, 502}}));
    EXPECT_TRUE(Lists().m_purchaseList.empty());
    Lists().m_sellList = {Item(7, 4)};
    Send(mode_msgs::kSellToNpc);
    ExpectSent(PacketOf(0x00C9, 8, {{2, 2, 8}, {4, 2, 7}, {6, 2, 4}}));

    // A list past 2048 bytes is neither sent nor emptied.
    Lists().m_purchaseList.assign(512, Item(1, 1));
    Send(mode_msgs::kBuyFromNpc);
    EXPECT_TRUE(Packets().packets.empty());
    EXPECT_EQ(Lists().m_purchaseList.size(), 512u);
    // 4 + 4 * 511 is exactly 2048, the longest packet still sent; the 512 entries above make 2052.
    Lists().m_purchaseList.assign(511, Item(1, 1));
    Send(mode_msgs::kBuyFromNpc);
    ASSERT_EQ(Packets().packets.size(), 1u);
    EXPECT_EQ(Packets().packets[0].size(), 2048u);
    // Only the size was looked at, so the packet has to be removed by hand before the next check.
    Packets().Clear();

    // Points: the list's count is sent too; 2048 bytes is already too long.
    Lists().m_purchaseList = {Item(1, 2, 501)};
    Send(mode_msgs::kBuyForPoints, 40);
    ExpectSent(PacketOf(0x0288, 14, {{2, 2, 14}, {4, 4, 40}, {8, 2, 1}, {10, 2, 2}, {12, 2, 501}}));
    // The head is 10 bytes here, so 510 entries make 2050. Unlike the plain purchase, the list is
    // emptied even though nothing is sent.
    Lists().m_purchaseList.assign(510, Item(1, 1));
    Send(mode_msgs::kBuyForPoints, 40);
    EXPECT_TRUE(Packets().packets.empty());
    EXPECT_TRUE(Lists().m_purchaseList.empty());
    Lists().m_sellList = {Item(7, 4)};
    Send(mode_msgs::kSellForExchange, 9);
    ExpectSent(PacketOf(0x0874, 16, {{2, 2, 16}, {4, 4, 9}, {8, 4, 1}, {12, 2, 7}, {14, 2, 4}}));
}

TEST_F(ItemRequests, MovesMarkTheirSourceFirst) {
    Lists().m_inventory = {Item(3, 9)};
    Lists().m_storeList = {Item(4, 9)};
    Lists().m_merchantItemList = {Item(5, 9)};
    struct Case {
        int msg, index;
        uint16_t id;
        const InventoryItem* source;
    };
    // The cases point at the lists' first elements, so the lists must not grow or be assigned
    // again while the loop runs.
    const Case cases[] = {
        {mode_msgs::kPutInStorage, 3, 0x0877, &Lists().m_inventory[0]},
        {mode_msgs::kTakeFromStorage, 4, 0x0961, &Lists().m_storeList[0]},
        {mode_msgs::kPutInCart, 3, 0x0126, &Lists().m_inventory[0]},
        {mode_msgs::kTakeFromCart, 5, 0x0127, &Lists().m_merchantItemList[0]},
        {mode_msgs::kStorageToCart, 4, 0x0128, &Lists().m_storeList[0]},
        {mode_msgs::kCartToStorage, 5, 0x0129, &Lists().m_merchantItemList[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        // Each list is the source of two cases, and a flag left from the first would let the
        // second pass unmarked.
        for (auto* list : {&Lists().m_inventory, &Lists().m_storeList, &Lists().m_merchantItemList})
            (*list)[0].m_isPending = 0;
        Send(c.msg, c.index, 2);
        ExpectSent(PacketOf(c.id, 8, {{2, 2, static_cast<uint32_t>(c.index)}, {4, 4, 2}}));
        EXPECT_EQ(c.source->m_isPending, 1);
    }
}

TEST_F(ItemRequests, PlayerShops) {
    // An empty set-up opens nothing.
    Send(mode_msgs::kOpenOwnShop, Ptr("Fine Goods"), 1);
    // 4 bytes of head, 80 of title and the open byte make 85. That byte stays 0 although 1 is
    // passed, because there are no entries.
    std::vector<uint8_t> empty = PacketOf(0x01B2, 85, {{2, 2, 85}});
    std::copy_n("Fine Goods", 10, empty.begin() + 4);
    ExpectSent(empty);

    // Only entries that name an item are written, and only they are counted.
    Lists().AddShopMakeItem(Item(3, 2, 501, 100), true);
    // Index 0 names no item, so this entry counts in the list but not in the packet: 85 + 8 = 93
    // bytes for the one that remains.
    Lists().AddShopMakeItem(Item(0, 1, 502, 50), true);
    // Longer than the 80-byte title field, which takes 79 characters and keeps its last byte 0.
    // The title kept in the lists is cut at the same length.
    const std::string title(90, 't');
    ASSERT_EQ(Lists().GetShopMakeCount(), 2);
    Send(mode_msgs::kOpenOwnShop, Ptr(title.c_str()), 1);
    std::vector<uint8_t> open =
        PacketOf(0x01B2, 93, {{2, 2, 93}, {84, 1, 1}, {85, 2, 3}, {87, 2, 2}, {89, 4, 100}});
    std::fill_n(open.begin() + 4, 79, 't');
    ExpectSent(open);
    EXPECT_EQ(Lists().m_shopTitle, title.substr(0, 79));
    EXPECT_EQ(Lists().GetShopMakeCount(), 0);

    // The middle entry has index 0 and is left out, so two entries of 4 bytes follow the 12-byte
    // head: 20 in all.
    Lists().m_merchantPurchaseList = {Item(6, 2), Item(0, 1), Item(8, 1)};
    Send(mode_msgs::kBuyFromVendorShop, 0x10, 0x20);
    ExpectSent(
        PacketOf(0x0801, 20,
                 {{2, 2, 20}, {4, 4, 0x10}, {8, 4, 0x20}, {12, 2, 2}, {14, 2, 6}, {16, 2, 1}, {18, 2, 8}}));
    Lists().m_merchantPurchaseList = {Item(6, 2, 901)};
    // Selling to a buying store adds the item id to each entry, which makes it 6 bytes: 12 + 6 =
    // 18.
    Send(mode_msgs::kSellToBuyingStore, 0x10, 0x20);
    ExpectSent(
        PacketOf(0x0811, 18, {{2, 2, 18}, {4, 4, 0x10}, {8, 4, 0x20}, {12, 2, 6}, {14, 2, 901}, {16, 2, 2}}));
    Lists().m_merchantPurchaseList.clear();
    Send(mode_msgs::kBuyFromVendorShop, 0x10, 0x20);
    EXPECT_TRUE(Packets().packets.empty());

    // The buying shop is sent with no entries; the open byte stays 0 then.
    Send(mode_msgs::kOpenOwnBuyingStore, Ptr("Wanted"), 1, 5000);
    // The open byte sits at 8, before the title rather than behind it, so the title starts at 9
    // and 9 + 80 gives 89.
    std::vector<uint8_t> buying = PacketOf(0x0815, 89, {{2, 2, 89}, {4, 4, 5000}});
    std::copy_n("Wanted", 6, buying.begin() + 9);
    ExpectSent(buying);

    // Visiting a shop: not the own, not with its window open, once per second on one clock.
    g_clientContext.PlayerStatus().m_accountId = 0x70;
    Send(mode_msgs::kOpenVendorShop, 0x70);
    EXPECT_TRUE(Packets().packets.empty());
    Send(mode_msgs::kOpenVendorShop, 0x71);
    ExpectSent(PacketOf(0x0130, 6, {{2, 4, 0x71}}));
    // Exactly 1000 ms is still too soon, and the wait started by a vendor shop also holds for a
    // buying store.
    StageClock::now += 1000;
    Send(mode_msgs::kOpenBuyingStore, 0x71);
    EXPECT_TRUE(Packets().packets.empty());
    StageClock::now += 1;
    // The wait is over at 1001 ms, so the open window is what refuses the next request.
    OpenWindow(177);
    Send(mode_msgs::kOpenBuyingStore, 0x71);
    EXPECT_TRUE(Packets().packets.empty());
    CloseWindow(177);
    // The clock has not moved since that refusal, so a refused visit does not start the wait
    // again.
    Send(mode_msgs::kOpenBuyingStore, 0x71);
    ExpectSent(PacketOf(0x0360, 6, {{2, 4, 0x71}}));
}

}  // namespace
