// The skill attack-range query: the pet capture's fixed range, the player's record or the granted
// one, and the script's answer against the record's range.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/skill_lists.h"
#include "context/state_resets.h"
#include "core/lua_host.h"
#include "game/skill_attack_range.h"
#include "support/fresh_state.h"

namespace {

// Defines GetSkillAttackRange in a live Lua host, then queries ranges for skills placed in the
// player's list, in the granted list or in neither. The result is the script's first answer plus
// the record's own range less the script's second answer. SetUp reuses or creates the host and
// opens it before a test runs a chunk.
class SkillAttackRange : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        std::unique_ptr<CLuaHost>& host = g_clientContext.LuaDataFiles().m_luaHost;
        if (!host) host = std::make_unique<CLuaHost>();
        host->Open();
    }
    static void Script(const std::string& source) {
        // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(g_clientContext.LuaDataFiles().GetLuaHost()->RunChunk(
            "test", reinterpret_cast<const uint8_t*>(source.data()), source.size()));
    }
    static PlayerSkillInfo Skill(int id, int level, int range) {
        PlayerSkillInfo skill;
        skill.m_isValid = 1;
        skill.m_skillId = id;
        skill.m_level = level;
        skill.m_attackRange = range;
        return skill;
    }
};

TEST_F(SkillAttackRange, TheScriptsRangeCountsAgainstTheRecordsOwn) {
    ASSERT_NO_FATAL_FAILURE(Script("function GetSkillAttackRange(s, l, own) return l * 2 + own, 4 end"));
    CSkillLists& lists = g_clientContext.SkillLists();
    lists.AddPlayerSkill(Skill(28, 3, 9), false);
    g_clientContext.StateResets().AddGrantedSkill(Skill(29, 2, 1));
    EXPECT_EQ(QuerySkillAttackRange(10000, 1), 5) << "the pet capture";
    // The script gets the asked level 5 and the learned level 3: 5 * 2 + 3 = 13, then 9 - 4 adds
    // 5, giving 18.
    EXPECT_EQ(QuerySkillAttackRange(28, 5), 13 + (9 - 4)) << "the asked level";
    EXPECT_EQ(QuerySkillAttackRange(29, 7), 6 + (1 - 4)) << "the granted record's level";
    EXPECT_EQ(QuerySkillAttackRange(30, 5), 1) << "in neither list";

    // Redefines the global function; with both answers 0, the record's 9 remains.
    ASSERT_NO_FATAL_FAILURE(Script("function GetSkillAttackRange(s, l, own) return 'far', {} end"));
    EXPECT_EQ(QuerySkillAttackRange(28, 5), 9) << "answers of the wrong kind count as 0";
}

}  // namespace
