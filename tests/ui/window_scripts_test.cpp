// The demo's data scripts define every function of the windows' script table and the default chat
// layout, and a call through the table reaches the script with the table's signature.
#include <lua.hpp>

#include <string>

#include "context/chat_layout.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/chat_layout_bridge.h"
#include "core/file.h"
#include "core/lua_host.h"
#include "core/window_scripts.h"
#include "support/test_env.h"
#include "ui_fixture.h"

namespace {

using WindowScriptsTest = UITest;

TEST_F(WindowScriptsTest, TheDemoDefinesEveryFunctionTheWindowsCall) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    CLuaDataFiles& files = g_clientContext.LuaDataFiles();
    SetChatLayoutHooks(ClientChatLayoutHooks());
    files.LoadLuaDataFiles();
    SetChatLayoutHooks({});
    // The default chat layout: two tabs.
    std::vector<std::string> tabs;
    for (const auto& [key, tab] : g_clientContext.ChatLayout().m_tabs) tabs.push_back(tab.name);
    EXPECT_EQ(tabs, (std::vector<std::string>{"Chat", "Fight"}));
    EXPECT_TRUE(g_clientContext.ChatLayout().m_tabs[0].ShowsAll());
    g_clientContext.ChatLayout().Clear();
    lua_State* L = files.GetLuaHost()->GetState();
    for (const WindowScript& script : WindowScripts()) {
        lua_getglobal(L, script.name);
        EXPECT_TRUE(lua_isfunction(L, -1)) << script.name;
        lua_pop(L, 1);
    }
    int x = -1, y = -1, w = -1, h = -1;
    EXPECT_TRUE(CallWindowScript(files.GetLuaHost(), &window_scripts::kGetWindowInfo, 156, &w, &h, &x, &y));
    EXPECT_GT(w, 0);
    int emotion = 7;
    EXPECT_TRUE(CallWindowScript(files.GetLuaHost(), &window_scripts::kReqEmotionByMsgStr, "hi", &emotion));
    EXPECT_EQ(emotion, -1);
    files.m_luaHost.reset();
    g_archiveSet.RemoveAll();
}

// The key editor names each interface key by what the window manager does with its behaviour.
TEST_F(WindowScriptsTest, TheDemosInterfaceKeysAreNamedForTheWindowsTheyOpen) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    CLuaDataFiles& files = g_clientContext.LuaDataFiles();
    files.LoadLuaDataFiles();
    lua_State* L = files.GetLuaHost()->GetState();
    // Behaviours 109, 101 and 102 reach the basic window's inventory, equipment and skill-tree commands.
    const struct {
        int behaviour;
        const char* name;
    } named[] = {{109, "Inventory"}, {101, "Equipment"}, {102, "Skill list"}};
    lua_getglobal(L, "HotKeyDefaults");
    lua_rawgeti(L, -1, 2);
    for (int i = 1; i <= int(lua_objlen(L, -1)); ++i) {
        lua_rawgeti(L, -1, i);
        lua_rawgeti(L, -1, 1);
        lua_rawgeti(L, -2, 4);
        const std::string name = lua_tostring(L, -2);
        const int behaviour = int(lua_tointeger(L, -1));
        lua_pop(L, 3);
        for (const auto& entry : named) {
            if (entry.behaviour != behaviour) continue;
            EXPECT_EQ(name, entry.name) << "behaviour " << behaviour;
        }
    }
    lua_pop(L, 2);
    files.m_luaHost.reset();
    g_archiveSet.RemoveAll();
}

}  // namespace
