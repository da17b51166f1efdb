// The chat kind filter: which entry it edits, its row toggles and " all on", and its scrolling.
#include "ui/windows/community/battle_msg_option_wnd.h"
#include "context/chat_layout.h"
#include "context/client_context.h"
#include "ui/controls/choice_controls.h"
#include "ui_fixture.h"

namespace {

// Drives the filter window, number 132, with messages, clicks and the wheel, and checks the flags
// it shows against those in the chat layout's tabs. SetUp stores three entries, the last without a
// name, and turns on one option of the second. Select has to come first in a test, as it tells the
// window which entry to edit.
class FilterWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        CChatLayout& layout = g_clientContext.ChatLayout();
        layout.Clear();
        layout.AddEntry(true, "One", 0, 0, 0, 0);
        layout.AddEntry(true, "Two", 0, 0, 0, 0);
        layout.AddEntry(true, "", 0, 0, 0, 0);
        // Option 5 comes back as m_flags[4]: option numbers count from 1, the flags from 0.
        layout.SetOption(true, 1, 5, 1);
    }
    void TearDown() override {
        // The windows go before the layout is cleared, so no filter is left open on an entry that
        // has gone.
        g_windowMgr.RemoveAllWindows();
        g_clientContext.ChatLayout().Clear();
        UITest::TearDown();
    }
    UIBattleMsgOptionWnd* Filter() { return static_cast<UIBattleMsgOptionWnd*>(g_windowMgr.MakeWindow(132)); }
    // The reason decides what the key means: 0 is a press that loads the entry or closes the
    // window, 1 reports a closed entry and 2 a changed one.
    static void Select(UIWindow* filter, int key, int reason) {
        filter->SendMsg(nullptr, 6, 152, key, 1, reason);
    }
    // A click on label row (on screen, from the first visible one).
    static void ClickRow(UIBattleMsgOptionWnd* filter, int row) { filter->OnLBtnDown(60, 17 + 20 * row + 5); }
};

TEST_F(FilterWndTest, TheSameEntryAgainClosesTheWindow) {
    UIBattleMsgOptionWnd* filter = Filter();
    ASSERT_NE(filter, nullptr);
    Select(filter, 1, 0);
    EXPECT_EQ(filter->m_key, 1);
    EXPECT_EQ(filter->m_flags[4], 1);
    EXPECT_NE(filter->m_title.find("Two"), std::string::npos);
    Select(filter, 0, 1);
    EXPECT_EQ(filter->m_key, 1) << "a close report of another entry";
    Select(filter, 1, 2);
    EXPECT_EQ(g_windowMgr.GetWindow(132), filter) << "a change keeps it open";
    // The key moves to the nameless entry although its flags and title aren't loaded, so the
    // window goes on showing those of "Two".
    Select(filter, 2, 0);
    EXPECT_EQ(filter->m_key, 2);
    EXPECT_EQ(filter->m_flags[4], 1) << "an entry without a name is not loaded";
    EXPECT_NE(filter->m_title.find("Two"), std::string::npos);
    Select(filter, 0, 0);
    EXPECT_EQ(filter->m_flags[4], 0);
    Select(filter, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(132), nullptr) << "pressed again for the same tab";
}

TEST_F(FilterWndTest, RowsAndAllOnWriteTheTabsFlags) {
    UIBattleMsgOptionWnd* filter = Filter();
    Select(filter, 0, 0);
    // The reference stays good only while no entry is added to or removed from m_tabs.
    ChatTabInfo& tab = g_clientContext.ChatLayout().m_tabs[0];
    // Command 172 with 1 turns all flags on; with 0, further down, it turns them all off.
    filter->SendMsg(nullptr, 6, 172, 1, 0, 0);
    EXPECT_TRUE(tab.ShowsAll());
    ClickRow(filter, 3);
    EXPECT_EQ(tab.flags[3], 0);
    EXPECT_EQ(filter->m_allOn, 0);
    EXPECT_EQ(filter->m_allOnBox->m_state, 0);
    ClickRow(filter, 3);
    EXPECT_EQ(tab.flags[3], 1);
    EXPECT_EQ(filter->m_allOn, 1) << "the last flag turned on by hand";
    EXPECT_EQ(filter->m_allOnBox->m_state, 1);
    filter->SendMsg(nullptr, 6, 172, 0, 0, 0);
    for (uint8_t flag : tab.flags) EXPECT_EQ(flag, 0);
    EXPECT_EQ(g_clientContext.ChatLayout().m_tabs[1].flags[4], 1) << "other tabs keep theirs";
}

TEST_F(FilterWndTest, TheWheelStopsWithLabelThirteenFirst) {
    UIBattleMsgOptionWnd* filter = Filter();
    Select(filter, 0, 0);
    ASSERT_EQ(filter->m_visibleRows, 8);
    std::vector<int> firsts;
    for (int i = 0; i < 6; ++i) {
        // One notch moves three labels, so the first goes 3, 6, 9, 12 and is then held at 13
        // instead of 15.
        filter->OnWheel(-120);
        firsts.push_back(filter->m_firstLabel);
    }
    EXPECT_EQ(firsts, (std::vector<int>{3, 6, 9, 12, 13, 13}));
    // Row 6 under first label 13 is label 13 + 6 = 19, the last one; row 7 would be 20 and gives
    // -1.
    EXPECT_EQ(filter->HitRow(60, 17 + 20 * 6 + 5), 19);
    EXPECT_EQ(filter->HitRow(60, 17 + 20 * 7 + 5), -1) << "the empty last row";
    // The rows begin at y 17, so 16 is just above the first.
    EXPECT_EQ(filter->HitRow(60, 16), -1);
    ClickRow(filter, 7);
    EXPECT_EQ(filter->m_allOn, 0);
    filter->OnWheel(120);
    EXPECT_EQ(filter->m_firstLabel, 10);
}

}  // namespace
