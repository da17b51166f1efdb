// The chosen skill use levels: stored under the skill's id name and the character slot, loaded
// only for levelled skills, across the player, homunculus and mercenary ranges.
#include "ui/skill_use_levels.h"

#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/player_status.h"
#include "core/lua_host.h"
#include "data/data_hooks.h"
#include "platform/registry.h"
#include "support/kept_values.h"
#include "support/test_env.h"
#include "ui/ui_ports.h"

namespace {

namespace reg = platform::registry;

class SkillUseLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::UseSettingsIn(m_dir.path(), "Software\\Test");
        m_kept.Keep(g_uiPorts);
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        g_clientContext.LuaDataFiles().m_luaHost->Open();
        // Ids below 3 have no name; odd ids are not levelled.
        const char script[] =
            "function GetSkillIdName(id) if id < 3 then return nil end return 'SK_' .. id end\n"
            "function IsLevelUseSkill(id) return id % 2 == 0 end\n";
        ASSERT_TRUE(g_clientContext.LuaDataFiles().m_luaHost->RunChunk(
            "skills", reinterpret_cast<const uint8_t*>(script), sizeof(script) - 1));
        m_savedHooks = GetDataHooks();
        DataHooks hooks = m_savedHooks;
        hooks.scriptHost = [] { return g_clientContext.LuaDataFiles().m_luaHost.get(); };
        SetDataHooks(hooks);
        g_clientContext.PlayerStatus().InitSkillValueTables();
    }
    void TearDown() override {
        SetDataHooks(m_savedHooks);
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        reg::Reload();
    }

    testing_support::TempDir m_dir;
    DataHooks m_savedHooks;
    testing_support::KeptValues m_kept;
};

}  // namespace

TEST_F(SkillUseLevelsTest, LevelsGoByNameAndSlotAndOnlyLevelledSkillsLoad) {
    const std::string key = "Software\\Test\\SkillUseLevelInfo";
    // Without the key nothing changes.
    g_clientContext.PlayerStatus().SetSkillValue(10, 7);
    LoadSkillUseLevels(0);
    EXPECT_EQ(g_clientContext.PlayerStatus().GetSkillValue(10), 7);

    g_clientContext.PlayerStatus().SetSkillValue(10, 4);
    g_clientContext.PlayerStatus().SetSkillValue(11, 3);
    g_clientContext.PlayerStatus().SetHomunSkillValue(8044, 2);
    g_clientContext.PlayerStatus().SetMercenarySkillValue(8442, 9);
    SaveSkillUseLevels(2);
    EXPECT_EQ(reg::QueryDword(reg::Root::LocalMachine, key, "SK_102"), 4u);
    EXPECT_EQ(reg::QueryDword(reg::Root::LocalMachine, key, "SK_84422"), 9u);
    EXPECT_FALSE(reg::QueryDword(reg::Root::LocalMachine, key, "SK_84432"));  // past the mercenary range
    // Ids without a name share one value.
    EXPECT_TRUE(reg::QueryDword(reg::Root::LocalMachine, key, "Zero Skill2"));

    g_clientContext.PlayerStatus().InitSkillValueTables();
    reg::Reload();
    LoadSkillUseLevels(2);
    EXPECT_EQ(g_clientContext.PlayerStatus().GetSkillValue(10), 4);
    EXPECT_EQ(g_clientContext.PlayerStatus().GetSkillValue(11), 0);  // stored, but not a levelled skill
    EXPECT_EQ(g_clientContext.PlayerStatus().GetHomunSkillValue(8044), 2);
    EXPECT_EQ(g_clientContext.PlayerStatus().GetMercenarySkillValue(8442), 9);
    // Another character slot reads its own values.
    LoadSkillUseLevels(3);
    EXPECT_EQ(g_clientContext.PlayerStatus().GetSkillValue(10), 0);
}
