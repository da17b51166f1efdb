// Another player's shops, the trade window and the accept dialogs as a player sees them, drawn
// with the demo's pictures.
#include <gtest/gtest.h>

#include <array>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "item_panel_golden.h"
#include "support/window_harness.h"
#include "ui/ui_ports.h"
#include "ui/ui_world_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/merchant_purchase_wnds.h"

namespace {

using testing_support::UIHarness;

// Draws the shop, trade and accept windows over goods set up in memory and compares each frame
// with a stored picture. A test fills the item lists or exchange sets of the global client
// context, opens windows by number and feeds them messages, and the frame check then draws
// whatever is open. Goods go in before message 23 is sent. TearDown empties the shared context
// again.
constexpr int kTvPotion = 501, kTvKnife = 1201, kTvCap = 2201;

class TradeVendingGolden : public ItemPanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(600, 400); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        // The goods in these tests use just these three ids, so each has a name and a picture
        // loaded. A new id in a test needs its own entry here.
        LoadItems({{kTvPotion, "Rose Tonic", "Rose Tonic", 0, "rose_tonic"},
                   {kTvKnife, "Knife", "Dagger", 3, "knife"},
                   {kTvCap, "Moss Cap", "Cap", 1, "moss_cap"}});
        g_clientContext.ItemLists() = CItemLists();
        // Only 4242 has a name here; for another id, such as the 77 sent to the buying store, this
        // lookup gives an empty string.
        g_uiWorld.actorName = [](uint32_t id) {
            return id == 4242 ? std::string("Wendeline") : std::string();
        };
        OpenPanel();
    }
    void TearDown() override {
        g_uiPorts = UIPorts{};
        g_clientContext.ItemLists() = CItemLists();
        CEquipmentSets& sets = g_clientContext.EquipmentSets();
        // SetUp renews the item lists but not the exchange sets, so goods and amounts left in them
        // would carry over into the next test.
        sets.ClearExchangeItems();
        sets.ClearPartnerExchangeItems();
        sets.SetExchangeAmount(0);
        sets.SetPartnerExchangeAmount(0);
        g_clientContext.PlayerStatus().m_money = 0;
        ItemPanelGoldenTest::TearDown();
    }
    // The two prices are kept apart: Goods(2, kTvKnife, 4, 1, 120000, 95000) has 120000 in m_price
    // and 95000 in m_realPrice.
    static InventoryItem Goods(int index, int id, uint32_t type, int count, int price, int second) {
        InventoryItem item = UIHarness::Item(index, id, count);
        item.m_type = type;
        item.m_price = price;
        item.m_realPrice = second;
        return item;
    }
    // Each triple is a message number and its first two values, sent in the order given. The move
    // comes last, so the window ends at x, y whatever the messages did.
    UIWindow* Open(int id, int x, int y, std::initializer_list<std::array<intptr_t, 3>> msgs) {
        UIWindow* window = g_windowMgr.MakeWindow(id);
        for (const auto& m : msgs) window->SendMsg(nullptr, int(m[0]), m[1], m[2], 0, 0);
        window->Move(x, y);
        return window;
    }
    // Only the pointer travels in the message, so the text must live until the window has read it;
    // string literals do.
    static intptr_t Text(const char* text) { return reinterpret_cast<intptr_t>(text); }
};

TEST_F(TradeVendingGolden, AVendingShopWithPricesAndABuyingStoreWithWants) {
    CItemLists& lists = g_clientContext.ItemLists();
    lists.m_merchantShopList = {Goods(1, kTvPotion, 0, 40, 1500, 1500),
                                Goods(2, kTvKnife, 4, 1, 120000, 95000),
                                Goods(3, kTvCap, 5, 2, 25000000, 25000000)};
    Open(43, 10, 10, {{23, 0, 0}, {28, 4242, 0}})->SendMsg(nullptr, 14, 3, 280, 184, 0);
    // Both shops stand in one frame but are filled from one list, so the vending shop gets its
    // message 23 before the list is replaced.
    lists.m_merchantShopList = {Goods(1, kTvPotion, 0, 200, 40, 40), Goods(2, kTvCap, 5, 3, 700000, 700000)};
    Open(177, 300, 10, {{23, 0, 0}, {28, 77, 0}, {119, 5000000, 0}})->SendMsg(nullptr, 14, 3, 300, 184, 0);
    ExpectFrameMatches("tests/ui/golden/vending_shop_lists.png");
}

TEST_F(TradeVendingGolden, APurchaseListWithATotalAndItsConfirmation) {
    CItemLists& lists = g_clientContext.ItemLists();
    Open(44, 10, 10, {{28, 4242, 77}});
    // The two prices give different sums: 12 x 1500 + 120000 = 138000 at the first and 12 x 1500 +
    // 95000 = 113000 at the second, so a sum taken at the wrong one changes the picture.
    lists.m_merchantPurchaseList = {Goods(1, kTvPotion, 0, 12, 1500, 1500),
                                    Goods(2, kTvKnife, 4, 1, 120000, 95000)};
    g_windowMgr.GetWindow(44)->SendMsg(nullptr, 23, 0, 0, 0, 0);
    g_windowMgr.GetWindow(44)->SendMsg(nullptr, 14, 3, 280, 152, 0);
    auto* confirm = dynamic_cast<UIMerchantItemPurchaseMSGWnd*>(g_windowMgr.MakeWindow(235));
    ASSERT_NE(confirm, nullptr);
    confirm->Setup(4242, 77);
    confirm->Move(290, 200);
    ExpectFrameMatches("tests/ui/golden/vending_buy_list_confirm.png");
}

TEST_F(TradeVendingGolden, ATradeOpenAndThenWithBothSidesLocked) {
    CEquipmentSets& sets = g_clientContext.EquipmentSets();
    sets.AddExchangeItem(Goods(5, kTvPotion, 0, 7, 0, 0));
    sets.AddExchangeItem(Goods(6, kTvKnife, 4, 1, 0, 0));
    sets.AddPartnerExchangeItem(Goods(1, kTvCap, 5, 1, 0, 0));
    sets.SetExchangeAmount(0);
    sets.SetPartnerExchangeAmount(1250000);
    UIWindow* trade = Open(31, 10, 10, {{23, 0, 0}});
    trade->SendText(nullptr, 50, "Wendeline", 3051, 57, 0);
    ExpectFrameMatches("tests/ui/golden/trade_open.png");
    // The amount changes before messages 51 and 52, and the same window is drawn again, so the
    // second picture differs from the first by these three steps alone.
    sets.SetExchangeAmount(30000);
    trade->SendMsg(nullptr, 51, 0, 0, 0, 0);
    trade->SendMsg(nullptr, 52, 0, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/trade_both_locked.png");
}

TEST_F(TradeVendingGolden, ATradeRequestWithItsSecondLineAndAPartyInvitation) {
    Open(32, 10, 10, {})->SendText(nullptr, 50, "Wendeline", 3051, 57, 0);
    // The party's name goes as a pointer in the message's second value, while the request above
    // takes its name through SendText.
    Open(35, 300, 10, {{56, 61, Text("Lantern Keepers")}});
    ExpectFrameMatches("tests/ui/golden/accept_trade_party.png");
}

}  // namespace
