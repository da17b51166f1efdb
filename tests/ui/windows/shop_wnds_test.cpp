// The NPC shop's list (22) and buy cart (23): the cart's limits and funds test in 64 bits, the point
// purchase, the list's forms, sizes, presses and the drops it ignores.
#include <gtest/gtest.h>

#include "context/login_values.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/service_settings.h"
#include "shop_fixture.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/windows/shop/item_purchase_wnd.h"
#include "ui/windows/shop/item_shop_wnd.h"
#include "ui/windows/shop/shop_texts.h"

namespace shop_wnds_test {
namespace {

// Drives the real list and cart windows with the messages they get in play and checks the shared
// lists, chat lines, box texts and mode messages that result. Cart and Shop make a window, set its
// form with message 36 and then fill it with message 23. Drop puts goods into the drag and tells
// the cart to take them. The windows work on the same CItemLists, so a test can fill a list
// directly, act on one window and read the effect in the other.
class ShopWnds : public ShopWndTest {
protected:
    UIItemPurchaseWnd* Cart(int pointMode = 0) {
        auto* cart = static_cast<UIItemPurchaseWnd*>(g_windowMgr.MakeWindow(window_ids::kItemPurchaseWnd));
        // The mode is sent before the refill, so that the cart fills in the form asked for.
        cart->SendMsg(nullptr, 36, pointMode, 0, 0, 0);
        cart->SendMsg(nullptr, 23, 0, 0, 0, 0);
        return cart;
    }
    UIItemShopWnd* Shop(int selling, int pointShop) {
        auto* shop = static_cast<UIItemShopWnd*>(g_windowMgr.MakeWindow(window_ids::kItemShopWnd));
        shop->SendMsg(nullptr, 36, selling, pointShop, 0, 0);
        shop->SendMsg(nullptr, 23, 0, 0, 0, 0);
        return shop;
    }
    // The amount window's part done: the drag holds the count and the cart hears message 38.
    void Drop(UIItemPurchaseWnd* cart, const InventoryItem& goods, int count) {
        // Source 3 is what a drag from the shop list carries, as the press test below checks.
        StartDrag(3, goods, count);
        cart->SendMsg(nullptr, 38, 0, 0, 0, 0);
    }
    // The cart is searched by the item's name field, which holds the id as text, so 501 is looked
    // up as "501".
    int CartCount(int itemId) { return Lists().GetPurchaseCountByName(std::to_string(itemId)); }
};

TEST_F(ShopWnds, TheCartTakesWhatIsAffordableCapsEachItemAndBuysEquipmentOnce) {
    // The message names the limit itself, so the expected line is formatted with 30000.
    const std::string capped = Msg(1704, {30000});
    const struct {
        const char* what;
        uint32_t zobe;
        uint32_t type;
        int second;
        std::vector<int> drops;
        int inCart;
        std::vector<std::string> lines;
    } cases[] = {
        {"30000 twice", 2000000000u, 2, 1, {30000, 30000}, 30000, {capped}},
        {"funds short by one", 999, 2, 100, {10}, 0, {Msg(55)}},
        {"funds equal to the total", 1000, 2, 100, {10}, 10, {}},
        {"a total past 2^31 - 1", 2147483647u, 2, 100000, {30000}, 0, {Msg(55)}},
        {"equipment a second time", 1000, 4, 10, {1, 1}, 1, {Msg(119)}},
    };
    // In the funds cases 10 * 100 = 1000 is refused with 999 and taken with exactly 1000. In the
    // large case 30000 * 100000 = 3000000000 must be refused with 2147483647; in 32 bits the
    // product would wrap to -1294967296 and seem affordable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one set of lists and chat lines, so what the previous case left would
        // change both the count and the lines compared.
        Lists().ClearShopLists();
        m_chatLines.clear();
        g_clientContext.PlayerStatus().m_money = c.zobe;
        UIItemPurchaseWnd* cart = Cart();
        for (int count : c.drops) Drop(cart, Goods(-1, 501, 0, c.second, c.second, c.type), count);
        EXPECT_EQ(CartCount(501), c.inCart);
        EXPECT_EQ(ChatTexts(), c.lines);
        EXPECT_EQ(m_modeMsgs.back(), 18) << "every addition ends the drag";
    }
}

TEST_F(ShopWnds, APointCartHoldsTenEntriesAndTheFundsAreBothBalances) {
    // Taken as signed, a balance of -1 could not pay for the first entry of 5 points, so the ten
    // additions below also check that it is read as unsigned.
    Lists().m_firstPoints = -1;  // 4294967295 points as the server sends them
    UIItemPurchaseWnd* cart = Cart(1);
    // The ids run from 601 to 610, ten different entries of one piece each, which brings the cart
    // exactly to its limit.
    for (int id = 1; id <= 10; ++id) Drop(cart, Goods(-1, 600 + id, 0, 5, 5), 1);
    ASSERT_EQ(Lists().GetPurchaseCount(), 10);
    EXPECT_TRUE(m_chatLines.empty());
    // Even more of an entry already there is refused.
    Drop(cart, Goods(-1, 601, 0, 5, 5), 1);
    EXPECT_EQ(CartCount(601), 1);
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{"한 번에 10개 이상 구매 할 수 없습니다."});

    Lists().ClearShopLists();
    // Two at 30 cost 60, just what 40 + 20 can pay. One more point makes 61 and is refused for
    // funds; the cart was emptied first, so the limit of ten entries plays no part.
    Lists().m_firstPoints = 40, Lists().m_secondPoints = 20;
    m_chatLines.clear();
    Drop(cart, Goods(-1, 501, 0, 30, 30), 2);
    EXPECT_EQ(CartCount(501), 2) << "60 against 40 + 20";
    Drop(cart, Goods(-1, 502, 0, 1, 1), 1);
    EXPECT_EQ(CartCount(502), 0);
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{Msg(1254)});
}

TEST_F(ShopWnds, APointPurchaseClampsTheValueAndAsksBeforeItSends) {
    UIItemPurchaseWnd* cart = Cart(1);
    Lists().m_firstPoints = 0, Lists().m_secondPoints = 50;
    // Three at 10 make a total of 30, the figure the rest of the test is measured against.
    Lists().AddPurchaseItem(Goods(-1, 501, 3, 10, 10));
    // The 80 typed is more than the second balance of 50 and more than the 30 due, so 30 is used
    // and 0 is left for the first balance. Those are the two numbers in the question.
    cart->m_pointEdit->SetText("80");
    cart->SendMsg(nullptr, 6, 143, 0, 0, 0);
    EXPECT_STREQ(cart->m_pointEdit->GetText(), "0") << "30, then 0 after the yes";
    ASSERT_EQ(m_boxTexts.size(), 1u);
    const std::string asked = WithoutBlanks(Msg(1312, {0, 30}));
    // Only the last 30 bytes of the question are compared, so whatever precedes them in the box is
    // left open. The message has to be at least that long, or substr would throw.
    EXPECT_TRUE(m_boxTexts[0].ends_with(asked.substr(asked.size() - 30)));
    ASSERT_FALSE(m_sentModeMsgs.empty());
    EXPECT_EQ(m_sentModeMsgs.back().msg, mode_msgs::kBuyForPoints);
    EXPECT_EQ(m_sentModeMsgs.back().val1, 30);

    // Nothing of the second balance offered while the first cannot pay: the box, nothing sent.
    m_boxTexts.clear();
    m_sentModeMsgs.clear();
    // With 0 offered from the second balance, the first has to pay the whole 30 and holds only 20.
    Lists().m_firstPoints = 20;
    cart->m_pointEdit->SetText("0");
    cart->SendMsg(nullptr, 6, 143, 0, 0, 0);
    ASSERT_EQ(m_boxTexts.size(), 1u);
    EXPECT_EQ(m_boxTexts[0], WithoutBlanks(Msg(1329)));
    // Other messages may be sent during the refusal; just the purchase must be missing.
    for (const auto& sent : m_sentModeMsgs) EXPECT_NE(sent.msg, mode_msgs::kBuyForPoints);

    // A typed value past the int range reads as its end and is held at the second balance.
    cart->m_pointEdit->SetText("999999999");
    cart->SendMsg(nullptr, 6, 230, 0, 0, 0);
    // The result is 50 although only 30 is due, so this command holds the value to the second
    // balance alone, while the purchase command above also held it to the total.
    EXPECT_STREQ(cart->m_pointEdit->GetText(), "50");
}

TEST_F(ShopWnds, TheTotalLineCountsPastTwoToTheThirtyFirst) {
    // 30000 * 100000 is 3000000000, above the signed 32-bit limit of 2147483647.
    Lists().AddPurchaseItem(Goods(-1, 501, 30000, 100000, 100000));
    UIItemPurchaseWnd* cart = Cart();
    cart->SendMsg(nullptr, 23, 0, 0, 0, 0);
    EXPECT_EQ(cart->m_totalText->GetText(), "Total : 3,000,000,000 Zobe");
}

TEST_F(ShopWnds, PricesShowBothWhenTheyDifferAndTheMarksFollowTheService) {
    EXPECT_EQ(shop_texts::PriceText(Goods(-1, 501, 1, 1200, 1200), "Z"), " 1,200 Z");
    // When the prices differ, the first is written without a thousands separator and only the
    // second gets one.
    EXPECT_EQ(shop_texts::PriceText(Goods(-1, 501, 1, 1200, 1080), "Z"), " 1200 -> 1,080 Z");
    EXPECT_EQ(shop_texts::PriceText(Goods(-1, 501, 1, 2147483647, 2147483647), "Z"), " 2,147,483,647 Z");
    const struct {
        int service, portal;
        const char *mark, *word;
    } cases[] = {{6, 0, "K", "Koin"}, {3, 0, "P", "Point"}, {0, 0, "C", "캐시"}, {0, 1, "S", "별코인"}};
    // The portal flag decides between the two rows with service 0. Without points the mark stays
    // "Z" in each of the cases.
    for (const auto& c : cases) {
        m_kept.Keep(g_serviceSettings.serviceType) = c.service;
        m_kept.Keep(g_clientContext.LoginValues().m_isPortal) = c.portal;
        EXPECT_EQ(shop_texts::CurrencyMark(true), c.mark);
        EXPECT_EQ(shop_texts::CurrencyWord(true), c.word);
        EXPECT_EQ(shop_texts::CurrencyMark(false), "Z");
    }
}

TEST_F(ShopWnds, TheListSnapsItsSizeAndAPointShopLeavesOneRowAt120) {
    UIItemShopWnd* shop = Shop(0, 0);
    // The sizes shown lie on steps of 32: widths 248, 280 and 312, heights from 120 to 312. A
    // width of 250 goes up to 280 though 248 is nearer, while a height of 130 goes down to 120.
    // Requests outside the range end at its nearest limit.
    const struct {
        int w, h, shownW, shownH;
    } cases[] = {{240, 130, 248, 120}, {250, 130, 280, 120}, {999, 999, 312, 312}, {100, 10, 248, 120}};
    for (const auto& c : cases) {
        shop->SendMsg(nullptr, 14, 7, c.w, c.h, 0);
        EXPECT_EQ(std::pair(shop->m_w, shop->m_h), std::pair(c.shownW, c.shownH)) << c.w << "x" << c.h;
        // The check box has to follow each resize, staying 20 pixels above the lower edge.
        EXPECT_EQ(shop->m_quickCheck->m_y, c.shownH - 20);
    }
    // The size is set before the form changes, so the switch itself has to take the 20 pixel point
    // line from the rows and count them again.
    shop->SendMsg(nullptr, 14, 7, 280, 120, 0);
    shop->SendMsg(nullptr, 36, 0, 1, 0, 0);
    EXPECT_EQ(shop->m_rowCount, 1);
    EXPECT_EQ(shop->m_pointLineHeight, 20);
}

TEST_F(ShopWnds, TheListSkipsEmptyRecordsAndAPressOnThePriceSelectsAndDrags) {
    // The record with index 0 counts as empty, while -1 marks real goods from the NPC. Three
    // records therefore give two rows, and the knife moves up to row 1.
    Lists().m_itemShopList = {Goods(-1, 501, 0, 50, 50), Goods(0, 502, 0, 9, 9),
                              Goods(-1, 1201, 0, 700, 650, 4)};
    UIItemShopWnd* shop = Shop(0, 0);
    shop->SendMsg(nullptr, 14, 7, 280, 312, 0);
    ASSERT_EQ(shop->m_itemList.size(), 2u);
    EXPECT_FALSE(shop->m_quickCheck->IsShow()) << "only a selling list offers the quick transfer";
    // The press lands 10 pixels into the second row: 17 pixels lie above the first row and each
    // row is 32 high. Thirty pixels from the right edge is over the price, not the icon.
    shop->OnLBtnDown(shop->m_w - 30, 17 + 32 + 10);
    EXPECT_EQ(shop->m_selected, 1);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kItemCollectionWnd), nullptr);
    EXPECT_EQ(m_drag.m_source, 3);
    EXPECT_EQ(m_drag.m_name, "1201");
    EXPECT_EQ(m_drag.m_value, 1) << "a buying list drags one";
    // The drag carries the second price, 650, and not the list price of 700.
    EXPECT_EQ(m_drag.m_itemWords[1], 650);
}

TEST_F(ShopWnds, EachFormIgnoresTheOtherFormsCartAndKeepsTheDrag) {
    for (int selling : {0, 1}) {
        SCOPED_TRACE(selling);
        UIItemShopWnd* shop = Shop(selling, 0);
        // Making the window may send messages of its own, so the record is emptied to leave only
        // what the drop causes.
        m_modeMsgs.clear();
        // Source 4 is the buy cart and 5 the sell cart, so each form is given the cart that
        // belongs to the other one.
        StartDrag(selling ? 4 : 5, Goods(7, 501, 3, 10, 10), 3);
        shop->OnDrop(50, 50, &m_drag);
        EXPECT_TRUE(m_modeMsgs.empty());
        EXPECT_EQ(m_drag.m_source, selling ? 4 : 5);
        // Any other kind ends the drag.
        StartDrag(1, Goods(7, 501, 3, 10, 10), 3);
        shop->OnDrop(50, 50, &m_drag);
        EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});
    }
}

TEST_F(ShopWnds, OneTakenBackFromTheBuyCartLeavesItAndTheCartRefills) {
    UIItemPurchaseWnd* cart = Cart();
    Lists().AddPurchaseItem(Goods(-1, 501, 3, 10, 10));
    cart->SendMsg(nullptr, 23, 0, 0, 0, 0);
    UIItemShopWnd* shop = Shop(0, 0);
    StartDrag(4, Goods(-1, 501, 3, 10, 10), 1);
    // The test sends nothing to the cart after this, so the new total shows that the drop on the
    // list refills the cart as well. Three less one leaves two, and 2 * 10 is 20.
    shop->OnDrop(50, 50, &m_drag);
    EXPECT_EQ(CartCount(501), 2);
    EXPECT_EQ(cart->m_totalText->GetText(), "Total : 20 Zobe");
    EXPECT_EQ(m_modeMsgs.back(), 18);
}

TEST_F(ShopWnds, TheCartsReplayBlockReopensTheBuyingList) {
    // The block is taken from a cart in point mode, yet after the replay the cart's m_pointMode is
    // 0 and the list opens for buying.
    UIItemPurchaseWnd* cart = Cart(1);
    const std::vector<uint8_t> block = cart->GetReplayState();
    ASSERT_EQ(block.size(), 12u);
    cart->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    auto* shop = static_cast<UIItemShopWnd*>(g_windowMgr.GetWindow(window_ids::kItemShopWnd));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_sellMode, 0);
    EXPECT_EQ(cart->m_pointMode, 0);
    // A block cut before its closing record brings nothing back.
    g_windowMgr.DeleteWindow(window_ids::kItemShopWnd);
    // The list was deleted first, so finding none afterwards proves that the six bytes, half of
    // the block, did not reopen it.
    cart->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), 6, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kItemShopWnd), nullptr);
}

}  // namespace
}  // namespace shop_wnds_test
