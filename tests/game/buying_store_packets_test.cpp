// Buying stores: the kinds clamp and the refusal beside a chat room, the open failures, own and
// visited stores from their records, goods bought and sold with sums that cannot overflow, and the
// sell failures that always close the visited store.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "game/mode_menus_and_talk.h"
#include "recording_actor.h"
#include "recording_window.h"
#include "request_fixture.h"
#include "writers/chat_packet_writer.h"

namespace game_test::buying_store {
namespace {

using chat_packets::Fixed;

// Pumps buying-store packets into the game and checks what they leave behind: item lists, chat
// lines, message boxes, and messages sent to windows and to the game mode. StoreList turns Wanted
// rows into either of the two list packets, and HoldOre stocks the inventory for the tests that
// sell or name an item. A test opens its recording windows before it pumps, because only a window
// already open can record what a handler sends. Lists and records carry over between pumps in one
// test, so loops clear or reopen what they compare.
struct Wanted {
    int32_t price;
    uint16_t count, itemId;
};

// 0x813 (header 12, limit at 8) or 0x818 (header 16: owner 4, store 8, limit 12).
std::string StoreList(uint16_t id, int32_t limit, const std::vector<Wanted>& wanted) {
    // The limit is the last header field, so header - 4 finds it in both layouts: 8 for 0x813 and
    // 12 for 0x818. Three goods in a 0x813 make 12 + 27 = 39 bytes.
    const size_t header = id == 0x813 ? 12 : 16, length = header + 9 * wanted.size();
    std::string p = Fixed(id, length, {{2, 2, uint32_t(length)}, {header - 4, 4, uint32_t(limit)}});
    // Eight bytes replace eight, so the length stays right and the limit at 12 is untouched.
    if (id == 0x818) p.replace(4, 8, Fixed(0, 8, {{0, 4, 2000300}, {4, 4, 88}}));
    // Records are 9 bytes with no padding: price at 0, count at 4, a fixed byte at 6 and the item
    // id at 7. The second record of a 0x813 starts at 12 + 9 = 21.
    for (size_t i = 0; i < wanted.size(); ++i)
        p.replace(header + 9 * i, 9,
                  Fixed(0, 9,
                        {{0, 4, uint32_t(wanted[i].price)},
                         {4, 2, wanted[i].count},
                         {6, 1, 3},
                         {7, 2, wanted[i].itemId}}));
    return p;
}

class BuyingStore : public ChatPump {
protected:
    static CItemLists& Lists() { return g_clientContext.ItemLists(); }
    // Ore at index 12, identified, in the inventory.
    static InventoryItem HoldOre(int count) {
        InventoryItem ore;
        ore.m_itemIndex = 12;
        ore.SetItemId(7020);
        ore.m_num = count;
        ore.m_isIdentified = 1;
        Lists().AddInventoryItem(ore);
        // The caller gets its own copy, so a test can still build the display name after the
        // inventory entry has gone.
        return ore;
    }
    // Windows opened on this vector share it, and their messages stand in order of arrival. Tests
    // that need to tell windows apart use vectors of their own.
    std::vector<WindowMessage> m_sent;
};

TEST_F(BuyingStore, SetUpClampsTheKindsAndGivesUpBesideAnotherShopOrRoom) {
    // The kinds are held to 2 through 5: 9 comes down to 5, 0 goes up to 2 and 3 passes unchanged.
    for (auto [sent, kept] : {std::pair<uint32_t, int>{9, 5}, {0, 2}, {3, 3}}) {
        Pump(Fixed(0x810, 3, {{2, 1, sent}}));
        EXPECT_EQ(Lists().m_buyingStoreKinds, kept) << sent;
    }
    EXPECT_NE(g_windowMgr.GetWindow(174), nullptr);
    for (int blocking : {28, 27, 41}) {
        // The accepted packets above left window 174 open. It has to go first, or the null check
        // below could not show that the refused packet opened nothing.
        g_windowMgr.DeleteWindow(174);
        RecordingWindow::Open(blocking, m_sent);
        // Boxes pile up over the three passes, so each pass looks for one more than before instead
        // of a fixed count.
        const int before = testing_support::BoxesSaying(m_boxes, GetMsgStr(587));
        Stage().m_sent.clear();
        Pump(Fixed(0x810, 3, {{2, 1, 4}}));
        EXPECT_EQ(g_windowMgr.GetWindow(174), nullptr) << blocking;
        EXPECT_EQ(testing_support::BoxesSaying(m_boxes, GetMsgStr(587)), before + 1) << blocking;
        EXPECT_EQ(ModeMessages(), std::vector<int>{266}) << blocking;
        // Without this the next pass would still be refused because of this window, and its own
        // blocking window would go untested.
        g_windowMgr.DeleteWindow(blocking);
    }
}

TEST_F(BuyingStore, OpenFailuresByResult) {
    g_clientContext.PlayerStatus().m_weight = 1000;
    g_clientContext.PlayerStatus().m_maxWeight = 2000;
    Pump(Fixed(0x812, 8, {{2, 2, 2}, {4, 4, 3000}}));
    const std::string excess = FormatMsgText(GetMsgStr(1742), {-500});
    EXPECT_EQ(testing_support::BoxesSaying(m_boxes, excess), 1) << "shown as it comes, negative or not";
    Pump(Fixed(0x812, 8, {{2, 2, 2}, {4, 4, 0x7FFFFFFF}}));  // held within the int range

    // Opened by hand so that the null check proves result 1 closed it.
    RecordingWindow::Open(174, m_sent);
    Pump(Fixed(0x812, 8, {{2, 2, 1}}));
    EXPECT_EQ(g_windowMgr.GetWindow(174), nullptr);
    Pump(Fixed(0x812, 8, {{2, 2, 8}}));
    Pump(Fixed(0x812, 8, {{2, 2, 5}}));
    // The whole chat is compared: five packets have been pumped and just two lines came, so result
    // 2 speaks through its box alone.
    EXPECT_EQ(Texts(), (std::vector<std::string>{GetMsgStr(1741), GetMsgStr(1797)}));
}

TEST_F(BuyingStore, OwnStoreListsItsRecordsInOrderAndSalesReduceThem) {
    RecordingWindow::Open(176, m_sent);
    Pump(StoreList(0x813, 90000, {{150, 10, 7001}, {20, 3, 7002}, {5, 1, 7003}}));
    ASSERT_EQ(Lists().GetMyShopCount(), 3);
    // The records carry no index of their own; each item gets its place in the packet, counted
    // from 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Lists().GetMyShopItemAt(i).m_itemIndex, i + 1);
    const InventoryItem first = Lists().GetMyShopItemAt(0);
    EXPECT_EQ(first.m_price, 150);
    EXPECT_EQ(first.m_realPrice, 150);
    EXPECT_EQ(first.m_num, 10);
    EXPECT_EQ(Numbers(m_sent), (std::vector<int>{23, 36, 119}));
    EXPECT_EQ(m_sent[2].values[0], 90000);
    EXPECT_EQ(Game().Menus().m_uiBusyA, 1);

    // Cleared so that the positions checked below count from the first sale.
    m_sent.clear();
    // Three of 7002 at 20 each take 60 from the limit, 90000 to 89940, and use up all 3 wanted.
    // The next sale takes 4 x 150 = 600, leaving 89340 and 6 of the 10 wanted of 7001.
    Pump(Fixed(0x81b, 10, {{2, 2, 7002}, {4, 2, 3}, {6, 4, 89940}}));
    Pump(Fixed(0x81b, 10, {{2, 2, 7001}, {4, 2, 4}, {6, 4, 89340}}));
    ASSERT_EQ(Lists().GetMyShopCount(), 2) << "a good bought out leaves the list";
    EXPECT_EQ(Lists().GetMyShopItemAt(0).m_num, 6);
    EXPECT_EQ(Numbers(m_sent), (std::vector<int>{119, 23, 119, 23}));
    // Each sale sends 119 and then 23, so entry 2 is the second sale's 119 with the new limit.
    EXPECT_EQ(m_sent[2].values[0], 89340);
}

TEST_F(BuyingStore, TheOpenedStorePrintsTheOfferBeforeTheSetUpGoes) {
    InventoryItem wanted = HoldOre(5);
    wanted.m_price = wanted.m_realPrice = 300;
    // This fills the set-up list, which is separate from the own-store list the packet fills; the
    // last check sees it emptied once the offer is printed.
    Lists().AddShopMakeItem(wanted, true);
    Pump(StoreList(0x813, 90000, {{300, 5, 7020}}));
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "======================  BUY LIST  ======================");
    EXPECT_NE(texts[1].find("300  Zobe => 5 EA"), std::string::npos) << texts[1];
    EXPECT_EQ(texts[3], "============================ ============================");
    EXPECT_EQ(Lists().GetShopMakeCount(), 0);
}

TEST_F(BuyingStore, VisitedStoreFillsItsThreeWindows) {
    // One vector for each window, because 23 and 28 go to more than one of them and a shared
    // record would not show which window got what.
    std::vector<WindowMessage> store, sell, mirror;
    RecordingWindow::Open(177, store);
    RecordingWindow::Open(178, sell);
    RecordingWindow::Open(179, mirror);
    Pump(StoreList(0x818, 5000, {{40, 2, 7010}}));
    ASSERT_EQ(Lists().GetMerchantShopCount(), 1);
    EXPECT_EQ(Lists().GetMerchantShopItemAt(0).GetItemId(), 7010);
    EXPECT_EQ(Numbers(store), (std::vector<int>{23, 28, 119}));
    EXPECT_EQ(store[1].values[0], 2000300);
    EXPECT_EQ(store[2].values[0], 5000);
    EXPECT_EQ(Numbers(sell), (std::vector<int>{23, 28}));
    // The store number 88 from the packet reaches the sell window as the second value of 28, while
    // the store window gets the owner as the first.
    EXPECT_EQ(sell[1].values[1], 88);
    EXPECT_EQ(Numbers(mirror), std::vector<int>{23});
}

TEST_F(BuyingStore, SignShowsOverItsOwnerAndGoes) {
    RecordingActor* owner = AddActor(2000400);
    std::string p = Fixed(0x814, 86, {{2, 4, 2000400}});
    // All 80 bytes of text are filled, so the sign has no ending zero inside the packet.
    std::fill(p.begin() + 6, p.end(), 'w');
    Pump(p);
    Pump(Fixed(0x816, 6, {{2, 4, 2000400}}));
    ASSERT_EQ(owner->Numbers(), (std::vector<int32_t>{141, 142}));
}

TEST_F(BuyingStore, ClosedStoreAlwaysLeavesWithItsWindow) {
    // Result 9 has no message of its own, yet the mode message and the closing must still come.
    for (auto [result, message] : {std::pair<uint32_t, int>{3, 1743}, {4, 1744}, {9, 0}}) {
        Lines().clear();
        Stage().m_sent.clear();
        RecordingWindow::Open(176, m_sent);
        Pump(Fixed(0x81a, 4, {{2, 2, result}}));
        EXPECT_EQ(Texts(),
                  message ? std::vector<std::string>{GetMsgStr(message)} : std::vector<std::string>{});
        ASSERT_FALSE(ModeMessages().empty());
        EXPECT_EQ(ModeMessages().front(), 40);
        EXPECT_EQ(g_windowMgr.GetWindow(176), nullptr);
    }
}

TEST_F(BuyingStore, SoldSumSaturatesAndTheItemIsLowered) {
    const InventoryItem ore = HoldOre(65535);
    // 65535 pieces at 0x7FFFFFFF each are far beyond 32 bits, so the line must show INT32_MAX. The
    // count equals what is held, so index 12 leaves the inventory.
    Pump(Fixed(0x81c, 10, {{2, 2, 12}, {4, 2, 65535}, {6, 4, 0x7FFFFFFF}}));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, FormatMsgText(GetMsgStr(1746), {ore.GetDisplayName(), 65535, INT32_MAX}));
    EXPECT_EQ(Lines()[0].colour, 0xFFFF64u);
    EXPECT_FALSE(Lists().HasInventoryIndex(12));
}

TEST_F(BuyingStore, SellFailuresNameTheItemAndCloseTheVisitedStore) {
    const InventoryItem ore = HoldOre(3);
    struct Case {
        uint16_t result, itemId;
        std::string text;  // empty for none
    };
    const Case cases[] = {
        {5, 0, GetMsgStr(57)},
        {6, 7020, FormatMsgText(GetMsgStr(1747), {ore.GetDisplayName()})},
        {6, 7999, FormatMsgText(GetMsgStr(1747), {""})},  // an item not held has no name
        {7, 0, GetMsgStr(1745)},
        {2, 0, ""},
    };
    for (const Case& c : cases) {
        Lines().clear();
        // Every case closes all three windows, so each pass opens them again; otherwise the null
        // checks would pass from the second case on without testing anything.
        for (int id : {177, 178, 179}) RecordingWindow::Open(id, m_sent);
        Pump(Fixed(0x824, 6, {{2, 2, c.result}, {4, 2, c.itemId}}));
        EXPECT_EQ(Texts(), c.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.text})
            << c.result;
        for (int id : {177, 178, 179}) EXPECT_EQ(g_windowMgr.GetWindow(id), nullptr) << id;
    }
}

}  // namespace
}  // namespace game_test::buying_store
