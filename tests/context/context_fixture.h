// A fresh client context in an empty game folder of its own, for the client-context tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/client_info.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "support/game_folder.h"
#include "support/kept_values.h"
#include "support/test_env.h"

class ContextTest : public testing::Test {
protected:
    ContextTest() {
        std::filesystem::create_directory("savedata");
        // The item information the context reads as it is built; without it a box says so.
        WriteDiskFile("System/iteminfo.lub", "function main() return true, 'good' end");
        g_clientContextObject.Destroy();
        g_clientContextObject.Construct();
        // Not the Korean service, whose start also installs the embedded fonts.
        m_kept.Keep(g_serviceSettings.serviceType) = 3;
        m_kept.Keep(g_serviceSettings.serverType) = 0;
    }
    ~ContextTest() override {
        g_clientContextObject.Destroy();
        g_clientContextObject.Construct();
    }

    // A data script, found through the data folder under "LuaFiles514\".
    void WriteDataScript(const std::string& name, const std::string& source) {
        testing_support::WriteFile(m_game / ("data/LuaFiles514/" + name + ".lua"), source);
    }
    // A plain script on disk, relative to the game folder.
    void WriteDiskFile(const std::string& name, const std::string& bytes) {
        testing_support::WriteFile(m_game / name, bytes);
    }
    std::string ReadDiskFile(const std::string& name) { return testing_support::ReadFile(m_game / name); }

    // A Lua host with the scripts of a test run in it, as the load list would leave it.
    CLuaHost& Host() {
        if (!g_clientContext.LuaDataFiles().m_luaHost) {
            g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
            g_clientContext.LuaDataFiles().m_luaHost->Open();
        }
        return *g_clientContext.LuaDataFiles().m_luaHost;
    }
    bool Run(const std::string& source) {
        return Host().RunChunk("test", reinterpret_cast<const uint8_t*>(source.data()), source.size());
    }

    testing_support::GameFolder m_game;
    testing_support::BoxRecorder m_boxes;
    testing_support::KeptValues m_kept;  // the service and what the tests set
};
