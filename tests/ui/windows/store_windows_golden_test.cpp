// The storage and own-shop windows as a player sees them, drawn with the demo's pictures: storage
// with its tabs and count, a category window and the search results; the cart; the vending and
// buying set-up windows with the mirror; the open shops.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "context/player_status.h"
#include "item_panel_golden.h"
#include "support/window_harness.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_ports.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_store_wnds.h"
#include "ui/windows/items/merchant_shop_make_wnd.h"
#include "ui/windows/items/merchant_wnds.h"

namespace {

using testing_support::UIHarness;

// Draws the storage, cart and own-shop windows from a common set of goods and compares each frame
// with a stored picture. SetUp loads four items, makes sure a map property manager exists and sets
// the player's Zobe and weight. A test puts Goods() or its own entries into the list its window
// reads, makes the window by number and sends it the messages that fill it. Edit texts are written
// last, after the rows they belong to have been built. TearDown undoes the changes to the shared
// state.
constexpr int kSPotion = 501, kSKnife = 1201, kSCap = 2201, kSCard = 4101;

class StoreWindowsGolden : public ItemPanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 400); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadItems({{kSPotion, "Rose Tonic", "Rose Tonic", 0, "rose_tonic"},
                   {kSKnife, "Knife", "Dagger", 3, "knife"},
                   {kSCap, "Moss Cap", "Cap", 1, "moss_cap"},
                   {kSCard, "Beetle Card", "Card", 0, "card"}});
        g_clientContext.ItemLists() = CItemLists();
        // The result tells whether this call made the manager. TearDown destroys it only then, so
        // one that existed before the test is left alone.
        m_ownProperties = CMapPropertyMgr::CreateInstance();
        CMapPropertyMgr::GetInstance()->SetProperty(g_clientContext.MapProperties().m_mapType, 40, 1);
        CPlayerStatus& status = g_clientContext.PlayerStatus();
        // The three figures are saved before the next line overwrites them.
        m_kept.Keep(status.m_money, status.m_weight, status.m_maxWeight);
        status.m_money = 1234567, status.m_weight = 1600, status.m_maxWeight = 3000;
    }
    void TearDown() override {
        g_uiPorts = UIPorts{};
        g_clientContext.ItemLists() = CItemLists();
        // The property is set back to 0 even when the manager stays, as it would otherwise remain
        // on the current map type for later tests. It has to happen before the manager may be
        // destroyed.
        CMapPropertyMgr::GetInstance()->SetProperty(g_clientContext.MapProperties().m_mapType, 40, 0);
        if (m_ownProperties) CMapPropertyMgr::DestroyInstance();
        m_kept.Restore();
        ItemPanelGoldenTest::TearDown();
    }
    static InventoryItem Entry(int index, int id, uint32_t type, int count, int price = 0) {
        InventoryItem item = UIHarness::Item(index, id, count);
        item.m_type = type;
        // Both prices are equal, so these goods carry no second, differing price.
        item.m_price = item.m_realPrice = price;
        return item;
    }
    static std::vector<InventoryItem> Goods() {
        // The five entries spread over four types. The potion appears twice, as index 1 with 12
        // and index 5 with 30, so records with one item id stay apart by their index.
        return {Entry(1, kSPotion, 0, 12, 150), Entry(2, kSKnife, 5, 1, 98000), Entry(3, kSCap, 4, 1, 2500),
                Entry(4, kSCard, 6, 2, 40000), Entry(5, kSPotion, 0, 30, 150)};
    }

    testing_support::KeptValues m_kept;
    bool m_ownProperties = false;
};

TEST_F(StoreWindowsGolden, StorageWithTabsAndCount) {
    OpenPanel();
    g_clientContext.ItemLists().m_storeList = Goods();
    auto* store = Make<UIItemStoreWnd>(33, 10, 10);
    // The count shown comes with this message and not from the list; 5 matches the five entries of
    // Goods().
    store->SendMsg(nullptr, 55, 5, 600, 0, 0);
    ExpectFrameMatches("tests/ui/golden/storage_main.png");
}

TEST_F(StoreWindowsGolden, StorageCategoryAndSearchWindows) {
    OpenPanel();
    g_clientContext.ItemLists().m_storeList = Goods();
    auto* store = Make<UIItemStoreWnd>(33, 10, 10);
    // Checking category 0 opens its own window, number 146, which the next line fetches and moves
    // clear of the storage window.
    store->SetCategoryCheck(0, 1);
    g_windowMgr.GetWindow(146)->Move(330, 10);
    store->m_searchEdit->SetText("Potion");
    // The search reads the edit, so the text is set before the command goes out. The results come
    // up as window 153.
    store->SendMsg(nullptr, 6, 324, 0, 0, 0);
    g_windowMgr.GetWindow(153)->Move(330, 200);
    ExpectFrameMatches("tests/ui/golden/storage_sub_find.png");
}

TEST_F(StoreWindowsGolden, Cart) {
    OpenPanel();
    CItemLists& lists = g_clientContext.ItemLists();
    lists.m_merchantItemList = Goods();
    // The first figure, 5, agrees with the number of entries put into the cart.
    lists.m_cartFigures = {5, 100, 460, 8000};
    auto* cart = Make<UIMerchantItemWnd>(40, 20, 20);
    // The cart is set to 312 by 152 before the comparison, so the picture does not depend on the
    // size it opens with.
    cart->SendMsg(nullptr, 14, 7, 312, 152, 0);
    ExpectFrameMatches("tests/ui/golden/cart_wnd.png");
}

TEST_F(StoreWindowsGolden, VendingSetUpWithFourRowsAndItsMirror) {
    OpenPanel();
    CItemLists& lists = g_clientContext.ItemLists();
    lists.m_merchantItemList = Goods();
    // Five slots are allowed while the window shows four rows, so there is one more than fits at a
    // time.
    lists.m_vendingSlots = 5;
    auto* setUp = Make<UIMerchantShopMakeWnd>(41, 10, 10);
    // The vending form's mirror is made by the test itself, unlike the buying form's window 175
    // further down.
    Make<UIMerchantMirrorItemWnd>(42, 320, 10);
    lists.AddShopMakeItem(Entry(2, kSKnife, 5, 1), false);
    lists.AddShopMakeItem(Entry(4, kSCard, 6, 2), false);
    // The two goods were added after the window was made, so it has to refill before the price of
    // row 0 is typed.
    setUp->SendMsg(nullptr, 23, 0, 0, 0, 0);
    setUp->m_nameEdit->SetText("Orchard Stall");
    setUp->m_priceEdits[0]->SetText("98,000");
    ExpectFrameMatches("tests/ui/golden/vending_setup_vending.png");
}

TEST_F(StoreWindowsGolden, BuyingSetUpWithItsLimitBar) {
    OpenPanel();
    CItemLists& lists = g_clientContext.ItemLists();
    lists.m_buyingStoreKinds = 3;
    // The class is the same as for vending; the window number 174 selects the buying form, and the
    // goods are added with true instead of false.
    auto* setUp = Make<UIMerchantShopMakeWnd>(174, 10, 10);
    // Window 175 has come up together with 174 and only needs moving.
    g_windowMgr.GetWindow(175)->Move(350, 10);
    lists.AddShopMakeItem(Entry(1, kSPotion, 0, 12), true);
    setUp->SendMsg(nullptr, 23, 0, 0, 0, 0);
    setUp->m_amountEdits[0]->SetText("40");
    // The limit of 500,000 stays below the 1,234,567 Zobe that SetUp gives the player.
    setUp->m_limitEdit->SetText("500,000");
    ExpectFrameMatches("tests/ui/golden/vending_setup_buying.png");
}

TEST_F(StoreWindowsGolden, OwnVendingShop) {
    OpenPanel();
    CItemLists& lists = g_clientContext.ItemLists();
    lists.m_myShopList = Goods();
    lists.m_shopTitle = "Orchard Stall";
    auto* vending = Make<UIMerchantItemMyShopWnd>(45, 10, 10);
    // The list and the title are in place before these two messages, the refill first and then
    // message 36.
    vending->SendMsg(nullptr, 23, 0, 0, 0, 0);
    vending->SendMsg(nullptr, 36, 0, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/own_shop_vending.png");
}

TEST_F(StoreWindowsGolden, OwnBuyingStoreWithItsLimit) {
    OpenPanel();
    CItemLists& lists = g_clientContext.ItemLists();
    lists.m_myShopList = Goods();
    lists.m_shopTitle = "Orchard Stall";
    auto* buying = Make<UIMerchantItemMyShopWnd>(176, 10, 10);
    buying->SendMsg(nullptr, 23, 0, 0, 0, 0);
    buying->SendMsg(nullptr, 36, 0, 0, 0, 0);
    // The buying store's limit is not in the lists but arrives with this message, which the
    // vending shop above does not get.
    buying->SendMsg(nullptr, 119, 750000, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/own_shop_buying.png");
}

}  // namespace
