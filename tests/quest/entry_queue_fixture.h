// The battle-entry queue over a queue list of the test's own, run in the program's Lua host, with the
// window harness catching the boxes, chat lines and sent packets.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/entry_queue_bridge.h"
#include "core/file.h"
#include "core/lua_host.h"
#include "core/msg_string_table.h"
#include "quest/entryqueue/entry_queue_map.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "quest/entryqueue/entry_queue_small_wnds.h"
#include "support/log_capture.h"
#include "support/test_env.h"
#include "support/window_harness.h"
#include "ui/window_mgr.h"

// Three queues and a fourth with the first one's id: "Ridge" (5) and "Cinder" (9) share their display
// name, "Dunes" has a negative id, and Cinder's first text runs past 259 bytes.
constexpr char kQueueList[] = R"(
function ReadEntryQueueList()
  AddEntryQueue(5, "Ridge", "Ridge Clash", 3, 3, 1, 2, 3, 0x1FF, 1, 40, 0, "t1", "t2", "t3", "t4", "ridge.bmp")
  AddEntryQueue(-2, "Dunes", "Dune Run", 10, 10, 0, 0, 0, 0, 3, 50, 90, "a", "b", "c", "d", "dunes.bmp")
  AddEntryQueue(9, "Cinder", "Ridge Clash", 5, 5, 0, 0, 0, 0, 2, 60, 0, string.rep("x", 300), "", "", "", "c.bmp")
  AddEntryQueue(5, "Shadow", "Shadow Ridge", 1, 1, 0, 0, 0, 0, 0, 0, 0, "", "", "", "", "")
end
)";

class EntryQueueTest : public testing::Test, protected testing_support::UIHarness {
protected:
    void SetUp() override {
        Install();
        CatchChatLines();
        // The demo's message texts, so that boxes and chat lines carry real ones.
        ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
        LoadBuiltinTexts();
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        Host().Open();
        SetEntryQueueHook(&CEntryQueueMgr::AddEntryQueue);
        RegisterEntryQueueWindows();
        Run(kQueueList);
        m_had = CEntryQueueMgr::GetInstance() != nullptr;
        CEntryQueueMgr::DestroyInstance();
        ASSERT_TRUE(CEntryQueueMgr::CreateInstance());
    }
    void TearDown() override {
        CEntryQueueMgr::DestroyInstance();
        if (m_had) CEntryQueueMgr::CreateInstance();
        SetEntryQueueHook(nullptr);
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        Uninstall();
    }

    static CLuaHost& Host() { return *g_clientContext.LuaDataFiles().GetLuaHost(); }
    static void Run(const std::string& source) {
        ASSERT_TRUE(Host().RunChunk("queues", reinterpret_cast<const uint8_t*>(source.data()), source.size()))
            << source;
    }
    static CEntryQueueMgr& Mgr() { return *CEntryQueueMgr::GetInstance(); }
    static std::vector<uint8_t> Packet(std::initializer_list<uint8_t> head, const std::string& tail = "",
                                       size_t size = 0) {
        std::vector<uint8_t> p(head);
        p.insert(p.end(), tail.begin(), tail.end());
        if (p.size() < size) p.resize(size, 0);
        return p;
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.boxes)
            if (box.text.rfind("ResourceError", 0) != 0) texts.push_back(box.text);
        return texts;
    }

    // The windows' pictures are in no test folder.
    const testing_support::MissingFileBoxes m_missingFiles;
    testing_support::BoxRecorder m_boxes{platform::BoxAnswer::Yes};
    bool m_had = false;
};
