// The quest catalogue as scripts answer it: the counts kept at start-up, the getters' checks of the
// answers, the first key and title per quest id, and the loops that a broken script must not hold.
#include <functional>
#include <string>
#include <vector>

#include "quest_fixture.h"

namespace {

// List 2: two episodes (the second with an empty chapter); list 3 missing its global table; lists 5
// and 6 with one quest each, list 6 holding quest 301 again under another key.
constexpr char kCatalogue[] = R"(
recommend_Quest_list = {}
event_Quest_list = {}
new_Quest_list = {}
QuestCatalogue[2] = {
  { "Dawn Road", "dawn.bmp", chapters = {
      { "First Steps", quests = { { "Find Wenna", "k_wenna", 301 }, { "Cross the Gate", "k_gate", 302 } } },
  } },
  { "Ash Season", "ash.bmp", chapters = {
      { "Quiet Chapter", quests = {} },
      { "Embers", quests = { { "Light the Beacon", "k_beacon", 303 } } },
  } },
}
QuestCatalogue[3] = { { "Unlisted", "x.bmp", chapters = { { "Never", quests = { { "Never", "k_never", 9 } } } } } }
QuestCatalogue[5] = { { "Festival", "fest.bmp", chapters = { { "Lanterns", quests = { { "Hang Lanterns", "k_lantern", 501 } } } } } }
QuestCatalogue[6] = { { "Fresh", "new.bmp", chapters = { { "Again", quests = { { "Wenna Again", "k_other", 301 } } } } } }
)";

// A case changes the Lua catalogue with its script, then checks the getters. The calls argument is
// the number of script calls made by the end of the load, so a check can show that a getter
// answered without asking the script.
struct EdgeCase {
    const char* name;
    const char* script;  // run after the catalogue, before the count
    std::function<void(CQuestMgr&, int calls)> check;
};

void ExpectDefault(const QuestDescription& d) {
    EXPECT_EQ(d.valid, 0);
    EXPECT_EQ(d.npcName, "");
    EXPECT_EQ(d.title, "");
    EXPECT_EQ(d.targetNames[0], "");
    EXPECT_EQ(d.npcX, -1);
    EXPECT_EQ(d.npcY, -1);
    EXPECT_EQ(d.npcX2, -1);
    EXPECT_EQ(d.npcY2, -1);
    EXPECT_EQ(d.timeLimit, 0);
}

const std::vector<EdgeCase>& EdgeCases() {
    static const std::vector<EdgeCase> cases = {
        {"counts of the catalogue", "",
         [](CQuestMgr& m, int) {
             EXPECT_EQ(m.GetEpisodeCount(2), 2);
             EXPECT_EQ(m.GetChapterCount(2, 0), 1);
             EXPECT_EQ(m.GetChapterCount(2, 1), 2);
             // The getters count from 0 while the scripts count from 1. A quest count is the index
             // at which the loop stopped, one past the last quest: two quests give 3, one gives 2
             // and an empty chapter 1. Episode and chapter counts are the plain numbers. An
             // episode past the last gives 0.
             EXPECT_EQ(m.GetQuestCount(2, 0, 0), 3);
             EXPECT_EQ(m.GetQuestCount(2, 1, 1), 2);
             EXPECT_EQ(m.GetQuestCount(2, 2, 0), 0);
         }},
        {"an empty chapter stores stop index 1", "",
         [](CQuestMgr& m, int) { EXPECT_EQ(m.GetQuestCount(2, 1, 0), 1); }},
        {"a list without its global table is skipped", "",
         [](CQuestMgr& m, int) {
             // List 3 has an episode in QuestCatalogue but no __EP_QuestList; the echoing script
             // below defines that table, and there list 3 is counted.
             EXPECT_EQ(m.GetEpisodeCount(3), 0);
             EXPECT_EQ(m.GetChapterCount(3, 0), 0);
         }},
        {"no first episode title: an entry without episodes", "QuestCatalogue[2][1][1] = nil",
         [](CQuestMgr& m, int) {
             // Counting ends at the first number without a title, so the missing first title also
             // hides "Ash Season" behind it.
             EXPECT_EQ(m.GetEpisodeCount(2), 0);
             EXPECT_EQ(m.GetQuestCount(2, 0, 0), 0);
         }},
        {"an episode answered under another number keeps the defaults", "QuestCatalogue[2][2].n = 7",
         [](CQuestMgr& m, int) {
             const QuestCatalogEntry wrong = m.GetEpisode(2, 1);
             EXPECT_EQ(wrong.title, "Error");
             EXPECT_EQ(wrong.detail, "Error");
             const QuestCatalogEntry right = m.GetEpisode(2, 0);
             EXPECT_EQ(right.title, "Dawn Road");
             EXPECT_EQ(right.detail, "dawn.bmp");
         }},
        {"a chapter answered under another number keeps the defaults",
         "QuestCatalogue[2][2].chapters[2].n = 1",
         [](CQuestMgr& m, int) {
             EXPECT_EQ(m.GetChapter(2, 1, 1).title, "Error");
             const QuestCatalogEntry right = m.GetChapter(2, 1, 0);
             EXPECT_EQ(right.title, "Quiet Chapter");
             // A chapter answer brings a title but no detail or quest id, so those two stay at
             // their defaults even when the chapter is accepted.
             EXPECT_EQ(right.detail, "Error");
             EXPECT_EQ(right.questId, 0);
         }},
        {"a quest answered under another chapter is accepted",
         "QuestCatalogue[2][1].chapters[1].quests[2].chapter = 9",
         [](CQuestMgr& m, int) {
             // Asked for chapter 1, the script answers 9: GetQuest takes it because the chapter
             // number is not compared, and it records the id's title as usual. The next case shows
             // that the quest number is compared.
             const QuestCatalogEntry q = m.GetQuest(2, 0, 0, 1);
             EXPECT_EQ(q.title, "Cross the Gate");
             EXPECT_EQ(q.detail, "k_gate");
             EXPECT_EQ(q.questId, 302);
             EXPECT_EQ(m.GetQuestTitle(302), "Cross the Gate");
         }},
        {"a quest answered under another quest number keeps the defaults",
         "QuestCatalogue[2][1].chapters[1].quests[2].n = 1",
         [](CQuestMgr& m, int) {
             EXPECT_EQ(m.GetQuest(2, 0, 0, 1).questId, 0);
             EXPECT_EQ(m.GetQuestInfoKey(302), "Error");
         }},
        {"the first key and title of a quest id stay", "",
         [](CQuestMgr& m, int) {
             // GetQuest records an id's key and title as a side effect, and the first call wins,
             // so the order here matters: list 2 comes first. The later call still returns list
             // 6's own entry.
             m.GetQuest(2, 0, 0, 0);
             EXPECT_EQ(m.GetQuest(6, 0, 0, 0).detail, "k_other");
             EXPECT_EQ(m.GetQuestInfoKey(301), "k_wenna");
             EXPECT_EQ(m.GetQuestTitle(301), "Find Wenna");
         }},
        {"event and new lists answer like the others", "",
         [](CQuestMgr& m, int) {
             EXPECT_EQ(m.GetEpisode(5, 0).title, "Festival");
             EXPECT_EQ(m.GetQuest(5, 0, 0, 0).questId, 501);
             EXPECT_EQ(m.GetChapter(6, 0, 0).title, "Again");
         }},
        {"lists outside 2 to 6 answer the defaults without a call",
         "QuestCatalogue[1] = QuestCatalogue[2] QuestCatalogue[7] = QuestCatalogue[2]",
         [](CQuestMgr& m, int calls) {
             // Lists 1 and 7 hold a full catalogue here, so the defaults come from the range check
             // and not from missing data.
             EXPECT_EQ(m.GetEpisode(1, 0).title, "Error");
             EXPECT_EQ(m.GetChapter(7, 0, 0).title, "Error");
             EXPECT_EQ(m.GetQuest(7, 0, 0, 0).questId, 0);
             EXPECT_EQ(QuestScriptCalls(), calls);
         }},
        {"a title that is a table or boolean is no title; a number is one",
         "QuestCatalogue[2][1].chapters[1].quests[1][1] = 42 QuestCatalogue[2][2][1] = {} "
         "QuestCatalogue[5][1][1] = true",
         [](CQuestMgr& m, int) {
             // The table title ends list 2 after one episode, and the boolean ends list 5 before
             // its first. Lua turns the number 42 into the text "42".
             EXPECT_EQ(m.GetEpisodeCount(2), 1);
             EXPECT_EQ(m.GetQuest(2, 0, 0, 0).title, "42");
             EXPECT_EQ(m.GetEpisodeCount(5), 0);
         }},
        {"an unlisted quest id: default record without a call", "QuestInfo.k_wenna = { 'Wenna' }",
         [](CQuestMgr& m, int calls) {
             // The description exists, but no GetQuest has run for 301, so there is no key to ask
             // with; counting at load does not record one.
             ExpectDefault(m.GetQuestInfo(301));
             EXPECT_EQ(QuestScriptCalls(), calls);
         }},
        {"a description without a first text is the default record",
         "QuestInfo.k_wenna = { nil, 'tolmerra', 'guide', 30, 34, n = 20 } QuestInfo.k_wenna[13] = 'Find "
         "Wenna'",
         [](CQuestMgr& m, int) {
             // GetQuest first supplies the key, so the script can be asked this time. The missing
             // first text makes the whole record default, though a title and cells were answered.
             m.GetQuest(2, 0, 0, 0);
             ExpectDefault(m.GetQuestInfo(301));
         }},
        {"a description fills every kept answer; nil texts stay empty",
         "QuestInfo.k_wenna = { 'Wenna', 'tolmerra', 'guide', 30, 34, 'Ardo', 'tolmerra_in', 'keeper', '20', "
         "12,"
         " 'info', 'note', 'Find Wenna', 'Talk to her.', 'x', 'Moss Beetle', nil, 'Thorn Hound', 3725000, 1 "
         "}",
         [](CQuestMgr& m, int) {
             m.GetQuest(2, 0, 0, 0);
             const QuestDescription d = m.GetQuestInfo(301);
             EXPECT_EQ(d.valid, 1);
             EXPECT_EQ(d.npcName + d.npcMap + d.npcSprite, "Wennatolmerraguide");
             EXPECT_EQ(d.npcX * 100 + d.npcY, 3034);
             EXPECT_EQ(d.npcName2 + d.npcMap2 + d.npcSprite2, "Ardotolmerra_inkeeper");
             EXPECT_EQ(d.npcX2 * 100 + d.npcY2, 2012);
             EXPECT_EQ(d.infoText + "|" + d.noteText + "|" + d.title + "|" + d.description,
                       "info|note|Find Wenna|Talk to her.");
             EXPECT_EQ(d.targetNames[0] + "|" + d.targetNames[1] + "|" + d.targetNames[2],
                       "Moss Beetle||Thorn Hound");
             EXPECT_EQ(d.timeLimit, 3725000);
         }},
    };
    return cases;
}

}  // namespace

TEST_F(QuestMgrTest, EdgeCasesOfTheCatalogue) {
    for (const EdgeCase& c : EdgeCases()) {
        SCOPED_TRACE(c.name);
        // The cases share one m_mgr, so Reset comes before each load: a key recorded by one case
        // would otherwise win over the next one's.
        Reset();
        Load(std::string(kCatalogue) + c.script);
        EXPECT_TRUE(m_boxes.boxes.empty());
        c.check(m_mgr, QuestScriptCalls());
    }
}

// A script that answers a title for every number would count forever; each loop stops at the cap
// and the load says so once.
TEST_F(QuestMgrTest, AnEchoingScriptStopsAtTheCap) {
    // Titles past the first episode and the first chapter are refused, so in a list one chapter
    // loop and one quest loop run to the cap. If every level echoed, the loops would multiply to
    // the cap cubed in script calls.
    Load(R"(
recommend_Quest_list = {}
__EP_QuestList = {}
function queryEpisode(l, e) return e, "Echo", "echo.bmp" end
function queryChapter(l, e, c) if e > 1 then return e, c, nil end return e, c, "Echo" end
function queryQuest(l, e, c, q) if c > 1 then return e, c, q, nil, nil, 0 end return e, c, q, "Echo", "k", q end
)");
    EXPECT_EQ(m_mgr.GetEpisodeCount(2), CQuestMgr::kCountCap);
    EXPECT_EQ(m_mgr.GetEpisodeCount(3), CQuestMgr::kCountCap);
    EXPECT_EQ(m_mgr.GetChapterCount(2, 0), CQuestMgr::kCountCap);
    // One above the cap, since the quest count is the stop index and the last quest accepted was
    // number kCountCap.
    EXPECT_EQ(m_mgr.GetQuestCount(2, 0, 0), CQuestMgr::kCountCap + 1);
    EXPECT_EQ(m_mgr.GetQuestCount(2, 0, 1), 1);
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].caption, "Error");
}

// Failing calls end their loop and show one box for the whole load; a missing function ends only
// the counts that need it.
TEST_F(QuestMgrTest, FailingScriptsEndTheirLoopsWithOneBox) {
    // The local keeps the original queryChapter, so the replacement can raise an error for list 5
    // and pass the other lists on unchanged.
    Load(std::string(kCatalogue) + R"(
queryQuest = nil
local chapter = queryChapter
function queryChapter(l, e, c) if l == 5 then error("broken chapter") end return chapter(l, e, c) end
)");
    EXPECT_EQ(m_mgr.GetEpisodeCount(2), 2);
    EXPECT_EQ(m_mgr.GetChapterCount(2, 1), 2);
    // The first quest call fails at number 1, so the stop index stays 1, the same as for an empty
    // chapter, while the episode and chapter counts of list 2 are unaffected.
    EXPECT_EQ(m_mgr.GetQuestCount(2, 1, 1), 1);
    EXPECT_EQ(m_mgr.GetEpisodeCount(5), 1);
    EXPECT_EQ(m_mgr.GetChapterCount(5, 0), 0);
    EXPECT_EQ(m_boxes.boxes.size(), 1u);
}
