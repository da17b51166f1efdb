// The quest tracker: which quest a right click picks, its menu and request, the summaries' cut, and
// the tracker on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "data/item_desc.h"
#include "data/item_text_tables.h"
#include "panel_golden.h"
#include "support/window_harness.h"
#include "ui/quest_tracker_state.h"
#include "ui/ui_text_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/notify/quest_display_wnd.h"

namespace {

QuestListEntry TrackedQuest(int id, int active, uint8_t targets = 0) {
    QuestListEntry quest;
    quest.questId = id;
    quest.active = active;
    quest.huntCount = targets;
    return quest;
}

class QuestDisplayTest : public testing::Test, protected testing_support::UIHarness {
protected:
    void SetUp() override {
        Install();
        // The window manager is the test's own.
        QuestTrackerFlag() = 1;
        m_kept.Keep(g_uiText.charNext) = [](std::string_view text, size_t pos) {
            return pos + (static_cast<uint8_t>(text[pos]) >= 0x81 ? 2 : 1);
        };
        g_windowMgr.MakeWindow(window_ids::kQuestDisplayWnd);
        m_tracker = dynamic_cast<UIQuestDisplay*>(g_windowMgr.GetWindow(window_ids::kQuestDisplayWnd));
        ASSERT_NE(m_tracker, nullptr);
    }
    void TearDown() override {
        g_clientContext.SmallQueries().ClearQuestList();
        Uninstall();
    }
    static std::vector<QuestListEntry>& Quests() { return g_clientContext.SmallQueries().m_questList; }

    UIQuestDisplay* m_tracker = nullptr;
};

TEST_F(QuestDisplayTest, ShownByTheSavedFlagAndClickThrough) {
    EXPECT_EQ(m_tracker->m_show, 1);
    EXPECT_TRUE(m_tracker->IsClickThrough());
    QuestTrackerFlag() = 0;
    m_tracker->SendMsg(nullptr, kMsgApplyLayout,
                       reinterpret_cast<intptr_t>(g_windowMgr.m_rectInfo.Find("QUESTDISPWNDINFO")), 0, 0, 0);
    EXPECT_EQ(m_tracker->m_show, 0);
}

// Title bands follow the drawn heights; inactive quests take no room but count in the position, and
// the walk goes on past the fifth quest drawn.
TEST_F(QuestDisplayTest, ARightClickPicksByTheDrawnHeights) {
    QuestListEntry goalZero =
        TrackedQuest(2, 1, 1);  // its one target has no goal: the line hides, the height stays
    Quests() = {TrackedQuest(1, 1), goalZero,           TrackedQuest(3, 0), TrackedQuest(4, 1, 2),
                TrackedQuest(5, 1), TrackedQuest(6, 1), TrackedQuest(7, 1), TrackedQuest(8, 1)};
    struct Click {
        int y, selected;
    };
    // Tops: 0, 40, 90, 170, 210, 250, 290.
    for (const Click& click :
         {Click{0, 0}, {10, 0}, {11, -1}, {40, 1}, {90, 3}, {170, 4}, {255, 6}, {292, 7}, {301, -1}}) {
        m_tracker->OnRBtnUp(5, click.y);
        EXPECT_EQ(m_tracker->m_selected, click.selected) << click.y;
    }
}

TEST_F(QuestDisplayTest, TheMenuOfTheSixthQuestSwitchesIt) {
    for (int id = 1; id <= 7; ++id) Quests().push_back(TrackedQuest(100 + id, 1));
    m_mouse.x = 600;
    m_mouse.y = 300;
    m_tracker->OnRBtnUp(3, 205);
    ASSERT_EQ(m_tracker->m_selected, 5);
    ASSERT_EQ(m_tracker->m_menuEntries.size(), 2u);
    EXPECT_EQ(m_tracker->m_menuEntries[0].value, UIQuestDisplay::kPickShow);
    EXPECT_EQ(m_tracker->m_menuEntries[1].value, UIQuestDisplay::kPickToggle);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kMenuWnd), nullptr);

    m_tracker->SendMsg(nullptr, UIQuestDisplay::kMsgMenuPick, 1, 0, 0, 0);
    m_tracker->SendMsg(nullptr, UIQuestDisplay::kMsgMenuPick, 7, 0, 0, 0);  // no such entry
    EXPECT_EQ(m_sentModeMsgs,
              (std::vector<testing_support::SentModeMsg>{{mode_msgs::kQuestActive, 106, 0, 0, 0}}));
    EXPECT_EQ(Quests()[5].active, 1) << "only the server's answer changes it";

    // The list shrank under the open menu: the pick does nothing.
    Quests().resize(3);
    m_tracker->SendMsg(nullptr, UIQuestDisplay::kMsgMenuPick, 1, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs.size(), 1u);
}

TEST_F(QuestDisplayTest, NothingUnderTheClickOpensNoMenu) {
    Quests() = {TrackedQuest(1, 0)};
    m_tracker->OnRBtnUp(3, 2);
    EXPECT_EQ(m_tracker->m_selected, -1);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMenuWnd), nullptr);
}

// At most 30 bytes of whole characters, colour codes left out first.
TEST_F(QuestDisplayTest, SummariesCutToThirtyBytes) {
    const std::string thirty(30, 'a');
    const std::string twentyNine(29, 'a');
    struct Case {
        const char* what;
        std::string summary, shown;
    };
    const Case cases[] = {
        {"30 bytes whole", thirty, thirty},
        {"31 bytes cut", thirty + "b", thirty + "..."},
        {"a double-byte character over byte 30 dropped", twentyNine + "\xB0\xA1", twentyNine + "..."},
        {"one ending at byte 30 kept", std::string(28, 'a') + "\xB0\xA1", std::string(28, 'a') + "\xB0\xA1"},
        {"colour codes removed first", "^ff0000" + thirty, thirty},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UIQuestDisplay::Summary(c.summary.c_str()), c.shown) << c.what;
    EXPECT_EQ(UIQuestDisplay::Summary(nullptr), "");
}

// The tracker at the screen's right over the demo data: a hunting quest with a finished and an open
// target, an inactive quest left out, a quest no table names with a target of no goal, and a quest
// with a summary only.
class QuestDisplayGolden : public ScreenGoldenTest {
protected:
    void SetUp() override {
        ScreenGoldenTest::SetUp();
        QuestTrackerFlag() = 1;
        g_itemTextTables.m_quests[7401] = QuestDisplayInfo{"Moss and Thorns", "", "", "",
                                                           "^00aa00Thin out^000000 the beasts of Brakewood."};
        g_itemTextTables.m_quests[7402] =
            QuestDisplayInfo{"Lantern Watch", "", "", "", "Keep the lanterns lit"};
    }
    void TearDown() override {
        g_itemTextTables.m_quests.erase(7401);
        g_itemTextTables.m_quests.erase(7402);
        g_clientContext.SmallQueries().ClearQuestList();
        ScreenGoldenTest::TearDown();
    }
    static UIWindow* MakeTracker() {
        g_windowMgr.MakeWindow(window_ids::kQuestDisplayWnd);
        return g_windowMgr.GetWindow(window_ids::kQuestDisplayWnd);
    }
};

TEST_F(QuestDisplayGolden, ThreeQuests) {
    QuestListEntry hunt = TrackedQuest(7401, 1, 2);
    hunt.huntNames = {"Moss Beetle", "^ff0000Thorn Hound", ""};
    hunt.huntCounts[0] = 10;
    hunt.huntRequired[0] = 10;
    hunt.huntCounts[1] = 3;
    hunt.huntRequired[1] = 8;
    QuestListEntry unknown = TrackedQuest(7499, 1, 1);
    unknown.huntNames[0] = "Ash Wisp";
    g_clientContext.SmallQueries().m_questList = {hunt, TrackedQuest(7402, 0), unknown,
                                                  TrackedQuest(7402, 1)};
    ASSERT_NE(MakeTracker(), nullptr);
    ExpectFrameMatches("tests/ui/golden/quest_tracker.png");
}

// Seven quests of 40 pixels: five drawn, nothing below them.
TEST_F(QuestDisplayGolden, SevenQuestsDrawFive) {
    for (int i = 0; i < 7; ++i) g_clientContext.SmallQueries().m_questList.push_back(TrackedQuest(7402, 1));
    UIWindow* tracker = MakeTracker();
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(DrawWindowsFrame(0xFF6080A0));
    const std::vector<uint32_t> screen = ReadScreen();
    const int width = g_displayDevice.Width();
    bool fifthDrawn = false, sixthDrawn = false;
    for (int y = tracker->m_y; y < tracker->m_y + 280; ++y)
        for (int x = tracker->m_x; x < tracker->m_x + 200; ++x) {
            if (Near(screen[size_t(y * width + x)], 0x6080A0, 6)) continue;
            const int row = y - tracker->m_y;
            fifthDrawn |= row >= 160 && row < 200;
            sixthDrawn |= row >= 200;
        }
    EXPECT_TRUE(fifthDrawn);
    EXPECT_FALSE(sixthDrawn);
}

}  // namespace
