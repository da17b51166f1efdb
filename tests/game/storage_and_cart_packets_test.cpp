// The storage's and the cart's small packets: removals down to nothing, closing with or without a
// window, the cart's figures in whole units, additions by index and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chat_fixture.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "game/mode_item_requests.h"
#include "writers/chat_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;

// Pumps storage and cart packets built by Fixed through the game and checks the item lists, the
// windows and the chat lines they leave. Both lists belong to the shared CItemLists, and their
// entries are found by item index and not by position. Several packets joined into one string are
// handled in order within a single Pump. Entry builds the items that the tests put into the lists
// beforehand.
class StorageAndCartPackets : public ChatPump {
protected:
    static CItemLists& Lists() { return g_clientContext.ItemLists(); }
    static InventoryItem Entry(int index, int count) {
        InventoryItem item;
        item.m_itemIndex = index;
        item.SetItemId(1201);
        item.m_num = count;
        return item;
    }
};

// The amount travels as 32 bits, so -3 is sent as 0xFFFFFFFD and has to be read back as signed.
std::string Removed(uint16_t id, uint16_t index, int32_t amount) {
    return Fixed(id, 8, {{2, 2, index}, {4, 4, uint32_t(amount)}});
}

TEST_F(StorageAndCartPackets, RemovalsLowerByIndexAndDropEmptiedEntries) {
    // Ties a packet id to the list it acts on and to the method that fills it, so both lists go
    // through the same steps.
    struct List {
        uint16_t id;
        std::vector<InventoryItem>& entries;
        bool (CItemLists::*add)(const InventoryItem&);
    };
    const List lists[] = {{0xf6, Lists().m_storeList, &CItemLists::AddStoreItem},
                          {0x125, Lists().m_merchantItemList, &CItemLists::AddMerchantItem}};
    for (const List& list : lists) {
        SCOPED_TRACE(list.id);
        for (int index = 1; index <= 4; ++index) (Lists().*list.add)(Entry(index, 5));
        // Cleared first, so the 1 found afterwards must come from the removal packets.
        Game().Items().m_itemMoveReady = 0;
        // Every entry starts at 5. Index 1 loses all 5 and index 2 is asked for 9, so both go;
        // index 3 drops to 3 and index 4 stays at 5. Index 8 is in no entry and changes nothing.
        Pump(Removed(list.id, 1, 5) + Removed(list.id, 2, 9) + Removed(list.id, 3, 2) +
             Removed(list.id, 4, -3) + Removed(list.id, 8, 1));
        EXPECT_EQ(Game().Items().m_itemMoveReady, 1);
        ASSERT_EQ(list.entries.size(), 2u) << "an amount of the count or more removes the entry";
        EXPECT_EQ(list.entries[0].m_num, 3);
        EXPECT_EQ(list.entries[1].m_num, 5) << "a negative amount adds nothing";
    }
}

TEST_F(StorageAndCartPackets, StorageFiguresAndClosing) {
    Lists().AddStoreItem(Entry(1, 5));
    Pump(Fixed(0xf8, 2));
    EXPECT_TRUE(Lists().m_storeList.empty()) << "emptied with no window open";

    // This packet is what opens the storage window, so the second close has a window to take away.
    // The first close emptied the list, hence the new entry below.
    Pump(Fixed(0xf2, 6, {{2, 2, 12}, {4, 2, 600}}));
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kItemStoreWnd), nullptr);
    Lists().AddStoreItem(Entry(1, 5));
    Pump(Fixed(0xf8, 2));
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kItemStoreWnd), nullptr);
    EXPECT_TRUE(Lists().m_storeList.empty());
}

TEST_F(StorageAndCartPackets, CartFiguresAdditionsClosingAndRefusals) {
    // Weights arrive in tenths and are cut, not rounded: 1234 becomes 123 and 80009 becomes 8000.
    Pump(Fixed(0x121, 14, {{2, 2, 7}, {4, 2, 100}, {6, 4, 1234}, {10, 4, 80009}}));
    const CartFigures& cart = Lists().m_cartFigures;
    EXPECT_EQ(cart.count, 7);
    EXPECT_EQ(cart.limit, 100);
    EXPECT_EQ(cart.weight, 123);
    EXPECT_EQ(cart.weightLimit, 8000);

    // The four slots are two bytes each from offset 13, so 4001 at 13 is slot 0 and 4004 at 19 is
    // slot 3.
    const auto added = [](int32_t count) {
        return Fixed(0x124, 21,
                     {{2, 2, 6},
                      {4, 4, uint32_t(count)},
                      {8, 2, 1201},
                      {10, 1, 1},
                      {11, 1, 1},
                      {12, 1, 7},
                      {13, 2, 4001},
                      {19, 2, 4004}});
    };
    // 3 + 4 = 7 in a single entry, and the -2 leaves it at 7.
    Pump(added(3) + added(4) + added(-2));
    ASSERT_EQ(Lists().GetMerchantItemCount(), 1);
    const InventoryItem item = Lists().GetMerchantItem(6);
    EXPECT_EQ(item.m_num, 7) << "the same index adds up; a negative count adds nothing";
    EXPECT_EQ(item.GetItemId(), 1201);
    EXPECT_EQ(item.m_isIdentified, 1);
    EXPECT_EQ(item.m_stateFlag, 1);
    EXPECT_EQ(item.m_refiningLevel, 7);
    EXPECT_EQ(item.m_slot[0], 4001);
    EXPECT_EQ(item.m_slot[3], 4004);
    EXPECT_EQ(item.m_type, 0u);

    // Made by hand, so the closing packet has a cart window to remove.
    g_windowMgr.MakeWindow(window_ids::kMerchantItemWnd);
    Pump(Fixed(0x12b, 2));
    EXPECT_EQ(Lists().GetMerchantItemCount(), 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMerchantItemWnd), nullptr);

    Lines().clear();
    // Code 0 shows message 56 and code 1 shows 221, while code 2 shows nothing, so three packets
    // leave two lines.
    Pump(Fixed(0x12c, 3, {{2, 1, 0}}) + Fixed(0x12c, 3, {{2, 1, 1}}) + Fixed(0x12c, 3, {{2, 1, 2}}));
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{GetMsgStr(56), 0xFF, 0, ""}, {GetMsgStr(221), 0xFF, 0, ""}}));
}

}  // namespace
}  // namespace game_test
