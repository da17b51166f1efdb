// Skill queries answered by the scripts with their fallbacks, and the fixed skill-id sets.
#include "data/skill_queries.h"

#include <gtest/gtest.h>

#include <string>

#include "data/player_skill_info.h"
#include "data_hooks_fixture.h"

namespace {

using SkillQueries = DataHooksTest;

// Asks the skill queries for names, SP amounts and use flags in three situations: before any
// script runs, with scripts that answer, and with one that raises an error. Each Run loads Lua
// functions that the later calls reach, so the order of Run and the checks matters. The free
// functions take an id, while the record's methods pass on its own m_skillId. The last test needs
// no scripts, as it checks two fixed sets of ids.
TEST_F(SkillQueries, ScriptsAnswerElseTheFallbacks) {
    PlayerSkillInfo known;
    known.m_skillId = 5;
    PlayerSkillInfo unknown;
    unknown.m_skillId = 77;
    // Before any script has run: the fallbacks, no box.
    EXPECT_STREQ(GetSkillIdName(5), "Zero Skill");
    EXPECT_STREQ(GetSkillName(5), "Unknown-Skill");
    EXPECT_EQ(known.GetLevelUseSpAmount(5), 5);
    EXPECT_FALSE(IsLevelUseSkill(5));

    ASSERT_TRUE(
        Run("local names = { [5] = 'SM_BASH' }\n"
            "function GetSkillIdName(id) return names[id] end\n"
            "function GetSkillName(id) if id == 5 then return 'Bash' end return {} end\n"
            "function GetLevelUseSpAmount(id, level)\n"
            "  if id == 5 then return 8 + level end\n"
            "  if id == 6 then return '12' end\n"
            "  if id == 7 then return 'lots' end\n"
            "  return nil\n"
            "end\n"
            "function IsLevelUseSkill(id) return id == 5 end"));
    EXPECT_STREQ(known.GetSkillIdName(), "SM_BASH");
    EXPECT_STREQ(known.GetSkillName(), "Bash");
    // The script adds the level to 8, so level 3 gives 11, which differs from the fallback of 3.
    EXPECT_EQ(known.GetLevelUseSpAmount(3), 11);
    EXPECT_TRUE(IsLevelUseSkill(5));
    // Answers that are no text or no number fall back as failed calls do.
    EXPECT_STREQ(unknown.GetSkillIdName(), "Zero Skill");
    EXPECT_STREQ(unknown.GetSkillName(), "Unknown-Skill");
    EXPECT_EQ(unknown.GetLevelUseSpAmount(5), 5);
    EXPECT_FALSE(IsLevelUseSkill(77));
    PlayerSkillInfo numericText, wordText;
    numericText.m_skillId = 6;
    wordText.m_skillId = 7;
    // The script answers with the text '12', which counts as a number, so level 1 does not come
    // back.
    EXPECT_EQ(numericText.GetLevelUseSpAmount(1), 12);
    // The text 'lots' is no number, so the level that was asked for, 4, is returned instead.
    EXPECT_EQ(wordText.GetLevelUseSpAmount(4), 4);
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(SkillQueries, AFailingScriptFallsBack) {
    // Only this one function is defined, so the name query below covers a function that does not
    // exist and this one a function that raises an error.
    ASSERT_TRUE(Run("function GetLevelUseSpAmount(id, level) error('no table') end"));
    PlayerSkillInfo skill;
    skill.m_skillId = 1;
    EXPECT_EQ(skill.GetLevelUseSpAmount(5), 5);
    EXPECT_STREQ(skill.GetSkillName(), "Unknown-Skill");
}

TEST(PlayerSkillInfoRecord, ANewRecordIsEmptyAndNamedUnknown) {
    const PlayerSkillInfo skill;
    EXPECT_EQ(skill.m_isValid, 0);
    EXPECT_EQ(skill.m_skillId, 0);
    EXPECT_EQ(skill.m_skillName, "Unknown-Skill");
    EXPECT_TRUE(skill.m_needSkills.empty());
}

TEST(SkillSets, MembershipOfBothSets) {
    struct Case {
        int32_t id;
        bool special, useEffect;
    };
    // The two sets are independent: 29 is special without a use effect, 28 has both, 11 has
    // neither. An id in no set, such as -1 or 0, is not special but has the effect.
    const Case cases[] = {
        {29, true, false},    {28, true, true},     {4, true, true},     {3, false, true},
        {2533, false, false}, {2534, false, false}, {2535, false, true}, {2536, false, false},
        {2537, true, true},   {690, true, false},   {11, false, false},  {21, false, false},
        {22, false, true},    {459, false, true},   {458, true, true},   {8240, true, true},
        {8241, false, true},  {5004, false, false}, {-1, false, true},   {0, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSkillInSpecialSet(c.id), c.special) << c.id;
        EXPECT_EQ(IsSkillWithUseEffect(c.id), c.useEffect) << c.id;
    }
    int special = 0, withoutEffect = 0;
    // The totals catch ids added or lost outside the table above. Each bool adds 0 or 1, over the
    // ids -10 to 9999.
    for (int32_t id = -10; id < 10000; ++id) {
        special += IsSkillInSpecialSet(id);
        withoutEffect += !IsSkillWithUseEffect(id);
    }
    EXPECT_EQ(special, 115);
    EXPECT_EQ(withoutEffect, 25);
}

}  // namespace
