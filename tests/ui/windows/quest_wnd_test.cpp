// The quest list (134): the rows a press hits per tab and scroll, the switch packet of a right
// click, the view button, the saved layout and the tracker's switch.
#include "ui/windows/items/quest_wnd.h"

#include "context/client_context.h"
#include "context/small_queries.h"
#include "core/mode_msgs.h"
#include "support/sent_packets.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/scroll_bar.h"
#include "ui/rect_info.h"
#include "ui/ui_fixture.h"
#include "ui/windows/items/describe_wnds.h"

namespace quest_wnd_test {
namespace {

// Presses, messages and stored layouts are given to the quest list, and the selection, the mode
// messages and the window's size are read back. The quests live in the global client context, so
// the list is emptied before and after each test. A test fills it with AddQuest, calls Make, and
// aims its presses with RowY. The last two tests work on the layout entries of the window manager,
// which are read when the window is made and written back when it is deleted.
class QuestWnd : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        g_clientContext.SmallQueries().ClearQuestList();
    }
    void TearDown() override {
        g_clientContext.SmallQueries().ClearQuestList();
        UITest::TearDown();
    }
    // Only the list changes; a window that is already open learns of the new quest through message
    // 23.
    static void AddQuest(int id, int active) {
        QuestListEntry quest;
        quest.questId = id;
        quest.active = active;
        g_clientContext.SmallQueries().m_questList.push_back(quest);
    }
    // EXPECT does not stop the test on a null window, so each caller asserts the result before
    // using it.
    UIQuestWnd* Make() {
        auto* wnd = static_cast<UIQuestWnd*>(g_windowMgr.MakeWindow(UIQuestWnd::kWndId));
        EXPECT_NE(wnd, nullptr);
        return wnd;
    }
    // The middle of list row n (from 0) in window points.
    static int RowY(int n) { return UIQuestWnd::kFirstRowY + UIQuestWnd::kRowHeight * n + 10; }
};

TEST_F(QuestWnd, APressSelectsTheListedQuestOfItsRowThroughTabsScrollAndRowsBelowTheLast) {
    // Ten active quests with inactive ones between them; three rows shown.
    for (int i = 0; i < 10; ++i) {
        AddQuest(100 + i, 1);
        AddQuest(200 + i, 0);
    }
    UIQuestWnd* wnd = Make();
    ASSERT_NE(wnd, nullptr);
    // A height of 166 leaves room for three rows, the page size on which the clamps in the cases
    // below depend.
    wnd->SendMsg(nullptr, 14, 7, 280, 166, 0);
    ASSERT_EQ(wnd->m_rowCount, 3);
    struct Case {
        int tab, scroll, row, selected;
    } const cases[] = {
        {0, 0, 0, 100}, {0, 0, 2, 102}, {0, 0, 5, 102},   // below the last row: the last row
        {0, 2, 1, 103}, {0, 9, 2, 109},                   // scrolled at most to the last full page
        {1, 0, 1, 201}, {2, 0, 1, 200}, {2, 0, -3, 100},  // above the first row: the first
    };
    // Tab 0 lists the active quests, tab 1 the inactive ones and tab 2 both in list order: 100,
    // 200, 101 and so on. Scroll 2 with row 1 is the fourth active quest, 103. Scroll 9 is cut to
    // 10 - 3 = 7, so row 2 is the tenth, 109.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tab << " " << c.scroll << " " << c.row);
        wnd->SendMsg(nullptr, 22, c.tab, 0, 0, 0);
        // Each case scrolls from the top, whatever position the case before it left.
        wnd->m_scrollPos = 0;
        wnd->SendMsg(nullptr, 7, c.scroll, 0, 0, 0);
        wnd->OnLBtnDown(50, c.row < 0 ? 18 : RowY(c.row));
        EXPECT_EQ(wnd->m_selectedQuest, c.selected);
    }
    // The last case left tab 2 open, so the range covers active and inactive quests: 20 - 3 = 17.
    EXPECT_EQ(wnd->m_scrollBar->m_max, 17);  // all 20 quests, 3 shown
}

TEST_F(QuestWnd, APressPastTheListedQuestsOrWithoutQuestsSelectsNothing) {
    UIQuestWnd* wnd = Make();
    ASSERT_NE(wnd, nullptr);
    wnd->OnLBtnDown(50, RowY(0));
    wnd->OnRBtnDown(50, RowY(0));
    EXPECT_EQ(wnd->m_selectedQuest, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty());
    AddQuest(7, 1);
    wnd->SendMsg(nullptr, 23, 0, 0, 0, 0);
    // A press is pulled back to the last row shown, not to the last quest listed: with one quest,
    // row 1 is an empty row and selects nothing.
    wnd->OnLBtnDown(50, RowY(1));
    EXPECT_EQ(wnd->m_selectedQuest, 0);
    wnd->SendMsg(nullptr, 22, 1, 0, 0, 0);  // the inactive tab lists none
    wnd->OnLBtnDown(50, RowY(0));
    EXPECT_EQ(wnd->m_selectedQuest, 0);
}

TEST_F(QuestWnd, ARightPressAsksToSwitchTheQuestAndSelectsItButChangesNothingElse) {
    AddQuest(0x01020304, 1);
    AddQuest(77, 0);
    UIQuestWnd* wnd = Make();
    ASSERT_NE(wnd, nullptr);
    // Tab 2 lists both quests, so one test can press an active and an inactive one.
    wnd->SendMsg(nullptr, 22, 2, 0, 0, 0);
    wnd->OnRBtnDown(50, RowY(0));
    wnd->OnRBtnDown(50, RowY(1));
    // The second value is the state asked for, the opposite of the present one: the active quest
    // sends 0, the inactive one 1.
    EXPECT_EQ(m_sentModeMsgs,
              (std::vector<testing_support::SentModeMsg>{{mode_msgs::kQuestActive, 0x01020304, 0, 0, 0},
                                                         {mode_msgs::kQuestActive, 77, 1, 0, 0}}));
    EXPECT_EQ(wnd->m_selectedQuest, 77);
    // The press leaves the list entry as it was; it only sends the request.
    EXPECT_EQ(g_clientContext.SmallQueries().m_questList[0].active, 1);
}

TEST_F(QuestWnd, TheViewButtonAndADoubleClickOpenTheSelectedQuestOnly) {
    AddQuest(42, 1);
    UIQuestWnd* wnd = Make();
    ASSERT_NE(wnd, nullptr);
    // Nothing is selected yet, and the double click does not select the quest under it, so no
    // detail window opens.
    wnd->OnLBtnDblClk(50, RowY(0));
    EXPECT_EQ(g_windowMgr.GetWindow(135), nullptr);
    wnd->OnLBtnDown(50, RowY(0));
    wnd->SendMsg(nullptr, 6, UIQuestWnd::kViewId, 0, 0, 0);
    auto* detail = dynamic_cast<UIQuestDetailWnd*>(g_windowMgr.GetWindow(135));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->m_questId, 42);
    g_windowMgr.DeleteWindow(135);
    // Row 3 is empty, yet the detail window opens: a double click goes by the selection and not by
    // the row under the pointer.
    wnd->OnLBtnDblClk(50, RowY(3));
    EXPECT_NE(g_windowMgr.GetWindow(135), nullptr);
}

TEST_F(QuestWnd, ALayoutWithAnUnknownTabIsResetAndAKnownOneKeepsItsTabAndSnapsItsSize) {
    WndInfo* layout = g_windowMgr.m_rectInfo.Find("QUESTWNDINFO");
    ASSERT_NE(layout, nullptr);
    *layout = WndInfo{10, 20, 300, 250, {250, 3, 0, 0}, layout->kind};
    UIQuestWnd* wnd = Make();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(std::pair(wnd->m_w, wnd->m_h), std::pair(280, 206));
    // Tab 3 is not one of the three tabs, so the position and the size are dropped along with it,
    // and not the tab alone.
    EXPECT_EQ(std::pair(wnd->m_x, wnd->m_y), std::pair(0, 120));
    EXPECT_EQ(wnd->m_curTab, 0);
    // The old window has to be gone, and its layout stored, before the next layout is written;
    // otherwise the storing would overwrite it.
    g_windowMgr.DeleteWindow(UIQuestWnd::kWndId);
    Frame(1, 470);  // the manager stores the layout as it deletes the window

    *layout = WndInfo{10, 20, 320, 300, {300, 2, 0, 0}, layout->kind};
    wnd = Make();
    ASSERT_NE(wnd, nullptr);
    // Sizes snap down to whole steps. A height of 166 holds three rows and 286 holds six, so a row
    // takes 40 and the 14 left over from 300 are dropped.
    EXPECT_EQ(std::pair(wnd->m_w, wnd->m_h), std::pair(312, 286));
    EXPECT_EQ(wnd->m_rowCount, 6);
    EXPECT_EQ(wnd->m_curTab, 2);
    EXPECT_EQ(wnd->m_questTab->m_state, 2);
    // Minimised, then restored to the remembered height; stored on deletion.
    wnd->SendMsg(nullptr, 6, 161, 0, 0, 0);
    EXPECT_EQ(wnd->m_h, 17);
    g_windowMgr.DeleteWindow(UIQuestWnd::kWndId);
    Frame(1, 470);  // the manager stores the layout as it deletes the window
    EXPECT_EQ(layout->h, 17);
    EXPECT_EQ(*layout->Field("ORGHEIGHT"), 286);
    wnd = Make();
    ASSERT_NE(wnd, nullptr);
    // The new window opens minimised from the stored height of 17. The 286 it returns to can only
    // come from the stored layout, since the window that was minimised no longer exists.
    EXPECT_EQ(wnd->m_h, 17);
    wnd->SendMsg(nullptr, 6, 161, 0, 0, 0);
    EXPECT_EQ(wnd->m_h, 286);
}

TEST_F(QuestWnd, TheTrackerBoxStartsSetAndSwitchesTheTrackerAndItsOption) {
    int32_t* option = g_windowMgr.m_rectInfo.Find("QUESTDISPWNDINFO")->Field("QUESTDISPLAY");
    ASSERT_NE(option, nullptr);
    *option = 0;
    UIQuestWnd* wnd = Make();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->m_trackerCheckBox->m_state, 1);
    wnd->SendMsg(nullptr, 6, UIQuestWnd::kTrackerId, 0, 0, 0);
    EXPECT_EQ(*option, 1);
    EXPECT_NE(g_windowMgr.GetWindow(204), nullptr);
    // Each command turns the option and the tracker window together: the first sets 1 and opens
    // window 204, the second sets 0 and removes it.
    wnd->SendMsg(nullptr, 6, UIQuestWnd::kTrackerId, 0, 0, 0);
    EXPECT_EQ(*option, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(204), nullptr);
}

}  // namespace
}  // namespace quest_wnd_test
