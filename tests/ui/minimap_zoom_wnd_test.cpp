// The minimap zoom window keeps its corner, zooms by exact steps within its limits, switches the
// town marks and the big map, places and hides the marks the minimap asks for, and guides to a
// mark's NPC.
#include "ui/windows/map/minimap_zoom_wnd.h"

#include <string>
#include <tuple>

#include "context/navigation.h"
#include "data/town_info_mgr.h"
#include "navigation_fixture.h"
#include "platform/display.h"
#include "ui/controls/button.h"
#include "ui/ui_map_port.h"
#include "ui/ui_mode_port.h"
#include "ui_fixture.h"

namespace {

// Checks the small zoom window beside the minimap through its commands. The fixture supplies the
// map name, the switch for the town marks and a recording navigation, and fills the town list for
// harbour. The window builds its marks when it is made, from the list of the map named at that
// moment, so the map name must be set first. The zoom value lives in the window manager's shared
// record, and is kept and restored around each test.
class MinimapZoomWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        if (!CTownInfoMgr::GetInstance()) CTownInfoMgr::CreateInstance();
        m_kept.Keep(CTownInfoMgr::GetInstance()->m_towns);
        m_kept.Keep(g_windowMgr.m_rectInfo.m_miniMapZoom);
        // The third entry has no picture and ends the list, so only Tess and Bram become marks.
        // Hidden has a picture but comes too late.
        CTownInfoMgr::GetInstance()->m_towns["harbour"] = {
            {"Tess", 40, 50, "유저인터페이스\\Information\\Store.bmp"},
            {"Bram", 60, 70, "유저인터페이스\\Information\\Guide.bmp"},
            {"Nobody", 1, 1, ""},
            {"Hidden", 2, 2, "유저인터페이스\\Information\\Guide.bmp"}};
        g_uiMode.sendModeMsg = [this](int msg, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
            // The pointer stays valid because the name is a fixture member. The window looks the
            // marks up under harbour, without the extension.
            return msg == 9 ? reinterpret_cast<intptr_t>(m_mapName.c_str()) : 0;
        };
        // Flips the flag and returns its new state in one step.
        g_uiMap.toggleTownMarks = [this] { return m_townMarks = !m_townMarks; };
        SetNavigation(&m_navigation);
    }
    void TearDown() override {
        // The global navigation is cleared while the fixture's object still exists, so no pointer
        // to it remains.
        SetNavigation(nullptr);
        UITest::TearDown();
    }
    UIMinimapZoomWnd* Make() {
        auto* zoom = static_cast<UIMinimapZoomWnd*>(g_windowMgr.MakeWindow(14));
        EXPECT_NE(zoom, nullptr);
        return zoom;
    }
    void Press(UIMinimapZoomWnd* zoom, int id, intptr_t v2 = 0, intptr_t v3 = 0) {
        zoom->SendMsg(nullptr, 6, id, v2, v3, 0);
    }

    std::string m_mapName = "harbour.rsw";
    bool m_townMarks = false;
    FakeNavigation m_navigation;
};

TEST_F(MinimapZoomWndTest, ADragLeavesItInTheCorner) {
    UIWindow* zoom = g_windowMgr.MakeWindow(14);
    ASSERT_NE(zoom, nullptr);
    const int x = g_windowMgr.GetScreenWidth() - 145;
    EXPECT_EQ(zoom->m_x, x);
    EXPECT_EQ(zoom->m_y, 17);
    // Press, drag and release in three frames, ending far from the start; the window must not
    // follow.
    Frame(x + 60, 60, 1);
    Frame(x - 100, 200, 2);
    Frame(x - 100, 200, 3);
    EXPECT_EQ(zoom->m_x, x);
    EXPECT_EQ(zoom->m_y, 17);
    // Making it a second time returns the window that is already open.
    EXPECT_EQ(g_windowMgr.MakeWindow(14), zoom);
}

TEST_F(MinimapZoomWndTest, ZoomStepsAreExactInversesAndStopAtTheLimits) {
    UIMinimapZoomWnd* zoom = Make();
    ASSERT_NE(zoom, nullptr);
    // A reference, so every press shows in it at once.
    float& value = g_windowMgr.m_rectInfo.m_miniMapZoom;
    value = 1.0f;
    Press(zoom, UIMinimapZoomWnd::kZoomOutId);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // Each step multiplies by 4/3. From 256/81, about 3.16, the next would be 4.21, so it stops at
    // 4, and a further press changes nothing.
    for (const float expected : {4.0f / 3, 16.0f / 9, 64.0f / 27, 256.0f / 81, 4.0f, 4.0f}) {
        Press(zoom, UIMinimapZoomWnd::kZoomInId);
        EXPECT_NEAR(value, expected, 1e-5);
    }
    Press(zoom, UIMinimapZoomWnd::kZoomOutId);
    // One step out from the limit is 4 × 3/4 = 3, not the 3.16 from before the cap.
    EXPECT_NEAR(value, 3.0f, 1e-5);
}

TEST_F(MinimapZoomWndTest, TownMarksUpToTheFirstWithoutAnIconStartHiddenAndSwitchTogether) {
    UIMinimapZoomWnd* zoom = Make();
    ASSERT_NE(zoom, nullptr);
    ASSERT_EQ(zoom->m_map.size(), 2u);
    // A mark's command id is 1000 plus its place in the list.
    EXPECT_EQ(zoom->m_map[1]->m_id, 1001);
    for (const auto& [entry, mark] : zoom->m_map) EXPECT_EQ(mark->m_show, 0);
    Press(zoom, UIMinimapZoomWnd::kTownMarksId);
    EXPECT_TRUE(m_townMarks);
    for (const auto& [entry, mark] : zoom->m_map) EXPECT_EQ(mark->m_show, 1);
    Press(zoom, UIMinimapZoomWnd::kTownMarksId);
    for (const auto& [entry, mark] : zoom->m_map) EXPECT_EQ(mark->m_show, 0);

    // The minimap's drawing places one mark on its square and hides another; unknown numbers pass.
    const platform::Rect square{zoom->m_x + 30, zoom->m_y + 40, zoom->m_x + 42, zoom->m_y + 52};
    Press(zoom, UIMinimapZoomWnd::kShowMarkId, 1, reinterpret_cast<intptr_t>(&square));
    Press(zoom, UIMinimapZoomWnd::kShowMarkId, 7, reinterpret_cast<intptr_t>(&square));
    EXPECT_EQ(std::tuple(zoom->m_map[1]->m_show, zoom->m_map[1]->m_x, zoom->m_map[1]->m_y),
              std::tuple(1, 30, 40));
    Press(zoom, UIMinimapZoomWnd::kHideMarkId, 1);
    Press(zoom, UIMinimapZoomWnd::kHideMarkId, 9);
    EXPECT_EQ(zoom->m_map[1]->m_show, 0);
}

TEST_F(MinimapZoomWndTest, AMarksClickGuidesToItsNpcAndAMapWithoutMarksHasNone) {
    UIMinimapZoomWnd* zoom = Make();
    ASSERT_NE(zoom, nullptr);
    Press(zoom, 1001);
    Press(zoom, 1002);  // the entry without an icon
    Press(zoom, 1009);  // past the list
    ASSERT_EQ(m_navigation.starts.size(), 1u);
    const NaviStartInfo& start = m_navigation.starts[0];
    // The place is Bram's, 60 and 70, and the map name has lost its extension. The mark was
    // pressed as 1001, but the start carries 1002.
    EXPECT_EQ(std::tuple(start.m_mapName, start.m_kind, start.m_options, start.m_noWindow, start.m_x,
                         start.m_y, start.m_id),
              std::tuple(std::string("harbour"), 0, 5, 1, 60, 70, 1002));
    g_windowMgr.DeleteWindow(14);
    // Deleting only queues the window. This frame removes it, otherwise Make would return the old
    // one with harbour's marks.
    Frame(1, 470);
    m_mapName = "meadow.rsw";
    zoom = Make();
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->m_map.empty());
    g_windowMgr.m_rectInfo.m_miniMapZoom = 2.0f;
    Press(zoom, UIMinimapZoomWnd::kZoomOutId);
    // Zooming works without marks too: 2 × 3/4 = 1.5.
    EXPECT_FLOAT_EQ(g_windowMgr.m_rectInfo.m_miniMapZoom, 1.5f);
}

TEST_F(MinimapZoomWndTest, TheBigMapButtonOpensAndClosesTheBigMap) {
    UIMinimapZoomWnd* zoom = Make();
    ASSERT_NE(zoom, nullptr);
    Press(zoom, UIMinimapZoomWnd::kBigMapId);
    EXPECT_NE(g_windowMgr.GetWindow(140), nullptr);
    Press(zoom, UIMinimapZoomWnd::kBigMapId);
    EXPECT_EQ(g_windowMgr.GetWindow(140), nullptr);
}

}  // namespace
