// The guild banished, summary and notice pages: the tables' requests, rows, selection and
// scrolling, and the notice's fields, the send button after both parts were edited and the send.
#include <string>
#include <vector>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "guild_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/windows/community/guild_notice_wnd.h"
#include "ui/windows/community/guild_table_wnd.h"

namespace {

using testing_support::SentModeMsg;

// These tests make each page through the window manager, send it messages or mouse calls, and read
// its public fields and the recorded mode messages. Guild data is filled in before a page opens;
// where a test changes it afterwards, the page has to be refreshed or told to update its scroll
// bar. The table tests share this fixture, and the notice page has its own further down.
class GuildTablePageTest : public GuildWndTest {
protected:
    // Appends to the list and numbers from zero on each call, so Banish(11) followed by Banish(1)
    // leaves a second "Exile0" as the twelfth entry.
    static void Banish(int count) {
        for (int i = 0; i < count; ++i)
            Guild().m_expelled.push_back({{"Exile" + std::to_string(i), "reason " + std::to_string(i), ""}});
    }
    template <class Page>
    Page* Open(int id) {
        // The cast gives null when the id makes another kind of page. A function that returns a
        // value can't use ASSERT, so this only records the failure and every caller asserts on the
        // result again.
        auto* page = dynamic_cast<Page*>(g_windowMgr.MakeWindow(id));
        EXPECT_NE(page, nullptr);
        // Drops the requests made during creation, so a test sees only what it causes itself.
        // Tests about creation call MakeWindow directly for that reason.
        m_sentModeMsgs.clear();
        return page;
    }
};

TEST_F(GuildTablePageTest, EachTableAsksForItsListAndTheInformationOnlyWithoutAMaster) {
    Guild().m_masterName.clear();
    for (auto [id, kind] :
         {std::pair{window_ids::kGuildBanishedMemberWnd, 4}, std::pair{window_ids::kGuildTotalInfoWnd, 5}}) {
        // Without this the second page would be compared against the first page's requests as
        // well.
        m_sentModeMsgs.clear();
        ASSERT_NE(g_windowMgr.MakeWindow(id), nullptr);
        // Comparing whole vectors also fixes the order: the information request, kind 0, comes
        // before the page's own list.
        EXPECT_EQ(Sent(mode_msgs::kGuildPageRequest),
                  (std::vector<SentModeMsg>{{mode_msgs::kGuildPageRequest, 0, 0, 0, 0},
                                            {mode_msgs::kGuildPageRequest, kind, 0, 0, 0}}))
            << id;
        // The page was made under its own id but is taken down through the guild window's id.
        g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    }
    Guild().m_masterName = "Me";
    m_sentModeMsgs.clear();
    ASSERT_NE(g_windowMgr.MakeWindow(window_ids::kGuildBanishedMemberWnd), nullptr);
    EXPECT_EQ(Sent(mode_msgs::kGuildPageRequest),
              (std::vector<SentModeMsg>{{mode_msgs::kGuildPageRequest, 4, 0, 0, 0}}));
}

// Eleven rows fit, so the last top is the entry count less eleven: 0 for eleven entries and 1 for
// twelve.
TEST_F(GuildTablePageTest, ElevenBanishedFitTwelveScrollByOneAndARefreshCatchesUp) {
    Banish(11);
    auto* page = Open<UIGuildBanishedMemberWnd>(window_ids::kGuildBanishedMemberWnd);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->m_scrollable);
    page->OnDraw();
    EXPECT_EQ(page->m_nameTexts[10]->GetText(), "Exile10");
    EXPECT_EQ(page->m_reasonTexts[10]->GetText(), "reason 10");
    EXPECT_EQ(page->m_nameTexts[10]->m_y, 68 + 19 * 10);
    EXPECT_EQ(page->m_reasonTexts[10]->m_x, 91);

    // The list grows behind the page's back; the scroll state is checked only after the refresh
    // message.
    Banish(1);
    page->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
    EXPECT_TRUE(page->m_scrollable);
    EXPECT_EQ(page->m_scrollBar->m_max, 1);
    page->OnWheel(-120);
    EXPECT_EQ(page->m_top, 1) << "the wheel's three rows stop at the end";
    page->OnDraw();
    EXPECT_EQ(page->m_nameTexts[0]->GetText(), "Exile1");
    EXPECT_EQ(page->m_nameTexts[0]->m_x, 8);
    // From top 1 a page up can go back one row only, which matches the -1 returned.
    EXPECT_EQ(page->SendMsg(nullptr, kCtlPageUpV, 0, 0, 0, 0), -1);
}

TEST_F(GuildTablePageTest, TheFirstEntryStartsSelectedAndTheHeaderOrPastTheRowsClears) {
    Banish(3);
    auto* page = Open<UIGuildBanishedMemberWnd>(window_ids::kGuildBanishedMemberWnd);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_selected, 0);
    struct Case {
        int x, y, hit;
    };
    // Rows start at y 65 and are 19 high, and x runs from 4 to 386 inclusive. The last case, y
    // 122, lies where a fourth row would be: the page has room for it, but three entries end the
    // hits there.
    const Case cases[] = {{4, 65, 0},  {400 - 14, 65 + 19 * 2, 2}, {20, 64, -1},
                          {3, 70, -1}, {400 - 13, 70, -1},         {20, 65 + 19 * 3, -1}};
    for (const Case& c : cases) EXPECT_EQ(page->HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
    page->OnLBtnDown(20, 65 + 19 * 2);
    EXPECT_EQ(page->m_selected, 2);
    page->OnLBtnDown(20, 50);
    EXPECT_EQ(page->m_selected, -1) << "the header row";
    // Selects row 0 again, so that the -1 below comes from the second click and is not left over
    // from the header click.
    page->OnLBtnDown(20, 65);
    // 46 + 19 * 12 is 274, the same as 65 + 19 * 11: the first y below the eleventh row.
    page->OnLBtnDown(20, 46 + 19 * 12);
    EXPECT_EQ(page->m_selected, -1) << "below the last visible row";
}

TEST_F(GuildTablePageTest, ALongNameEndsInDotsAndCloseShutsTheGuildWindow) {
    Guild().m_expelled.push_back({{"Bartholomew the unpronounceable", std::string(200, 'w'), ""}});
    auto* page = Open<UIGuildBanishedMemberWnd>(window_ids::kGuildBanishedMemberWnd);
    ASSERT_NE(page, nullptr);
    page->OnDraw();
    const std::string shown = page->m_nameTexts[0]->m_shownText;
    // The size is unsigned, so for a shorter text size() - 3 would wrap round and substr would
    // throw; the assertion stops the test first.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_EQ(page->m_reasonTexts[0]->m_shownText.substr(page->m_reasonTexts[0]->m_shownText.size() - 3),
              "...");
    page->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kGuildBanishedMemberWnd), nullptr);
}

// The saved tab has to be set before the window is made. The id passed is the guild window's, so
// the cast proves that the saved 6 picked the summary page.
TEST_F(GuildTablePageTest, TheSummaryOpensOnlyOnASavedSixthTabAndShowsTwelveRows) {
    Record().extra[0] = 6;
    auto* page = dynamic_cast<UIGuildTotalInfoWnd*>(g_windowMgr.MakeWindow(window_ids::kGuildWnd));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_visibleRows, 12);
    // The selection is 0 although the list is still empty; the entries are added below.
    EXPECT_EQ(page->m_selected, 0);
    for (int i = 0; i < 13; ++i)
        Guild().m_totalInfo.push_back({{0, 5, 10 + i, 40, i + 1}, "Guild" + std::to_string(i)});
    // Called directly because the entries were added after the page opened. Thirteen entries over
    // twelve rows leave 1 as the last top.
    page->UpdateScrollBar();
    EXPECT_EQ(page->m_scrollBar->m_max, 1);
    page->OnDraw();
    EXPECT_EQ(page->m_nameTexts[11]->GetText(), "Guild11");
    // This y, 274, is row 11 here, while on the banished page with its eleven rows it is already
    // below the table.
    EXPECT_EQ(page->HitTest(20, 65 + 19 * 11), 11);
    Guild().m_totalInfo.push_back({{}, "No figures"});  // a short line reads as zeros
    // Fourteen entries over twelve rows end at top 2, so 5 asks for more than there is.
    page->SendMsg(nullptr, kCtlScrollV, 5, 0, 0, 0);
    // No expectation follows; the check is that drawing gets through after the short entry was
    // added.
    page->OnDraw();
    g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    EXPECT_EQ(Record().extra[0], 6) << "the tab stays saved";
}

// Adds a stored notice and a copy of each notice sent to the base fixture. The page's two parts,
// subject and body, each have to report before the send button appears, and Report stands for that
// step.
class GuildNoticeTest : public GuildWndTest {
protected:
    void SetUp() override {
        // Has to run first, because the sender saved below must be the one that records messages
        // for Sent.
        GuildWndTest::SetUp();
        Guild().m_noticeSubject = "Moot at dusk";
        Guild().m_noticeText = "Bring lanterns and the ledger";
        // The notice's texts are read while the request is made.
        m_recordModeMsg = g_uiMode.sendModeMsg;
        // A recorded message keeps only the pointers as numbers, so the texts are copied into
        // strings during the call. The call then goes on to the saved sender, or Sent would find
        // nothing.
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
            // Only this message is read as two texts; in other messages the same arguments need
            // not be pointers.
            if (msg == 118)
                m_notices.push_back({reinterpret_cast<const char*>(v2), reinterpret_cast<const char*>(v3)});
            return m_recordModeMsg(msg, v1, v2, v3, v4);
        };
    }
    UIGuildNoticeWnd* Open() {
        auto* page = dynamic_cast<UIGuildNoticeWnd*>(g_windowMgr.MakeWindow(window_ids::kGuildNoticeWnd));
        EXPECT_NE(page, nullptr);
        m_sentModeMsgs.clear();
        return page;
    }
    // A hidden button is parked at a negative x, so its position tells whether it shows.
    static bool SendShown(const UIGuildNoticeWnd* page) { return page->m_sendButton->m_x >= 0; }
    // A field reports as it does when it loses the focus.
    static void Report(UIEditCtrlVarId* field) { field->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0); }

    decltype(g_uiMode.sendModeMsg) m_recordModeMsg;
    std::vector<std::pair<std::string, std::string>> m_notices;
};

TEST_F(GuildNoticeTest, FieldsTakeTheStoredNoticeAndTheSubjectTheFocus) {
    UIGuildNoticeWnd* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), page->m_subjectEdit);
    EXPECT_EQ(std::string(page->m_subjectEdit->GetText()), "Moot at dusk");
    EXPECT_EQ(std::string(page->m_bodyEdits[0]->GetText()), "Bring lanterns and the ledger");
    // The stored text goes into the first line whole; it is not spread over the nine lines.
    EXPECT_EQ(std::string(page->m_bodyEdits[1]->GetText()), "");
    EXPECT_EQ(page->m_bodyEdits[8]->m_y, 104 + 19 * 8);
    EXPECT_FALSE(SendShown(page));
    // A notice arriving later leaves the fields as they are.
    Guild().m_noticeSubject = "Changed";
    page->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
    EXPECT_EQ(std::string(page->m_subjectEdit->GetText()), "Moot at dusk");
}

TEST_F(GuildNoticeTest, SendShowsOnlyOnceBothPartsReportedAndOnlyForTheMaster) {
    struct Case {
        bool subject, body;
        int32_t master;
        bool shown;
    };
    const Case cases[] = {
        {true, false, 1, false}, {false, true, 1, false}, {true, true, 1, true}, {true, true, 0, false}};
    for (const Case& c : cases) {
        // Set before Open, so that the page is created with the rights of the case.
        Guild().m_isMaster = c.master;
        UIGuildNoticeWnd* page = Open();
        ASSERT_NE(page, nullptr);
        // The second round would hide the button again if a report toggled its flag instead of
        // setting it.
        for (int i = 0; i < 2; ++i) {  // reporting twice changes nothing
            if (c.subject) Report(page->m_subjectEdit);
            // No text is changed here: a report alone counts as an edit, and it may come from a
            // line other than the first.
            if (c.body) Report(page->m_bodyEdits[4]);
        }
        EXPECT_EQ(SendShown(page), c.shown) << c.subject << c.body << c.master;
        page->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
        EXPECT_EQ(SendShown(page), c.shown) << "message 60 keeps it";
        if (c.shown) {
            EXPECT_EQ(page->m_sendButton->m_x, 400 - 46);
            EXPECT_EQ(page->m_sendButton->m_y, 317 - 24);
        }
        g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    }
}

TEST_F(GuildNoticeTest, ASendJoinsTheFilledLinesAndBothPartsMustReportAgain) {
    UIGuildNoticeWnd* page = Open();
    ASSERT_NE(page, nullptr);
    page->m_bodyEdits[2]->SetText("third");
    Report(page->m_subjectEdit);
    Report(page->m_bodyEdits[2]);
    ASSERT_TRUE(SendShown(page));
    page->SendMsg(nullptr, kMsgCommand, 236, 0, 0, 0);
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].first, "Moot at dusk");
    EXPECT_EQ(m_notices[0].second, "Bring lanterns and the ledger third ");
    EXPECT_EQ(Sent(mode_msgs::kSendGuildNotice)[0].val1, kGuildId);
    // Sending resets both flags, which hides the button although the fields still hold their
    // texts.
    EXPECT_FALSE(SendShown(page));
    EXPECT_EQ(std::string(page->m_bodyEdits[2]->GetText()), "third") << "the fields keep their texts";
    Report(page->m_bodyEdits[0]);
    EXPECT_FALSE(SendShown(page)) << "the subject must report again";
    Report(page->m_subjectEdit);
    EXPECT_TRUE(SendShown(page));
}

TEST_F(GuildNoticeTest, NineFullLinesJoinPastAThousandBytes) {
    UIGuildNoticeWnd* page = Open();
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < UIGuildNoticeWnd::kBodyLines; ++i)
        page->m_bodyEdits[i]->SetText(std::string(130, char('a' + i)).c_str());
    // Neither part has reported, so the button is hidden, yet the command still sends: the handler
    // doesn't ask for the flags.
    page->SendMsg(nullptr, kMsgCommand, 236, 0, 0, 0);
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].second.size(), 9u * 121u) << "120 bytes a line and a space";
    EXPECT_EQ(m_notices[0].second.substr(118, 4), "aa b");
}

TEST_F(GuildNoticeTest, AMemberSendsNothingButTheFlagsStillReset) {
    Guild().m_isMaster = 0;
    UIGuildNoticeWnd* page = Open();
    ASSERT_NE(page, nullptr);
    Report(page->m_subjectEdit);
    Report(page->m_bodyEdits[0]);
    page->SendMsg(nullptr, kMsgCommand, 236, 0, 0, 0);
    // The command itself checks for the master, so a hidden button is not the only thing that
    // holds a member back.
    EXPECT_TRUE(Sent(mode_msgs::kSendGuildNotice).empty());
    EXPECT_FALSE(page->m_subjectCommitted);
    EXPECT_FALSE(page->m_bodyCommitted);
}

}  // namespace
