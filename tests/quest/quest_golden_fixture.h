// The quest windows on screen: the demo's data with its quest catalogue loaded into the program's
// quest manager, and a fresh window manager.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/small_queries.h"
#include "core/lua_host.h"
#include "quest/quest_mgr.h"
#include "quest_fixture.h"
#include "support/display_fixture.h"
#include "support/golden_image.h"
#include "ui/window_mgr.h"

class QuestGoldenTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        g_clientContext.LuaDataFiles().m_luaHost->Open();
        CQuestMgr loaded;
        loaded.setQuestLuaData();
        m_program = std::make_unique<ProgramQuestMgr>(loaded);
    }
    void TearDown() override {
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        m_program.reset();
        g_clientContext.SmallQueries().ClearQuestList();
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        DisplayTest::TearDown();
    }
    // The windows drawn over a light blue-grey, compared at the suite's screen size.
    ::testing::AssertionResult Shows(const char* golden) {
        if (!DrawWindowsFrame(0xFFB0C4D8)) return ::testing::AssertionFailure() << "no frame";
        return testing_support::MatchesGolden(golden, ReadScreen(), s_width, s_height);
    }

    std::unique_ptr<ProgramQuestMgr> m_program;
};
