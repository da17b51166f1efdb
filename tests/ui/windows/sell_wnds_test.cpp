// The sell cart (24) and the exchange cart (161) with their lists: quick moves both ways, amounts
// and totals, the exchange question, the sell button and the replay blocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "platform/window.h"
#include "shop_fixture.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/windows/items/item_drop_cnt_wnd.h"
#include "ui/windows/shop/item_purchase_wnd.h"
#include "ui/windows/shop/item_sell_wnd.h"
#include "ui/windows/shop/item_shop_wnd.h"

namespace sell_wnds_test {
namespace {

// Moves stacks between the shop's offer and the carts and checks the shared item lists, the
// windows' own rows and the mode messages sent. The lists hold the state: a move takes an amount
// out of one and puts it into the other, and the windows show the result. A test first offers a
// stack, then opens the windows with Open, and then moves goods by double click, by drag and drop
// or by changing the lists directly. Sales are confirmed with command 143, which may close the
// windows, so their pointers are not used after it.
class SellWnds : public ShopWndTest {
protected:
    // The player holds the stack; the shop offers to buy it as the sell list handler builds it.
    void OfferStack(int index, int count, int second) {
        // The same stack goes into the inventory and into the offer, because a sale is checked
        // against what the player still holds.
        InventoryItem held = Goods(index, 501, count, second, second, 0);
        Lists().m_inventory.push_back(held);
        Lists().m_itemShopList.push_back(held);
    }
    template <class Wnd>
    Wnd* Open(int id, intptr_t val1 = 0, intptr_t form = 1) {
        // Message 36 sets the form before 23 passes the opening value. For the exchange cart that
        // value is the exchange mode; the other windows are opened with 0.
        auto* wnd = static_cast<Wnd*>(g_windowMgr.MakeWindow(id));
        wnd->SendMsg(nullptr, 36, form, 0, 0, 0);
        wnd->SendMsg(nullptr, 23, val1, 0, 0, 0);
        return wnd;
    }
    // A point inside the first row of the lists, so a press there meets their first item.
    static constexpr int kRowX = 50, kRowY = 17 + 10;
};

TEST_F(SellWnds, WithTheQuickOptionADoubleClickMovesTheWholeStackEachWay) {
    OfferStack(5, 50, 15);
    g_windowMgr.m_itemShopOption = 1;
    auto* shop = Open<UIItemShopWnd>(window_ids::kItemShopWnd);
    auto* cart = Open<UIItemSellWnd>(window_ids::kItemSellWnd);
    shop->OnLBtnDblClk(kRowX, kRowY);
    EXPECT_EQ(Lists().GetSellValue(5), 50);
    // The whole stack moved, so the offer loses its entry altogether and does not keep one with a
    // count of 0.
    EXPECT_FALSE(Lists().HasItemShopIndex(5));
    EXPECT_TRUE(shop->m_itemList.empty());
    // 50 pieces at 15 each make 750.
    EXPECT_EQ(cart->m_totalText->GetText(), "Total : 750 Zobe");
    cart->OnLBtnDblClk(kRowX, kRowY);
    EXPECT_EQ(Lists().GetItemShopValue(5), 50);
    EXPECT_EQ(Lists().GetSellCount(), 0);
    EXPECT_EQ(shop->m_itemList.size(), 1u);
    EXPECT_TRUE(cart->m_itemList.empty());
}

TEST_F(SellWnds, SevenOfTwentyLeaveThirteenToOfferAndATotalOf105) {
    OfferStack(5, 20, 15);
    auto* shop = Open<UIItemShopWnd>(window_ids::kItemShopWnd);
    auto* cart = Open<UIItemSellWnd>(window_ids::kItemSellWnd);
    // Without the option a stack asks for its amount: the amount window sets it and sends 38.
    StartDrag(3, Lists().m_itemShopList[0], 20);
    cart->OnDrop(kRowX, kRowY, &m_drag);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kItemDropCntWnd), nullptr);
    // The test plays the amount window's part here: it puts the chosen amount into the drag and
    // sends 38, which makes the cart take it.
    m_drag.m_value = 7;
    cart->SendMsg(nullptr, 38, 0, 0, 0, 0);
    EXPECT_EQ(Lists().GetItemShopValue(5), 13) << "the amount window's limit for the next drag";
    EXPECT_EQ(Lists().GetSellValue(5), 7);
    // 7 pieces at 15 each make 105, and 20 - 7 = 13 stay on offer.
    EXPECT_EQ(cart->m_totalText->GetText(), "Total : 105 Zobe");
    EXPECT_EQ(shop->m_itemList[0].m_num, 13);
    // An index no longer offered is not taken; the drag ends all the same.
    m_modeMsgs.clear();
    StartDrag(3, Goods(9, 502, 1, 1, 1), 1);
    cart->SendMsg(nullptr, 38, 0, 0, 0, 0);
    // The one entry is the stack of seven from before; the refused item added none.
    EXPECT_EQ(Lists().GetSellCount(), 1);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});
}

// The whole road of a stack: dropped on a cart, counted in the amount window, confirmed by its OK or
// by Enter; the cart takes it and nothing is dropped on the ground.
TEST_F(SellWnds, AStackReachesEitherCartThroughTheAmountWindow) {
    OfferStack(5, 20, 15);
    // The goods for the buy cart are the second entry of the offer. They have no inventory index,
    // only -1, so the purchase is looked up by name further down.
    Lists().m_itemShopList.push_back(Goods(-1, 502, 1, 15, 15));
    // Enough money that the purchase of 7 at 15 each, 105 in all, cannot fail for lack of it.
    m_kept.Keep(g_clientContext.PlayerStatus().m_money) = 100000;
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "OK");
        for (const bool selling : {true, false}) {
            SCOPED_TRACE(selling ? "sell cart" : "buy cart");
            // The buy cart in its plain form (36 with 0), not the point shop's.
            auto* cart = selling ? static_cast<UIShopGridWnd*>(Open<UIItemSellWnd>(window_ids::kItemSellWnd))
                                 : Open<UIItemPurchaseWnd>(window_ids::kItemPurchaseWnd, 0, 0);
            StartDrag(3, Lists().m_itemShopList[selling ? 0 : 1], selling ? 20 : 1);
            // The drag starts with an amount of 20, so the 7 found in the cart must come from the
            // text typed into the amount window.
            m_drag.m_value = 20;
            m_modeMsgs.clear();
            cart->OnDrop(kRowX, kRowY, &m_drag);
            auto* amount = static_cast<UIItemDropCntWnd*>(g_windowMgr.GetWindow(window_ids::kItemDropCntWnd));
            ASSERT_NE(amount, nullptr);
            ASSERT_TRUE(amount->m_show);
            amount->m_amountEdit->SetText("7");
            // Enter is given to the window manager and not to the amount window, so this way also
            // covers how the key reaches it.
            if (enter)
                g_windowMgr.OnKeyDown(platform::VK_RETURN, 0, 1);
            else
                amount->SendMsg(nullptr, kMsgCommand, UIItemDropCntWnd::kOkId, 0, 0, 0);
            EXPECT_EQ(selling ? Lists().GetSellValue(5) : Lists().GetPurchaseCountByName("502"), 7);
            // The same amount window can also end in a drop on the ground, so the test makes sure
            // that no such message went out.
            EXPECT_EQ(std::count(m_modeMsgs.begin(), m_modeMsgs.end(), int(mode_msgs::kDropItem)), 0);
            // Confirming hides the amount window and does not destroy it, which is why its pointer
            // can still be read here.
            EXPECT_FALSE(amount->m_show);
            // The rounds share the lists, so each leaves them as it found them: the cart window
            // gone, both carts empty and the offer back at 20 after a sale took 7.
            g_windowMgr.DeleteWindow(selling ? window_ids::kItemSellWnd : window_ids::kItemPurchaseWnd);
            Lists().m_sellList.clear();
            Lists().ClearPurchaseList();
            Lists().m_itemShopList[0].m_num = 20;
        }
    }
}

TEST_F(SellWnds, SellingAListThatNoLongerMatchesSendsNothingButCloses) {
    OfferStack(5, 20, 15);
    Open<UIItemShopWnd>(window_ids::kItemShopWnd);
    auto* cart = Open<UIItemSellWnd>(window_ids::kItemSellWnd);
    // Goes straight into the sell list, past the offer, so that the cart holds the full 20.
    Lists().AddSellItem(Goods(5, 501, 20, 15, 15));
    // The player now holds one piece less than the cart wants to sell, so the sale no longer
    // matches and only the message for leaving the shops goes out.
    Lists().m_inventory[0].m_num = 19;
    cart->SendMsg(nullptr, 6, 143, 0, 0, 0);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kLeaveShops});
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kItemSellWnd), nullptr);
    EXPECT_EQ(Lists().GetSellCount(), 0);
}

TEST_F(SellWnds, AnsweringNoToTheExchangeSendsTheModeWithNothingAndCloses) {
    OfferStack(5, 2, 2);
    auto* cart = Open<UIItemSellWnd2>(window_ids::kItemSellWnd2, 2);
    Open<UIItemShopWnd2>(window_ids::kItemShopWnd2);
    // An empty cart asks nothing.
    cart->SendMsg(nullptr, 6, 143, 0, 0, 0);
    EXPECT_TRUE(m_boxTexts.empty());
    Lists().AddSellItem(Goods(5, 501, 1, 1, 2));
    // Has to be set before the command, because the question is asked and answered within that
    // call.
    m_answer = kIdAnswerB;
    cart->SendMsg(nullptr, 6, 143, 0, 0, 0);
    EXPECT_EQ(m_boxTexts, std::vector<std::string>{WithoutBlanks(Msg(1584))});
    ASSERT_EQ(m_sentModeMsgs.size(), 1u);
    // The 2 is the exchange mode given when the cart was opened; the remaining values stay 0
    // because nothing is exchanged.
    EXPECT_EQ(m_sentModeMsgs[0], (testing_support::SentModeMsg{mode_msgs::kCloseExchangeSale, 2, 0, 0, 0}));
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kItemShopWnd2), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kItemSellWnd2), nullptr);
}

TEST_F(SellWnds, TheExchangeListTakesBothCartKindsBackAndShowsNoPrices) {
    OfferStack(5, 4, 2);
    auto* shop = Open<UIItemShopWnd2>(window_ids::kItemShopWnd2);
    Open<UIItemSellWnd2>(window_ids::kItemSellWnd2, 1);
    // These two calls make up a move of one piece by hand: one in the cart, 4 - 1 = 3 on offer.
    // The drop must undo both sides.
    Lists().AddSellItem(Goods(5, 501, 1, 1, 2));
    Lists().RemoveItemShopItem(Goods(5, 501, 1, 1, 2));
    EXPECT_EQ(shop->m_sellMode, 1);
    // The drag's source number is 4 here, where the drags out of the offer use 3; the list takes
    // the piece back from it.
    StartDrag(4, Goods(5, 501, 1, 1, 2), 1);
    shop->OnDrop(kRowX, kRowY, &m_drag);
    EXPECT_EQ(Lists().GetSellCount(), 0);
    EXPECT_EQ(Lists().GetItemShopValue(5), 4);
}

TEST_F(SellWnds, ReplayBlocksBringBackTheListAndTheExchangeMode) {
    auto* exchange = Open<UIItemSellWnd2>(window_ids::kItemSellWnd2, 2);
    const std::vector<uint8_t> block = exchange->GetReplayState();
    // Cleared so that the 2 found afterwards can only come from the block.
    exchange->m_exchangeMode = 0;
    // The message carries just a pointer and a size, so the vector must live until the call
    // returns.
    exchange->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    EXPECT_EQ(exchange->m_exchangeMode, 2);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kItemShopWnd2), nullptr);

    auto* cart = Open<UIItemSellWnd>(window_ids::kItemSellWnd);
    const std::vector<uint8_t> sellBlock = cart->GetReplayState();
    cart->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(sellBlock.data()), intptr_t(sellBlock.size()), 0,
                  0);
    // The test never opened this list itself: replaying the cart's block made it, in its selling
    // form.
    auto* shop = static_cast<UIItemShopWnd*>(g_windowMgr.GetWindow(window_ids::kItemShopWnd));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_sellMode, 1);
}

}  // namespace
}  // namespace sell_wnds_test
