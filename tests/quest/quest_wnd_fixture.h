// The quest window's panes over a small catalogue of the test's own, with the window harness
// catching the packets they send and keeping the windows they make.
#pragma once
#include <memory>
#include <vector>

#include "context/small_queries.h"
#include "context/window_ids.h"
#include "data/item_desc.h"
#include "data/item_text_tables.h"
#include "quest/new_quest_wnd.h"
#include "quest_fixture.h"
#include "support/window_harness.h"
#include "ui/window_mgr.h"

// List 2: "Dawn Road" with a chapter of five quests (401 to 405) and one of two (411, 412); list 3:
// two episodes of one chapter of one quest each (421, 431).
constexpr char kQuestWndCatalogue[] = R"(
recommend_Quest_list = {}
__EP_QuestList = {}
QuestCatalogue[2] = { { "Dawn Road", "dawn.bmp", chapters = {
  { "First Steps", quests = { { "One", "k1", 401 }, { "Two", "k2", 402 }, { "Three", "k3", 403 },
                              { "Four", "k4", 404 }, { "Five", "k5", 405 } } },
  { "Second", quests = { { "Six", "k6", 411 }, { "Seven", "k7", 412 } } } } } }
QuestCatalogue[3] = {
  { "Ember", "ember.bmp", chapters = { { "Sparks", quests = { { "Kindling", "k8", 421 } } } } },
  { "Frost", "frost.bmp", chapters = { { "Ice", quests = { { "Thaw", "k9", 431 } } } } } }
)";

class QuestWndTest : public QuestMgrTest, protected testing_support::UIHarness {
protected:
    void SetUp() override {
        Install();
        Load(kQuestWndCatalogue);
        m_program = std::make_unique<ProgramQuestMgr>(m_mgr);
        RegisterQuestWindows();
    }
    void TearDown() override {
        for (int id : m_shownIds) g_itemTextTables.m_quests.erase(id);
        g_clientContext.SmallQueries().ClearQuestList();
        Uninstall();
        m_program.reset();
    }

    // Player quests known by the display table only, all in progress or all not.
    void GivePlayerQuests(int first, int count, int active) {
        for (int id = first; id < first + count; ++id) {
            g_itemTextTables.m_quests[id] = QuestDisplayInfo{"Listed", "", "", "", ""};
            m_shownIds.push_back(id);
            GiveQuest(id, active);
        }
    }
    static void GiveQuest(int id, int active) {
        QuestListEntry quest;
        quest.questId = id;
        quest.active = active;
        g_clientContext.SmallQueries().m_questList.push_back(quest);
    }
    static CQuestMgr& Mgr() { return *CQuestMgr::GetInstance(); }
    static UINewQuestWnd* OpenQuestWnd() {
        return dynamic_cast<UINewQuestWnd*>(g_windowMgr.MakeWindow(window_ids::kNewQuestWnd));
    }

    std::unique_ptr<ProgramQuestMgr> m_program;
    std::vector<int> m_shownIds;
};
