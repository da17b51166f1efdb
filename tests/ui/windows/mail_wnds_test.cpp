// The mail windows: pages of the list, the send steps and their refusals, texts cut to their fields on
// a character boundary, money capped at the player's, attaching by drop, the form's reset, the
// read-only services, the body's chunks read within the body, and the view's delete, return, reply
// and take.
#include <cstring>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/mail_auction_lists.h"
#include "context/player_status.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "platform/codepage.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/mail_chat_his_box.h"
#include "ui/controls/multi_line_edit.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/text_button.h"
#include "ui/ui_fixture.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_text_port.h"
#include "ui/windows/items/mail_auction_texts.h"
#include "ui/windows/items/mail_wnds.h"

namespace mail_wnds_test {
namespace {

using testing_support::ChatLine;
using testing_support::SentModeMsg;

// Colours here hold red in the lowest byte, so 255 is pure red.
constexpr uint32_t kRed = 255;

// A mail list entry with the id, sender, title and read flag.
MailEntry Mail(int32_t id, const std::string& sender, const std::string& title, uint8_t read = 0) {
    MailEntry mail;
    std::memcpy(mail.bytes.data(), &id, 4);
    // The limits keep each text within its own field, 40 bytes for the title and 24 for the
    // sender. A text that fills its field has no closing zero, so a reader has to go by the
    // field's size.
    std::memcpy(mail.bytes.data() + 4, title.data(), std::min<size_t>(title.size(), 40));
    mail.bytes[44] = read;
    std::memcpy(mail.bytes.data() + 45, sender.data(), std::min<size_t>(sender.size(), 24));
    return mail;
}

class MailWnds : public UITest {
protected:
    // Each test starts with empty mail lists, a service that allows writing and 1200 in money. The
    // old money is kept before it is changed.
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CatchChatLines();
        g_serviceSettings.serviceType = 1;
        Lists() = MailAuctionLists();
        m_kept.Keep(g_clientContext.PlayerStatus().m_money);
        g_clientContext.PlayerStatus().m_money = 1200;
        // The texts a send carries are read while they live.
        auto record = g_uiMode.sendModeMsg;
        // Wraps the recorder that the base fixture installed. The values of a text message are
        // pointers good only during the call, so the texts are copied here first. The message then
        // goes on to the recorder, which still fills m_sentModeMsgs.
        g_uiMode.sendModeMsg = [this, record](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
            if (msg == 193) {
                const char* block = reinterpret_cast<const char*>(v3);
                // The body block is a length byte, the text and a zero, hence the length + 2. The
                // cast to unsigned keeps a length above 127 from turning negative.
                m_sentTexts = {reinterpret_cast<const char*>(v1), reinterpret_cast<const char*>(v2),
                               std::string(block, size_t(uint8_t(block[0])) + 2)};
            }
            // The returned mail's text is in the second value, as the first is the mail's id.
            if (msg == 198) m_sentTexts = {reinterpret_cast<const char*>(v2)};
            return record(msg, v1, v2, v3, v4);
        };
    }
    void TearDown() override {
        Lists() = MailAuctionLists();
        UITest::TearDown();
    }
    static MailAuctionLists& Lists() { return g_clientContext.WindowStates().m_mailAuction; }
    // The expectation only records a failed cast, so a null can still reach the caller.
    UIMailListWnd* OpenList() {
        auto* list = dynamic_cast<UIMailListWnd*>(g_windowMgr.MakeWindow(117));
        EXPECT_NE(list, nullptr);
        return list;
    }
    // Opens the write view with its three texts filled. What the opening itself sent is cleared at
    // the end, so a test sees only the messages of its own steps.
    UIMailListWnd* OpenWriting(const char* to, const char* title, const char* body) {
        UIMailListWnd* list = OpenList();
        list->SendText(nullptr, 103, to);
        list->m_titleEdit->SetText(title);
        list->m_bodyEdit->SetText(body);
        m_sentModeMsgs.clear();
        return list;
    }
    std::vector<int> ModeNumbers() const {
        std::vector<int> numbers;
        for (const SentModeMsg& m : m_sentModeMsgs) numbers.push_back(m.msg);
        return numbers;
    }
    // Counts the title buttons that are visible, which is the number of mails on the current page.
    static int ShownRows(UIMailListWnd* list) {
        int rows = 0;
        for (UITextButton* title : list->m_titles) rows += title->IsShow() ? 1 : 0;
        return rows;
    }

    std::vector<std::string> m_sentTexts;
};

TEST_F(MailWnds, PagesOfSevenWithALastPageForTheRemainder) {
    struct Case {
        size_t mails;
        int pages, lastPageRows;
    };
    // The page count is rounded up: 15 mails make 7 + 7 + 1 on three pages, and 14 make exactly
    // two. An empty list has no pages, yet the current page is still 1.
    for (const Case c : {Case{15, 3, 1}, Case{14, 2, 7}, Case{7, 1, 7}, Case{1, 1, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.mails);
        Lists().mails.assign(c.mails, Mail(1, "Oswin", "Hello"));
        // The window is made anew for each case, so that it counts its pages from the list just
        // assigned.
        g_windowMgr.DeleteWindow(117);
        UIMailListWnd* list = OpenList();
        EXPECT_EQ(list->m_pageCount, c.pages);
        EXPECT_EQ(list->m_prevPage->m_isDisabled, 1);
        // Four presses of next are more than the three pages of the longest case, so the window
        // has to stop by itself.
        for (int i = 0; i < 4; ++i) list->SendMsg(nullptr, 98, 276, 0, 0, 0);
        EXPECT_EQ(list->m_page, std::max(1, c.pages)) << "next stops at the last page";
        EXPECT_EQ(ShownRows(list), c.lastPageRows);
        EXPECT_EQ(list->m_nextPage->m_isDisabled, 1);
        EXPECT_EQ(list->m_prevPage->m_isDisabled, c.pages > 1 ? 0 : 1);
    }
}

TEST_F(MailWnds, RowsOpenTheirMailAndAnswerTheirSender) {
    Lists().mails = {Mail(31, "Oswin", "Harvest"), Mail(32, "Maelis", "Lanterns")};
    UIMailListWnd* list = OpenList();
    // The button's own user value says which row was pressed. A title (282) opens the mail by its
    // id, 32 and not its row number. A sender (281) starts an answer to that name.
    list->SendMsg(nullptr, 98, 282, list->m_titles[1]->m_userValue, 0, 0);
    EXPECT_EQ(m_sentModeMsgs.back(), (SentModeMsg{mode_msgs::kOpenMail, 32, 0, 0, 0}));
    list->SendMsg(nullptr, 98, 281, list->m_senders[1]->m_userValue, 0, 0);
    EXPECT_EQ(list->m_writeView, 1);
    EXPECT_STREQ(list->m_recipientEdit->GetText(), "Maelis");
}

TEST_F(MailWnds, SendCutsRecipientAndTitleToTheirFieldsOnACharacterBoundary) {
    g_uiText.charNext = [](std::string_view text, size_t pos) {
        return platform::CharNextEx(949, text, pos);
    };
    // A double-byte character would straddle the recipient's 24th byte and the title's 39th.
    const std::string hangul = "\xB0\xA1";
    // 23 + 2 + 2 = 27 bytes. A plain cut at 24 would keep the first half of the double-byte
    // character, so the whole character is dropped and 23 bytes remain.
    const std::string to = std::string(23, 'r') + hangul + "rr";
    // 38 + 2 + 9 = 49 bytes. The cut at 39 would again fall inside the character, which leaves 38.
    const std::string title = std::string(38, 't') + hangul + std::string(9, 't');
    UIMailListWnd* list = OpenWriting(to.c_str(), title.c_str(), "Meet at the mill.");
    list->SendMsg(nullptr, 6, 264, 0, 0, 0);
    ASSERT_EQ(ModeNumbers(), std::vector<int>{193});
    ASSERT_EQ(m_sentTexts.size(), 3u);
    EXPECT_EQ(m_sentTexts[0], std::string(23, 'r'));
    EXPECT_EQ(m_sentTexts[1], std::string(38, 't'));
    // 0x11 is 17, the length of the text without its closing zero.
    EXPECT_EQ(m_sentTexts[2], std::string("\x11Meet at the mill.") + '\0') << "length, text, zero";
    // The flag and the disabled button stay set after the send and block a second one until they
    // are cleared.
    EXPECT_EQ(Lists().mailSendBusy, 1);
    EXPECT_EQ(list->m_sendButton->m_isDisabled, 1);
}

// Each refusal must come before any lasting step: one red chat line, the busy flag still 0 and the
// send button still usable, so that the player can correct the form and try again.
TEST_F(MailWnds, SendRefusalsLeaveTheFormAndSendNothing) {
    g_uiText.isTextClean = [](std::string_view text) {
        return text.find("rotten") == std::string_view::npos;
    };
    const std::string badWord = "불량단어가 검출되어 메일을 보낼수 없습니다.";
    struct Case {
        const char* name;
        const char* title;
        const char* body;
        bool moneyOpen;
        std::string line;
    };
    const Case cases[] = {
        {"no title", "", "body", false, GetMsgStr(1106)},
        {"money input open", "Hello", "body", true, GetMsgStr(1110)},
        {"bad title", "rotten apples", "body", false, badWord},
        {"bad body", "Hello", "rotten apples", false, badWord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_windowMgr.DeleteWindow(117);
        m_chatLines.clear();
        UIMailListWnd* list = OpenWriting("Oswin", c.title, c.body);
        // Opens the money input and leaves it open. An amount that is not yet confirmed blocks the
        // send.
        if (c.moneyOpen) list->SendMsg(nullptr, 6, 267, 0, 0, 0);
        list->SendMsg(nullptr, 6, 264, 0, 0, 0);
        EXPECT_EQ(m_chatLines, (std::vector<ChatLine>{{c.line, kRed}}));
        EXPECT_EQ(Lists().mailSendBusy, 0);
        EXPECT_EQ(list->m_sendButton->m_isDisabled, 0);
    }
    EXPECT_TRUE(g_windowMgr.GetFocusEdit() != nullptr);
}

TEST_F(MailWnds, RejectedTextTurnsRedAndNoTitleFocusesTheTitle) {
    g_uiText.isTextClean = [](std::string_view text) {
        return text.find("rotten") == std::string_view::npos;
    };
    UIMailListWnd* list = OpenWriting("Oswin", "rotten", "fine");
    list->SendMsg(nullptr, 6, 264, 0, 0, 0);
    // Only the refused field changes its colour. The body passed the check and keeps the red part
    // of 129.
    EXPECT_EQ(list->m_titleEdit->m_textRed, 255);
    EXPECT_EQ(list->m_bodyEdit->m_textRed, 129);
    // The missing title is a refusal of its own and moves the focus to the field that has to be
    // filled.
    list->m_titleEdit->SetText("");
    list->SendMsg(nullptr, 6, 264, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), list->m_titleEdit);
}

TEST_F(MailWnds, SecondSendWhilePendingIsIgnored) {
    UIMailListWnd* list = OpenWriting("Oswin", "Hello", "body");
    // Stands for a send that has no answer yet. The new attempt sends nothing and leaves the
    // button disabled.
    Lists().mailSendBusy = 1;
    list->SendMsg(nullptr, 6, 264, 0, 0, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty());
    EXPECT_EQ(list->m_sendButton->m_isDisabled, 1);
}

TEST_F(MailWnds, MoneyIsCappedAtThePlayersAndShownWithCommas) {
    g_clientContext.PlayerStatus().m_money = 1234567;
    struct Case {
        const char* typed;
        const char* shown;
        std::vector<SentModeMsg> sent;
    };
    // The typed text may hold commas, so "1,500" is read as 1500. An amount above the player's
    // 1234567 is lowered to it. A zero is shown but not sent, as there is nothing to attach.
    const Case cases[] = {
        {"999999999", "1,234,567", {{196, 0, 1234567, 0, 0}}},
        {"1,500", "1,500", {{196, 0, 1500, 0, 0}}},
        {"0", "0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        UIMailListWnd* list = OpenWriting("Oswin", "Hello", "body");
        list->SendMsg(nullptr, 6, 267, 0, 0, 0);
        EXPECT_EQ(list->m_moneyInputOpen, 1);
        EXPECT_EQ(g_windowMgr.GetFocusEdit(), list->m_moneyEdit);
        list->m_moneyEdit->SetText(c.typed);
        // Cleared after the input was opened, because opening can send a message too. What remains
        // is the answer to the confirm button, 268.
        m_sentModeMsgs.clear();
        list->SendMsg(nullptr, 6, 268, 0, 0, 0);
        EXPECT_EQ(m_sentModeMsgs, c.sent);
        EXPECT_EQ(list->m_moneyText->GetText(), c.shown);
        EXPECT_EQ(list->m_moneyInputOpen, 0);
    }
}

TEST_F(MailWnds, ReopeningTheMoneyInputTakesTheMoneyBack) {
    UIMailListWnd* list = OpenWriting("Oswin", "Hello", "body");
    list->SendMsg(nullptr, 6, 267, 0, 0, 0);
    list->m_moneyEdit->SetText("500");
    list->SendMsg(nullptr, 6, 268, 0, 0, 0);
    m_sentModeMsgs.clear();
    list->SendMsg(nullptr, 6, 267, 0, 0, 0);
    // Money attached earlier is taken back before it can be changed, with the value 2 for money.
    // The old amount stays in the edit as the starting text.
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kMailTakeBack, 2, 0, 0, 0}}));
    EXPECT_STREQ(list->m_moneyEdit->GetText(), "500");
}

TEST_F(MailWnds, DroppedItemsAttachAtOnceOrThroughTheAmountWindow) {
    UIMailListWnd* list = OpenWriting("Oswin", "Hello", "body");
    // Source 1 is the inventory. A single piece needs no question, so it is attached at once and
    // the drag ends.
    StartDrag(1, Item(7, 501, 1), 1);
    list->OnDrop(0, 0, &m_drag);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kAttachToMail, 7, 1, 0, 0},
                                                        {mode_msgs::kEndDrag, 0, 0, 0, 0}}));
    EXPECT_EQ(list->m_attached.m_itemIndex, 7);
    // A second item takes the first back before it is attached.
    m_sentModeMsgs.clear();
    StartDrag(1, Item(8, 502, 1), 1);
    list->OnDrop(0, 0, &m_drag);
    // The order counts: the attached item goes back (194), the new one is attached (196), and then
    // the drag ends (18). The value 1 means the item, where the money test above has 2.
    EXPECT_EQ(ModeNumbers(), (std::vector<int>{194, 196, 18}));
    EXPECT_EQ(m_sentModeMsgs[0].val1, 1);
    // A stack asks for its amount.
    m_sentModeMsgs.clear();
    StartDrag(1, Item(9, 503, 20), 20);
    list->OnDrop(0, 0, &m_drag);
    // Nothing is sent, not even the end of the drag, because the amount is still to be chosen in
    // window 15.
    EXPECT_TRUE(m_sentModeMsgs.empty());
    EXPECT_NE(g_windowMgr.GetWindow(15), nullptr);
    // Anything not from the inventory only ends the drag.
    StartDrag(2, Item(9, 503, 1), 1);
    list->OnDrop(0, 0, &m_drag);
    EXPECT_EQ(ModeNumbers(), std::vector<int>{18});
    // A refused attachment empties it.
    list->SendMsg(nullptr, 104, 0, 0, 0, 0);
    EXPECT_EQ(list->m_attached.m_itemIndex, 0);
}

// The recipient, the money and the attachment are emptied either way, and the send button works
// again. The title and the body go only when clearing is asked for. Without it the player's text
// is kept and the focus returns to the recipient.
TEST_F(MailWnds, ResetFormWithAndWithoutClearing) {
    for (const bool clear : {true, false}) {
        SCOPED_TRACE(clear);
        UIMailListWnd* list = OpenWriting("Oswin", "Hello", "body");
        list->m_attached = Item(7, 501, 1);
        list->m_moneyText->SetText("500", 0);
        list->m_page = 2;
        // Disabled by hand, so that the check below proves that the reset enables it.
        list->m_sendButton->SetDisabled(1);
        list->ResetForm(clear);
        EXPECT_EQ(list->m_attached.m_itemIndex, 0);
        EXPECT_STREQ(list->m_recipientEdit->GetText(), "");
        EXPECT_EQ(list->m_moneyText->GetText(), "");
        EXPECT_STREQ(list->m_titleEdit->GetText(), clear ? "" : "Hello");
        EXPECT_EQ(std::string(list->m_bodyEdit->GetText()), clear ? "" : "body");
        EXPECT_EQ(list->m_sendButton->m_isDisabled, 0);
        if (!clear) {
            EXPECT_EQ(g_windowMgr.GetFocusEdit(), list->m_recipientEdit);
        }
    }
}

TEST_F(MailWnds, ReadOnlyServicesOfferNoWriting) {
    for (const int service : {0, 8, 9}) {
        SCOPED_TRACE(service);
        g_serviceSettings.serviceType = service;
        g_windowMgr.DeleteWindow(117);
        UIMailListWnd* list = OpenList();
        // On these services the button is not made at all, so code that uses m_sendButton has to
        // expect null.
        EXPECT_EQ(list->m_sendButton, nullptr);
        list->OnLBtnDown(5, 100);
        EXPECT_EQ(list->m_writeView, 0) << "the write tab is ignored";
        EXPECT_TRUE(m_sentModeMsgs.empty());
    }
    g_serviceSettings.serviceType = 1;
    g_windowMgr.DeleteWindow(117);
    UIMailListWnd* list = OpenList();
    // At x 5 the tab strip is hit: y 100 is the write tab and y 40 the list tab.
    list->OnLBtnDown(5, 100);
    EXPECT_EQ(list->m_writeView, 1);
    EXPECT_EQ(ModeNumbers(), std::vector<int>{194});
    list->OnLBtnDown(5, 40);
    EXPECT_EQ(list->m_writeView, 0);
    // Entering the write view sends 194, and going back to the list sends 192.
    EXPECT_EQ(ModeNumbers(), (std::vector<int>{194, 192}));
}

TEST_F(MailWnds, CancelLeavesTheWriteViewOrClosesAWriteOnlyWindow) {
    UIMailListWnd* list = OpenWriting("Oswin", "Hello", "body");
    list->SendMsg(nullptr, 6, 266, 0, 0, 0);
    EXPECT_EQ(list->m_writeView, 0);
    list->SendText(nullptr, 103, "Oswin");
    // With this flag there is no list to go back to. LeaveWriteView then changes nothing, and
    // cancel closes the whole window.
    list->m_writeOnly = 1;
    list->LeaveWriteView();
    EXPECT_EQ(list->m_writeView, 1) << "a write-only window stays writing";
    list->SendMsg(nullptr, 6, 266, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(117), nullptr);
}

TEST(MailBodyText, WholeTextOrChunksReadWithinTheBody) {
    std::string fourteenBreaks;
    // Each break becomes two characters, so the longest result here has 28.
    for (int i = 0; i < 14; ++i) fourteenBreaks += "\r\n";
    struct Case {
        const char* name;
        std::string body;
        std::string text;
    };
    // A small byte counts the text after it, 0x23 (35) is a line break, and 0x30 (48) is passed
    // over alone. The count 0x20 asks for 32 bytes where two are left, so just those two are read.
    // Sixteen breaks stop after fourteen. The lengths are separate literals because "\x02ab" would
    // be read as one escape.
    const Case cases[] = {
        {"whole", std::string("\x05hello"), "hello"},
        {"chunks and a line break",
         std::string("\x02"
                     "ab"
                     "\x23"
                     "\x02"
                     "cd"),
         "ab\r\ncd"},
        {"a length above 35 reads nothing",
         std::string("\x02"
                     "ab"
                     "\x30"
                     "\x02"
                     "cd"),
         "abcd"},
        {"a chunk past the body",
         std::string("\x02"
                     "ab"
                     "\x20"
                     "cd"),
         "abcd"},
        {"empty", std::string(), ""},
        {"fourteen chunks at most", std::string(16, '\x23'), fourteenBreaks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The body sits alone in its buffer, so reading past it is caught.
        const std::vector<char> buffer(c.body.begin(), c.body.end());
        EXPECT_EQ(MailBodyText(std::string_view(buffer.data(), buffer.size())), c.text);
    }
}

class MailView : public MailWnds {
protected:
    // Sets the open mail before the view is made and then sends the body as a size and a pointer.
    // The body lives only until this function returns, so the view must have taken its text by
    // then. The messages of the opening are cleared for the test.
    UIMailViewWnd* ShowMail(int32_t money, uint16_t itemId, std::string body) {
        ::OpenMail& mail = Lists().openMail;
        mail = {};
        mail.mailId = 77, mail.title = "Harvest", mail.sender = "Oswin";
        mail.money = money, mail.itemId = itemId, mail.itemCount = 3, mail.identified = 1;
        auto* view = dynamic_cast<UIMailViewWnd*>(g_windowMgr.MakeWindow(118));
        EXPECT_NE(view, nullptr);
        if (view)
            view->SendMsg(nullptr, 60, intptr_t(body.size()), reinterpret_cast<intptr_t>(body.data()), 0, 0);
        m_sentModeMsgs.clear();
        return view;
    }
};

TEST_F(MailView, ChunkedTextShowsAsTwoLines) {
    UIMailViewWnd* view = ShowMail(0, 0,
                                   std::string("\x02"
                                               "ab"
                                               "\x23"
                                               "\x02"
                                               "cd"));
    // Asserted, because the rows are indexed right after it.
    ASSERT_EQ(view->m_textBox->RowCount(), 2);
    EXPECT_EQ(view->m_textBox->m_rows[0], "ab");
    EXPECT_EQ(view->m_textBox->m_rows[1], "cd");
}

TEST_F(MailView, DeleteIsRefusedWhileMoneyOrAnItemIsHeld) {
    struct Case {
        int32_t money;
        uint16_t itemId;
        bool refused;
    };
    // Money alone or an item alone is enough to refuse the delete. The refusal is a red chat line
    // and sends nothing, so what the mail holds is not lost with it.
    for (const Case c : {Case{500, 0, true}, Case{0, 501, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.money + c.itemId);
        m_chatLines.clear();
        UIMailViewWnd* view = ShowMail(c.money, c.itemId, "\x02hi");
        view->SendMsg(nullptr, 6, 265, 0, 0, 0);
        if (c.refused) {
            EXPECT_EQ(m_chatLines, (std::vector<ChatLine>{{GetMsgStr(1105), kRed}}));
            EXPECT_TRUE(m_sentModeMsgs.empty());
        } else {
            EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kDeleteMail, 77, 0, 0, 0}}));
        }
    }
    // Once taken, the mail may go.
    UIMailViewWnd* view = ShowMail(500, 501, "\x02hi");
    // Message 23 tells the view that the attachment was taken. It releases both the money and the
    // item, and the same delete button now works.
    view->SendMsg(nullptr, 23, 0, 0, 0, 0);
    view->SendMsg(nullptr, 6, 265, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kDeleteMail, 77, 0, 0, 0}}));
}

TEST_F(MailView, TakeReturnAndReply) {
    UIMailViewWnd* view = ShowMail(500, 0, "\x02hi");
    // The point (200, 340) lies on the spot that takes the attachment and gives cursor 2. The
    // point (10, 10) is outside it and gives 0. The click below uses the same spot.
    view->OnMouseShape(200, 340);
    view->OnMouseShape(10, 10);
    EXPECT_EQ(m_cursors, (std::vector<int>{2, 0}));
    view->OnLBtnDown(200, 340);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kTakeMailAttachment, 77, 0, 0, 0}}));
    view->SendMsg(nullptr, 6, 269, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs.back().msg, mode_msgs::kReturnMail);
    EXPECT_EQ(m_sentModeMsgs.back().val1, 77);
    // The sender's name goes along with the return, copied by the wrapper in SetUp while the
    // pointer was good.
    EXPECT_EQ(m_sentTexts, std::vector<std::string>{"Oswin"});
    // In this window 264 is the reply button, while in the list window it sends. It opens the list
    // window in its write view with the sender as the recipient.
    view->SendMsg(nullptr, 6, 264, 0, 0, 0);
    auto* list = dynamic_cast<UIMailListWnd*>(g_windowMgr.GetWindow(117));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_writeView, 1);
    EXPECT_STREQ(list->m_recipientEdit->GetText(), "Oswin");
}

}  // namespace
}  // namespace mail_wnds_test
