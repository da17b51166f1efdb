// The demo's data scripts define every function of the windows' script table and the default chat
// layout, and a call through the table reaches the script with the table's signature.
#include <lua.hpp>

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

}  // namespace
