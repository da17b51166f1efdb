// The quest window: its panes, tabs, the refreshes from the quest packets, the tracker switch, the
// title-bar drag and the introduction page's shortcut.
#include <cstring>
#include <string>

#include "quest/quest_episode_section.h"
#include "quest/quest_info_wnd.h"
#include "quest/quest_intro_page.h"
#include "quest/quest_list_wnd.h"
#include "quest_wnd_fixture.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/tab_control.h"
#include "ui/quest_tracker_state.h"
#include "ui/windows/notify/quest_display_wnd.h"

namespace {

using NewQuestWndTest = QuestWndTest;

TEST_F(NewQuestWndTest, PanesInPlaceAndTabsClamped) {
    UINewQuestWnd* wnd = OpenQuestWnd();
    ASSERT_NE(wnd, nullptr);
    for (int kind = 0; kind < UINewQuestWnd::kListKinds; ++kind) {
        ASSERT_NE(wnd->m_listWnds[size_t(kind)], nullptr);
        EXPECT_EQ(wnd->m_listWnds[size_t(kind)]->m_listKind, kind);
    }
    EXPECT_EQ(wnd->m_listWnds[2]->m_episodes.size(), 1u);
    EXPECT_EQ(wnd->m_listWnds[3]->m_episodes.size(), 2u);
    EXPECT_EQ(wnd->m_tabs->GetTabCount(), UINewQuestWnd::kTabs);
    EXPECT_EQ(wnd->m_curTab, 0);

    for (auto [asked, tab] : {std::pair{9, 6}, {-1, 0}, {3, 3}}) {
        wnd->SendMsg(wnd->m_tabs, UINewQuestWnd::kMsgChooseTab, asked, 0, 0, 0);
        EXPECT_EQ(wnd->m_curTab, tab) << asked;
    }
    wnd->SendMsg(nullptr, UINewQuestWnd::kMsgChooseTab, 6, 0, 0, 0);
    wnd->OnDraw();
    EXPECT_EQ(wnd->m_mainPage->m_show, 1);
    EXPECT_EQ(wnd->m_infoWnd->m_show, 0);
    wnd->SendMsg(nullptr, UINewQuestWnd::kMsgChooseTab, 2, 0, 0, 0);
    wnd->OnDraw();
    EXPECT_EQ(wnd->m_mainPage->m_show, 0);
    EXPECT_EQ(wnd->m_listWnds[2]->m_show, 1);
    EXPECT_EQ(wnd->m_listWnds[3]->m_show, 0);
    EXPECT_EQ(wnd->m_tabs->m_tabColors[2], int32_t(UINewQuestWnd::kCurrentTabColour));
    EXPECT_EQ(wnd->m_tabs->m_tabColors[0], -1);
}

// The handler of 0x2b7 asks for a list by kind; refilling a catalogue list twice must not double it.
TEST_F(NewQuestWndTest, RefillByKindKeepsOneSetOfSections) {
    UINewQuestWnd* wnd = OpenQuestWnd();
    ASSERT_NE(wnd, nullptr);
    UIQuestListWnd& catalogue = *wnd->m_listWnds[3];
    const size_t children = catalogue.m_children.size();
    for (int i = 0; i < 2; ++i) wnd->SendMsg(nullptr, UINewQuestWnd::kMsgRefillList, 3, 0, 0, 0);
    EXPECT_EQ(catalogue.m_episodes.size(), 2u);
    EXPECT_EQ(catalogue.m_children.size(), children);

    GivePlayerQuests(1, 1, 0);
    wnd->SendMsg(nullptr, UINewQuestWnd::kMsgRefillList, 1, 0, 0, 0);
    wnd->SendMsg(nullptr, UINewQuestWnd::kMsgRefillList, 6, 0, 0, 0);  // ignored
    EXPECT_EQ(wnd->m_listWnds[1]->m_rows.size(), 1u);
}

// The client context's refresh after a quest packet reaches only the window: the list of quests
// in progress and the information page follow through it.
TEST_F(NewQuestWndTest, AQuestPacketRefillsTheQuestsInProgress) {
    UINewQuestWnd* wnd = OpenQuestWnd();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->m_listWnds[0]->m_rows.empty());
    GivePlayerQuests(1, 2, 1);
    wnd->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
    EXPECT_EQ(wnd->m_listWnds[0]->m_rows.size(), 2u);

    // A click on a quest shows it on the information page; a masked one does not.
    wnd->m_listWnds[0]->SendMsg(nullptr, UIQuestListWnd::kMsgQuestClick, 1, 1, 0, 0);
    EXPECT_EQ(wnd->m_infoWnd->m_questId, 1);
    wnd->m_listWnds[0]->SendMsg(nullptr, UIQuestListWnd::kMsgQuestClick, 2, 0, 0, 0);
    EXPECT_EQ(wnd->m_infoWnd->m_questId, 1);
}

TEST_F(NewQuestWndTest, TheCheckBoxMakesAndDeletesTheTracker) {
    UIWindow* old = g_windowMgr.MakeWindow(window_ids::kQuestDisplayWnd);
    (void)old;
    UINewQuestWnd* wnd = OpenQuestWnd();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kQuestDisplayWnd), nullptr) << "the flag is off";
    EXPECT_EQ(wnd->m_trackerCheck->m_state, 0);

    wnd->m_trackerCheck->SetCheck(1);
    EXPECT_EQ(QuestTrackerFlag(), 1);
    UIWindow* tracker = g_windowMgr.GetWindow(window_ids::kQuestDisplayWnd);
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->m_show, 1) << "it reads the flag from the saved value";

    wnd->m_trackerCheck->SetCheck(0);
    EXPECT_EQ(QuestTrackerFlag(), 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kQuestDisplayWnd), nullptr);
}

// The tracker's menu reaches the quest window from the floor below it.
TEST_F(NewQuestWndTest, TheTrackerMenuShowsTheQuestInTheWindow) {
    GivePlayerQuests(1, 2, 1);
    QuestTrackerFlag() = 1;
    g_windowMgr.MakeWindow(window_ids::kQuestDisplayWnd);
    auto* tracker = dynamic_cast<UIQuestDisplay*>(g_windowMgr.GetWindow(window_ids::kQuestDisplayWnd));
    ASSERT_NE(tracker, nullptr);
    tracker->OnRBtnUp(0, 42);
    ASSERT_EQ(tracker->m_selected, 1);
    tracker->SendMsg(nullptr, UIQuestDisplay::kMsgMenuPick, 0, 0, 0, 0);
    auto* wnd = dynamic_cast<UINewQuestWnd*>(g_windowMgr.GetWindow(window_ids::kNewQuestWnd));
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->m_infoWnd->m_questId, 2);
}

TEST_F(NewQuestWndTest, OnlyTheTitleBarDrags) {
    UINewQuestWnd* wnd = OpenQuestWnd();
    ASSERT_NE(wnd, nullptr);
    wnd->OnLBtnDown(100, 17);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    wnd->OnLBtnDown(100, 16);
    EXPECT_EQ(g_windowMgr.GetCapture(), wnd);
    g_windowMgr.ReleaseCapture();
}

// The saved rectangle places the window and keeps its tab; one off the screen is reset first.
TEST_F(NewQuestWndTest, SavedRectangleAndStore) {
    WndInfo& saved = *g_windowMgr.m_rectInfo.Find("QUESTWNDINFO");
    saved.x = 5000;
    UINewQuestWnd* wnd = OpenQuestWnd();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->m_x, 0);
    EXPECT_EQ(wnd->m_y, 120);
    EXPECT_EQ(wnd->m_curTab, 0) << "it always opens on the first tab";
    wnd->Move(30, 40);
    wnd->StoreInfo();
    EXPECT_EQ(saved.x, wnd->m_x);
    EXPECT_EQ(saved.y, wnd->m_y);
    EXPECT_EQ(saved.w, 600);
    EXPECT_EQ(*saved.Field("ORGHEIGHT"), 422);
}

// The shortcut starts where it was made, bobs a step per 100 ms of the clock and opens tab 2.
TEST_F(NewQuestWndTest, TheIntroductionPageBobsOnTheClock) {
    EXPECT_EQ(std::strlen(UIQuestIntroPage::IntroText()), 845u);
    UINewQuestWnd* wnd = OpenQuestWnd();
    ASSERT_NE(wnd, nullptr);
    UIQuestIntroPage& page = *wnd->m_mainPage;
    ASSERT_EQ(page.m_bobOffsets.size(), 21u);
    EXPECT_EQ(page.m_shortcutButton->m_y, 300);
    wnd->SendMsg(nullptr, UINewQuestWnd::kMsgChooseTab, 6, 0, 0, 0);
    wnd->OnDraw();
    struct Tick {
        uint32_t advance;
        int y;
    };
    for (const Tick& tick : {Tick{0, 300}, Tick{100, 300}, Tick{1, 299}, Tick{101, 298}}) {
        m_now += tick.advance;
        wnd->OnProcess();
        EXPECT_EQ(page.m_shortcutButton->m_y, tick.y) << m_now;
    }
    page.SendMsg(page.m_shortcutButton, kMsgCommand, UIQuestIntroPage::kShortcutId, 0, 0, 0);
    EXPECT_EQ(wnd->m_curTab, 2);
}

}  // namespace
