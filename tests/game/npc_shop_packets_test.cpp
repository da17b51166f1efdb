// An NPC shop: the goods for sale, the player's items it buys (only those still held), and the
// answers that close its windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/item_lists.h"
#include "core/msg_string_table.h"
#include "game/mode_menus_and_talk.h"
#include "net/packet_builder.h"

namespace game_test::npc_shop {
namespace {

// A shop is played through from the server's side: packets go in through Pump, and the tests read
// the item lists in the client context, the open windows and the chat lines. The shop list is
// shared by buying and selling, so what one packet leaves in it matters to the next. Several tests
// therefore plant old items or windows first and check that the packet clears them.
std::string Bytes(PacketBuilder& p) {
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

std::string Result(uint16_t id, uint8_t result) {
    PacketBuilder p(id, 3);
    p.U8(2, result);
    return Bytes(p);
}

class NpcShop : public ChatPump {
protected:
    CItemLists& Lists() { return g_clientContext.ItemLists(); }
    // Puts an item straight into the inventory without a packet. The index is what a sell list
    // refers to; id, type and identified flag must later come from this item, as the sell packet
    // written below does not set them.
    void Hold(int index, int itemId, uint32_t type, uint8_t identified) {
        InventoryItem item;
        item.m_itemIndex = index;
        item.SetItemId(itemId);
        item.m_type = type;
        item.m_isIdentified = identified;
        item.m_num = 1;
        Lists().AddInventoryItemQuiet(item);
    }
};

TEST_F(NpcShop, GoodsForSaleAreUnindexedAndIdentified) {
    // Each record has 11 bytes: price, real price, type and item id at offsets 0, 4, 8 and 9. The
    // first starts at 4 and the second at 15; the five bytes after them are too few for a third.
    PacketBuilder p(0xc6, 4 + 2 * 11 + 5);
    p.U16(2, 4 + 2 * 11 + 5);
    p.U32(4, 120);
    p.U32(8, 100);
    p.U8(12, 3);
    p.U16(13, 7501);
    p.U32(15, 2500);
    p.U32(19, 2400);
    p.U8(23, 5);
    p.U16(24, 7502);
    // Left over from an earlier visit, so that the purchase count of 0 below proves something was
    // removed.
    Lists().AddPurchaseItem(InventoryItem{});
    Pump(Bytes(p));
    ASSERT_EQ(Lists().GetItemShopCount(), 2) << "a part record is no record";
    const InventoryItem first = Lists().GetItemShopItemAt(0);
    // Goods on sale are not in the inventory, so they have no index there.
    EXPECT_EQ(first.m_itemIndex, -1);
    EXPECT_EQ(first.m_price, 120);
    EXPECT_EQ(first.m_realPrice, 100);
    EXPECT_EQ(first.m_type, 3u);
    EXPECT_EQ(first.m_isIdentified, 1);
    EXPECT_EQ(first.GetItemId(), 7501);
    EXPECT_EQ(Lists().GetItemShopItemAt(1).GetItemId(), 7502);
    EXPECT_EQ(Lists().GetPurchaseCount(), 0) << "the old cart goes";
    EXPECT_NE(g_windowMgr.GetWindow(22), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(23), nullptr);
}

TEST_F(NpcShop, ASellListLeavesOutIndexesThePlayerNoLongerHolds) {
    Hold(4, 7601, 2, 0);
    Hold(9, 7602, 4, 1);
    PacketBuilder p(0xc7, 4 + 3 * 10);
    p.U16(2, 4 + 3 * 10);
    for (int i = 0; i < 3; ++i) {
        // The records name indexes 4, 6 and 9 with prices 10, 11 and 12. Nothing is held at 6, so
        // that record drops out.
        p.U16(4 + 10 * i, static_cast<uint16_t>(i == 1 ? 6 : i == 0 ? 4 : 9));
        p.U32(6 + 10 * i, static_cast<uint32_t>(10 + i));
    }
    Pump(Bytes(p));
    ASSERT_EQ(Lists().GetItemShopCount(), 2);
    EXPECT_EQ(Lists().GetItemShopItemAt(0).m_itemIndex, 4);
    EXPECT_EQ(Lists().GetItemShopItemAt(0).GetItemId(), 7601);
    EXPECT_EQ(Lists().GetItemShopItemAt(0).m_isIdentified, 0);
    EXPECT_EQ(Lists().GetItemShopItemAt(1).m_itemIndex, 9);
    // 12 and not 11: the price stays with its own record when the one before it is left out.
    EXPECT_EQ(Lists().GetItemShopItemAt(1).m_price, 12);
    EXPECT_EQ(Lists().GetItemShopItemAt(1).m_type, 4u);
    EXPECT_NE(g_windowMgr.GetWindow(24), nullptr);
}

// Result 4 shows no line yet still closes both windows, so closing must not depend on having a
// message to show.
TEST_F(NpcShop, BuyAnswersShowTheirLineAndAlwaysCloseTheBuyWindows) {
    struct Case {
        uint8_t result;
        std::vector<ShownLine> lines;
    };
    const std::vector<Case> cases = {
        {0, {{GetMsgStr(54), 0xFFFF00, 0, ""}}},
        {1, {{GetMsgStr(55), 255, 0, ""}}},
        {3, {{GetMsgStr(221), 255, 0, ""}}},
        {9, {{GetMsgStr(1940), 255, 0, ""}}},
        {4, {}},
    };
    for (const Case& c : cases) {
        // Each answer closes both windows, so they are made again for every case.
        g_windowMgr.MakeWindow(22);
        g_windowMgr.MakeWindow(23);
        // The lines pile up over the cases and would otherwise be compared together.
        Lines().clear();
        Pump(Result(0xca, c.result));
        EXPECT_EQ(Lines(), c.lines) << int(c.result);
        EXPECT_EQ(g_windowMgr.GetWindow(22), nullptr) << int(c.result);
        EXPECT_EQ(g_windowMgr.GetWindow(23), nullptr) << int(c.result);
    }
}

TEST_F(NpcShop, ASellAnswerEmptiesTheShopListsEvenAfterAFailure) {
    // One item in each list and an open window 24 give the answer something to clear. Result 1
    // brings the failure line, and the cleanup must happen all the same.
    Lists().AddItemShopItem(InventoryItem{});
    Lists().AddSellItem(InventoryItem{});
    g_windowMgr.MakeWindow(24);
    Pump(Result(0xcb, 1));
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{GetMsgStr(57), 255, 0, ""}}));
    EXPECT_EQ(Lists().GetItemShopCount(), 0);
    EXPECT_EQ(Lists().GetSellCount(), 0);
    EXPECT_EQ(g_windowMgr.GetWindow(24), nullptr);
}

TEST_F(NpcShop, TheChoiceOpensTheQuestionAndClosesAnyOldShop) {
    // A buy window from an earlier shop, which must be gone once the question, window 25, is open.
    g_windowMgr.MakeWindow(22);
    PacketBuilder p(0xc4, 6);
    p.U32(2, 110050);
    Pump(Bytes(p));
    EXPECT_EQ(Game().Menus().m_uiBusyA, 1);
    EXPECT_NE(g_windowMgr.GetWindow(25), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(22), nullptr);
}

}  // namespace
}  // namespace game_test::npc_shop
