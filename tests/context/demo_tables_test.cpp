// The demo archive's map tables and Lua data files load without a box.
#include <gtest/gtest.h>

#include <string>

#include "context/lua_data_files.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "context/player_name.h"
#include "context/view_fog_tables.h"
#include "context_fixture.h"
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

}  // namespace
