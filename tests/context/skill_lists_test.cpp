// The skill lists and the skill tree: lookups by id range and position, the updates and their
// refreshes, the tree's use levels, the tree script's natives, and the granted skills and level
// rises the skill packets keep; the quest windows reload beside the skill windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/context_owners.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/state_resets.h"
#include "context_fixture.h"

namespace {

// A valid record with fixed type, cost and range. Tests change single fields of a second record,
// such as type 16 or cost 30, to see which of them an update carries over.
PlayerSkillInfo MakeSkill(int id, int level) {
    PlayerSkillInfo skill;
    skill.m_isValid = 1;
    skill.m_skillId = id;
    skill.m_level = level;
    skill.m_type = 4;
    skill.m_spCost = 10;
    skill.m_attackRange = 1;
    return skill;
}

class SkillLists : public ContextTest {
protected:
    // The message log is static and outlives a test, so it is emptied first. The default windows
    // are chosen so that answers can be traced: all exist but 36, and each answers ten times its
    // id.
    SkillLists() {
        s_refreshes.clear();
        CContextOwners& o = g_clientContext.Owners();
        o.sendWindowMsg = [](int id, int message) {
            s_refreshes.push_back(std::to_string(id) + ":" + std::to_string(message));
        };
        o.windowExists = [](int id) { return id != 36; };
        o.windowAnswer = [](int id, int) { return id * 10; };
        g_clientContext.PlayerStatus().InitSkillValueTables();
        Host();
    }
    // Static so that the window callbacks, which capture nothing, can write to it.
    static inline std::vector<std::string> s_refreshes;
};

// The ids sit on both sides of the borders: 8044 is a homunculus skill and 8045 the player's, 8241
// a mercenary's and 8242 again the player's. GetSkill gets just the id, so a border off by one
// would search a list that does not hold the skill. The different levels show which record came
// back.
TEST_F(SkillLists, LookupsChooseTheListByIdRangeAndPosition) {
    CClientContext& c = g_clientContext;
    c.SkillLists().AddHomunSkill(MakeSkill(8044, 1), false);
    c.SkillLists().AddMercenarySkill(MakeSkill(8241, 2), false);
    c.SkillLists().AddMercenarySkill(MakeSkill(8400, 3), false);
    c.SkillLists().AddPlayerSkill(MakeSkill(8045, 4), false);
    c.SkillLists().AddPlayerSkill(MakeSkill(8242, 5), false);
    struct Case {
        int id, level;
    };
    for (const Case& k : {Case{8044, 1}, Case{8241, 2}, Case{8400, 3}, Case{8045, 4}, Case{8242, 5}}) {
        SCOPED_TRACE(k.id);
        EXPECT_EQ(c.SkillLists().GetSkill(k.id).m_level, k.level);
    }
    EXPECT_EQ(c.SkillLists().GetPlayerSkill(8044).m_isValid, 0) << "a homunculus skill is not the player's";
    // No list was given 8001, so the record returned is marked invalid.
    EXPECT_EQ(c.SkillLists().GetSkill(8001).m_isValid, 0);

    // Positions count from 0 in the order of adding, so 8242, added to the player's list after
    // 8045, is at 1.
    EXPECT_EQ(c.SkillLists().GetPlayerSkillAt(1).m_skillId, 8242);
    // One past the end, a negative position and an empty list give the same placeholder record, so
    // callers must check m_isValid and not the name.
    for (const PlayerSkillInfo& missing :
         {c.SkillLists().GetPlayerSkillAt(2), c.SkillLists().GetPlayerSkillAt(-1),
          c.SkillLists().GetGuildSkillAt(0)}) {
        EXPECT_EQ(missing.m_isValid, 0);
        EXPECT_EQ(missing.m_skillName, "Unknown-Skill");
    }
}

TEST_F(SkillLists, UpdatesOverwriteTheirFieldsAndRefresh) {
    CClientContext& c = g_clientContext;
    // The return value tells whether the skill was new: true when appended, false when an existing
    // record was overwritten. The second argument asks for a refresh.
    EXPECT_TRUE(c.SkillLists().AddPlayerSkill(MakeSkill(28, 1), false));
    EXPECT_TRUE(s_refreshes.empty());
    PlayerSkillInfo raised = MakeSkill(28, 3);
    raised.m_type = 16;
    raised.m_spCost = 30;
    raised.m_isUpgradable = 1;
    EXPECT_FALSE(c.SkillLists().AddPlayerSkill(raised, true));
    // The extra list's copy refreshes as it is overwritten, then the list as asked.
    const std::vector<std::string> once = {"37:23", "36:23", "159:23"};
    EXPECT_EQ(s_refreshes, (std::vector<std::string>{once[0], once[1], once[2], once[0], once[1], once[2]}));
    EXPECT_EQ(c.SkillLists().GetPlayerSkill(28).m_level, 3);
    EXPECT_EQ(c.SkillLists().GetPlayerSkill(28).m_spCost, 30u);
    // AddPlayerSkill overwrites level and cost but leaves the type at 4, though the record passed
    // in says 16. Only the call to AddPlayerSkillWithType below changes it.
    EXPECT_EQ(c.SkillLists().GetPlayerSkill(28).m_type, 4u) << "this update carries no type";
    EXPECT_FALSE(c.SkillLists().AddPlayerSkillWithType(raised, false));
    EXPECT_EQ(c.SkillLists().GetPlayerSkill(28).m_type, 16u);

    // A second record with the same id replaces the first, so position 0 shows level 2.
    EXPECT_TRUE(c.SkillLists().AddGuildSkill(MakeSkill(10000, 1)));
    EXPECT_FALSE(c.SkillLists().AddGuildSkill(MakeSkill(10000, 2)));
    EXPECT_EQ(c.SkillLists().GetGuildSkillAt(0).m_level, 2);

    // A companion's windows answer: the shortcut bar's over the list's when the bar is open.
    EXPECT_EQ(c.SkillLists().RefreshHomunSkillWnds(), 1140);
    c.Owners().windowExists = [](int) { return true; };
    // With every window open the answer of 36 wins, giving 360. With none open the result is 0.
    EXPECT_EQ(c.SkillLists().RefreshMercenarySkillWnds(), 360);
    c.Owners().windowExists = [](int) { return false; };
    EXPECT_EQ(c.SkillLists().RefreshMercenarySkillWnds(), 0);
}

TEST_F(SkillLists, QuestWindowsReloadAndTheDisplayRedraws) {
    CClientContext& c = g_clientContext;
    // Redraws go to the same log as the messages, so the expected list also fixes where the redraw
    // of 204 falls between the reloads.
    c.Owners().invalidateWindow = [](int id) { s_refreshes.push_back("redraw " + std::to_string(id)); };
    c.PlayerName().RefreshQuestWnds();
    c.PlayerName().RefreshQuestDetailWnd();
    EXPECT_EQ(s_refreshes, (std::vector<std::string>{"134:23", "205:23", "redraw 204", "135:23"}));
}

// No tree entry was added for skill 142, so it is kept in the extra list with a tree column of -1.
TEST_F(SkillLists, ASkillNoPageHoldsGoesToTheExtraList) {
    CClientContext& c = g_clientContext;
    c.SkillLists().AddPlayerSkill(MakeSkill(142, 1), false);
    ASSERT_EQ(c.SkillLists().m_extraSkills.size(), 1u);
    EXPECT_EQ(c.SkillLists().m_extraSkills.front().m_treeX, -1);
    EXPECT_TRUE(s_refreshes.empty()) << "appending does not refresh";
    // The refresh argument is false again, yet three messages come, because overwriting an extra
    // skill refreshes by itself. The list must not grow.
    c.SkillLists().AddPlayerSkill(MakeSkill(142, 2), false);
    ASSERT_EQ(c.SkillLists().m_extraSkills.size(), 1u);
    EXPECT_EQ(c.SkillLists().m_extraSkills.front().m_level, 2);
    EXPECT_EQ(s_refreshes.size(), 3u) << "overwriting does";

    // A record not marked valid is left out of the extra list.
    PlayerSkillInfo invalid = MakeSkill(143, 1);
    invalid.m_isValid = 0;
    c.SkillLists().AddPlayerSkill(invalid, false);
    EXPECT_EQ(c.SkillLists().m_extraSkills.size(), 1u);
}

// The tree entry is added first, so the skill has a place in the tree and does not go to the extra
// list. The update reaches two copies that follow different rules: the player's list keeps type 4
// and the old name, while the tree's copy takes type 16. Both take the new level.
TEST_F(SkillLists, AnUpdateOfAKnownSkillKeepsItsNameAndTypeButTheTreeTakesTheType) {
    CClientContext& c = g_clientContext;
    c.SkillLists().AddSkillTreeEntry(0, 28, "AL_HEAL", 1, 10, 1);
    PlayerSkillInfo first = MakeSkill(28, 1);
    first.m_skillName = "AL_HEAL";
    c.SkillLists().AddPlayerSkill(first, false);
    PlayerSkillInfo update = MakeSkill(28, 2);
    update.m_type = 16;
    update.m_skillName = "Zero Skill";
    c.SkillLists().AddPlayerSkill(update, false);
    const PlayerSkillInfo listed = c.SkillLists().GetPlayerSkill(28);
    EXPECT_EQ(listed.m_level, 2);
    EXPECT_EQ(listed.m_type, 4u);
    EXPECT_EQ(listed.m_skillName, "AL_HEAL");
    const PlayerSkillInfo* tree = c.SkillLists().FindSkill(28);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->m_type, 16u);
    EXPECT_EQ(tree->m_level, 2);
    EXPECT_EQ(tree->m_treeX, 1) << "the tree position stays";
    EXPECT_EQ(tree->m_treeY, 10) << "and so does the highest level";
    EXPECT_TRUE(c.SkillLists().m_extraSkills.empty());
}

// Skill 28 is one whose use level can be chosen, according to the script. Learning 5 stores 5, and
// rising to 7 leaves the choice at 5. Falling to 3 lowers it to 3, since it may not exceed the
// learned level, but level 0 does not clear it. Skill 29 is not such a skill, so its stored value
// stays 0.
TEST_F(SkillLists, TheTreeKeepsTheChosenUseLevelAtMostTheLearnedOne) {
    CClientContext& c = g_clientContext;
    ASSERT_TRUE(Run("function IsLevelUseSkill(id) return id == 28 end"));
    c.SkillLists().AddSkillTreeEntry(0, 28, "AL_HEAL", 1, 2, 3);
    c.SkillLists().AddSkillTreeEntry(0, 29, "AL_INCAGI", 2, 2, 0);
    struct Step {
        int level, stored;
    };
    for (const Step& step : {Step{5, 5}, Step{7, 5}, Step{3, 3}, Step{0, 3}}) {
        SCOPED_TRACE(step.level);
        c.SkillLists().AddPlayerSkill(MakeSkill(28, step.level), false);
        EXPECT_EQ(c.SkillLists().FindSkill(28)->m_level, step.level);
        EXPECT_EQ(c.PlayerStatus().GetSkillValue(28), step.stored);
    }
    c.SkillLists().AddPlayerSkill(MakeSkill(29, 4), false);
    EXPECT_EQ(c.PlayerStatus().GetSkillValue(29), 0) << "its use level is not chosen";
    EXPECT_TRUE(c.SkillLists().m_extraSkills.empty());
}

// GetInheritJob gives step 3 for job 4008, and the steps run down from there: jobs 14, 7 and 1,
// with 0 passed on the first call and 1 on the later ones. Just the call for job 14 adds skills.
// Page 5, an empty name and a negative cell are refused, and so are a needed skill of -1 and a
// need for skill 99, which has no entry.
TEST_F(SkillLists, TheTreeScriptBuildsThePagesFromTheLastInheritStep) {
    CClientContext& c = g_clientContext;
    c.PlayerStatus().SetJob(4008);
    ASSERT_TRUE(
        Run("JobInheritTable = { [1] = 1, [2] = 7, [3] = 14, [4] = 0 }\n"
            "Calls = {}\n"
            "function GetInheritJob(job) if job == 4008 then return 3 end return -1 end\n"
            "function InitSkillTreeView(job, more)\n"
            "  Calls[#Calls + 1] = job .. '/' .. more\n"
            "  if job ~= 14 then return end\n"
            "  c_AddSkillList(0, 28, 'AL_HEAL', 0, 0, 5)\n"
            "  c_AddSkillList(1, 2001, 'SECOND', 1, 0, 0)\n"  // always the last page
            "  c_AddSkillList(5, 30, 'NO_PAGE', 1, 0, 0)\n"
            "  c_AddSkillList(0, 31, '', 1, 0, 0)\n"
            "  c_AddSkillList(0, 32, 'NO_CELL', -1, 0, 0)\n"
            "  c_AddNeedSkillList(2001, 28, 3)\n"
            "  c_AddNeedSkillList(2001, -1, 3)\n"
            "  c_AddNeedSkillList(99, 28, 1)\n"
            "end"));
    // Put in beforehand to show that building the tree empties the extra list.
    c.SkillLists().AddExtraSkill(MakeSkill(500, 1));
    c.SkillLists().InitSkillTree();
    // Joins the recorded calls into one string, so a single comparison checks their number, order
    // and arguments.
    ASSERT_TRUE(Run("function CallText() return table.concat(Calls, ' ') end"));
    const char* calls = nullptr;
    ASSERT_TRUE(CallLuaFunction(&Host(), "CallText", ">s", &calls));
    EXPECT_STREQ(calls, "14/0 7/1 1/1");
    EXPECT_TRUE(c.SkillLists().m_extraSkills.empty());
    ASSERT_EQ(c.SkillLists().m_skillTreePages[0].size(), 1u);
    EXPECT_TRUE(c.SkillLists().m_skillTreePages[1].empty());
    ASSERT_EQ(c.SkillLists().m_skillTreePages[2].size(), 1u);
    const PlayerSkillInfo& heal = c.SkillLists().m_skillTreePages[0].front();
    EXPECT_EQ(heal.m_isValid, 1);
    EXPECT_EQ(heal.m_skillName, "AL_HEAL");
    EXPECT_EQ(heal.m_treeValue, 5u);
    EXPECT_EQ(c.SkillLists().FindSkill(2001)->m_needSkills,
              (std::vector<std::pair<int32_t, int32_t>>{{28, 3}}));

    // A job the script does not know leaves the tree as it is.
    c.PlayerStatus().SetJob(1);
    c.SkillLists().InitSkillTree();
    EXPECT_EQ(c.SkillLists().m_skillTreePages[0].size(), 1u);
}

TEST_F(SkillLists, GrantedSkillsAreFoundOrEmptyWithIdMinusOne) {
    CClientContext& c = g_clientContext;
    // Starts with other content, so the check shows that a failed search overwrites the caller's
    // record with id -1 and marks it invalid.
    PlayerSkillInfo found = MakeSkill(9, 9);
    EXPECT_EQ(c.StateResets().FindGrantedSkill(found, 26).m_skillId, -1);
    EXPECT_EQ(found.m_isValid, 0);
    // As with the skill lists, true means new and false means an existing record was updated. The
    // update takes the level, 4, but not the type 99.
    EXPECT_TRUE(c.StateResets().AddGrantedSkill(MakeSkill(26, 1)));
    PlayerSkillInfo again = MakeSkill(26, 4);
    again.m_type = 99;
    EXPECT_FALSE(c.StateResets().AddGrantedSkill(again));
    c.StateResets().FindGrantedSkill(found, 26);
    EXPECT_EQ(found.m_level, 4);
    EXPECT_EQ(found.m_type, 4u) << "the type stays the first record's";
}

// An entry holds the old level and the one asked for, here 2 and 6. The server's 4 lies between
// them, so 6 is still shown and the old level becomes 4. At 2 nothing has risen and at 7 the goal
// is passed; both drop the entry and show the level as sent.
TEST_F(SkillLists, LevelRisesEndWhenTheServerReachesOrPassesThem) {
    CClientContext& c = g_clientContext;
    struct Case {
        int sent;
        bool kept;
        int shownLevel, oldAfter;
    };
    // The rise of skill 5 from 2 to 6, answered with each level.
    const Case cases[] = {
        {6, true, 6, 2},  // exactly the asked level: the entry stays
        {4, true, 6, 4},  // a step on the way: shown as asked, the old level follows
        {2, false, 2, 0},
        {7, false, 7, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sent);
        // Set anew for each case, because the update may move the old level or erase the entry.
        c.PlayerStatus().m_skillLevelRises = {{5, {2, 6}}};
        PlayerSkillInfo skill = MakeSkill(5, k.sent);
        c.StateResets().UpdateSkillLevelRise(skill);
        EXPECT_EQ(skill.m_level, k.shownLevel);
        // count is asked before the entry is read, since operator[] would insert a missing skill
        // and hide that it was dropped.
        ASSERT_EQ(c.PlayerStatus().m_skillLevelRises.count(5), k.kept ? 1u : 0u);
        if (k.kept) {
            EXPECT_EQ(c.PlayerStatus().m_skillLevelRises[5].first, k.oldAfter);
        }
    }

    // The first argument is the server's record, the second the one shown. While the server's 4 is
    // short of 6, the shown level goes back to the old 2 and the rise is not done. Once 6 arrives,
    // skill 5 is put on the list of finished rises.
    c.PlayerStatus().m_skillLevelRises = {{5, {2, 6}}};
    PlayerSkillInfo shown = MakeSkill(5, 6);
    c.StateResets().CheckSkillLevelRise(MakeSkill(5, 4), shown);
    EXPECT_EQ(shown.m_level, 2);
    EXPECT_TRUE(c.PlayerStatus().m_skillLevelRiseDone.empty());
    c.StateResets().CheckSkillLevelRise(MakeSkill(5, 6), shown);
    EXPECT_EQ(c.PlayerStatus().m_skillLevelRiseDone, std::vector<int>{5});
}

}  // namespace
