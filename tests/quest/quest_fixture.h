// A quest manager over quest scripts of a test's own, run in the program's Lua host.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/lua_host.h"
#include "quest/quest_mgr.h"
#include "support/test_env.h"
#include "writers/quest_script.h"

// Every call of a query function counts in Calls.
constexpr char kCountCalls[] = R"(
Calls = 0
for _, name in ipairs({ "queryEpisode", "queryChapter", "queryQuest", "queryQuestID" }) do
  local f = _G[name]
  _G[name] = function(...) Calls = Calls + 1 return f(...) end
end
QuestCatalogue = {}
QuestInfo = {}
)";

// How often the query functions ran.
inline int QuestScriptCalls() {
    return g_clientContext.LuaDataFiles().GetLuaHost()->GetGlobalNumber("Calls");
}

class QuestMgrTest : public testing::Test {
protected:
    QuestMgrTest() { Reset(); }
    // A fresh host, manager and box list, for each case of a table.
    void Reset() {
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        Host().Open();
        m_mgr = CQuestMgr();
        m_boxes.boxes.clear();
    }
    ~QuestMgrTest() override { g_clientContext.LuaDataFiles().m_luaHost.reset(); }

    static CLuaHost& Host() { return *g_clientContext.LuaDataFiles().GetLuaHost(); }
    static void Run(const std::string& source) {
        ASSERT_TRUE(Host().RunChunk("quest", testing_support::Bytes(source), source.size())) << source;
    }
    // Runs the query functions (counting their calls) and then source, and counts the catalogue.
    void Load(const std::string& source) {
        Run(QuestQueryFunctions());
        Run(kCountCalls);
        Run(source);
        m_mgr.setQuestLuaData();
    }

    CQuestMgr m_mgr;
    testing_support::BoxRecorder m_boxes;
};

// While alive, the program's quest manager is one of the test's: set from a loaded one, and gone at
// the end (or back to a fresh one when the program had one).
class ProgramQuestMgr {
public:
    explicit ProgramQuestMgr(const CQuestMgr& loaded) : m_had(CQuestMgr::GetInstance() != nullptr) {
        if (!m_had) CQuestMgr::CreateInstance();
        *CQuestMgr::GetInstance() = loaded;
    }
    ~ProgramQuestMgr() {
        CQuestMgr::DestroyInstance();
        if (m_had) CQuestMgr::CreateInstance();
    }
    ProgramQuestMgr(const ProgramQuestMgr&) = delete;
    ProgramQuestMgr& operator=(const ProgramQuestMgr&) = delete;

private:
    bool m_had;
};
