// A Lua state of the test's own that answers the client context's and the data tables' script calls
// (status icon files, skill names) while alive, with the player's status list set by the test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/player_status.h"
#include "core/lua_host.h"
#include "data/data_hooks.h"

namespace effect_script_testing {

class ScriptedAnswers {
public:
    ScriptedAnswers() : m_hooks(GetDataHooks()), m_statuses(g_clientContext.PlayerStatus().m_activeStatuses) {
        std::unique_ptr<CLuaHost>& host = g_clientContext.LuaDataFiles().m_luaHost;
        m_keptHost = std::move(host);
        host = std::make_unique<CLuaHost>();
        host->Open();
        s_host = host.get();
        DataHooks hooks = m_hooks;
        hooks.scriptHost = [] { return s_host; };
        SetDataHooks(hooks);
    }
    ~ScriptedAnswers() {
        SetDataHooks(m_hooks);
        s_host = nullptr;
        g_clientContext.LuaDataFiles().m_luaHost = std::move(m_keptHost);
        g_clientContext.PlayerStatus().m_activeStatuses = m_statuses;
    }
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

    static bool Run(const std::string& source) {
        return s_host->RunChunk("test", reinterpret_cast<const uint8_t*>(source.data()), source.size());
    }
    // A whole-number global of the script state.
    static int32_t Global(const std::string& name) {
        int32_t value = -1;
        EXPECT_TRUE(Run("function TestGlobal() return " + name + " end"));
        EXPECT_TRUE(CallLuaFunction(s_host, "TestGlobal", ">d", &value));
        return value;
    }
    static void SetStatuses(const std::vector<int32_t>& ids) {
        std::vector<ActiveStatus>& list = g_clientContext.PlayerStatus().m_activeStatuses;
        list.clear();
        for (int32_t id : ids) list.push_back({.id = id});
    }

    // Icons by status and pass from the table "icons" the test fills: icons[id][pass] is a file name;
    // every call counts into "calls".
    static constexpr const char* kIconScript =
        "calls = 0\n"
        "icons = {}\n"
        "function GetEFSTImgFileName(id, pass)\n"
        "  calls = calls + 1\n"
        "  local row = icons[id]\n"
        "  return row and row[pass] or ''\n"
        "end\n";

private:
    static inline CLuaHost* s_host = nullptr;
    DataHooks m_hooks;
    std::vector<ActiveStatus> m_statuses;
    std::unique_ptr<CLuaHost> m_keptHost;
};

}  // namespace effect_script_testing
