// The world map on the real display device: the arrow's exact corners, the routes' quads, and the
// whole screen with two party marks, a hovered warp origin with its preview and a half-grown arrow.
#include <gtest/gtest.h>

#include <optional>

#include "core/msg_string_table.h"
#include "panel_golden.h"
#include "render/scene_renderer.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/world_map_wnd.h"
#include "world_map_fixture.h"

namespace {

// Checks what the world map draws, either corner by corner from the queued primitives or as a
// whole frame against a stored picture. The first test calls the arrow routine directly; the
// others open window 140 over the fixture's tables and hover areas. Time stands still unless a
// test moves m_now, which sets how far the arrows have grown. This constant picks the render list
// that Screen reads back.
constexpr uint32_t kScreenList = 0x201;

class WorldMapGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { MakeMainWindow(640, 480); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadMsgStringTable();
        OpenScreen(640, 480);
        // Built here and not with the fixture, so that the values it keeps and replaces are those
        // left by the base SetUp and the opened screen.
        m_tables.emplace();
        g_uiInput.now = [this] { return m_now; };
        WorldMapTables::SetCurrentMap("meadow.rsw");
    }
    void TearDown() override {
        // Windows go before the tables they were opened over.
        g_windowMgr.RemoveAllWindows();
        m_tables.reset();
        ResetMsgStringTable();
        PanelGoldenTest::TearDown();
    }
    static std::vector<const RenderPrim*> Screen() {
        return g_sceneRendererState.renderer->Queued(kScreenList);
    }

    uint32_t m_now = 50000;
    std::optional<WorldMapTables> m_tables;
};

TEST_F(WorldMapGoldenTest, TheArrowLeavesTheOriginGrowsAndLosesItsHeadWhenGrown) {
    // The arrow runs from the origin's right edge, 120, to the destination's left edge, 280, which
    // is 160 long. At growth 0.5 the body ends at 120 + 80 = 200. The head of 20 is centred on
    // that end, from 190 to 210, and on the body's middle line, y = 105.
    const MapPosRect origin{80, 80, 120, 120, 1}, destination{280, 80, 320, 120, 1};
    MapArrowStyle style{10, nullptr, 20, nullptr, 0.5f, 0xAAFFFFFF};
    g_sceneRendererState.renderer->ClearLists();
    DrawMapArrow({100, 100}, {300, 100}, origin, destination, style);
    auto quads = Screen();
    ASSERT_EQ(quads.size(), 2u);
    ExpectCorners(*quads[0], {{120, 100}, {120, 110}, {200, 100}, {200, 110}}, "body");
    ExpectCorners(*quads[1], {{190, 105}, {190, 95}, {190, 115}, {210, 105}}, "head");
    EXPECT_FLOAT_EQ(quads[0]->quad[0].z, 0.8f);
    EXPECT_EQ(quads[0]->quad[3].diffuse, 0xAAFFFFFFu);
    EXPECT_EQ(quads[0]->quad[3].u, 1.0f);

    style.growth = 1;
    g_sceneRendererState.renderer->ClearLists();
    DrawMapArrow({100, 100}, {300, 100}, origin, destination, style);
    quads = Screen();
    ASSERT_EQ(quads.size(), 1u) << "no head once grown";
    // Fully grown, the body reaches 120 + 160 = 280 and stops at the destination's edge.
    ExpectCorners(*quads[0], {{120, 100}, {120, 110}, {280, 100}, {280, 110}}, "grown body");

    // A destination centred on its origin has no direction: nothing, and no division by zero.
    g_sceneRendererState.renderer->ClearLists();
    DrawMapArrow({100, 100}, {100, 100}, origin, origin, style);
    EXPECT_TRUE(Screen().empty());
}

TEST_F(WorldMapGoldenTest, ADestinationListedTwiceDrawsTwoArrowsAndOneLabel) {
    WorldMapTables::AddRoute("meadow.rsw", "harbor.rsw");
    WorldMapTables::AddRoute("meadow.rsw", "harbor.rsw");
    auto* map = dynamic_cast<UIQlMapWnd*>(g_windowMgr.MakeWindow(140));
    ASSERT_NE(map, nullptr);
    map->DrawTextured();
    map->OnMouseMove(150, 150);
    // Half of the 1000 ms a route takes to grow, so both arrows still have their heads.
    m_now += 500;
    g_sceneRendererState.renderer->ClearLists();
    map->DrawTextured();
    // Title, world map and the player's mark (no preview before the surface is drawn), then the overlay.
    const auto quads = Screen();
    // Quads 0 to 2 are the window itself, 3 and 4 the first arrow's body and head, 5 and 6 the
    // second's, and 7 the single label. A further quad in the window shifts the indices used
    // below.
    ASSERT_EQ(quads.size(), 3u + 2 * 2 + 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quads[5]->quad[i].x, quads[3]->quad[i].x) << "the second body, corner " << i;
        EXPECT_EQ(quads[5]->quad[i].y, quads[3]->quad[i].y) << "the second body, corner " << i;
    }
    ExpectCorners(*quads[7], {{400, 288}, {500, 288}, {400, 379}, {500, 379}}, "the label's fill", 1e-3f);
}

TEST_F(WorldMapGoldenTest, TwoPartyMarksAndAHalfGrownRouteFromTheHoveredArea) {
    WorldMapTables::AddMember("Tamsin", "meadow.rsw", 1);
    WorldMapTables::AddMember("Orrin", "harbor.rsw", 2);
    // The demo data has a preview picture of its field.
    auto& areas = g_clientContext.TextTables().m_mapPosGroups[0];
    // The cliff's rectangle is copied before its entry is erased. It spans (500, 424)-(620, 469),
    // so the mouse at (560, 450) hovers the renamed area.
    areas["demo_field.rsw"] = areas["cliff.rsw"];
    areas.erase("cliff.rsw");
    WorldMapTables::AddRoute("demo_field.rsw", "meadow.rsw");
    WorldMapTables::AddRoute("demo_field.rsw", "harbor.rsw");
    auto* map = dynamic_cast<UIQlMapWnd*>(g_windowMgr.MakeWindow(140));
    ASSERT_NE(map, nullptr);
    map->OnMouseMove(560, 450);
    // A first frame gets the preview's surface drawn; the clock moves on only after it, so the
    // compared frame has both the preview and half-grown arrows.
    ASSERT_TRUE(DrawWindowsFrame(0xFF6080A0));
    m_now += 500;
    ExpectFrameMatches("tests/ui/golden/world_map_routes.png");
}

TEST_F(WorldMapGoldenTest, TheAreaViewNamesEveryArea) {
    auto* map = dynamic_cast<UIQlMapWnd*>(g_windowMgr.MakeWindow(140));
    ASSERT_NE(map, nullptr);
    // Message 6 with 178 switches the area view on.
    map->SendMsg(nullptr, 6, 178, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/world_map_areas.png");
}

}  // namespace
