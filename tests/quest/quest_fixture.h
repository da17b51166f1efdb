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

// The four query functions over a table Catalogue[list][episode] = { title, image, n = number
// answered, chapters = { { title, n, quests = { { title, key, id, chapter = number answered } } } } },
// and QuestInfo[key] = { the 20 answers of queryQuestID }. Every call counts in Calls.
constexpr char kQuestQueries[] = R"(
Calls = 0
Catalogue = {}
QuestInfo = {}
function queryEpisode(l, e)
  Calls = Calls + 1
  local ep = Catalogue[l] and Catalogue[l][e]
  if not ep then return e, nil, nil end
  return ep.n or e, ep[1], ep[2]
end
function queryChapter(l, e, c)
  Calls = Calls + 1
  local ep = Catalogue[l] and Catalogue[l][e]
  local ch = ep and ep.chapters and ep.chapters[c]
  if not ch then return e, c, nil end
  return e, ch.n or c, ch[1]
end
function queryQuest(l, e, c, q)
  Calls = Calls + 1
  local ep = Catalogue[l] and Catalogue[l][e]
  local ch = ep and ep.chapters and ep.chapters[c]
  local qu = ch and ch.quests and ch.quests[q]
  if not qu then return e, c, q, nil, nil, 0 end
  return e, qu.chapter or c, qu.n or q, qu[1], qu[2], qu[3]
end
function queryQuestID(key, id)
  Calls = Calls + 1
  local info = QuestInfo[key]
  if not info then return nil end
  return unpack(info, 1, 20)
end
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
    // Runs the query functions and then source, and counts the catalogue.
    void Load(const std::string& source) {
        Run(kQuestQueries);
        Run(source);
        m_mgr.setQuestLuaData();
    }

    CQuestMgr m_mgr;
    testing_support::BoxRecorder m_boxes;
};
