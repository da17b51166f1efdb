// The client context's own script queries and the guard of loops of script calls.
#include <gtest/gtest.h>

#include "context/lua_data_files.h"
#include "context_fixture.h"

namespace {

using LuaQueries = ContextTest;

// Checks how the context's queries behave when a script function is absent, fails or gives an
// unusable answer. Run defines Lua functions in the host, the query under test calls them, and the
// tests compare the stored or returned value and the message boxes shown. InitShadowFactors fills
// m_shadowFactors, which the NPC radius falls back on, so it runs before the radius is asked for.
TEST_F(LuaQueries, AMissingShadowScriptGivesOneBoxAtStartAndNoneLater) {
    ASSERT_TRUE(Run("ShadowTable = {}"));
    g_clientContext.LuaDataFiles().InitShadowFactors();
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].caption, "ReqshadowFactor");
    g_clientContext.LuaDataFiles().InitShadowFactors();
    EXPECT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_TRUE(g_clientContext.LuaDataFiles().m_shadowFactors.empty());
}

TEST_F(LuaQueries, ShadowFactorsKeepOnlyUsableAnswersAndOneBoxPerLoop) {
    // The answers 1.5, 0 and 2 are stored and the negative ones dropped, so 0 counts as usable.
    // Jobs 20 to 29 raise errors but share one box, and the entry for 25017 shows that the loop
    // goes on after them.
    ASSERT_TRUE(
        Run("function ReqshadowFactor(job)\n"
            "  if job == 7 then return 1.5 end\n"
            "  if job == 8 then return -0.5 end\n"
            "  if job == 9 then return 0 end\n"
            "  if job >= 20 and job < 30 then error('bad row') end\n"
            "  if job == 25017 then return 2 end\n"
            "  return -1\n"
            "end"));
    g_clientContext.LuaDataFiles().InitShadowFactors();
    const std::map<int, float> want = {{7, 1.5f}, {9, 0.0f}, {25017, 2.0f}};
    EXPECT_EQ(g_clientContext.LuaDataFiles().m_shadowFactors, want);
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_NE(m_boxes.boxes[0].text.find("bad row"), std::string::npos);
}

TEST_F(LuaQueries, NpcRadiusFromTheScriptElseTheShadowFactor) {
    ASSERT_TRUE(
        Run("function ReqshadowFactor(job) if job == 4 then return 0.75 end return -0.5 end\n"
            "function GetNpcLocationRadius(job) if job == 1 then return 3 end return 0 end"));
    g_clientContext.LuaDataFiles().InitShadowFactors();
    // Job 1 gets a value worked out from the script's 3. For job 4 the script says 0, so the
    // stored 0.75 is used; job 5 has neither, as its -0.5 was not stored, and gets 1.
    EXPECT_FLOAT_EQ(g_clientContext.LuaDataFiles().GetNpcLocationRadius(1), 7.0f);
    EXPECT_FLOAT_EQ(g_clientContext.LuaDataFiles().GetNpcLocationRadius(4), 0.75f);
    EXPECT_FLOAT_EQ(g_clientContext.LuaDataFiles().GetNpcLocationRadius(5), 1.0f);
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(LuaQueries, WeaponQueriesFallBack) {
    ASSERT_TRUE(Run("WeaponTable = {}"));
    EXPECT_EQ(g_clientContext.LuaDataFiles().GetRealWeaponId(1101), 1101);
    EXPECT_EQ(g_clientContext.LuaDataFiles().GetWeaponNameByClass(1101), "");
    ASSERT_TRUE(
        Run("function GetRealWeaponId(id) return id + 1 end\n"
            "function ReqWeaponNameByClassNum(class) return {} end"));
    EXPECT_EQ(g_clientContext.LuaDataFiles().GetRealWeaponId(1101), 1102);
    EXPECT_EQ(g_clientContext.LuaDataFiles().GetWeaponNameByClass(1101), "");  // not a text
    ASSERT_TRUE(Run("function ReqWeaponNameByClassNum(class) return 'Sword' .. class end"));
    // The script is handed 0 for 1101, not the id itself.
    EXPECT_EQ(g_clientContext.LuaDataFiles().GetWeaponNameByClass(1101), "Sword0");
    EXPECT_EQ(m_boxes.boxes.size(), 2u);  // each missing function once
}

}  // namespace
