// The quest details page on screen over the demo's data: empty, with a catalogue quest and with a
// quest only the display table knows.
#include "context/client_context.h"
#include "data/item_text_tables.h"
#include "quest/quest_info_wnd.h"
#include "quest/quest_mgr.h"
#include "quest_golden_fixture.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kScreenW = 400, kScreenH = 384;
constexpr int kDemoDisplayOnly = 7301;  // the demo's display table row

class QuestInfoGolden : public QuestGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(kScreenW, kScreenH); }

protected:
    void SetUp() override {
        QuestGoldenTest::SetUp();
        if (HasFatalFailure()) return;
        g_itemTextTables.m_quests[kDemoDisplayOnly] =
            QuestDisplayInfo{"Lantern Watch", "lantern.bmp", "Town lanterns",
                             "Keep the town lanterns lit through the night.", "A warm meal"};
        m_page = new UIQuestInfoWnd;
        m_page->Create(UIQuestInfoWnd::kWidth, UIQuestInfoWnd::kHeight);
        m_page->Move(8, 6);
        g_windowMgr.AddWindow(m_page);
    }
    void TearDown() override {
        g_itemTextTables.m_quests.erase(kDemoDisplayOnly);
        QuestGoldenTest::TearDown();
    }

    UIQuestInfoWnd* m_page = nullptr;
};

TEST_F(QuestInfoGolden, EmptyCatalogueAndDisplayOnly) {
    EXPECT_TRUE(Shows("tests/quest/golden/info_page_empty.png"));

    // The second chapter's first quest: the guide NPC and a
    // limit of 3,725,000 ms; the player has it with kills and an end date. Children leave their
    // key-coloured pixels as holes in the page: the clear colour shows through.
    const QuestCatalogEntry quest = CQuestMgr::GetInstance()->GetQuest(2, 0, 1, 0);
    ASSERT_NE(quest.questId, 0);
    QuestListEntry record;
    record.questId = quest.questId;
    record.endYear = 2031;
    record.endMonth = 5;
    record.endDay = 17;
    record.endHour = 20;
    record.endMinute = 45;
    record.huntCounts[0] = 4;
    g_clientContext.SmallQueries().m_questList = {record};
    m_page->SetQuest(quest.questId, false);
    EXPECT_TRUE(Shows("tests/quest/golden/info_page_catalogue.png"));

    QuestListEntry hunt;
    hunt.questId = kDemoDisplayOnly;
    hunt.huntCount = 2;
    hunt.huntNames = {"Moss Beetle", "Thorn Hound", ""};
    hunt.huntCounts[0] = 3;
    hunt.huntRequired[0] = 10;
    hunt.huntCounts[1] = 1;
    hunt.huntRequired[1] = 2;
    g_clientContext.SmallQueries().m_questList = {hunt};
    m_page->SetQuest(kDemoDisplayOnly, false);
    EXPECT_TRUE(Shows("tests/quest/golden/info_page_display_only.png"));
}

}  // namespace
