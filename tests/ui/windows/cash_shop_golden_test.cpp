// The cash shop as a player sees it: a category page of the catalogue with the balances, then a
// cart of four entries scrolled to its second with its bar and total.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "item_panel_golden.h"
#include "support/common/temp_dir.h"
#include "support/kept_values.h"
#include "support/test_env.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_ports.h"
#include "ui/window_mgr.h"
#include "ui/windows/shop/cash_shop_msgs.h"
#include "ui/windows/shop/cash_shop_wnd.h"

namespace cash_shop_golden_test {
namespace {

// Compares two frames of the cash shop with stored pictures, first a catalogue page and then a
// filled cart. The catalogue is written straight into the shared item lists before the window is
// opened with its balances. The cart is filled by handing the shop one drag after another, as a
// finished amount window would. TearDown empties the shared lists again.
constexpr int kCap = 2201, kKnife = 1201, kTonic = 501;

class CashShopGolden : public ItemPanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 580); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadItems({{kCap, "Moss Cap", "Cap", 1, "moss_cap"},
                   {kKnife, "Knife", "Dagger", 3, "knife"},
                   {kTonic, "Tonic", "Tonic", 0, "rose_tonic"}});
        std::filesystem::create_directories(m_dir / "quarnell");
        // The shop opens on the category kept in the settings. A fresh folder holds none, so it
        // opens on category 0, the one the test fills.
        testing_support::UseSettingsIn(m_dir.path(), "Software\\CashShopGolden");
    }
    void TearDown() override {
        g_uiPorts = UIPorts{};
        g_clientContext.ItemLists().ClearShopLists();
        for (auto& list : g_clientContext.ItemLists().m_cashCategories) list.clear();
        m_kept.Restore();
        ItemPanelGoldenTest::TearDown();
    }
    static InventoryItem Offer(int itemId, uint32_t price) {
        InventoryItem item;
        item.m_itemIndex = -1;
        item.SetItemId(itemId);
        // The price fields are signed but carry unsigned bits: 3000000000 is stored as -1294967296
        // and has to be shown as the original number.
        item.m_price = item.m_realPrice = int32_t(price);
        item.m_isIdentified = 1;
        item.m_type = 4;
        return item;
    }

    testing_support::TempDir m_dir;
    testing_support::KeptValues m_kept;
};

TEST_F(CashShopGolden, ACategoryPageThenAFourEntryCart) {
    OpenPanel();
    auto& catalogue = g_clientContext.ItemLists().m_cashCategories[0];
    const int ids[] = {kCap, kKnife, kTonic, kCap, kKnife};
    // Prices run from 1500 to 7500, and with the entry below six offers still fit one page of
    // eight.
    for (int i = 0; i < 5; ++i) catalogue.push_back(Offer(ids[i], 1500u * uint32_t(i + 1)));
    catalogue.push_back(Offer(kTonic, 3000000000u));  // a price past the signed range
    auto* shop = static_cast<UInCashWnd*>(g_windowMgr.MakeWindow(window_ids::kCashShopWnd));
    ASSERT_NE(shop, nullptr);
    shop->SendMsg(nullptr, MsgNo(CashShopMsg::kOpen), intptr_t(1234567), intptr_t(890), 0, 0);
    ExpectFrameMatches("tests/ui/golden/cash_shop_page.png");

    DragInfo drag;
    g_uiDrag.pendingItem = [&drag] { return &drag; };
    // The last id has no row in the loaded item table, so the picture also covers an entry without
    // item data. The total is 103 pieces at 2500, which is 257500.
    const int cart[][2] = {{kCap, 2}, {kKnife, 1}, {kTonic, 99}, {kCap + 1, 1}};
    for (const auto& [id, count] : cart) {
        // Source 6 stands for the catalogue, which makes the drop an addition to the cart.
        drag.m_source = 6;
        drag.m_id = -1;
        drag.m_itemWords[0] = drag.m_itemWords[1] = 2500;
        drag.m_value = count;
        // The item id travels as text in the name.
        drag.m_name = std::to_string(id);
        drag.m_isIdentified = 1;
        shop->SendMsg(nullptr, kMsgTakeDrop, 0, 0, 0, 0);
    }
    ExpectFrameMatches("tests/ui/golden/cash_shop_cart.png");
}

}  // namespace
}  // namespace cash_shop_golden_test
