// Player vending shops and the cash shop: the slot clamp, the set-up beside a chat room, visited
// and own shops, failed purchases against the sent cart, sales to the last good, and the cash
// shop's toggle and the answer when its window cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/item_lists.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "game/mode_menus_and_talk.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "recording_actor.h"
#include "recording_window.h"
#include "request_fixture.h"
#include "support/scripted_peer.h"
#include "support/sent_packets.h"
#include "writers/item_record_writer.h"

namespace game_test::vending {
namespace {

using testing_support::ScriptedPeer;

// Builds server packets byte by byte, pumps them through the ChatPump fixture and checks what they
// leave in the item lists, the window manager, the chat lines and the mode messages. The helpers
// below turn goods and plain fields into byte strings, which can be joined so that one Pump
// delivers several packets in order. Windows are known by number alone, and a test that expects
// one to close or stay shut first puts the window manager into the state that makes the check
// meaningful.
constexpr uint32_t kVendorId = 7400;

// Returns a string, not the builder's vector, so that packets can be joined with + and pumped as
// one stream.
std::string Bytes(PacketBuilder& p) {
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

// Both price fields get the same value, so a test can compare either one after the good has been
// through the packet.
InventoryItem Good(int index, int itemId, int count, int price) {
    InventoryItem item;
    item.m_itemIndex = index;
    item.SetItemId(itemId);
    item.m_num = count;
    item.m_price = item.m_realPrice = price;
    item.m_isIdentified = 1;
    return item;
}

// 0x133, 0x800 (header 12, vendor at 4) or 0x136 (header 8) with the goods.
std::string ShopList(uint16_t id, size_t header, const std::vector<InventoryItem>& goods) {
    // The records come first because their size decides both the packet's size and the length
    // field at offset 2.
    const std::string records = WriteItemRecords(ItemRecordLayout::Vending, goods);
    PacketBuilder p(id, header + records.size());
    p.U16(2, static_cast<uint16_t>(header + records.size()));
    if (header == 12) p.U32(4, kVendorId);
    p.Bytes(header, records.data(), records.size());
    return Bytes(p);
}

// A field is written only where the length has room for it: length 4 carries at2 alone, 6 adds
// at4, and 7 adds the byte at6. Arguments past the length are ignored.
std::string Fixed16(uint16_t id, size_t length, uint16_t at2, int16_t at4, uint8_t at6) {
    PacketBuilder p(id, length);
    p.U16(2, at2);
    if (length > 4) p.U16(4, static_cast<uint16_t>(at4));
    if (length > 6) p.U8(6, at6);
    return Bytes(p);
}

class Vending : public ChatPump {
protected:
    CItemLists& Lists() { return g_clientContext.ItemLists(); }
};

TEST_F(Vending, SetUpClampsTheSlotsAndRefusesBesideAChatRoom) {
    // 1 is raised to 3, 20 is cut to 13, and 7 lies between the two limits and passes unchanged.
    for (auto [sent, kept] : {std::pair<int16_t, int>{1, 3}, {20, 13}, {7, 7}}) {
        Pump(Fixed16(0x12d, 4, static_cast<uint16_t>(sent), 0, 0));
        EXPECT_EQ(Lists().m_vendingSlots, kept) << sent;
    }
    EXPECT_NE(g_windowMgr.GetWindow(41), nullptr);
    EXPECT_EQ(testing_support::BoxesSaying(m_boxes, GetMsgStr(587)), 0);

    // The loop above left window 41 open. It has to go first, or the check that the refused set-up
    // opens nothing would find the old one.
    g_windowMgr.DeleteWindow(41);
    g_windowMgr.RegisterWindow(27, new UIWindow);
    Pump(Fixed16(0x12d, 4, 5, 0, 0));
    EXPECT_EQ(g_windowMgr.GetWindow(41), nullptr);
    EXPECT_EQ(testing_support::BoxesSaying(m_boxes, GetMsgStr(587)), 1);
    EXPECT_EQ(ModeMessages().back(), 81);
}

TEST_F(Vending, TitlesGoToVendorsInTheActorListOnly) {
    RecordingActor* vendor = AddActor(kVendorId);
    PacketBuilder title(0x131, 86);
    title.U32(2, kVendorId);
    // The 80 letters fill bytes 6 to 85, the whole rest of the packet, so the title arrives with
    // no terminating zero.
    title.Bytes(6, std::string(80, 'T').data(), 80);
    PacketBuilder gone(0x132, 6);
    gone.U32(2, kVendorId);
    // Only the vendor was added as an actor here. The packet with the player's own id must
    // therefore add no third number to the vendor's 55 and 54.
    PacketBuilder player(0x132, 6);
    player.U32(2, kAccountId);
    Pump(Bytes(title) + Bytes(gone) + Bytes(player));
    ASSERT_EQ(vendor->Numbers(), (std::vector<int32_t>{55, 54}));
}

TEST_F(Vending, AVisitedShopFillsTheMerchantListEvenFromAShortHeader) {
    Pump(ShopList(0x800, 12, {Good(2, 7701, 3, 500), Good(5, 7702, 1, 90)}));
    ASSERT_EQ(Lists().GetMerchantShopCount(), 2);
    EXPECT_EQ(Lists().GetMerchantShopItemAt(1).m_price, 90);
    EXPECT_EQ(Lists().GetMerchantShopItemAt(1).m_realPrice, 90);
    EXPECT_NE(g_windowMgr.GetWindow(43), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(44), nullptr);
    EXPECT_EQ(Game().Menus().m_uiBusyA, 1);

    // A length of 8 is shorter than the 12-byte header, so taking the header off would give -4.
    // The list must come out empty and must also drop the two goods of the visit before.
    PacketBuilder shortList(0x133, 8);
    shortList.U16(2, 8);
    shortList.U32(4, kVendorId);
    Pump(Bytes(shortList));
    EXPECT_EQ(Lists().GetMerchantShopCount(), 0);
}

TEST_F(Vending, TheOwnShopOpensWithGoodsAndWithoutThemEndsTheVisit) {
    // Window 41 is made beforehand so that its absence afterwards shows that the opened shop
    // closed it.
    g_windowMgr.MakeWindow(41);
    Pump(ShopList(0x136, 8, {Good(3, 7703, 4, 100)}));
    EXPECT_EQ(Lists().GetMyShopCount(), 1);
    EXPECT_NE(g_windowMgr.GetWindow(45), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(41), nullptr);

    // The second half needs a visit to end: the own shop's window goes, window 43 opens and the
    // purchase list gets an entry, so each check after the empty list has something to see
    // removed.
    g_windowMgr.DeleteWindow(45);
    g_windowMgr.MakeWindow(43);
    Lists().AddMerchantPurchaseItem(Good(1, 7704, 1, 10));
    Pump(ShopList(0x136, 8, {}));
    EXPECT_EQ(Lists().GetMyShopCount(), 0);
    EXPECT_EQ(Lists().GetMerchantPurchaseCount(), 0);
    EXPECT_EQ(g_windowMgr.GetWindow(43), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(45), nullptr);
    // Message 40 is looked for anywhere in the list, since its place among the other mode messages
    // doesn't matter.
    const std::vector<int> sent = ModeMessages();
    EXPECT_NE(std::find(sent.begin(), sent.end(), 40), sent.end());
}

TEST_F(Vending, FailedPurchasesNameTheGoodOfTheSentCart) {
    Lists().AddMerchantPurchaseItem(Good(6, 7705, 2, 300));
    // The cart is copied and then emptied, so when the answers arrive only the copy still knows
    // good 6. The name in the lines must come from there.
    Lists().CopyMerchantPurchaseList();
    Lists().ClearMerchantPurchaseList();
    const std::string name = Lists().m_merchantPurchaseCopy.front().GetDisplayName();
    // The fields are index, count and result. Result 1 gives text 229 with the name and text 55,
    // and result 4 gives text 240 with the name and the count 9. Index 8 is not in the cart, so
    // its result 1 is silent, while its result 7 still shows text 1797 because that line names no
    // good.
    Pump(Fixed16(0x135, 7, 6, 2, 1) + Fixed16(0x135, 7, 6, 9, 4) + Fixed16(0x135, 7, 8, 2, 1) +
         Fixed16(0x135, 7, 8, 2, 7) + Fixed16(0x135, 7, 6, 2, 3));
    const std::vector<ShownLine> expected = {
        {FormatMsgText(GetMsgStr(229), {name, GetMsgStr(55)}), 0x6464FF, 0, ""},
        {FormatMsgText(GetMsgStr(240), {name, 9}), 0x6464FF, 0, ""},
        {GetMsgStr(1797), 255, 0, ""},
    };
    EXPECT_EQ(Lines(), expected) << "an index the cart never held and result 3 show nothing";
}

TEST_F(Vending, SellingTheLastGoodPressesTheOwnShopsCloseButton) {
    RecordingWindow* myShop = RecordingWindow::Register(45);
    // Two pieces are in stock and each packet sells one. The first sale only sends the window 23;
    // the second empties the list and adds message 6 with the value 160.
    Lists().AddMyShopItem(Good(3, 7706, 2, 100));
    Pump(Fixed16(0x137, 6, 3, 1, 0));
    EXPECT_EQ(myShop->Numbers(), std::vector<int>{23});
    Pump(Fixed16(0x137, 6, 3, 1, 0));
    EXPECT_EQ(Lists().GetMyShopCount(), 0);
    ASSERT_EQ(myShop->Numbers(), (std::vector<int>{23, 23, 6}));
    EXPECT_EQ(myShop->messages.back().values[0], 160);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines().back(), (ShownLine{GetMsgStr(311), 0xFF00, 0, ""}));
}

TEST_F(Vending, TheCashShopWindowToggles) {
    // Registering the window makes the shop count as open before the packet arrives, which is what
    // turns the opening packet into a close.
    RecordingWindow* cash = RecordingWindow::Register(184);
    PacketBuilder open(0x845, 10);
    open.U32(2, 1200);
    open.U32(6, 30);
    const std::string packet = Bytes(open);
    Pump(packet);
    EXPECT_EQ(g_windowMgr.GetWindow(184), nullptr) << "an open cash shop only closes";
    EXPECT_TRUE(cash->messages.empty());
    EXPECT_TRUE(m_packets->packets.empty());
}

TEST_F(Vending, CashPurchaseResultsUpdateThePointsThenShowTheirLine) {
    RecordingWindow* cash = RecordingWindow::Register(184);
    std::string packets;
    // The four answers give two 122 messages and three lines, so neither the points nor a line
    // follows from every result. The values at offsets 8 and 12 arrive as the message's first and
    // second value.
    for (int16_t result : {0, 8, 10, 99}) {
        PacketBuilder p(0x849, 16);
        p.U16(6, static_cast<uint16_t>(result));
        p.U32(8, 700);
        p.U32(12, 5);
        packets += Bytes(p);
    }
    Pump(packets);
    EXPECT_EQ(cash->Numbers(), (std::vector<int>{122, 122}));
    EXPECT_EQ(cash->messages[0].values[0], 700);
    EXPECT_EQ(cash->messages[0].values[1], 5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{GetMsgStr(1814), GetMsgStr(1945), GetMsgStr(57)}));
}

TEST_F(Vending, ACashShopOpensWithItsPointsAndTellsTheServerNothing) {
    ScriptedPeer peer({ScriptedPeer::Send(Fixed16(0x845, 10, 0, 25, 0)), ScriptedPeer::Pause(100)});
    const ServerAddress address = peer.Address();
    ASSERT_TRUE(GetConnection()->Connect(&address));
    const uint32_t start = platform::NowMs();
    // The packet comes over a real socket, so the queue is pumped until the window appears. The
    // 5000 ms limit turns a missing window into a failed check instead of an endless loop.
    while (!g_windowMgr.GetWindow(184) && platform::NowMs() - start < 5000) {
        platform::SleepMs(1);
        Pump();
    }
    EXPECT_NE(g_windowMgr.GetWindow(184), nullptr);
    // Silence is checked on both ends: nothing was recorded as sent, and the peer received no
    // byte.
    EXPECT_TRUE(m_packets->packets.empty());
    EXPECT_EQ(peer.ReceivedSize(), 0u);
}

}  // namespace
}  // namespace game_test::vending
