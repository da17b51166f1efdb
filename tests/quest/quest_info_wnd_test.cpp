// The quest details page as SetQuest lays it out from the catalogue, the display table and the
// player's record.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/item_text_tables.h"
#include "quest/quest_info_npc_wnd.h"
#include "quest/quest_info_wnd.h"
#include "quest_fixture.h"
#include "ui/controls/static_controls.h"

namespace {

// Quest 301 is in the catalogue with three targets (the second empty), notes, info and a limit of
// 3,725,000 ms; quest 302 has no targets, notes or info and a 61-hour limit; quest 303 has one NPC.
constexpr char kQuests[] = R"(
recommend_Quest_list = {}
QuestCatalogue[2] = { { "Dawn Road", "dawn.bmp", chapters = { { "First Steps", quests = {
  { "Find Wenna", "k_wenna", 301 }, { "Plain", "k_plain", 302 }, { "Lone", "k_lone", 303 } } } } } }
QuestInfo.k_wenna = { "Wenna", "tolmerra", "guide", 30, 34, "Ardo", "tolmerra_in", "keeper", 20, 12,
  "Bring a coin.", "Ask twice.", "Find Wenna", "She waits by the well.", nil, "Moss Beetle", "", "Thorn Hound",
  3725000, 0 }
QuestInfo.k_plain = { "Wenna", "tolmerra", "guide", 30, 34, nil, nil, nil, 0, 0, nil, nil, "Plain", "Only this.",
  nil, nil, nil, nil, 61 * 3600 * 1000, 0 }
QuestInfo.k_lone = { "Wenna", "tolmerra", "guide", 30, 34, nil, nil, nil, 0, 0, nil, nil, "Lone", "One NPC.",
  nil, nil, nil, nil, 0, 0 }
)";

// Quest 900 is known only to the display table.
constexpr int kDisplayOnly = 900;

// A player's record with two hunts, ending on 4 March of the given year at 05:06. huntCount is 2
// while three names are filled, so a page that ran past the count would print "Unused" and fail
// the text comparison.
QuestListEntry PlayerQuest(int32_t id, uint16_t year) {
    QuestListEntry q;
    q.questId = id;
    q.endYear = year;
    q.endMonth = 3;
    q.endDay = 4;
    q.endHour = 5;
    q.endMinute = 6;
    q.huntCount = 2;
    q.huntNames = {"Moss Beetle", "Ash Wisp", "Unused"};
    q.huntCounts[0] = 2;
    q.huntCounts[1] = 7;
    q.huntRequired[0] = 5;
    q.huntRequired[1] = 9;
    return q;
}

class QuestInfoWndTest : public QuestMgrTest {
protected:
    QuestInfoWndTest() {
        Load(kQuests);
        m_program = std::make_unique<ProgramQuestMgr>(m_mgr);
        // Loading alone counts the quests; GetQuest is what records the script key and title for a
        // quest id. Without these calls 301, 302 and 303 would have no key, and GetQuestInfo would
        // answer the default record for them.
        for (int q = 0; q < 3; ++q) Mgr().GetQuest(2, 0, 0, q);
        g_itemTextTables.m_quests[kDisplayOnly] =
            QuestDisplayInfo{"Shown Only", "list.bmp", "detail.bmp", "From the table.", "summary"};
        m_page.Create(UIQuestInfoWnd::kWidth, UIQuestInfoWnd::kHeight);
    }
    // The display table and the player's quest list are globals that outlive the fixture, so both
    // are put back here; otherwise quest 900 or a leftover record could change a later test.
    ~QuestInfoWndTest() override {
        g_itemTextTables.m_quests.erase(kDisplayOnly);
        g_clientContext.SmallQueries().ClearQuestList();
    }
    static CQuestMgr& Mgr() { return *CQuestMgr::GetInstance(); }

    // Members are destroyed in reverse order, so the page goes first, then m_program, and last the
    // base's m_mgr it was built on.
    std::unique_ptr<ProgramQuestMgr> m_program;
    UIQuestInfoWnd m_page;
};

// The message table is not loaded: every heading reads "NO MSG".
std::string Heading(int) { return " \n[NO MSG] \n"; }

// playerQuests replaces the player's whole list, so an empty one means no record. The two texts
// are compared in full, and npc1 and npc2 say which NPC pictures must be visible.
struct SetQuestCase {
    const char* name;
    int32_t questId;
    std::vector<QuestListEntry> playerQuests;
    std::string mainText;
    std::string timeText;
    bool npc1, npc2;
};

// The limit is split into hours, minutes and seconds: 3,725,000 ms is 3,725 s, or 1 h 2 min 5 s,
// shown as 01:02:05. For 61 hours the hour field reads 01, the remainder of 61 by 60. A catalogue
// target carries the kill count alone, as (2); a display-table hunt carries count and requirement,
// as (2/5).
TEST_F(QuestInfoWndTest, SetQuestLaysOutThePage) {
    const std::vector<SetQuestCase> cases = {
        {"catalogue quest the player lacks: targets up to the first empty name, no counts",
         301,
         {},
         "She waits by the well." + Heading(2191) + "Moss Beetle \n" + Heading(2192) + "Ask twice.",
         "NO MSG[01:02:05] ",
         true,
         true},
        {"catalogue quest the player has: kill counts and the end date",
         301,
         {PlayerQuest(301, 2031)},
         "She waits by the well." + Heading(2191) + "Moss Beetle(2) \n" + Heading(2192) + "Ask twice.",
         "NO MSG[01:02:05] NO MSG[2031/03/04 05:06]",
         true,
         true},
        {"year 1970 gives no date",
         301,
         {PlayerQuest(301, 1970)},
         "She waits by the well." + Heading(2191) + "Moss Beetle(2) \n" + Heading(2192) + "Ask twice.",
         "NO MSG[01:02:05] ",
         true,
         true},
        {"61 hours show as hour 01; no heading without targets or notes",
         302,
         {},
         "Only this.",
         "NO MSG[01:00:00] ",
         true,
         false},
        {"no limit and no record: the red line is empty", 303, {}, "One NPC.", "", true, false},
        {"display-only quest the player has: a line per hunt with both counts",
         kDisplayOnly,
         {PlayerQuest(kDisplayOnly, 1970)},
         "From the table." + Heading(2191) + "Moss Beetle(2/5) \nAsh Wisp(7/9) \n",
         "",
         false,
         false},
        {"display-only quest the player lacks: the description alone",
         kDisplayOnly,
         {},
         "From the table.",
         "",
         false,
         false},
    };
    for (const SetQuestCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_clientContext.SmallQueries().m_questList = c.playerQuests;
        // One page serves all the cases, and quest 301 comes three times in a row, so force is
        // needed: without it the second and third would keep the first one's texts. Reuse also
        // checks that parts shown for one quest, such as the second NPC of 301, are hidden again
        // for the next.
        m_page.SetQuest(c.questId, true);
        EXPECT_EQ(m_page.m_questId, c.questId);
        EXPECT_EQ(m_page.m_hasQuest, 1);
        EXPECT_EQ(m_page.m_mainText, c.mainText);
        EXPECT_EQ(m_page.m_timeText->GetText(), c.timeText);
        EXPECT_TRUE(m_page.m_timeText->IsShow()) << "shown even when empty";
        EXPECT_EQ(m_page.m_timeText->m_textRed, 255);
        EXPECT_TRUE(m_page.m_titleText->IsShow());
        EXPECT_EQ(m_page.m_npcWnd1->IsShow() != 0, c.npc1);
        EXPECT_EQ(m_page.m_npcWnd2->IsShow() != 0, c.npc2);
    }
}

TEST_F(QuestInfoWndTest, TitleNavTargetsAndInfoBox) {
    m_page.SetQuest(301, false);
    EXPECT_EQ(m_page.m_titleText->GetText(), "QUEST : Find Wenna");
    EXPECT_EQ(m_page.m_npcWnd1->m_mapName, "tolmerra");
    EXPECT_EQ(m_page.m_npcWnd1->m_cellX * 100 + m_page.m_npcWnd1->m_cellY, 3034);
    EXPECT_EQ(m_page.m_npcWnd2->m_spriteName, "keeper");
    EXPECT_EQ(m_page.m_npcWnd2->m_mapName, "tolmerra_in");
    EXPECT_EQ(m_page.m_npcWnd2->GetX() - m_page.GetX(), 293);
    EXPECT_EQ(m_page.m_npcWnd2->GetY() - m_page.GetY(), 225);
}

// Without force the quest shown is not laid out again; message 23 forces it, and before any quest
// it asks for quest 0, which no source knows.
TEST_F(QuestInfoWndTest, SameQuestWithoutForceAndMessage23) {
    EXPECT_EQ(m_page.SendMsg(nullptr, UIQuestInfoWnd::kMsgRefresh, 0, 0, 0, 0), 0);
    EXPECT_EQ(m_page.m_questId, 0);
    EXPECT_EQ(m_page.m_hasQuest, 0);
    EXPECT_FALSE(m_page.m_titleText->IsShow());

    m_page.SetQuest(301, false);
    // The record arrives after the page was laid out. The unforced call leaves the text unchanged,
    // still without a date, and the refresh message then picks up the end year.
    g_clientContext.SmallQueries().m_questList = {PlayerQuest(301, 2031)};
    m_page.SetQuest(301, false);
    EXPECT_EQ(m_page.m_timeText->GetText(), "NO MSG[01:02:05] ");
    m_page.SendMsg(nullptr, UIQuestInfoWnd::kMsgRefresh, 0, 0, 0, 0);
    EXPECT_NE(m_page.m_timeText->GetText().find("2031"), std::string::npos);
}

// A quest neither source knows keeps the page and the id shown.
TEST_F(QuestInfoWndTest, UnknownQuestKeepsThePage) {
    m_page.SetQuest(301, false);
    const std::string shown = m_page.m_mainText;
    m_page.SetQuest(4242, false);
    EXPECT_EQ(m_page.m_questId, 301);
    EXPECT_EQ(m_page.m_mainText, shown);
}

// Two records share id 7, and the earlier one, ending in 2031, wins. An id with no record gives an
// entry with questId 0 and huntCount 0, so a loop over its hunts does nothing. The test has no
// fixture, so it clears the global list itself; the checks are EXPECTs, which let that last line
// run even when one fails.
TEST(FindPlayerQuest, FirstMatchingRecordOrAnEmptyOne) {
    g_clientContext.SmallQueries().m_questList = {PlayerQuest(5, 2030), PlayerQuest(7, 2031),
                                                  PlayerQuest(7, 2032)};
    EXPECT_EQ(FindPlayerQuest(7).endYear, 2031);
    const QuestListEntry none = FindPlayerQuest(8);
    EXPECT_EQ(none.questId, 0);
    EXPECT_EQ(none.huntCount, 0);
    g_clientContext.SmallQueries().ClearQuestList();
}

}  // namespace
