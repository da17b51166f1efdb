// The quest window on screen over the demo's catalogue: the quests in progress, the recommended list
// opened down to its quests with one shown, and the introduction page; and the quest titles' cut in
// the real font.
#include <string>

#include "context/client_context.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "quest/new_quest_wnd.h"
#include "quest/quest_episode_section.h"
#include "quest/quest_item.h"
#include "quest/quest_list_wnd.h"
#include "quest_golden_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/text_button.h"
#include "ui/quest_tracker_state.h"
#include "ui/ui_text_port.h"

namespace {

constexpr int kQuestWndScreenW = 608, kQuestWndScreenH = 430;

QuestListEntry GoldenPlayerQuest(int id, int active) {
    QuestListEntry quest;
    quest.questId = id;
    quest.active = active;
    return quest;
}

class NewQuestGolden : public QuestGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(kQuestWndScreenW, kQuestWndScreenH); }

protected:
    void SetUp() override {
        QuestGoldenTest::SetUp();
        if (HasFatalFailure()) return;
        LoadMsgStringTable();
        // The tabs' Korean captions stand one character a row.
        g_uiText.charNext = [](std::string_view text, size_t pos) {
            return pos + (static_cast<uint8_t>(text[pos]) >= 0x81 ? 2 : 1);
        };
        RegisterQuestWindows();
        // The second of the first chapter's quests is the player's, and one quest rests.
        g_clientContext.SmallQueries().m_questList = {GoldenPlayerQuest(7002, 1), GoldenPlayerQuest(7011, 1),
                                                      GoldenPlayerQuest(7004, 0)};
        QuestTrackerFlag() = 0;
        m_wnd = dynamic_cast<UINewQuestWnd*>(g_windowMgr.MakeWindow(window_ids::kNewQuestWnd));
        ASSERT_NE(m_wnd, nullptr);
        m_wnd->Move(4, 4);
    }
    void TearDown() override {
        ResetMsgStringTable();
        g_uiText.charNext = nullptr;
        QuestGoldenTest::TearDown();
    }

    UINewQuestWnd* m_wnd = nullptr;
};

TEST_F(NewQuestGolden, TabsInProgressCatalogueAndIntroduction) {
    EXPECT_TRUE(Shows("tests/quest/golden/quest_wnd_in_progress.png"));

    m_wnd->SendMsg(nullptr, UINewQuestWnd::kMsgChooseTab, 2, 0, 0, 0);
    UIQuestEpisodeSection& section = *m_wnd->m_listWnds[2]->m_episodes[0];
    section.SendMsg(section.m_headerButton, kMsgCommand, UIQuestEpisodeSection::kHeaderId, 0, 0, 0);
    section.GetChapterRow(0)->SendMsg(nullptr, UIQuestListWnd::kMsgQuestClick, UIQuestItem::kTitleId, 1, 0,
                                      0);
    m_wnd->ShowQuestInfo(7002);
    EXPECT_TRUE(Shows("tests/quest/golden/quest_wnd_catalogue_open.png"));

    m_wnd->SendMsg(nullptr, UINewQuestWnd::kMsgChooseTab, 6, 0, 0, 0);
    EXPECT_TRUE(Shows("tests/quest/golden/quest_wnd_introduction.png"));
}

}  // namespace

namespace {

using QuestTitleCut = QuestGoldenTest;

// Measured in the real font: the widest title within 150 pixels stands whole without a tooltip; one
// character more is cut with "..." and the whole title goes to the tooltip.
TEST_F(QuestTitleCut, TitlesWiderThan150PixelsAreCut) {
    UIQuestListWnd list;
    list.Create(UIQuestListWnd::kWidth, UIQuestListWnd::kHeight, 0);
    std::string fits = "W";
    while (list.GetTextWidth((fits + "i").c_str(), 0, 0, 12, 0) <= 150) fits += "i";
    ASSERT_GT(list.GetTextWidth(fits.c_str(), 0, 0, 12, 0), 140);
    const std::string over = fits + "i";
    list.AddQuestRow(fits, 1);
    list.AddQuestRow(over, 2);
    const auto& whole = *static_cast<UITextButton*>(list.m_rows[0].window);
    const auto& cut = *static_cast<UITextButton*>(list.m_rows[1].window);
    EXPECT_EQ(whole.m_caption, fits);
    EXPECT_EQ(whole.m_toolTip, "");
    EXPECT_EQ(cut.m_toolTip, over);
    ASSERT_GE(cut.m_caption.size(), 3u);
    EXPECT_EQ(cut.m_caption.substr(cut.m_caption.size() - 3), "...");
    EXPECT_LE(list.GetTextWidth(cut.m_caption.c_str(), 0, 0, 12, 0), 150);
}

}  // namespace
