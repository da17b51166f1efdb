// The demo guide as a shop end to end: the scripted map server's answers to the shop line, the buy
// choice and a bought cart, taken by the game mode, open the question, the list and the cart, and
// an item put in the cart leaves as one purchase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "game/drag_records_and_switches.h"
#include "game/mode_item_requests.h"
#include "game/mode_menus_and_talk.h"
#include "map_leg_answer.h"
#include "packet_pump.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/shop/cash_shop_wnd.h"
#include "writers/login_packet_writer.h"
#include "writers/login_server_script.h"

namespace game_test::demo_shop {
namespace {

class DemoShop : public PacketPump {
protected:
    // The last packet the client sent, answered by the map leg.
    std::string AnswerToLastSent() {
        EXPECT_FALSE(m_packets->packets.empty());
        return m_packets->packets.empty() ? std::string() : MapLegAnswer(m_packets->packets.back());
    }
};

TEST_F(DemoShop, TheGuidesGoodsOpenTheListAndCartAndABoughtPotionLeavesAsOnePurchase) {
    // The windows reach the game mode as the client's start-up lets them.
    g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
        return Game().SendMsg(msg, v1, v2, v3, v4);
    };
    g_uiDrag.pendingItem = [this] { return &Game().Items().m_drag; };
    Pump(MapLegAnswerToLine("Demo : shop"));
    ASSERT_NE(g_windowMgr.GetWindow(window_ids::kChooseSellBuyWnd), nullptr);
    // The question's buy button.
    Game().SendMsg(mode_msgs::kChooseBuy, LoginServerScript::kGuideId, 0, 0, 0);
    Pump(AnswerToLastSent());
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kItemShopWnd), nullptr);
    UIWindow* cart = g_windowMgr.GetWindow(window_ids::kItemPurchaseWnd);
    ASSERT_NE(cart, nullptr);
    CItemLists& lists = g_clientContext.ItemLists();
    ASSERT_EQ(lists.GetItemShopCount(), int(std::size(LoginServerScript::kDemoGoods)));

    g_clientContext.PlayerStatus().m_money = 1000;
    BeginDragItem(Game(), 3, lists.GetItemShopItemAt(0), 1, -1);
    cart->SendMsg(nullptr, 38, 0, 0, 0, 0);
    ASSERT_EQ(lists.GetPurchaseCount(), 1);
    m_packets->Clear();
    cart->SendMsg(nullptr, 6, 143, 0, 0, 0);
    ASSERT_EQ(m_packets->Ids(), std::vector<uint16_t>{0xc8});
    const std::vector<uint8_t>& bought = m_packets->packets[0];
    EXPECT_EQ(bought, (std::vector<uint8_t>{0xc8, 0, 8, 0, 1, 0, 501 & 0xFF, 501 >> 8}));
    Pump(AnswerToLastSent());
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kItemShopWnd), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kItemPurchaseWnd), nullptr);
    // The deal brings the potion and takes its price from the money the server keeps.
    EXPECT_EQ(lists.GetInventoryItem(LoginServerScript::kDemoPotionIndex).m_num, 1);
    EXPECT_EQ(g_clientContext.PlayerStatus().m_money, DemoCharacter(0, "").money - 50);
    lists.ClearItemLists();
    g_clientContext.PlayerStatus().m_money = 0;
}

// The guide buys the potion stack and the knife the player carries; a sale's answer closes the shop
// and the player walks again.
TEST_F(DemoShop, TheGuideBuysThePlayersPotionsAndKnifeAndASaleClosesTheShop) {
    g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
        return Game().SendMsg(msg, v1, v2, v3, v4);
    };
    Pump(MapLegAnswer({0x7d, 0x00}));
    Pump(MapLegAnswerToLine("Demo : shop"));
    Game().SendMsg(mode_msgs::kChooseSell, LoginServerScript::kGuideId, 0, 0, 0);
    Pump(AnswerToLastSent());
    CItemLists& lists = g_clientContext.ItemLists();
    ASSERT_EQ(lists.GetItemShopCount(), 2);
    EXPECT_EQ(lists.GetItemShopItemAt(0).GetItemId(), LoginServerScript::kDemoPotionItem);
    EXPECT_EQ(lists.GetItemShopItemAt(0).m_num, 12);
    UIWindow* cart = g_windowMgr.GetWindow(window_ids::kItemSellWnd);
    ASSERT_NE(cart, nullptr);
    InventoryItem sold = lists.GetItemShopItemAt(0);
    sold.m_num = 5;
    lists.AddSellItem(sold);
    m_packets->Clear();
    cart->SendMsg(nullptr, 6, 143, 0, 0, 0);
    ASSERT_EQ(m_packets->Ids(), std::vector<uint16_t>{0xc9});
    EXPECT_EQ(m_packets->packets[0], (std::vector<uint8_t>{0xc9, 0, 8, 0, 2, 0, 5, 0}));
    Pump(AnswerToLastSent());
    EXPECT_EQ(Game().Menus().m_uiBusyA, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kItemSellWnd), nullptr);
    // The five potions leave the stack and are paid for.
    EXPECT_EQ(lists.GetInventoryItem(LoginServerScript::kDemoPotionIndex).m_num,
              LoginServerScript::kDemoPotionCount - 5);
    EXPECT_EQ(g_clientContext.PlayerStatus().m_money, DemoCharacter(0, "").money + 5 * 25);
    g_clientContext.PlayerStatus().m_money = 0;
    lists.ClearItemLists();
}

struct ShopClock {
    static uint32_t Now() { return now; }
    static inline uint32_t now = 1000;
};

// Asked to buy or sell, a shop that never answers holds the walk for five seconds, or until Esc;
// one that answers keeps it held while its windows are open.
TEST_F(DemoShop, AShopThatNeverAnswersHoldsTheWalkOnlyUntilTheTimeOutOrEsc) {
    Game().m_clock = &ShopClock::Now;
    const auto ask = [this](int choice) {
        Pump(MapLegAnswerToLine("Demo : shop"));
        Game().SendMsg(choice, LoginServerScript::kGuideId, 0, 0, 0);
        EXPECT_EQ(Game().Menus().m_uiBusyA, 1);
    };
    ask(mode_msgs::kChooseSell);
    ShopClock::now += 4999;
    EXPECT_EQ(Game().SendMsg(mode_msgs::kEndShopWait, 1, 0, 0, 0), 0);
    EXPECT_EQ(Game().Menus().m_uiBusyA, 1);
    ShopClock::now += 1;
    EXPECT_EQ(Game().SendMsg(mode_msgs::kEndShopWait, 1, 0, 0, 0), 1);
    EXPECT_EQ(Game().Menus().m_uiBusyA, 0);

    ask(mode_msgs::kChooseSell);
    EXPECT_EQ(Game().SendMsg(mode_msgs::kEndShopWait, 0, 0, 0, 0), 1) << "Esc";
    EXPECT_EQ(Game().Menus().m_uiBusyA, 0);
    EXPECT_EQ(Game().SendMsg(mode_msgs::kEndShopWait, 0, 0, 0, 0), 0) << "nothing left to end";

    ask(mode_msgs::kChooseBuy);
    Pump(AnswerToLastSent());
    ShopClock::now += 6000;
    EXPECT_EQ(Game().SendMsg(mode_msgs::kEndShopWait, 1, 0, 0, 0), 0);
    EXPECT_EQ(Game().Menus().m_uiBusyA, 1) << "the goods are open";
    g_clientContext.ItemLists().ClearItemLists();
}

// The catalogue comes with the map; the call's request opens the shop on it with the demo balances,
// and a second answer while it is open closes it.
TEST_F(DemoShop, TheCashShopCallOpensTheShopOnTheMapsCatalogue) {
    Pump(MapLegAnswer({0x7d, 0x00}));
    CItemLists& lists = g_clientContext.ItemLists();
    ASSERT_EQ(lists.m_cashCategories[0].size(), std::size(LoginServerScript::kDemoCashOffers));
    Pump(MapLegAnswer({0x44, 0x08}));
    auto* shop = dynamic_cast<UInCashWnd*>(g_windowMgr.GetWindow(window_ids::kCashShopWnd));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_cash, LoginServerScript::kDemoCash);
    EXPECT_EQ(shop->m_points, LoginServerScript::kDemoCashPoints);
    EXPECT_EQ(shop->m_itemList.size(), std::size(LoginServerScript::kDemoCashOffers));
    Pump(MapLegAnswer({0x44, 0x08}));
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kCashShopWnd), nullptr);
    for (auto& list : lists.m_cashCategories) list.clear();
}

}  // namespace
}  // namespace game_test::demo_shop
