// The cash shop (184): pages and hits of the catalogue, the cart's merging, bar and limits, the
// purchase's funds tests in 64 bits with its request, the search, and the category kept between runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "platform/registry.h"
#include "shop_fixture.h"
#include "support/common/temp_dir.h"
#include "support/test_env.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/windows/shop/cash_shop_msgs.h"
#include "ui/windows/shop/cash_shop_wnd.h"

namespace cash_shop_wnd_test {
namespace {

using testing_support::U16Of;
using testing_support::U32Of;

// Tests the cash shop window through its messages, mouse calls and fields, with the catalogue and
// the cart held in the shared item lists. Open sends the balances, AddToCart and RemoveFromCart
// play a finished drag in either direction, and BuyRequests picks the purchases out of the
// messages sent to the mode. A catalogue must be filled before the shop opens or changes category.
// The settings live in a temporary folder, because the shop keeps its category there.
class CashShop : public ShopWndTest {
protected:
    void SetUp() override {
        ShopWndTest::SetUp();
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) m_oldConfigHome = old;
        std::filesystem::create_directories(m_dir / "quarnell");
        testing_support::UseSettingsIn(m_dir.path(), "Software\\CashShopTest");
    }
    void TearDown() override {
        // The catalogue outlives the window, so offers left here would show up in the next test's
        // shop.
        for (auto& list : Lists().m_cashCategories) list.clear();
        ShopWndTest::TearDown();
        setenv("XDG_CONFIG_HOME", m_oldConfigHome.c_str(), 1);
        // The registry has to be read again once the variable is back, or it would keep this
        // test's values.
        platform::registry::Reload();
    }
    // A catalogue entry as the catalogue handler stores it: in use, identified, its name to search.
    static InventoryItem Offer(int itemId, uint32_t price, int category, const std::string& name) {
        InventoryItem item = Goods(-1, itemId, 0, int32_t(price), int32_t(price), 4);
        item.m_category = int16_t(category);
        // This second text is what the search compares; the item name itself holds the id as
        // digits.
        item.SetSecondText(name);
        return item;
    }
    // Ids count up from firstId, so an offer's name tells its place: with the default, "716" is
    // the seventeenth.
    void Fill(int category, int count, int firstId = 700) {
        for (int i = 0; i < count; ++i)
            Lists().m_cashCategories[category].push_back(Offer(firstId + i, 100, category, "Offer"));
    }
    // The window reads the category's offers as it opens, so they must be in the lists by then.
    // Balances are unsigned and pass through the wider message values unchanged.
    UInCashWnd* Open(uint32_t cash = 0, uint32_t points = 0) {
        auto* shop = static_cast<UInCashWnd*>(g_windowMgr.MakeWindow(window_ids::kCashShopWnd));
        shop->SendMsg(nullptr, MsgNo(CashShopMsg::kOpen), intptr_t(cash), intptr_t(points), 0, 0);
        return shop;
    }
    // The amount window's part done: the drag holds the count and the shop hears message 38.
    void AddToCart(UInCashWnd* shop, int category, int itemId, uint32_t price, int count) {
        // Choosing the category comes first, as a player would have to; the dragged category is
        // then set by hand because no mouse press has noted it.
        shop->SendMsg(nullptr, kMsgCommand, UInCashWnd::kFirstCategoryId + category, 0, 0, 0);
        shop->m_draggedCategory = category;
        StartDrag(6, Offer(itemId, price, category, "Offer"), count);
        shop->SendMsg(nullptr, kMsgTakeDrop, 0, 0, 0, 0);
    }
    // Source 4 is the cart and source 6 the catalogue. The message is the same for both, so the
    // source alone decides between taking out and adding.
    void RemoveFromCart(UInCashWnd* shop, int itemId, uint32_t price, int count) {
        StartDrag(4, Offer(itemId, price, 0, "Offer"), count);
        shop->SendMsg(nullptr, kMsgTakeDrop, 0, 0, 0, 0);
    }
    std::vector<testing_support::SentModeMsg> BuyRequests() const {
        std::vector<testing_support::SentModeMsg> found;
        for (const auto& sent : m_sentModeMsgs)
            if (sent.msg == mode_msgs::kBuyCashItems) found.push_back(sent);
        return found;
    }

    testing_support::TempDir m_dir;
    std::string m_oldConfigHome;
};

TEST_F(CashShop, PagesCountEightItemsAndTheGridHitsByColumnRowAndPage) {
    UInCashWnd* empty = Open();
    EXPECT_EQ(empty->m_pageCount, 1) << "an empty category still has a page";
    EXPECT_EQ(empty->m_page, 1);
    g_windowMgr.DeleteWindow(window_ids::kCashShopWnd);

    // Seventeen offers fill two pages of eight and leave one offer for the third.
    Fill(0, 17);
    UInCashWnd* shop = Open();
    EXPECT_EQ(shop->m_pageCount, 3);
    shop->SendMsg(nullptr, kMsgCommand, UInCashWnd::kLastPageId, 0, 0, 0);
    EXPECT_EQ(shop->m_page, 3);
    EXPECT_EQ(shop->HitTest(100, 60).m_itemName, "716") << "the seventeenth item, left column, first row";
    // The hit is the slot on the page and not the index in the category: offer 16 on page 3 is
    // slot 0.
    EXPECT_EQ(shop->m_lastHit, 0);
    // An offer carries index -1, so 0 here tells an empty result from a real one.
    EXPECT_EQ(shop->HitTest(300, 60).m_itemIndex, 0) << "the rest of the last page is empty";
    shop->SendMsg(nullptr, kMsgCommand, UInCashWnd::kFirstPageId, 0, 0, 0);
    // The slots run down the left column and then down the right, so x = 252 in the first row is
    // slot 4. Columns start at 64 and 252 and rows are 106 high from y = 56, which puts y = 161 in
    // the first row and y = 162 in the second. The points at 50, 55, 63 and 473 lie just outside
    // the grid.
    const struct {
        int x, y;
        const char* item;
        int lastHit;
    } hits[] = {
        {64, 56, "700", 0},  {251, 161, "700", 0}, {251, 162, "701", 1},
        {252, 56, "704", 4}, {443, 471, "707", 7}, {100, 50, "", 0},
        {100, 55, "", 0},    {63, 100, "", 0},     {100, 473, "", 0},
    };
    for (const auto& h : hits) {
        SCOPED_TRACE(std::to_string(h.x) + "," + std::to_string(h.y));
        // Cleared before each point, so that a slot left by the hit before can't pass for this
        // one's.
        shop->m_lastHit = 0;
        EXPECT_EQ(shop->HitTest(h.x, h.y).m_itemName, h.item);
        EXPECT_EQ(shop->m_lastHit, h.lastHit);
    }
}

TEST_F(CashShop, TheCartMergesByItemShowsItsBarFromFourEntriesAndHoldsEight) {
    UInCashWnd* shop = Open();
    AddToCart(shop, 1, 801, 250, 2);
    AddToCart(shop, 1, 801, 250, 3);
    ASSERT_EQ(Lists().GetPurchaseCount(), 1);
    EXPECT_EQ(Lists().GetPurchaseCountByName("801"), 5);
    // Both drops went into one entry of 2 + 3 pieces, and 5 at 250 make 1250.
    EXPECT_EQ(shop->m_cartTotal, 1250);
    EXPECT_EQ(Lists().GetPurchaseItemAt(0).m_category, 1) << "the category it was picked up from";
    AddToCart(shop, 2, 802, 10, 1);
    AddToCart(shop, 2, 803, 10, 1);
    EXPECT_FALSE(shop->m_scrollBar->m_show);
    AddToCart(shop, 2, 804, 10, 1);
    EXPECT_TRUE(shop->m_scrollBar->m_show);
    // Three rows are visible, so four entries scroll by 4 - 3 = 1 to bring the newest into view.
    EXPECT_EQ(shop->m_cartScroll, 1);
    EXPECT_EQ(shop->m_scrollBar->GetPos(), 1);
    // The cart's hit column finds the entry the bar scrolled to.
    EXPECT_EQ(shop->HitTest(500, 60).m_itemName, "802");
    // Cart hits are stored as the complement of the entry's index, here ~1 = -2. They are negative
    // even for entry 0 and can't be confused with a catalogue slot.
    EXPECT_EQ(shop->m_lastHit, ~1);

    // The wheel: down as far as entries - 3, up not below 0.
    shop->OnWheel(-1);
    shop->OnWheel(-1);
    EXPECT_EQ(shop->m_cartScroll, 1);
    shop->OnWheel(1);
    shop->OnWheel(1);
    EXPECT_EQ(shop->m_cartScroll, 0);

    // Back at three entries the bar hides and the scroll position must return to 0, or the first
    // entry would stay out of view.
    RemoveFromCart(shop, 804, 10, 1);
    EXPECT_EQ(Lists().GetPurchaseCount(), 3);
    EXPECT_FALSE(shop->m_scrollBar->m_show);
    EXPECT_EQ(shop->m_cartScroll, 0);
    // What is left is 1250 for the first item and 10 for each of the two others.
    EXPECT_EQ(shop->m_cartTotal, 1270);
    shop->OnWheel(-1);
    EXPECT_EQ(shop->m_cartScroll, 0) << "three entries do not scroll";

    for (int id = 810; id < 815; ++id) AddToCart(shop, 3, id, 1, 1);
    ASSERT_EQ(Lists().GetPurchaseCount(), 8);
    m_modeMsgs.clear();
    AddToCart(shop, 3, 820, 1, 1);
    EXPECT_EQ(Lists().GetPurchaseCount(), 8) << "a full cart refuses a ninth";
    EXPECT_EQ(Lists().GetPurchaseCountByName("820"), 0);
    // A refused drop still has to end the drag, and it does nothing else the mode would hear of.
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});

    for (int i = 0; i < 6; ++i) shop->OnWheel(-1);
    EXPECT_EQ(shop->m_cartScroll, 4) << "the wheel stops at 4 even with 8 entries";
    // The bar's limit with eight entries is 8 - 3 = 5, one further than the wheel reaches, and a
    // second step stays there.
    shop->SendMsg(nullptr, MsgNo(CashShopMsg::kCartStep), 1, 0, 0, 0);
    EXPECT_EQ(shop->m_cartScroll, 5) << "the bar's step goes on to entries - 3";
    shop->SendMsg(nullptr, MsgNo(CashShopMsg::kCartStep), 1, 0, 0, 0);
    EXPECT_EQ(shop->m_cartScroll, 5);
    // Message 9 steps back; six of them for five positions also cover the stop at 0.
    for (int i = 0; i < 6; ++i) shop->SendMsg(nullptr, 9, 0, 0, 0, 0);
    EXPECT_EQ(shop->m_cartScroll, 0);

    // A double click on a cart row takes the whole entry out.
    shop->OnLBtnDblClk(500, 60 + 106 * 0);
    // One entry goes with the double click and the other seven stay.
    EXPECT_EQ(Lists().GetPurchaseCount(), 7);
}

TEST_F(CashShop, DropsAskForAnAmountOnlyAcrossTheCartColumnsEdge) {
    UInCashWnd* shop = Open();
    // The amount window may exist without being shown, so both are tested.
    const auto amountShown = [] {
        const UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd);
        return amount && amount->m_show;
    };
    StartDrag(6, Offer(830, 10, 0, "Offer"), 1);
    m_modeMsgs.clear();
    // The cart column begins at x = 445, so 444 is the last point that still belongs to the
    // catalogue's side.
    shop->OnDrop(444, 100, &m_drag);
    EXPECT_FALSE(amountShown()) << "the catalogue dropped on itself";
    // Nothing is asked, but the drag is ended all the same.
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});
    shop->OnDrop(445, 100, &m_drag);
    EXPECT_TRUE(amountShown());
    g_windowMgr.DeleteWindow(window_ids::kItemDropCntWnd);

    // A single piece leaves the cart at once; more ask how many.
    AddToCart(shop, 0, 831, 10, 1);
    AddToCart(shop, 0, 832, 10, 2);
    StartDrag(4, Lists().GetPurchaseItemAt(0), 1);
    shop->OnDrop(444, 100, &m_drag);
    EXPECT_EQ(Lists().GetPurchaseCountByName("831"), 0);
    EXPECT_FALSE(amountShown());
    // With 831 gone, entry 0 is now 832 with its two pieces.
    StartDrag(4, Lists().GetPurchaseItemAt(0), 1);
    shop->OnDrop(445, 100, &m_drag);
    EXPECT_FALSE(amountShown()) << "a cart item dropped back in the cart";
    shop->OnDrop(300, 100, &m_drag);
    EXPECT_TRUE(amountShown());
    // Asking changes nothing yet: the pieces leave when the amount window's answer arrives as a
    // drop message.
    EXPECT_EQ(Lists().GetPurchaseCountByName("832"), 2);
}

TEST_F(CashShop, ThePurchaseTestsPointsAndCashIn64BitsAndAsksFirst) {
    // That is 2,970,000,000, above the signed 32-bit limit of 2,147,483,647, so the total must be
    // kept in 64 bits.
    const int64_t threeEntries = 3 * 99 * int64_t{10000000};
    const struct {
        const char* what;
        uint32_t cash, points;
        int price, count;
        const char* v;
        std::vector<std::string> lines;
        std::vector<std::string> boxes;
        bool sent;
    } cases[] = {
        {"no points", 1000, 0, 100, 3, "0", {}, {WithoutBlanks(Msg(1253, {300}))}, true},
        {"all in points", 0, 300, 100, 3, "300", {}, {WithoutBlanks(Msg(1312, {0, 300}))}, true},
        {"points past the total", 1000, 500, 100, 3, "301", {Msg(1860)}, {}, false},
        {"points past the balance", 1000, 10, 100, 3, "11", {Msg(1254)}, {}, false},
        {"cash short by one", 299, 0, 100, 3, "0", {Msg(1254)}, {}, false},
        {"negative points", 1000, 0, 100, 3, "-5", {}, {}, false},
    };
    // Each cart costs 3 x 100 = 300. Points may pay for part or all of it, but 301 is over the
    // total and 11 is over a balance of 10, and each has its own line of chat. With 299 in cash
    // and no points the purchase is one short. Negative points end without a line, a box or a
    // request.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The texts and messages caught so far are cleared, so each case is compared with what it
        // caused itself.
        m_chatLines.clear();
        m_boxTexts.clear();
        m_sentModeMsgs.clear();
        UInCashWnd* shop = Open(c.cash, c.points);
        AddToCart(shop, 0, 900, uint32_t(c.price), c.count);
        shop->m_pointsEdit->SetText(c.v);
        shop->SendMsg(nullptr, kMsgCommand, UInCashWnd::kBuyId, 0, 0, 0);
        EXPECT_EQ(ChatTexts(), c.lines);
        EXPECT_EQ(m_boxTexts, c.boxes);
        // A request follows the question box in the first two cases and must be missing wherever a
        // test of the funds failed.
        EXPECT_EQ(BuyRequests().size(), c.sent ? 1u : 0u);
        EXPECT_EQ(Lists().GetPurchaseCount(), 1) << "the cart waits for the answer";
        // The next case needs a new window and an empty cart; pieces carried over would make its
        // total 600 and not 300.
        g_windowMgr.DeleteWindow(window_ids::kCashShopWnd);
    }

    // Prices are unsigned: three entries of 99 at ten million come to 2,970,000,000.
    m_chatLines.clear();
    // The cash is exactly one below the total, the closest case in which the purchase must still
    // be refused.
    UInCashWnd* shop = Open(2969999999u, 0);
    // Three different ids are needed, since the same id would merge into one entry.
    for (int id = 950; id < 953; ++id) AddToCart(shop, 0, id, 10000000u, 99);
    EXPECT_EQ(shop->m_cartTotal, threeEntries);
    shop->SendMsg(nullptr, kMsgCommand, UInCashWnd::kBuyId, 0, 0, 0);
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{Msg(1254)});
    m_answer = kIdAnswerB;
    // This balance also lies above the signed range and is passed as an unsigned value.
    shop->SendMsg(nullptr, MsgNo(CashShopMsg::kBalances), 2970000000u, 0, 0, 0);
    EXPECT_EQ(Lists().GetPurchaseCount(), 0) << "new balances empty the cart";
    EXPECT_EQ(shop->m_cartTotal, 0);
}

TEST_F(CashShop, TheBuyRequestListsTheCartInOrder) {
    UInCashWnd* shop = Open(100000, 50);
    // Two items from different categories, so the checks below can tell whether an entry kept its
    // own category, count and place.
    AddToCart(shop, 2, 4101, 30, 2);
    AddToCart(shop, 5, 4102, 1000, 1);
    shop->m_pointsEdit->SetText("50");
    shop->SendMsg(nullptr, kMsgCommand, UInCashWnd::kBuyId, 0, 0, 0);
    // The request names the points; the mode's row lists the cart, whose order this is.
    const auto requests = BuyRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The points leave the edit field as text and arrive in the request as a number.
    EXPECT_EQ(requests[0].val1, 50);
    // The cart must still be full after the request, because the request itself carries no items.
    ASSERT_EQ(Lists().GetPurchaseCount(), 2);
    EXPECT_EQ(std::make_tuple(Lists().m_purchaseList[0].m_itemName, Lists().m_purchaseList[0].m_num,
                              Lists().m_purchaseList[0].m_category),
              std::make_tuple(std::string("4101"), 2, 2));
    EXPECT_EQ(std::make_tuple(Lists().m_purchaseList[1].m_itemName, Lists().m_purchaseList[1].m_num,
                              Lists().m_purchaseList[1].m_category),
              std::make_tuple(std::string("4102"), 1, 5));

    // Cleared so that the count below covers the close button alone, which must tell the mode once
    // and remove the window.
    m_modeMsgs.clear();
    shop->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    EXPECT_EQ(std::count(m_modeMsgs.begin(), m_modeMsgs.end(), mode_msgs::kCloseCashShop), 1);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kCashShopWnd), nullptr);
}

TEST_F(CashShop, TheSearchListsAnItemOfTwoCategoriesOnceAndSaysWhenNothingMatches) {
    // Item 600 stands in two categories and must appear once in the result. "Sunstone" matches as
    // well, while "sun lamp" does not, because the search tells capitals from small letters.
    Lists().m_cashCategories[0].push_back(Offer(600, 5, 0, "Sun Hat"));
    Lists().m_cashCategories[3].push_back(Offer(600, 5, 3, "Sun Hat"));
    Lists().m_cashCategories[4].push_back(Offer(601, 9, 4, "Sunstone"));
    Lists().m_cashCategories[4].push_back(Offer(602, 9, 4, "sun lamp"));
    UInCashWnd* shop = Open();
    shop->m_searchEdit->SetText("Sun");
    shop->SendMsg(nullptr, kMsgCommand, UInCashWnd::kFindId, 0, 0, 0);
    // The results are shown as a category of their own, so the paging and the grid work on them
    // like on any other list.
    EXPECT_EQ(shop->m_category, UInCashWnd::kSearchCategory);
    ASSERT_EQ(shop->m_itemList.size(), 2u);
    EXPECT_EQ(shop->m_itemList[0].m_itemName, "600");
    EXPECT_EQ(shop->m_itemList[1].m_itemName, "601");
    // A finished search leaves the field empty for the next one.
    EXPECT_STREQ(shop->m_searchEdit->GetText(), "");
    EXPECT_TRUE(m_boxTexts.empty());

    shop->m_searchEdit->SetText("Moon");
    shop->SendMsg(nullptr, kMsgCommand, UInCashWnd::kFindId, 0, 0, 0);
    // A search without a match replaces the earlier results with an empty list and says so in a
    // box.
    EXPECT_TRUE(shop->m_itemList.empty());
    EXPECT_EQ(m_boxTexts, std::vector<std::string>{WithoutBlanks(Msg(1069))});
}

TEST_F(CashShop, TheCategoryIsKeptBetweenRunsAndReadClamped) {
    namespace reg = platform::registry;
    const std::string key = "Software\\CashShopTest\\Orbmart";
    // Categories run from 0 to 8, so 12 is lowered to 8. The value with all bits set is read as -1
    // and raised to 0; read as unsigned it would end at 8.
    const struct {
        uint32_t stored;
        int opened;
    } cases[] = {{5, 5}, {12, 8}, {0xFFFFFFFFu, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The value must be stored before the shop opens, which is when it is read.
        ASSERT_TRUE(reg::SetDword(reg::Root::LocalMachine, key, "CASH_CATEGORY", c.stored));
        UInCashWnd* shop = Open();
        EXPECT_EQ(shop->m_category, c.opened);
        EXPECT_TRUE(shop->m_categoryButtons[c.opened]->m_isDisabled) << "the chosen category is marked";
        g_windowMgr.DeleteWindow(window_ids::kCashShopWnd);
    }
    // The last stored value was the one that opens category 0, so the press below is a real change
    // from 0 to 3.
    UInCashWnd* shop = Open();
    shop->SendMsg(nullptr, kMsgCommand, UInCashWnd::kFirstCategoryId + 3, 0, 0, 0);
    // The choice is written at the press and doesn't wait for the window to close.
    EXPECT_EQ(reg::QueryDword(reg::Root::LocalMachine, key, "CASH_CATEGORY"), 3u);
    // The mark moves with the choice: the old button can be pressed again and the new one can't.
    EXPECT_FALSE(shop->m_categoryButtons[0]->m_isDisabled);
    EXPECT_TRUE(shop->m_categoryButtons[3]->m_isDisabled);
}

}  // namespace
}  // namespace cash_shop_wnd_test
