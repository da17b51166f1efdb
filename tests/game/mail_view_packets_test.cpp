// The mail view: an opened mail's record and text for the view window, titles and texts at their
// bounds, the read flag with the list's refresh held back while busy, and deletions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/mail_auction_lists.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "recording_window.h"
#include "writers/chat_packet_writer.h"

namespace game_test::mail_view {
namespace {

using chat_packets::Field;

// 0x242 with the fields and title; the text runs to the packet's end.
std::string Content(std::initializer_list<Field> fields, const std::string& title, const std::string& text) {
    // The title is written over the finished packet at byte 8. The fixed part ends at 99, right
    // after the last card at 97, so no field reaches into the text.
    return chat_packets::Named(chat_packets::WithText(0x242, 99, text, fields, false), 8, title);
}

// Result 0 means that the mail was deleted, 1 that the deletion failed.
std::string Deleted(int32_t mailId, uint16_t result) {
    return chat_packets::Fixed(0x257, 8, {{2, 4, uint32_t(mailId)}, {6, 2, result}});
}

class MailView : public ChatPump {
protected:
    // The view window is open before each test, since the handlers act on it. TextOfValue(1) lets
    // a test read the message's second value as text, next to the length in values[0].
    void SetUp() override {
        ChatPump::SetUp();
        RecordingWindow::Open(window_ids::kMailViewWnd, m_view, RecordingWindow::TextOfValue(1));
    }
    static MailAuctionLists& Mail() { return g_clientContext.WindowStates().m_mailAuction; }
    // Replaces the list with blank entries that carry just an id, written low byte first into the
    // first four bytes. The rest stays zero, so each mail starts out unread.
    static void ListMails(std::initializer_list<int32_t> ids) {
        Mail().mails.clear();
        for (int32_t id : ids) {
            MailEntry& entry = Mail().mails.emplace_back();
            for (size_t i = 0; i < 4; ++i) entry.bytes[i] = uint8_t(uint32_t(id) >> (8 * i));
        }
    }
    static std::vector<int32_t> ListedIds() {
        std::vector<int32_t> ids;
        for (const MailEntry& m : Mail().mails) ids.push_back(m.MailId());
        return ids;
    }
    // Separate records for the view and the list window, so a test can tell which of the two was
    // told to refresh.
    std::vector<WindowMessage> m_view, m_list;
};

TEST_F(MailView, ContentFillsTheOpenMailAndGivesTheViewItsText) {
    std::string packet = Content({{4, 4, 5},
                                  {72, 4, 77},
                                  {76, 4, 1500},
                                  {80, 4, 2},
                                  {84, 2, 1101},
                                  {86, 2, 4},
                                  {88, 1, 1},
                                  {89, 1, 1},
                                  {90, 1, 7},
                                  {91, 2, 4001},
                                  {93, 2, 4002},
                                  {95, 2, 4003},
                                  {97, 2, 4004}},
                                 "Harvest dues", "\x0bPay by dusk");
    // The sender's 24 bytes run from 48 to 71 and touch the field at 72. Without a zero of its
    // own, a reader that missed the field's end would run on into the 77 stored there.
    packet = chat_packets::Named(packet, 48, std::string(24, 's'));
    Pump(packet);

    const OpenMail& open = Mail().openMail;
    EXPECT_EQ(open.mailId, 5);
    EXPECT_EQ(open.title, "Harvest dues");
    EXPECT_EQ(open.sender, std::string(24, 's')) << "a sender without a zero, cut at its field";
    EXPECT_EQ(open.kept, 77);
    EXPECT_EQ(open.money, 1500);
    EXPECT_EQ(open.itemCount, 2);
    EXPECT_EQ(open.itemId, 1101);
    EXPECT_EQ(open.itemType, 4);
    EXPECT_EQ(open.identified, 1);
    EXPECT_EQ(open.damaged, 1);
    EXPECT_EQ(open.refine, 7);
    EXPECT_EQ(open.cards, (std::array<uint16_t, 4>{4001, 4002, 4003, 4004}));
    ASSERT_EQ(Numbers(m_view), std::vector<int>{60}) << "shown though the list does not hold the mail";
    // The leading byte of the text, 0x0b, is the length of the eleven characters after it. It is
    // passed on with them, so the view gets 1 + 11 = 12.
    EXPECT_EQ(m_view[0].values[0], 12);
    EXPECT_EQ(m_view[0].text(), "\x0bPay by dusk");
    EXPECT_TRUE(m_list.empty());
}

TEST_F(MailView, TitlesAndTextsAtTheirBounds) {
    struct Case {
        const char* what;
        std::string title, text;
        std::string storedTitle;
        size_t shownLength;
    };
    // An empty title is stored as five spaces. The text with a zero inside is built with an
    // explicit length of 5, as a plain literal would already end at the zero and never test the
    // cut. Of 700 characters 599 are shown, which leaves room for a closing zero in 600.
    const Case cases[] = {
        {"empty title", "", "\x02hi", "     ", 3},
        {"title filling its field", std::string(40, 't'), "", std::string(40, 't'), 0},
        {"text stopped at its zero", "Note", std::string("ab\0cd", 5), "Note", 2},
        {"text longer than the buffer", "Long", std::string(700, 'x'), "Long", 599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The size check below expects one message, so those of the case before must go.
        m_view.clear();
        Pump(Content({{4, 4, 9}}, c.title, c.text));
        EXPECT_EQ(Mail().openMail.title, c.storedTitle);
        ASSERT_EQ(m_view.size(), 1u);
        EXPECT_EQ(m_view[0].values[0], intptr_t(c.shownLength));
        EXPECT_EQ(m_view[0].text(), c.text.substr(0, c.shownLength));
    }
}

TEST_F(MailView, ReadingMarksTheListedMailAndRefreshesUnlessBusy) {
    ListMails({5, 6, 7});
    RecordingWindow::Open(window_ids::kMailListWnd, m_list);
    Mail().mailSendBusy = 1;
    // Planted as 1 to show both halves of the rule: a refresh held back leaves it standing, and a
    // refresh that goes out clears it.
    Mail().mailListRefreshWaiting = 1;
    Pump(Content({{4, 4, 6}}, "Second", ""));
    // The read flag is set even while the refresh waits, so the entry is right by the time the
    // list is drawn again.
    EXPECT_EQ(Mail().mails[1].ReadFlag(), 1);
    // A sum of 0 shows that neither neighbour was marked along with mail 6.
    EXPECT_EQ(Mail().mails[0].ReadFlag() + Mail().mails[2].ReadFlag(), 0);
    EXPECT_TRUE(m_list.empty()) << "held back while the window sends mail";
    EXPECT_EQ(Mail().mailListRefreshWaiting, 1);

    Mail().mailSendBusy = 0;
    Pump(Content({{4, 4, 7}}, "Third", ""));
    EXPECT_EQ(Mail().mails[2].ReadFlag(), 1);
    EXPECT_EQ(Numbers(m_list), std::vector<int>{60});
    EXPECT_EQ(Mail().mailListRefreshWaiting, 0);
}

TEST_F(MailView, DeletionResults) {
    ListMails({5, 6, 7});
    RecordingWindow::Open(window_ids::kMailListWnd, m_list);

    // A failed deletion prints its line and changes nothing else: the list keeps its three mails
    // and the view stays open.
    Pump(Deleted(6, 1));
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{GetMsgStr(1039), 255, 0, "", false}}));
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{5, 6, 7}));
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kMailViewWnd), nullptr);

    Lines().clear();
    // Success takes the mail out of the list, closes the view and refreshes the list window, one
    // time each.
    Pump(Deleted(6, 0));
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{GetMsgStr(1038), 0xFFFFFF, 0, "", false}}));
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMailViewWnd), nullptr);
    EXPECT_EQ(Numbers(m_list), std::vector<int>{60});

    // Neither Lines() nor m_list was cleared since the last deletion. The second line shows that
    // the success message is still printed for an unlisted mail, while the single 60 shows that no
    // further refresh followed.
    Pump(Deleted(40, 0));
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(Numbers(m_list), std::vector<int>{60}) << "an unlisted mail leaves the list alone";
    EXPECT_EQ(Lines().size(), 2u);
}

}  // namespace
}  // namespace game_test::mail_view
