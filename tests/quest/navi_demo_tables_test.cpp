// The demo's navigation tables load at start-up without a box and give the graph the demo needs.
#include <memory>
#include <string>

#include "context/lua_data_files.h"
#include "core/file.h"
#include "core/service_settings.h"
#include "navi_fixture.h"
#include "res/altitude_res.h"
#include "support/game_folder.h"

namespace {

// Loads the tables from the demo's data archive through the same LoadNaviScripts call the client
// uses, then checks the graph and opens a grid for each map in it. The archive set and the client
// context are program-wide, so the archive has to be added before the Lua host is opened and the
// scripts are loaded.
class NaviDemoTables : public NaviTest {
protected:
    // Runs even when an ASSERT cuts the test short, and before m_game is destroyed.
    ~NaviDemoTables() override { g_archiveSet.RemoveAll(); }

    testing_support::GameFolder m_game;
};

TEST_F(NaviDemoTables, LoadWithoutABoxIntoSixMapsWithTheirGrids) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    g_serviceSettings.serverType = 0;
    CLuaDataFiles& files = g_clientContext.LuaDataFiles();
    files.m_luaHost = std::make_unique<CLuaHost>();
    files.m_luaHost->Open();
    files.LoadNaviScripts();
    EXPECT_TRUE(m_boxes.boxes.empty());

    CNaviMgr& navi = Navi();
    ASSERT_EQ(navi.GetMapCount(), 6);
    EXPECT_EQ(navi.FindMap("demo_field")->m_id, 5001) << "the map the demo plays on, with its picture";
    EXPECT_EQ(navi.m_currentMap, navi.FindMap("tolmerra"));
    ASSERT_NE(navi.FindMap("tolmerra_in"), nullptr);
    for (const auto& map : navi.m_maps) {
        C3dAttr grid;
        EXPECT_TRUE(grid.Load((map->m_name + ".gat").c_str())) << map->m_name;
    }
    // Each type sets bit type - 200: 201 gives bit 1 and 205 gives bit 5. Bit 0 must stay clear,
    // so a link of type 200 would fail too.
    int types = 0;
    for (const auto& map : navi.m_maps)
        for (const auto& link : map->m_links) types |= 1 << (link->GetType() - 200);
    EXPECT_EQ(types, 0b111110) << "links of types 201 to 205";
    ASSERT_EQ(navi.m_scrollLinks.size(), 1u);
    EXPECT_EQ(navi.m_scrollLinks[0]->m_farLinks.size(), 1u);
    EXPECT_EQ(navi.FindMap("fenreach")->GetNpc(3, true)->LinkCount(), 2) << "one way out through the scroll";
    EXPECT_EQ(navi.FindMap("brakewood")->m_monsters.size(), 2u);
}

}  // namespace
