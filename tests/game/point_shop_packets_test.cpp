// The point shop beside the cash shop, its purchase answers and balances, and the exchange list's
// filter by kind that never offers the item in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "core/msg_string_table.h"
#include "game/mode_menus_and_talk.h"
#include "recording_window.h"
#include "writers/chat_packet_writer.h"

namespace game_test::point_shop {
namespace {

using chat_packets::Fixed;

// 0x287 with the balances and (price, item id) goods.
std::string PointList(int32_t first, int32_t second, const std::vector<std::pair<int32_t, uint16_t>>& goods) {
    // A header of 12 bytes and 11 for each record, so two goods make 34. The length is also
    // written into the packet at offset 2.
    const size_t length = 12 + 11 * goods.size();
    std::string p =
        Fixed(0x287, length, {{2, 2, uint32_t(length)}, {4, 4, uint32_t(first)}, {8, 4, uint32_t(second)}});
    for (size_t i = 0; i < goods.size(); ++i) {
        // A record has no packet id, so 0 is passed and the price at offset 0 covers it. The item
        // id is the last two bytes.
        const std::string record =
            Fixed(0, 11, {{0, 4, uint32_t(goods[i].first)}, {4, 4, 7}, {8, 1, 3}, {9, 2, goods[i].second}});
        // Replaces exactly as many bytes as it inserts, so the total length and the offsets of
        // later records hold.
        p.replace(12 + 11 * i, 11, record);
    }
    return p;
}

class PointShop : public ChatPump {
protected:
    static CItemLists& Lists() { return g_clientContext.ItemLists(); }
    // Collects the messages of the windows a test opens with it, in order of arrival.
    std::vector<WindowMessage> m_sent;
};

TEST_F(PointShop, ListFillsTheShopWindowsUnlessTheCashShopIsOpen) {
    // With window 184 open the whole list is dropped, the balances included.
    RecordingWindow::Open(184, m_sent);
    Pump(PointList(300, 40, {{120, 12201}}));
    EXPECT_EQ(Lists().GetItemShopCount(), 0);
    EXPECT_EQ(Lists().m_firstPoints, 0);

    g_windowMgr.DeleteWindow(184);
    RecordingWindow::Open(22, m_sent);
    Pump(PointList(300, 40, {{120, 12201}, {90, 12202}}));
    ASSERT_EQ(Lists().GetItemShopCount(), 2);
    const InventoryItem second = Lists().GetItemShopItemAt(1);
    EXPECT_EQ(second.m_itemName, "12202");
    EXPECT_EQ(second.m_price, 90);
    EXPECT_EQ(Lists().m_firstPoints, 300);
    EXPECT_EQ(Lists().m_secondPoints, 40);
    EXPECT_EQ(Game().Menus().m_uiBusyA, 1);
    // The collection was not cleared after the first part, so these two numbers also show that
    // window 184 received nothing.
    ASSERT_EQ(Numbers(m_sent), (std::vector<int>{36, 23}));
    EXPECT_EQ(m_sent[0].values[1], 1);
}

TEST_F(PointShop, PortalAccountsAreRefused) {
    // The flag alone turns the list away: one line is shown, and neither goods nor balances are
    // stored.
    g_clientContext.LoginValues().m_isPortal = 1;
    Pump(PointList(300, 40, {{120, 12201}}));
    EXPECT_EQ(Lists().GetItemShopCount(), 0);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lists().m_firstPoints, 0);
}

TEST_F(PointShop, BuyResultsUpdateBalancesOnlyWhenBought) {
    struct Case {
        uint16_t result;
        int message;  // 0 for none
        uint32_t colour;
        bool balances;
    };
    // Results 0 and 8 are the ones that take the new balances. Result 10 shows no line at all.
    const Case cases[] = {{0, 54, 0xFFFF00, true}, {8, 1814, 255, true},  {3, 56, 255, false},
                          {6, 1254, 255, false},   {9, 1572, 255, false}, {10, 0, 0, false}};
    for (const Case& c : cases) {
        Lines().clear();
        // Starts from 1 so that a kept balance differs from the 250 sent in the packet, which
        // carries new balances even with a refusal.
        Lists().m_firstPoints = Lists().m_secondPoints = 1;
        Pump(Fixed(0x289, 12, {{2, 4, 250}, {6, 4, 30}, {10, 2, c.result}}));
        EXPECT_EQ(Lists().m_firstPoints, c.balances ? 250 : 1) << c.result;
        const std::vector<ShownLine> expected =
            c.message ? std::vector<ShownLine>{{GetMsgStr(c.message), c.colour, 0, "", false}}
                      : std::vector<ShownLine>{};
        EXPECT_EQ(Lines(), expected) << c.result;
    }
}

TEST_F(PointShop, ExchangeListFiltersByKindAndSkipsTheItemInUse) {
    // Pairs of inventory index and item id.
    for (auto [index, itemId] : {std::pair{2, 995}, {3, 990}, {4, 996}, {5, 501}}) {
        InventoryItem item;
        item.m_itemIndex = index;
        item.SetItemId(itemId);
        item.m_num = 1;
        Lists().AddInventoryItem(item);
    }
    // Index 4 holds item 996, which is therefore absent from each list below, even for kind 0,
    // which offers the other three items whatever their kind.
    Lists().m_pendingItemIndex = 4;
    struct Case {
        int32_t kind;
        std::vector<std::string> offered;
    };
    const Case cases[] = {{1, {"995"}}, {2, {"990"}}, {0, {"995", "990", "501"}}};
    for (const Case& c : cases) {
        // Emptied each round, because the check below expects a single message 23, whose first
        // value repeats the kind.
        m_sent.clear();
        RecordingWindow::Open(161, m_sent);
        Pump(Fixed(0x7e3, 6, {{2, 4, uint32_t(c.kind)}}));
        std::vector<std::string> offered;
        for (int i = 0; i < Lists().GetItemShopCount(); ++i)
            offered.push_back(Lists().GetItemShopItemAt(i).m_itemName);
        EXPECT_EQ(offered, c.offered) << c.kind;
        ASSERT_EQ(Numbers(m_sent), std::vector<int>{23});
        EXPECT_EQ(m_sent[0].values[0], c.kind);
        // Removed so that the next round opens a new window 161.
        g_windowMgr.DeleteWindow(161);
    }
}

}  // namespace
}  // namespace game_test::point_shop
