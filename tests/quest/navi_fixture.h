// The navigation manager with graphs of a test's own, built from navigation tables in a Lua host.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/login_values.h"
#include "core/lua_host.h"
#include "quest/navigation/navi_mgr.h"
#include "support/test_env.h"
#include "writers/navi_table_script.h"

class NaviTest : public testing::Test {
protected:
    // Every test starts with rebuilt program-wide objects: an empty graph and no player's map.
    NaviTest() { m_host.Open(); }

    static CNaviMgr& Navi() { return g_naviMgrObject.Get(); }

    // Runs the query functions and then the tables (and any replaced functions) in source.
    void Tables(const std::string& source) {
        for (const std::string& chunk : {NaviQueryFunctions(), source})
            ASSERT_TRUE(m_host.RunChunk("navi", testing_support::Bytes(chunk), chunk.size()));
    }
    void Build(const std::string& source) {
        Tables(source);
        Navi().LoadNaviGraph(&m_host);
    }

    static void PlayerOn(const char* map) {
        char* name = g_clientContext.LoginValues().m_curMapName;
        std::memset(name, 0, sizeof g_clientContext.LoginValues().m_curMapName);
        std::strncpy(name, map, sizeof g_clientContext.LoginValues().m_curMapName);
    }

    // The texts of the "Error" boxes, in order.
    std::vector<std::string> ErrorBoxes() const {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.boxes)
            if (box.caption == "Error") texts.push_back(box.text);
        return texts;
    }

    CLuaHost m_host;
    testing_support::BoxRecorder m_boxes;
};
