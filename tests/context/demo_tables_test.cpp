// The demo archive's map tables and Lua data files load without a box, and its scripts answer every
// question the client asks them by name.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "actor/pc_scripts.h"
#include "context/lua_data_files.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "context/player_name.h"
#include "context/view_fog_tables.h"
#include "context_fixture.h"
#include "core/lua_host.h"
#include "quest/quest_mgr.h"
#include "support/game_folder.h"
#include "support/test_env.h"

namespace {

class DemoTables : public ContextTest {
protected:
    ~DemoTables() override {
        DestroyMapPropertyMgr();
        CMapPropertyMgr::CreateInstance();
        g_archiveSet.RemoveAll();
    }
};

TEST_F(DemoTables, MapPropertiesViewPointsAndFogLoad) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    g_serviceSettings.serviceType = 0;  // where a missing property script shows a box
    DestroyMapPropertyMgr();
    ASSERT_TRUE(CMapPropertyMgr::CreateInstance());
    CClientContext& c = g_clientContext;
    c.MapProperties().LoadMapInfoTable();
    EXPECT_TRUE(c.ViewFogTables().LoadViewPointTable());
    EXPECT_TRUE(c.ViewFogTables().LoadFogParameterTable());
    EXPECT_TRUE(m_boxes.boxes.empty());

    EXPECT_EQ(CMapPropertyMgr::GetInstance()->GetProperty(1, 7), 1);
    EXPECT_EQ(CMapPropertyMgr::GetInstance()->GetProperty(2, 7), 0);
    int found = 0;
    EXPECT_EQ(c.ViewFogTables().GetViewPointRow("login.rsw", found)[2], "300");
    EXPECT_EQ(found, 1);
    EXPECT_EQ(c.ViewFogTables().GetFogRow("login.rsw", found)[2], "0xCCD8E0");
    EXPECT_EQ(found, 1);
    EXPECT_EQ(c.ViewFogTables().m_viewPointTable.size(), 1u) << "notes make no rows";
    EXPECT_EQ(c.ViewFogTables().m_fogTable.size(), 1u);
}

TEST_F(DemoTables, LuaDataFilesLoadAndTakeTheHotKeyResets) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    CClientContext& c = g_clientContext;
    c.LuaDataFiles().LoadLuaDataFiles();
    EXPECT_TRUE(c.PlayerName().ResetTheHotKey());
    for (const auto& box : m_boxes.boxes) ADD_FAILURE() << box.caption << ": " << box.text;
}

// The script functions the client's sources call by name: the first text of each call through
// the script host or a call loop, and the character drawing's questions.
std::set<std::string> ScriptFunctionsCalled() {
    namespace fs = std::filesystem;
    const std::regex call(R"re((?:CallLuaFunctionV?\(\s*[^,;]+|\.Call\()\s*,?\s*"(\w+)")re");
    std::set<std::string> names;
    const char* source = std::getenv("QN_SOURCE_DIR");
    if (!source) return names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(source) / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    for (int question = 0; question < int(PcScript::Count); ++question)
        names.insert(PcScriptName(PcScript(question)));
    return names;
}

TEST_F(DemoTables, TheDemoScriptsDefineEveryFunctionTheClientCalls) {
    const std::set<std::string> called = ScriptFunctionsCalled();
    ASSERT_TRUE(called.count("GetStateIconDescript")) << "the scan finds the client's calls";
    testing_support::GameFolder game;
    std::filesystem::copy(std::filesystem::path(testing_support::DemoDataArchive()).parent_path(),
                          game.path(), std::filesystem::copy_options::recursive);
    ASSERT_TRUE(g_archiveSet.AddPak("data.dpf"));
    g_clientContext.LuaDataFiles().LoadLuaDataFiles();
    // The quest manager loads its scripts itself, into the same host.
    CQuestMgr quests;
    quests.setQuestLuaData();
    lua_State* L = g_clientContext.LuaDataFiles().GetLuaHost()->GetState();
    for (const std::string& name : called) {
        lua_getfield(L, LUA_GLOBALSINDEX, name.c_str());
        EXPECT_TRUE(lua_isfunction(L, -1)) << name << " is called but the demo's scripts do not define it";
        lua_pop(L, 1);
    }
    g_archiveSet.RemoveAll();
}

}  // namespace
