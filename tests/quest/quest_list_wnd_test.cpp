// The quest list pages, episode sections and chapter rows: scrolling, the tree's expansion with its
// masked quests, the state request and refilling.
#include <string>
#include <vector>

#include "core/mode_msgs.h"
#include "quest/quest_episode_section.h"
#include "quest/quest_item.h"
#include "quest/quest_list_wnd.h"
#include "quest_wnd_fixture.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/text_button.h"

namespace {

class QuestListWndTest : public QuestWndTest {
protected:
    void TearDown() override {
        delete m_list;
        QuestWndTest::TearDown();
    }
    UIQuestListWnd& MakeList(int kind) {
        m_list = new UIQuestListWnd;
        m_list->Create(UIQuestListWnd::kWidth, UIQuestListWnd::kHeight, kind);
        m_list->Fill();
        m_list->OnDraw();  // a frame lays the rows out and sets the range
        return *m_list;
    }
    // The children the list holds beside its bar.
    size_t RowWindows() const { return m_list->m_children.size() - 1; }

    UIQuestListWnd* m_list = nullptr;
};

TEST_F(QuestListWndTest, TwentyFiveRowsScrollByThreeWithinSeven) {
    GivePlayerQuests(1, 25, 1);
    UIQuestListWnd& list = MakeList(0);
    ASSERT_EQ(list.m_rows.size(), 25u);
    EXPECT_EQ(list.m_scrollBar->m_max, 7);
    EXPECT_EQ(list.m_scrollable, 1);

    struct Step {
        const char* what;
        int msg, value;  // msg 0: the wheel by value
        int firstRow, moved;
    };
    const Step steps[] = {
        {"wheel down", 0, -120, 3, 3},
        {"wheel down", 0, -120, 6, 6},
        {"wheel down, clamped", 0, -120, 7, 7},
        {"line down at the end", kCtlScrollV, 1, 7, 0},
        {"wheel up", 0, 120, 4, -3},
        {"page up", kCtlPageUpV, 0, 0, -4},
        {"arrow up at the top", kCtlDownArrowUp, 0, 0, 0},
        {"page down", kCtlPageDownV, 0, 7, 7},
        {"step far up", kCtlScrollV, -40, 0, -7},
        {"arrow down", kCtlDownArrowDown, 0, 1, 1},
    };
    for (const Step& step : steps) {
        const int before = list.m_firstRow;
        if (step.msg == 0)
            list.OnWheel(step.value);
        else
            list.SendMsg(list.m_scrollBar, step.msg, step.value, 0, 0, 0);
        EXPECT_EQ(list.m_firstRow, step.firstRow) << step.what;
        EXPECT_EQ(list.m_scrollBar->GetPos(), step.firstRow) << step.what;
        if (step.msg == kCtlScrollV || step.msg == kCtlPageUpV || step.msg == kCtlPageDownV) {
            EXPECT_EQ(list.m_firstRow - before, step.moved) << step.what;
        }
    }
}

TEST_F(QuestListWndTest, EighteenRowsDoNotScroll) {
    GivePlayerQuests(1, 18, 1);
    UIQuestListWnd& list = MakeList(0);
    EXPECT_EQ(list.m_scrollable, 0);
    EXPECT_EQ(list.m_scrollBar->m_max, 0);
    list.OnWheel(-120);
    list.SendMsg(nullptr, kCtlDownArrowDown, 0, 0, 0, 0);
    EXPECT_EQ(list.m_firstRow, 0);
}

// Kind 0 lists the quests in progress, kind 1 the others; a quest no table names has no row.
TEST_F(QuestListWndTest, PlayerListsByStateAndTitle) {
    GivePlayerQuests(1, 2, 1);
    GivePlayerQuests(3, 1, 0);
    GiveQuest(99, 1);
    Mgr().GetQuest(2, 0, 0, 1);  // the catalogue now knows 402's title
    GiveQuest(402, 0);
    UIQuestListWnd& inProgress = MakeList(0);
    ASSERT_EQ(inProgress.m_rows.size(), 2u);
    EXPECT_EQ(inProgress.m_rows[0].window->m_id, 1);
    EXPECT_EQ(inProgress.m_rows[0].indent, UIQuestListWnd::kQuestIndent);
    delete m_list;
    UIQuestListWnd& resting = MakeList(1);
    ASSERT_EQ(resting.m_rows.size(), 2u);
    EXPECT_EQ(static_cast<UITextButton*>(resting.m_rows[1].window)->m_caption, "Two");
    EXPECT_EQ(static_cast<UITextButton*>(resting.m_rows[1].window)->m_userValue, 1);
}

// The player has the third quest: the first is readable, the others masked and not clickable, the
// owned one bold; the chapter counts it.
TEST_F(QuestListWndTest, AFiveQuestChapterWithTheThirdOwned) {
    GiveQuest(403, 1);
    UIQuestListWnd& list = MakeList(2);
    ASSERT_EQ(list.m_episodes.size(), 1u);
    UIQuestEpisodeSection& section = *list.m_episodes[0];
    ASSERT_EQ(section.m_chapterRows.size(), 2u);
    UIQuestItem& chapter = *section.GetChapterRow(0);
    EXPECT_EQ(section.GetChapterRow(2), nullptr);
    EXPECT_EQ(chapter.m_titleButton->m_caption, "First Steps(1)");
    EXPECT_EQ(chapter.m_titleButton->m_isOutlined, 1);
    EXPECT_EQ(section.m_titleText->GetText(), "Dawn Road(1)");
    EXPECT_EQ(list.m_rows.size(), 1u) << "collapsed: the section alone";

    section.SendMsg(section.m_headerButton, kMsgCommand, UIQuestEpisodeSection::kHeaderId, 0, 0, 0);
    EXPECT_EQ(list.m_rows.size(), 3u);
    chapter.SendMsg(chapter.m_titleButton, UIQuestListWnd::kMsgQuestClick, UIQuestItem::kTitleId, 1, 0, 0);
    ASSERT_EQ(list.m_rows.size(), 8u);
    EXPECT_EQ(chapter.m_expandBox->m_state, 1);

    struct Shown {
        const char* caption;
        int clickable, bold;
    };
    const Shown shown[] = {{"One", 1, 0},
                           {"????????????", 0, 0},
                           {"Three", 1, 1},
                           {"????????????", 0, 0},
                           {"????????????", 0, 0}};
    for (int i = 0; i < 5; ++i) {
        const UITextButton& button = *chapter.GetQuestButton(i);
        EXPECT_EQ(button.m_caption, shown[i].caption) << i;
        EXPECT_EQ(button.m_userValue, shown[i].clickable) << i;
        EXPECT_EQ(button.m_isOutlined, shown[i].bold) << i;
        EXPECT_EQ(button.m_show, 1) << i;
        EXPECT_EQ(list.m_rows[size_t(2 + i)].window, &button);
        EXPECT_EQ(list.m_rows[size_t(2 + i)].indent, UIQuestListWnd::kQuestIndent);
    }
    EXPECT_EQ(chapter.GetQuestButton(5), nullptr);
    EXPECT_EQ(chapter.m_titleButton->m_caption, "First Steps(1)");
}

TEST_F(QuestListWndTest, CollapsingASectionClosesItsRows) {
    UIQuestListWnd& list = MakeList(2);
    UIQuestEpisodeSection& section = *list.m_episodes[0];
    UIQuestItem& chapter = *section.GetChapterRow(0);
    section.SendMsg(nullptr, kMsgCommand, UIQuestEpisodeSection::kHeaderId, 0, 0, 0);
    chapter.SendMsg(nullptr, kMsgCommand, kIdCheckBox, 1, 0, 0);  // the box, clicked
    EXPECT_EQ(chapter.m_expanded, 1);
    EXPECT_EQ(list.m_rows.size(), 8u);

    section.SendMsg(nullptr, kMsgCommand, UIQuestEpisodeSection::kHeaderId, 0, 0, 0);
    EXPECT_EQ(chapter.m_expanded, 0);
    EXPECT_EQ(chapter.m_show, 0);
    EXPECT_EQ(chapter.GetQuestButton(0)->m_show, 0);
    EXPECT_EQ(list.m_rows.size(), 1u);

    section.SendMsg(nullptr, kMsgCommand, UIQuestEpisodeSection::kHeaderId, 0, 0, 0);
    EXPECT_EQ(list.m_rows.size(), 3u) << "the chapters come back closed";
}

// Rows collapsing under the first row shown bring it back into the range, else the page would
// start past its last rows with no scroll range to return by.
TEST_F(QuestListWndTest, CollapsingBelowTheFirstRowKeepsItInRange) {
    UIQuestListWnd& list = *new UIQuestListWnd;
    m_list = &list;
    list.Create(UIQuestListWnd::kWidth, 100, 2);  // five rows fit
    list.Fill();
    UIQuestEpisodeSection& section = *list.m_episodes[0];
    section.SetExpanded(1);
    section.GetChapterRow(0)->SetExpanded(1);
    section.GetChapterRow(1)->SetExpanded(1);
    ASSERT_EQ(list.m_rows.size(), 10u);
    list.SendMsg(list.m_scrollBar, kCtlScrollV, 5, 0, 0, 0);
    ASSERT_EQ(list.m_firstRow, 5);
    section.SetExpanded(0);
    list.OnDraw();
    EXPECT_EQ(list.m_firstRow, 0);
    EXPECT_EQ(list.m_episodes[0]->m_show, 1);
}

// A right click sends on the press and again on the release; the record changes only when the
// server answers, so both ask for the same state.
TEST_F(QuestListWndTest, RightClickTwiceSendsTwoEqualRequests) {
    GivePlayerQuests(1, 1, 0);
    UIQuestListWnd& list = MakeList(1);
    UIWindow* button = list.m_rows[0].window;
    list.SendMsg(button, UIQuestListWnd::kMsgQuestRight, 1, 1, 0, 0);
    list.SendMsg(button, UIQuestListWnd::kMsgQuestRight, 1, 1, 0, 0);
    const testing_support::SentModeMsg request = {mode_msgs::kQuestActive, 1, 1, 0, 0};
    EXPECT_EQ(m_sentModeMsgs, (std::vector<testing_support::SentModeMsg>{request, request}));

    m_sentModeMsgs.clear();
    g_clientContext.SmallQueries().m_questList[0].active = 1;
    list.SendMsg(button, UIQuestListWnd::kMsgQuestRight, 1, 1, 0, 0);
    list.SendMsg(button, UIQuestListWnd::kMsgQuestRight, 404, 1, 0, 0);  // not the player's
    EXPECT_EQ(m_sentModeMsgs,
              (std::vector<testing_support::SentModeMsg>{{mode_msgs::kQuestActive, 1, 0, 0, 0}}));
}

TEST_F(QuestListWndTest, RefillingKeepsOneSetOfRows) {
    UIQuestListWnd& catalogue = MakeList(3);
    const size_t windows = RowWindows();
    ASSERT_EQ(catalogue.m_episodes.size(), 2u);
    catalogue.Fill();
    EXPECT_EQ(catalogue.m_episodes.size(), 2u);
    EXPECT_EQ(RowWindows(), windows);
    EXPECT_EQ(catalogue.m_rows.size(), 2u);
}

}  // namespace
