// The quest list and the card board as a player sees them, drawn with the demo's pictures.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/small_queries.h"
#include "data/item_desc.h"
#include "data/item_text_tables.h"
#include "item_panel_golden.h"
#include "support/kept_values.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/card_wnd.h"
#include "ui/windows/items/quest_wnd.h"

namespace {

constexpr int kBoardQuest = 7301, kBoardBeetle = 4101, kBoardMoth = 4102;

class ItemBoardsGolden : public ItemPanelGoldenTest {
public:
    // Hides the base's suite setup, so that both boards are drawn at this size.
    static void SetUpTestSuite() { SetUpSizedSuite(640, 260); }

protected:
    // Calls PanelGoldenTest directly, so a SetUp in ItemPanelGoldenTest would not run; the items
    // come from LoadItems here.
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadItems({{kBoardBeetle, "Beetle Card", "Card", 0, "card"},
                   {kBoardMoth, "Mothwing Card", "Card", 0, "card"}},
                  {{kBoardBeetle, "Beetle", false, "beetle"}, {kBoardMoth, "Mothwing", false, "beetle"}});
        // Both tables are global and the quest test rewrites them, so they are kept before any
        // test body runs.
        m_kept.Keep(g_clientContext.SmallQueries().m_questList);
        m_kept.Keep(g_itemTextTables.m_quests);
    }
    void TearDown() override {
        // Windows go first, while the data they were opened on is still in place; only then are
        // the kept values put back.
        g_windowMgr.RemoveAllWindows();
        m_kept.Restore();
        ItemPanelGoldenTest::TearDown();
    }
    testing_support::KeptValues m_kept;
};

TEST_F(ItemBoardsGolden, QuestListOfThreeWithOneSelected) {
    OpenPanel();
    // Only the first of the three quests is given display data here.
    g_itemTextTables.m_quests[kBoardQuest] =
        QuestDisplayInfo{"Lantern Watch", "rose_tonic", "", "Light the lanterns.", ""};
    std::vector<QuestListEntry>& quests = g_clientContext.SmallQueries().m_questList;
    quests.clear();
    for (const auto& [id, active] : {std::pair{kBoardQuest, 1}, std::pair{7302, 0}, std::pair{7303, 1}}) {
        QuestListEntry quest;
        quest.questId = id;
        quest.active = active;
        quests.push_back(quest);
    }
    auto* list = Make<UIQuestWnd>(UIQuestWnd::kWndId, 10, 10);
    ASSERT_NE(list, nullptr);
    list->SendMsg(nullptr, 14, 7, 280, 206, 0);
    list->SendMsg(nullptr, 22, 2, 0, 0, 0);
    // One row height below the first row plus 5 pixels lands inside the second row, which becomes
    // the selected one.
    list->OnLBtnDown(60, UIQuestWnd::kFirstRowY + UIQuestWnd::kRowHeight + 5);
    ExpectFrameMatches("tests/ui/golden/quest_list.png");
}

TEST_F(ItemBoardsGolden, CardBoardWithTwoCards) {
    OpenPanel();
    // Built by hand rather than through the manager, so it has to be added before it can appear in
    // the frame.
    auto* board = new UICardWnd;
    board->Create(640, 150);
    board->Move(0, 10);
    g_windowMgr.AddWindow(board);
    // Places count from 0, so these are the second and the fifth.
    board->m_places[1] = kBoardBeetle;
    board->m_places[4] = kBoardMoth;
    ExpectFrameMatches("tests/ui/golden/card_board.png");
}

}  // namespace
