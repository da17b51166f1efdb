// Mail and auction packets: the lists bounded by their packets and windows, texts without their
// zero, new mail, attachments of items and money, the auction results that always refresh, and the
// repeated search after a won bid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/item_lists.h"
#include "context/mail_auction_lists.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "recording_window.h"
#include "writers/chat_packet_writer.h"

namespace game_test::mail {
namespace {

using chat_packets::Fixed;

// A list with a count field at countAt, then records of the size each filled with its number and
// a text run without its zero through the record's second to last byte.
std::string CountedList(uint16_t id, size_t header, int32_t count, size_t records, size_t size) {
    // The length follows the records really written, while the count field takes whatever the
    // caller claims, so the two can disagree. A count of 9 with 2 records makes a packet that
    // promises nine entries and ends after two.
    const size_t length = header + records * size;
    // Each triple is an offset, a width and a value. The count fills the last four bytes of the
    // header, so a header of 8 puts it at 4 and a header of 12 at 8. A count of -1 goes out as
    // four 0xFF bytes.
    std::string p = Fixed(id, length, {{2, 2, uint32_t(length)}, {header - 4, 4, uint32_t(count)}});
    for (size_t i = 0; i < records; ++i) {
        const size_t at = header + i * size;
        // Just the low byte of the record's number is written, which gives the first record id 1
        // and the second id 2. That holds up to 255 records.
        p[at] = char(i + 1);
        // The run starts after the four bytes of the id and leaves no zero in the record, so a
        // reader of a text field has to stop at the field's width.
        std::fill(p.begin() + long(at + 4), p.begin() + long(at + size), 'q');
    }
    return p;
}

// Mail() hands out the live state in the global client context, so a test can plant values before
// a packet and read what the handler left. m_sent gathers what the recording windows receive and
// has to be cleared between cases that compare it whole.
class MailAndAuction : public ChatPump {
protected:
    static MailAuctionLists& Mail() { return g_clientContext.WindowStates().m_mailAuction; }
    std::vector<WindowMessage> m_sent;
};

TEST_F(MailAndAuction, MailListNeedsItsWindowAndIsBoundedByThePacket) {
    struct Case {
        bool windowOpen;
        int32_t count;
        size_t records;
        // The smaller of the claimed count and the records present, with a negative count taken as
        // 0: 9 of 2 keeps 2, and 2 of 3 keeps 2 as well.
        size_t kept;
        // An empty result is not enough to tell: a count of 0 refreshes, while a count of 2 with
        // no records empties the list and sends nothing.
        bool refreshed;
    };
    const Case cases[] = {
        {false, 3, 3, 0, false},  // no window: nothing kept or sent
        {true, 0, 0, 0, true},    // an empty list still refreshes
        {true, 2, 0, 0, false},   // a count without records stops
        {true, 2, 3, 2, true},    // the count is the smaller
        {true, 9, 2, 2, true},    // a count larger than the packet
        {true, -1, 2, 0, true},   // a negative count names none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " of " << c.records);
        g_windowMgr.DeleteWindow(window_ids::kMailListWnd);
        m_sent.clear();
        if (c.windowOpen) RecordingWindow::Open(window_ids::kMailListWnd, m_sent);
        // One stale entry is planted, so a kept size of 0 proves that the handler emptied the
        // list, even in the case where no window is open.
        Mail().mails.assign(1, MailEntry{});
        Pump(CountedList(0x240, 8, c.count, c.records, MailEntry::kSize));
        ASSERT_EQ(Mail().mails.size(), c.kept);
        EXPECT_EQ(Numbers(m_sent), c.refreshed ? std::vector<int>{60} : std::vector<int>{});
    }
    EXPECT_EQ(Mail().mails[1].MailId(), 2);
    EXPECT_EQ(Mail().mails[1].Title(), std::string(40, 'q')) << "cut at the field's end";
    EXPECT_EQ(Mail().mails[1].Sender(), std::string(24, 'q'));
}

TEST_F(MailAndAuction, BusyMailWindowIsNotRefreshed) {
    RecordingWindow::Open(window_ids::kMailListWnd, m_sent);
    // The packet is the empty list that does refresh in the test above, so the busy flag alone
    // accounts for the silence here.
    Mail().mailSendBusy = 1;
    Pump(CountedList(0x240, 8, 0, 0, MailEntry::kSize));
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(MailAndAuction, NewMailIsNoticedUnlessItsIdIsZero) {
    Pump(Fixed(0x24a, 70));
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(ModeMessages().empty());
    // The 70 bytes are the packet id (2), the mail id (4) and 64 bytes of text, which split into
    // 40 for the title and 24 for the sender. Filling all 64 leaves neither text a zero to stop
    // at.
    std::string p = Fixed(0x24a, 70, {{2, 4, 31}});
    std::fill(p.begin() + 6, p.end(), 'z');
    Pump(p);
    EXPECT_EQ(Mail().newMail.mailId, 31);
    EXPECT_EQ(Mail().newMail.title, std::string(40, 'z'));
    EXPECT_EQ(Mail().newMail.sender, std::string(24, 'z'));
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{GetMsgStr(1101), 0x4FC6FE, 0, "", false}}));
    EXPECT_EQ(ModeMessages(), std::vector<int>{192});
}

TEST_F(MailAndAuction, AttachmentLowersTheItemOrTheMoney) {
    InventoryItem herb;
    herb.m_itemIndex = 9;
    herb.SetItemId(507);
    herb.m_num = 20;
    g_clientContext.ItemLists().AddInventoryItem(herb);
    // The five-byte answer carries an index and a result but no amount. What is taken off comes
    // from m_auctionAmount, set before the answer arrives: 20 - 5 leaves 15.
    g_clientContext.ItemLists().m_auctionAmount = 5;
    Pump(Fixed(0x255, 5, {{2, 2, 9}, {4, 1, 0}}));
    EXPECT_EQ(g_clientContext.ItemLists().GetInventoryItem(9).m_num, 15);

    g_clientContext.PlayerStatus().m_money = 1200;
    g_clientContext.ItemLists().m_auctionAmount = 500;
    // Index 0 stands for money instead of an item, so the same amount field now lowers the purse:
    // 1200 - 500 = 700.
    Pump(Fixed(0x255, 5, {{2, 2, 0}, {4, 1, 0}}));
    EXPECT_EQ(g_clientContext.PlayerStatus().m_money, 700u);
    // Asking 900 from the 700 left must stop at 0 instead of going negative or wrapping round.
    g_clientContext.ItemLists().m_auctionAmount = 900;
    Pump(Fixed(0x255, 5, {{2, 2, 0}, {4, 1, 0}}));
    EXPECT_EQ(g_clientContext.PlayerStatus().m_money, 0u) << "never below nothing";

    // The window opens just before the refused attachment, so m_sent holds nothing from the
    // successful ones above.
    RecordingWindow::Open(window_ids::kMailListWnd, m_sent);
    Pump(Fixed(0x255, 5, {{2, 2, 9}, {4, 1, 1}}));
    EXPECT_EQ(Texts(), std::vector<std::string>{GetMsgStr(1126)});
    EXPECT_EQ(Numbers(m_sent), std::vector<int>{104});
}

TEST_F(MailAndAuction, AuctionResultsPrintByTableAndAlwaysRefresh) {
    RecordingWindow::Open(window_ids::kAuctionWnd, m_sent);
    struct Case {
        uint8_t result;
        int message;  // 0 for none
        uint32_t colour;
    };
    // Result 12 has no message in the table. It is here to show that an unknown result prints
    // nothing and still refreshes the window and ends the pending request.
    const Case cases[] = {{0, 1034, 255}, {1, 1035, 0xFFFFFF}, {5, 1111, 255}, {9, 1104, 255}, {12, 0, 0}};
    for (const Case& c : cases) {
        Lines().clear();
        m_sent.clear();
        // Set again for each case, so the 0 checked below must come from this packet's handler.
        Mail().requestPending = 1;
        Pump(Fixed(0x250, 3, {{2, 1, c.result}}));
        const std::vector<ShownLine> expected =
            c.message ? std::vector<ShownLine>{{GetMsgStr(c.message), c.colour, 0, "", false}}
                      : std::vector<ShownLine>{};
        EXPECT_EQ(Lines(), expected) << int(c.result);
        EXPECT_EQ(Numbers(m_sent), std::vector<int>{60}) << int(c.result);
        EXPECT_EQ(Mail().requestPending, 0);
    }
}

TEST_F(MailAndAuction, WonBidRepeatsTheLastSearchFromTheKeptRecord) {
    uint32_t record[6] = {3, 1, 4, 1, 5, 9};
    Game().SendMsg(mode_msgs::kAuctionSearch, 4, reinterpret_cast<intptr_t>(record), 2, 0);
    // The search received a pointer to this local array. Wiping it before the won bid arrives
    // means that the repeat can find the values just in a copy made when the search was sent.
    std::fill(std::begin(record), std::end(record), 0);
    // Drops the first search's packet, so packets[0] below is the repeat.
    m_packets->Clear();
    Pump(Fixed(0x250, 3, {{2, 1, 6}}));
    ASSERT_EQ(m_packets->Ids(), std::vector<uint16_t>{0x251});
    const std::vector<uint8_t>& search = m_packets->packets[0];
    ASSERT_EQ(search.size(), 34u);
    EXPECT_EQ(search[2], 4);
    EXPECT_EQ(search[8], 3);
    // The six four-byte values start at byte 8, which puts the last one, 9, at 8 + 5 * 4 = 28.
    EXPECT_EQ(search[28], 9) << "the kept copy, not the caller's cleared one";
    EXPECT_EQ(search[32], 1) << "page 1";
}

TEST_F(MailAndAuction, AuctionListIsBoundedByThePacketAndRefreshesWithThePages) {
    RecordingWindow::Open(window_ids::kAuctionWnd, m_sent);
    // The header of 12 holds the length at 2, the page count at 4 and the record count at 8. It
    // claims five records and carries two, so two are kept.
    std::string p = CountedList(0x252, 12, 5, 2, AuctionEntry::kSize);
    p[4] = 3;  // page count
    Pump(p);
    ASSERT_EQ(Mail().auctions.size(), 2u);
    EXPECT_EQ(Mail().auctions[1].AuctionId(), 2);
    EXPECT_EQ(Mail().auctions[1].Seller(), std::string(24, 'q'));
    ASSERT_EQ(Numbers(m_sent), std::vector<int>{60});
    EXPECT_EQ(m_sent[0].values[0], 1);
    EXPECT_EQ(m_sent[0].values[1], 3);

    m_sent.clear();
    Pump(CountedList(0x252, 12, 0, 0, AuctionEntry::kSize));
    EXPECT_TRUE(Mail().auctions.empty());
    EXPECT_EQ(Numbers(m_sent), std::vector<int>{60});
}

TEST_F(MailAndAuction, WindowsOpenWithTheirFirstRequestAndCloseOnOne) {
    Pump(Fixed(0x25f, 6));
    EXPECT_EQ(ModeMessages(), std::vector<int>{205});
    Pump(Fixed(0x260, 6));
    EXPECT_EQ(ModeMessages(), (std::vector<int>{205, 192}));
    RecordingWindow::Open(window_ids::kMailListWnd, m_sent);
    RecordingWindow::Open(window_ids::kAuctionWnd, m_sent);
    // The same two packets with 1 in place of 0 close the windows instead of posting a mode
    // message.
    Pump(Fixed(0x260, 6, {{2, 4, 1}}));
    Pump(Fixed(0x25f, 6, {{2, 4, 1}}));
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMailListWnd), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kAuctionWnd), nullptr);
}

}  // namespace
}  // namespace game_test::mail
