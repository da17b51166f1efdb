// The NPC shop's lists and carts, the obtained-item notice and the attack and defence comparison as
// a player sees them, drawn with the demo's pictures.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/player_name.h"
#include "context/window_ids.h"
#include "data/item_tables.h"
#include "item_panel_golden.h"
#include "support/window_harness.h"
#include "ui/ui_ports.h"
#include "ui/window_mgr.h"

namespace {

using testing_support::UIHarness;

// Draws the shop windows from hand-filled global lists and compares each frame with a stored
// picture. SetUp loads three items and opens the panel; a test then fills CItemLists, opens its
// windows through Open or OpenList, and calls ExpectFrameMatches. The lists are filled before the
// windows get their messages, because the windows are handed only modes and sizes and take the
// goods from the shared lists. TearDown empties that shared state again.
constexpr int kSgPotion = 501, kSgKnife = 1201, kSgCap = 2201;

class ShopGolden : public ItemPanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(600, 360); }

protected:
    void SetUp() override {
        // The call goes straight to PanelGoldenTest, and the item table is then loaded with this
        // file's own three entries.
        PanelGoldenTest::SetUp();
        LoadItems({{kSgPotion, "Rose Tonic", "Rose Tonic", 0, "rose_tonic"},
                   {kSgKnife, "Knife", "Dagger", 3, "knife"},
                   {kSgCap, "Moss Cap", "Cap", 1, "moss_cap"}});
        g_clientContext.ItemLists() = CItemLists();
        g_clientContext.PlayerName().SetPlayerName("Orla");
        OpenPanel();
    }
    void TearDown() override {
        // Ports, lists, worn items and the name are globals that outlive the fixture, so they are
        // reset here or the next test would draw them.
        g_uiPorts = UIPorts{};
        g_clientContext.ItemLists() = CItemLists();
        g_clientContext.EquipmentSets().ClearEquip();
        g_clientContext.PlayerName().SetPlayerName("");
        ItemPanelGoldenTest::TearDown();
    }
    // The type comes before the count here, and both are integers, so swapped arguments would
    // compile without an error.
    static InventoryItem Goods(int index, int id, uint32_t type, int count, int price, int second) {
        InventoryItem item = UIHarness::Item(index, id, count);
        item.m_type = type;
        item.m_price = price;
        item.m_realPrice = second;
        return item;
    }
    // The window made, sent its messages and placed.
    UIWindow* Open(int id, int x, int y, std::initializer_list<std::array<intptr_t, 3>> msgs) {
        UIWindow* window = g_windowMgr.MakeWindow(id);
        // Each triple is a message number and its first two values; the last two values are sent
        // as zero. The messages go out in the order given, before the window is moved.
        for (const auto& m : msgs) window->SendMsg(nullptr, int(m[0]), m[1], m[2], 0, 0);
        window->Move(x, y);
        return window;
    }
    void OpenList(int id, intptr_t selling, intptr_t points) {
        // A triple has no room for a third value, so the first size message carries a height of 0.
        // The full size of 280 by 216 follows once the mode and the refill have been sent.
        Open(id, 10, 10, {{14, 7, 280}, {36, selling, points}, {23, 0, 0}})
            ->SendMsg(nullptr, 14, 7, 280, 216, 0);
    }
};

TEST_F(ShopGolden, BuyingListAndCartWithATotal) {
    CItemLists& lists = g_clientContext.ItemLists();
    // The knife has two different prices, 1200 and 1080, so its row shows both; the other two rows
    // have equal prices.
    lists.m_itemShopList = {Goods(-1, kSgPotion, 0, 0, 50, 50), Goods(-1, kSgKnife, 4, 0, 1200, 1080),
                            Goods(-1, kSgCap, 5, 0, 2000000000, 2000000000)};
    // The total is 30 * 50 + 2 * 2000000000 = 4000001500, more than a signed 32-bit number holds.
    lists.m_purchaseList = {Goods(-1, kSgPotion, 0, 30, 50, 50),
                            Goods(-1, kSgCap, 5, 2, 2000000000, 2000000000)};
    OpenList(22, 0, 0);
    Open(23, 300, 10, {{36, 0, 0}, {23, 0, 0}})->SendMsg(nullptr, 14, 3, 280, 184, 0);
    ExpectFrameMatches("tests/ui/golden/npc_shop_buying.png");
}

TEST_F(ShopGolden, SellingListAndSellCart) {
    CItemLists& lists = g_clientContext.ItemLists();
    // The three lists agree with each other: of the 20 potions carried, 13 are still in the shop
    // list and 7 lie in the sell cart.
    lists.m_inventory = {Goods(2, kSgPotion, 0, 20, 15, 15), Goods(10, kSgKnife, 4, 1, 600, 540)};
    lists.m_itemShopList = {Goods(2, kSgPotion, 0, 13, 15, 15), Goods(10, kSgKnife, 4, 1, 600, 540)};
    lists.m_sellList = {Goods(2, kSgPotion, 0, 7, 15, 15)};
    OpenList(22, 1, 0);
    Open(24, 300, 10, {{23, 0, 0}});
    ExpectFrameMatches("tests/ui/golden/npc_shop_selling.png");
}

TEST_F(ShopGolden, PointShopListAndCart) {
    CItemLists& lists = g_clientContext.ItemLists();
    // Both balances are set, since the point forms work with the two of them. The cart below comes
    // to 3 * 100 = 300 points.
    lists.m_firstPoints = 1500, lists.m_secondPoints = 250;
    lists.m_itemShopList = {Goods(-1, kSgPotion, 0, 0, 100, 100), Goods(-1, kSgCap, 5, 0, 900, 700)};
    lists.m_purchaseList = {Goods(-1, kSgPotion, 0, 3, 100, 100)};
    OpenList(22, 0, 1);
    // The cart takes its point mode as the first value of message 36, while the list takes it as
    // the second, after the selling flag.
    Open(23, 300, 10, {{36, 1, 0}, {23, 0, 0}})->SendMsg(nullptr, 14, 3, 280, 184, 0);
    ExpectFrameMatches("tests/ui/golden/npc_shop_points.png");
}

TEST_F(ShopGolden, ExchangeListAndCart) {
    CItemLists& lists = g_clientContext.ItemLists();
    // The potion stands in both lists, 4 in the exchange list and 2 in its cart.
    lists.m_itemShopList = {Goods(2, kSgPotion, 0, 4, 1, 2), Goods(10, kSgKnife, 4, 1, 1, 2)};
    lists.m_sellList = {Goods(2, kSgPotion, 0, 2, 1, 2)};
    OpenList(160, 1, 0);
    Open(161, 300, 10, {{23, 2, 0}});
    ExpectFrameMatches("tests/ui/golden/npc_shop_exchange.png");
}

TEST_F(ShopGolden, ObtainedItemNotice) {
    const InventoryItem potion = Goods(2, kSgPotion, 0, 3, 0, 0);
    UIWindow* notice = Open(58, 20, 20, {{76, 1, 0}});
    // The item id travels as text and the count as a number. The next message passes a pointer to
    // the whole record, and potion lives until the test ends, so the pointer still holds while the
    // frame is drawn.
    notice->SendMsg(nullptr, 36, 0, 3, reinterpret_cast<intptr_t>("501"), 0);
    notice->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&potion), 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/item_obtain.png");
}

TEST_F(ShopGolden, ComparisonMarks) {
    for (auto [id, values, mask] : {std::tuple{kSgKnife, std::vector<int32_t>{10, 0}, 0x22},
                                    std::tuple{kSgCap, std::vector<int32_t>{0, 5}, 0x100},
                                    std::tuple{kSgPotion, std::vector<int32_t>{4, 5}, 0x22}}) {
        // The entry is a reference into the item table, so these writes change what the window
        // looks up. The values are attack, then defence: the knife has 10 and 0, the potion 4 and
        // 5. The potion shares the knife's mask 0x22, which makes the two compete for one place.
        ITEM_DESC& entry = LookupItemTableEntry(id);
        entry.m_paramValues = values;
        entry.m_equipSlotMask = mask;
    }
    InventoryItem knife = UIHarness::Item(7, kSgKnife, 1);
    knife.m_location = 0x22;
    // Slot 1 belongs to bit 0x2 of the location, since 0x2 is 1 shifted left by one. Against this
    // knife the potion gives 4 - 10 = -6 attack and 5 - 0 = +5 defence.
    g_clientContext.EquipmentSets().m_equip[1] = knife;
    // The potion in the knife's place: attack down, defence up.
    Open(50, 20, 20, {{64, 0, 0}})->SendMsg(nullptr, 64, reinterpret_cast<intptr_t>("501"), 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/param_change.png");
    // The cap takes another slot and gives nothing: both level.
    LookupItemTableEntry(kSgCap).m_paramValues = {0, 0};
    // The window already open is given the second item. The cap's defence of 5 was cleared first,
    // as it would otherwise count as a gain over an empty slot.
    g_windowMgr.GetWindow(50)->SendMsg(nullptr, 64, reinterpret_cast<intptr_t>("2201"), 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/param_change_level.png");
}

}  // namespace
