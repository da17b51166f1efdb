// Single-item packets: storage and cart additions, the partner's trade offer of money or goods,
// items taken away with the trade's commit, rental notices at their thresholds and the
// show-equipment option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/options.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "data/item_text_tables.h"
#include "game/mode_item_requests.h"
#include "game/mode_trade_and_shop.h"
#include "writers/chat_packet_writer.h"

namespace game_test::single_item {
namespace {

using chat_packets::Fixed;

// Feeds hand-built packets through the pump, then reads the item lists, equipment sets, trade
// state, chat lines and options they should have changed. Each Fixed call gives a packet id, its
// length and fields as offset, width and value, so a test spells out just the bytes it relies on.
// Lists and Sets reach into the global client context, and Hold puts an item into the inventory
// directly, for tests whose packet must find one there.
class SingleItems : public ChatPump {
protected:
    static CItemLists& Lists() { return g_clientContext.ItemLists(); }
    static CEquipmentSets& Sets() { return g_clientContext.EquipmentSets(); }
    static void Hold(int index, int itemId, int count) {
        InventoryItem item;
        item.m_itemIndex = index;
        item.SetItemId(itemId);
        item.m_num = count;
        Lists().AddInventoryItem(item);
    }
};

// Each id is sent twice with a count of 6, so both lists must reach 12 at index 3. A list that
// took both ids would reach 24.
TEST_F(SingleItems, StorageAndCartAdditionsAddUpByIndexAndNeverLower) {
    for (uint16_t id : {0x1c4, 0x1c5}) {
        for (int i = 0; i < 2; ++i)
            Pump(Fixed(
                id, 22,
                {{2, 2, 3}, {4, 4, 6}, {8, 2, 1160}, {10, 1, 4}, {11, 1, 1}, {13, 1, 4}, {20, 2, 4003}}));
    }
    // 0xFFFFFFF0 is -16 as a signed count. Adding it to 12 would give -4, so an unchanged 12 shows
    // that the negative addition is ignored. The refining level and slot stored earlier must
    // survive it too.
    for (uint16_t id : {0x1c4, 0x1c5}) Pump(Fixed(id, 22, {{2, 2, 3}, {4, 4, 0xFFFFFFF0}, {8, 2, 1160}}));
    for (const InventoryItem& item : {Lists().GetStoreItem(3), Lists().GetMerchantItem(3)}) {
        EXPECT_EQ(item.m_num, 12);
        EXPECT_EQ(item.GetItemId(), 1160);
        EXPECT_EQ(item.m_refiningLevel, 4);
        EXPECT_EQ(item.m_slot[3], 4003);
    }
}

// Item id 0 makes the count field an amount of money, while a real id fills the partner's item
// instead.
TEST_F(SingleItems, PartnerOfferCarriesMoneyOrAnItemAndANegativeCountCancels) {
    Pump(Fixed(0x80f, 20, {{2, 2, 0}, {5, 4, 500}}));
    EXPECT_EQ(Sets().GetPartnerExchangeAmount(), 500);
    EXPECT_EQ(Sets().GetPartnerExchangeItem(0).GetItemId(), 0);
    EXPECT_TRUE(ModeMessages().empty());

    Pump(Fixed(0x80f, 20, {{2, 2, 1160}, {4, 1, 4}, {5, 4, 1}, {9, 1, 1}, {11, 1, 3}}));
    EXPECT_EQ(Sets().GetPartnerExchangeItem(0).GetItemId(), 1160);
    EXPECT_EQ(Sets().GetPartnerExchangeItem(0).m_refiningLevel, 3);

    // The count bytes read as -1, which is stored as the amount and also sends mode message 53.
    Pump(Fixed(0x80f, 20, {{2, 2, 0}, {5, 4, 0xFFFFFFFF}}));
    EXPECT_EQ(ModeMessages(), std::vector<int>{53});
    EXPECT_EQ(Sets().GetPartnerExchangeAmount(), -1);
}

TEST_F(SingleItems, RemovalLowersTheItemAndCommitsAnOpenTrade) {
    Hold(4, 501, 10);
    Game().Trade().m_tradeOpen = 1;
    Game().Items().m_dropItemPending = 1;
    Game().Items().m_itemMoveReady = 0;
    // Taking 3 from the 10 held leaves 7. The three flags above start at the opposite of their
    // expected values, so the packet itself has to change them.
    Pump(Fixed(0x7fa, 8, {{4, 2, 4}, {6, 2, 3}}));
    EXPECT_EQ(Lists().GetInventoryItem(4).m_num, 7);
    EXPECT_EQ(Game().Trade().m_tradeOpen, 0);
    EXPECT_EQ(Game().Items().m_dropItemPending, 0);
    EXPECT_EQ(Game().Items().m_itemMoveReady, 1);
}

TEST_F(SingleItems, RentalNoticesTellSecondsUnderAMinuteAndWarnAtTheLastMinute) {
    g_itemTextTables.m_items[5120].m_identifiedDisplayName = "Lantern_Hat";
    const auto line = [](int message, std::initializer_list<MsgArg> args) {
        return FormatMsgText(GetMsgStr(message), args);
    };
    struct Case {
        uint32_t seconds;
        std::vector<std::string> texts;
    };
    // 59 is below 60 and is told in seconds. 90 / 60 gives 1 whole minute, which also brings the
    // warning 1257, while 600 / 60 gives 10 without it.
    const Case cases[] = {
        {59, {line(1270, {"Lantern_Hat", 59})}},
        {90, {line(1256, {"Lantern_Hat", 1}), line(1257, {"Lantern_Hat"})}},
        {600, {line(1256, {"Lantern_Hat", 10})}},
    };
    for (const Case& c : cases) {
        Lines().clear();
        Pump(Fixed(0x298, 8, {{2, 2, 5120}, {4, 4, c.seconds}}));
        std::vector<ShownLine> expected;
        // Each text is expected as two consecutive lines that differ only in their last flag.
        for (const std::string& text : c.texts) {
            expected.push_back({text, 0xFFFF, 0, "", false});
            expected.push_back({text, 0xFFFF, 0, "", true});
        }
        EXPECT_EQ(Lines(), expected) << c.seconds;
    }
}

TEST_F(SingleItems, ExpiredRentalIsTakenAwayAndAnUnknownIdHasABlankName) {
    Hold(8, 5121, 1);
    Pump(Fixed(0x299, 6, {{2, 2, 8}, {4, 2, 5121}}));
    EXPECT_FALSE(Lists().HasInventoryIndex(8));
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].text, FormatMsgText(GetMsgStr(1258), {""}));
}

TEST_F(SingleItems, ShowEquipOptionIsStoredAndAnnounced) {
    struct Case {
        std::string packet;
        int32_t stored;
        int message;
    };
    // 0x2d9 holds its value at offset 6, so a 7 at offset 2 is passed over and 0 is stored. The 5
    // is kept as sent, not reduced to 1.
    const Case cases[] = {
        {Fixed(0x2d9, 10, {{6, 4, 5}}), 5, 1359},
        {Fixed(0x2d9, 10, {{2, 4, 7}}), 0, 1358},
        {Fixed(0x2da, 3, {{2, 1, 1}}), 1, 1359},
    };
    for (const Case& c : cases) {
        Lines().clear();
        Pump(c.packet);
        EXPECT_EQ(g_clientContext.Options().m_showEquipOption, c.stored);
        EXPECT_EQ(Lines(), (std::vector<ShownLine>{{GetMsgStr(c.message), 0x64FFFF, 0, "", false}}));
    }
}

}  // namespace
}  // namespace game_test::single_item
