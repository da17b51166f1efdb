// Another player's shops as a customer: the purchase list's stock, cap and money tests, the sell
// list's 64-bit tests and the store's limit, the confirmation window, and the replay blocks.
#include <gtest/gtest.h>

#include <climits>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/tagged_records.h"
#include "shop_fixture.h"
#include "ui/controls/static_controls.h"
#include "ui/windows/items/merchant_purchase_wnds.h"

namespace vending_purchase_wnds_test {
namespace {

// Plays a customer's visit to a vending shop or a buying store by messages and drops, and checks
// what the windows leave behind. VendingShop and BuyingStore fill the shared shop list, open the
// windows and hand them their ids or limit; Add then brings goods in through the drag. Results are
// read from the shared purchase list, the chat lines, the message boxes and the recorded mode
// messages. These outlast a single pass of a loop, so the looped tests clear the ones they
// compare.
constexpr uint32_t kOwner = 4242, kShopId = 77;

class VendingPurchase : public ShopWndTest {
protected:
    template <class Wnd>
    Wnd* Open(int id) {
        auto* window = dynamic_cast<Wnd*>(g_windowMgr.MakeWindow(id));
        // ASSERT_NE cannot be used in a function that returns a value, so a window of the wrong
        // class is reported here and comes back as null.
        EXPECT_NE(window, nullptr) << id;
        return window;
    }
    // A vending shop of these goods with its two windows, as the goods packet's handler leaves them.
    UIMerchantItemPurchaseWnd* VendingShop(std::initializer_list<InventoryItem> goods) {
        // The goods must be in the shared list before message 23 goes to the shop window.
        Lists().m_merchantShopList = goods;
        auto* shop = Open<UIMerchantItemShopWnd>(window_ids::kMerchantItemShopWnd);
        shop->SendMsg(nullptr, 23, 0, 0, 0, 0);
        shop->SendMsg(nullptr, 28, kOwner, 0, 0, 0);
        auto* list = Open<UIMerchantItemPurchaseWnd>(window_ids::kMerchantItemPurchaseWnd);
        list->SendMsg(nullptr, 23, 0, 0, 0, 0);
        // These two ids are what a purchase later sends back with mode message 83.
        list->SendMsg(nullptr, 28, kOwner, kShopId, 0, 0);
        return list;
    }
    // A buying store's three windows: its wants, its limit, the seller's mirror and sell list.
    UIMerchantItemPurchaseWnd* BuyingStore(std::initializer_list<InventoryItem> wants, int32_t limit) {
        Lists().m_merchantShopList = wants;
        auto* store = Open<UIMerchantItemShopWnd>(window_ids::kBuyingStoreShopWnd);
        store->SendMsg(nullptr, 23, 0, 0, 0, 0);
        store->SendMsg(nullptr, 119, limit, 0, 0, 0);
        // No message 23 goes to the sell list here, so a test that writes the purchase list
        // directly must make the window read it, by 23 or by a replay block.
        auto* list = Open<UIMerchantItemPurchaseWnd>(window_ids::kBuyingStoreSellWnd);
        list->SendMsg(nullptr, 28, kOwner, kShopId, 0, 0);
        return list;
    }
    // What the amount window leaves: the drag holds the count and the list hears message 38.
    void Add(UIWindow* list, int kind, const InventoryItem& item, int count) {
        // Message 38 carries no values, so the drag has to be set first. The tests use kind 12 for
        // goods from the vending shop, 13 for goods taken back out of the list and 20 for goods to
        // sell.
        StartDrag(kind, item, count);
        list->SendMsg(nullptr, 38, 0, 0, 0, 0);
    }
    int Held(int index) { return Lists().GetMerchantPurchaseValue(index); }
    // Keeps the numbers in sending order and drops the values, for tests that care only about
    // which messages went out.
    std::vector<int> ModeNumbers() const {
        std::vector<int> numbers;
        for (const auto& m : m_sentModeMsgs) numbers.push_back(m.msg);
        return numbers;
    }
};

TEST_F(VendingPurchase, ThePurchaseListCutsToTheStockAndTheCapAndTestsTheMoneyAtTheSecondPrice) {
    // Too many pieces are cut down with a chat line, but too little money refuses the whole
    // addition. In the second case 2 x 150 = 300 just fits the money, where the first price would
    // need 400. In the fifth, 30001 is cut to 30000 although the stock is 40000. In the last,
    // 30000 x 100000 = 3,000,000,000 does not fit 32 signed bits; a wrapped, negative total would
    // pass the money test.
    const struct {
        const char* what;
        uint32_t money;
        int stock, first, second, dragged;
        int held;
        std::vector<std::string> lines;
    } cases[] = {
        {"five of three", 1000000, 3, 10, 10, 5, 3, {Msg(1706, {3})}},
        {"two prices: the second counts", 300, 5, 200, 150, 2, 2, {}},
        {"money equal to the total", 1000, 50, 100, 100, 10, 10, {}},
        {"one short", 999, 50, 100, 100, 10, 0, {Msg(55)}},
        {"past the cap", 2000000000, 40000, 1, 1, 30001, 30000, {Msg(1704, {30000})}},
        {"a total past 2^31 - 1", 2147483647u, 30000, 100000, 100000, 30000, 0, {Msg(55)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case uses index 7, and VendingShop replaces only the shop list, so a count held
        // from the case before would otherwise add to this one.
        Lists().ClearMerchantPurchaseLists();
        m_chatLines.clear();
        g_clientContext.PlayerStatus().m_money = c.money;
        const InventoryItem goods = Goods(7, 501, c.stock, c.first, c.second);
        UIMerchantItemPurchaseWnd* list = VendingShop({goods});
        Add(list, 12, goods, c.dragged);
        EXPECT_EQ(Held(7), c.held);
        EXPECT_EQ(ChatTexts(), c.lines);
        // Holds for the refused cases too: a drag left open after a refusal would fail here.
        EXPECT_EQ(m_modeMsgs.back(), 18) << "every addition ends the drag";
    }
}

TEST_F(VendingPurchase, TheTotalIsAtTheSecondPriceAndASingleItemGoesInOnce) {
    g_clientContext.PlayerStatus().m_money = 100000;
    // There are two knives in stock and money enough for both, so neither of these is what stops
    // the second drop.
    const InventoryItem knife = Goods(3, 1201, 2, 500, 400, 4);
    UIMerchantItemPurchaseWnd* list = VendingShop({Goods(7, 501, 9, 20, 10), knife});
    Add(list, 12, Goods(7, 501, 9, 20, 10), 3);
    StartDrag(12, knife, 1);
    list->OnDrop(0, 0, &m_drag);
    // 3 x 10 + 1 x 400 = 430; at the first prices it would be 3 x 20 + 500 = 560.
    EXPECT_EQ(list->m_totalLabel->GetText(), "Total : 430 Zobe");
    StartDrag(12, knife, 1);
    list->OnDrop(0, 0, &m_drag);
    EXPECT_EQ(Held(3), 1);
    // Exactly one line: the first drop was silent and the second was answered with message 119.
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{Msg(119)});
}

TEST_F(VendingPurchase, BuyAsksInANewWindowWhoseCancelEmptiesTheListsAndWhoseBuySendsTheIds) {
    for (const bool buy : {false, true}) {
        SCOPED_TRACE(buy ? "buy" : "cancel");
        g_clientContext.PlayerStatus().m_money = 100000;
        UIMerchantItemPurchaseWnd* list = VendingShop({Goods(7, 501, 9, 20, 10)});
        Add(list, 12, Goods(7, 501, 9, 20, 10), 3);
        // Cleared after the goods are added, so the exact comparison at the end sees only what the
        // buy command and the answer cause.
        m_sentModeMsgs.clear();
        list->SendMsg(nullptr, kMsgCommand, 143, 0, 0, 0);
        // Gives the window manager its turn before the lookups, so that windows closed or opened
        // by the command are settled.
        g_windowMgr.ProcessWindows();
        EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMerchantItemShopWnd), nullptr);
        EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMerchantItemPurchaseWnd), nullptr);
        auto* confirm = dynamic_cast<UIMerchantItemPurchaseMSGWnd*>(
            g_windowMgr.GetWindow(window_ids::kMerchantItemPurchaseMsgWnd));
        ASSERT_NE(confirm, nullptr);
        // 3 x 20 = 60. The second price, which the purchase list's own total uses, would give 30.
        EXPECT_EQ(confirm->m_lines[1]->GetText(), "60" + Msg(2328)) << "count x first price";
        EXPECT_EQ(Held(7), 3) << "nothing is bought before the answer";
        confirm->SendMsg(nullptr, kMsgCommand, buy ? 143 : 144, 0, 0, 0);
        g_windowMgr.ProcessWindows();
        EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMerchantItemPurchaseMsgWnd), nullptr);
        EXPECT_EQ(Lists().GetMerchantPurchaseCount(), 0);
        EXPECT_EQ(Lists().GetMerchantShopCount(), 0);
        // Leaving the shops comes first for both answers, and buying adds message 83 with the two
        // ids after it. The whole list is compared, so a cancel that also sent 83 would fail.
        std::vector<testing_support::SentModeMsg> expected = {{mode_msgs::kLeaveShops, 0, 0, 0, 0}};
        if (buy) expected.push_back({83, kOwner, kShopId, 0, 0});
        EXPECT_EQ(m_sentModeMsgs, expected);
    }
}

TEST_F(VendingPurchase, OneTakenBackIntoTheShopLeavesTheListAndCancelClosesBothAndEmptiesTheLists) {
    g_clientContext.PlayerStatus().m_money = 100000;
    const InventoryItem potion = Goods(7, 501, 9, 20, 10);
    UIMerchantItemPurchaseWnd* list = VendingShop({potion, Goods(8, 502, 2, 5, 5)});
    Add(list, 12, potion, 3);
    Add(list, 12, Goods(8, 502, 2, 5, 5), 2);
    // One of the two pieces of index 8 goes back, so the drop must lower the count to 1 and not
    // remove the entry.
    StartDrag(13, Goods(8, 502, 2, 5, 5), 1);
    UIWindow* shop = g_windowMgr.GetWindow(window_ids::kMerchantItemShopWnd);
    shop->OnDrop(0, 0, &m_drag);
    EXPECT_EQ(std::make_pair(Held(7), Held(8)), std::make_pair(3, 1));
    // 3 x 10 + 1 x 5 = 35, down from 40 before the piece went back.
    EXPECT_EQ(list->m_totalLabel->GetText(), "Total : 35 Zobe");
    m_sentModeMsgs.clear();
    list->SendMsg(nullptr, kMsgCommand, 144, 0, 0, 0);
    g_windowMgr.ProcessWindows();
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMerchantItemShopWnd), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMerchantItemPurchaseWnd), nullptr);
    // Two windows close, but message 40 goes out once.
    EXPECT_EQ(ModeNumbers(), std::vector<int>{40});
    EXPECT_EQ(Lists().GetMerchantPurchaseCount() + Lists().GetMerchantShopCount(), 0);
}

TEST_F(VendingPurchase, ASellListUpToTheStoresLimitIsSentAndOneZobeMoreIsRefused) {
    // The extra Zobe is on each piece: 4 x 250 = 1000 equals the limit and is sent, 4 x 251 = 1004
    // is over it and refused.
    for (const int32_t over : {0, 1}) {
        SCOPED_TRACE(over);
        m_boxTexts.clear();
        m_sentModeMsgs.clear();
        UIMerchantItemPurchaseWnd* list = BuyingStore({Goods(1, 501, 10, 250, 250)}, 1000);
        // Written straight into the shared list, past the tests an addition makes, so only the
        // limit test of the sell command is at work.
        Lists().m_merchantPurchaseList = {Goods(12, 501, 4, 250 + over, 250 + over)};
        list->SendMsg(nullptr, 23, 0, 0, 0, 0);
        list->SendMsg(nullptr, kMsgCommand, 143, 0, 0, 0);
        if (over) {
            // A refusal shows one box, sends nothing and leaves the sell list open for the
            // customer to change.
            EXPECT_EQ(m_boxTexts, std::vector<std::string>{WithoutBlanks(Msg(1740))});
            EXPECT_TRUE(m_sentModeMsgs.empty());
            EXPECT_NE(g_windowMgr.GetWindow(window_ids::kBuyingStoreSellWnd), nullptr);
        } else {
            EXPECT_TRUE(m_boxTexts.empty());
            // The sale, 269, goes out before 40, and it is the one that carries the owner's and
            // the shop's ids.
            EXPECT_EQ(ModeNumbers(), (std::vector<int>{269, 40}));
            EXPECT_EQ(m_sentModeMsgs[0].val1, intptr_t(kOwner));
            EXPECT_EQ(m_sentModeMsgs[0].val2, intptr_t(kShopId));
        }
        g_windowMgr.DeleteWindow(window_ids::kBuyingStoreShopWnd);
        g_windowMgr.DeleteWindow(window_ids::kBuyingStoreSellWnd);
        g_windowMgr.ProcessWindows();
    }
}

TEST_F(VendingPurchase, SellingPastTheLargestSumOfMoneyIsRefusedIn64Bits) {
    // 99,990,000 x 30 = 2,999,700,000 would wrap to a negative number in 32 bits and seem to fit.
    // 2147483000 + 1000 is 353 past the largest sum, and 2147482647 + 1000 lands on it exactly,
    // which is still allowed.
    const struct {
        const char* what;
        uint32_t money;
        int price, count;
        bool taken;
    } cases[] = {
        {"99,990,000 x 30", 0, 99990000, 30, false},
        {"the money and the sale past 2^31 - 1", 2147483000u, 1000, 1, false},
        {"exactly 2^31 - 1", 2147482647u, 1000, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_chatLines.clear();
        Lists().ClearMerchantPurchaseLists();
        g_clientContext.PlayerStatus().m_money = c.money;
        UIMerchantItemPurchaseWnd* list = BuyingStore({Goods(1, 501, 30, c.price, c.price)}, INT_MAX);
        Add(list, 20, Goods(12, 501, c.count, c.price, c.price), c.count);
        EXPECT_EQ(Held(12), c.taken ? c.count : 0);
        // Message 694 in the chat tells this refusal from that of the store's limit, which shows
        // message 1740 in a box.
        EXPECT_EQ(ChatTexts(), (c.taken ? std::vector<std::string>{} : std::vector<std::string>{Msg(694)}));
    }
}

TEST_F(VendingPurchase, TheStoresLimitLabelReadsZeroUntilTheLimitComesAndTheBlockKeepsIt) {
    Lists().m_merchantShopList = {Goods(1, 501, 10, 250, 250)};
    // Opened without BuyingStore, which sends the limit at once and would hide the label's first
    // state.
    auto* store = Open<UIMerchantItemShopWnd>(window_ids::kBuyingStoreShopWnd);
    EXPECT_EQ(store->m_limitLabel->GetText(), Msg(1735, {"0"}));
    store->SendMsg(nullptr, 119, 1234567, 0, 0, 0);
    EXPECT_EQ(store->m_limitLabel->GetText(), Msg(1735, {"1,234,567"}));
    // Taken while the limit is 1234567. The limit is then set to 5, so that only reading the block
    // can bring the old value back.
    std::vector<uint8_t> block = store->GetReplayState();
    store->SendMsg(nullptr, 119, 5, 0, 0, 0);
    store->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    EXPECT_EQ(store->m_limit, 1234567);
    block.resize(block.size() - 7);  // a limit record cut short changes nothing
    // Set to 5 once more: the limit still holds 1234567 from the whole block, and a block that
    // changed nothing could not be told from one that restored it.
    store->SendMsg(nullptr, 119, 5, 0, 0, 0);
    store->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    EXPECT_EQ(store->m_limit, 5);
}

TEST_F(VendingPurchase, ASellListsBlockForgetsTheIdsAndRefills) {
    UIMerchantItemPurchaseWnd* list = BuyingStore({Goods(1, 501, 10, 250, 250)}, 1000);
    // The block is taken while the list is still empty, so the one item found afterwards comes
    // from the shared purchase list and not from the block.
    const std::vector<uint8_t> block = list->GetReplayState();
    Lists().m_merchantPurchaseList = {Goods(12, 501, 4, 250, 250)};
    list->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    // BuyingStore had set both ids, so the zeros show that reading the block cleared them.
    EXPECT_EQ(std::make_pair(list->m_ownerId, list->m_shopId), std::make_pair(0u, 0u));
    EXPECT_EQ(list->m_itemList.size(), 1u);
}

}  // namespace
}  // namespace vending_purchase_wnds_test
