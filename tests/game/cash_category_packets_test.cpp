// The cash shop's category lists: records appended per category, the stated count held to what the
// packet carries, and categories outside the lists dropped.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "packet_pump.h"
#include "writers/byte_writer.h"

namespace game_test {
namespace {

// 0x8ca with the count it states, its category and the (id, price) records it really carries.
std::string CashList(int16_t stated, int16_t category,
                     const std::vector<std::pair<uint16_t, int32_t>>& records) {
    ByteWriter out;
    out.U16(0x8ca);
    out.U16(uint16_t(8 + 6 * records.size()));
    out.U16(uint16_t(stated));
    out.U16(uint16_t(category));
    for (const auto& [id, price] : records) {
        out.U16(id);
        out.I32(price);
    }
    return out.Str();
}

using CashCategoryPackets = PacketPump;

TEST_F(CashCategoryPackets, RecordsAppendAndTheCountIsHeldToThePacket) {
    CItemLists& lists = g_clientContext.ItemLists();
    Pump(CashList(2, 2, {{601, 150}, {602, 300}}) + CashList(1, 2, {{603, 50}}));
    ASSERT_EQ(lists.GetCashCategoryCount(2), 3) << "nothing is cleared first";
    const InventoryItem item = lists.GetCashItemAt(2, 1);
    EXPECT_EQ(item.GetItemId(), 602);
    EXPECT_EQ(item.m_price, 300);
    EXPECT_EQ(item.m_realPrice, 300);
    EXPECT_EQ(item.m_itemIndex, -1);
    EXPECT_EQ(item.m_category, 2);

    // A count of 32767 in a packet of its header alone, more than carried, negative, and 0.
    Pump(CashList(32767, 3, {}) + CashList(5, 3, {{604, 1}}) + CashList(-4, 3, {{605, 1}}) +
         CashList(0, 3, {{606, 1}}));
    EXPECT_EQ(lists.GetCashCategoryCount(3), 1);
    EXPECT_EQ(lists.GetCashItemAt(3, 0).GetItemId(), 604);

    Pump(CashList(1, 9, {{607, 1}}) + CashList(1, -1, {{608, 1}}));
    for (int category = 0; category < CItemLists::kCashCategories; ++category)
        EXPECT_EQ(lists.GetCashCategoryCount(category), category == 2 ? 3 : category == 3 ? 1 : 0);
}

}  // namespace
}  // namespace game_test
