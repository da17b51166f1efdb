// Frame windows snapping to the screen edges and to each other's recorded rectangles.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "render/scene_renderer.h"
#include "ui/window_rects.h"
#include "ui_fixture.h"

namespace {

class WindowRectsTest : public UITest {
protected:
    void SetUp() override {
        // The docking option is global state, so it is handed to m_kept before a test body runs.
        UITest::SetUp();
        m_kept.Keep(g_clientContext.GameOptionFlags().m_isWindowDock);
    }
    std::pair<int, int> Offset(UIWindow* window) {
        // The start value -99 is no offset expected here, so it would show up if GetSnapOffset
        // left either value unwritten. No snap must be reported as 0.
        int dx = -99, dy = -99;
        g_windowMgr.GetSnapOffset(window, &dx, &dy, false);
        return {dx, dy};
    }
};

}  // namespace

TEST_F(WindowRectsTest, WindowsSnapToTheInsideOfTheScreenWithinTenPixels) {
    // The manager reads the screen size from the renderer.
    struct Screen {
        CSceneRenderer renderer{4, nullptr};
        Screen() {
            renderer.SetScreenSize(800, 600);
            g_sceneRendererState.renderer = &renderer;
        }
        // The destructor body runs before the renderer member is destroyed, so the global pointer
        // never refers to a dead renderer.
        ~Screen() { g_sceneRendererState.renderer = nullptr; }
    } screen;
    struct Case {
        int x, y, w, h, dx, dy;
    };
    // clang-format off
    const Case cases[] = {
        {7, 200, 100, 50, -7, 0}, {11, 200, 100, 50, 0, 0}, {-8, 200, 100, 50, 8, 0},
        {595, 200, 200, 50, 5, 0}, {300, 545, 100, 50, 0, 5}, {300, 10, 100, 50, 0, -10},
        {5, 4, 100, 50, -5, -4},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The offset is what must be added to the position. A window at x 595, 200 wide, ends at
        // 795 and needs 5 more to reach 800. A distance of 10 still snaps, 11 does not.
        auto* window = TopLevel("w", c.x, c.y, c.w, c.h);
        EXPECT_EQ(Offset(window), std::make_pair(c.dx, c.dy)) << c.x << "," << c.y;
        g_windowMgr.DestroyWindowNow(window);
    }
}

TEST_F(WindowRectsTest, WindowsSnapSideBySideAndAlignTheirTopsButNeverToThemselves) {
    // Rectangles are recorded only while docking is on, so this has to precede UpdateWindowRect.
    g_windowMgr.SetWindowDocking(1);
    auto* fixed = TopLevel("fixed", 200, 200, 100, 100);
    auto* moving = TopLevel("moving", 308, 206, 80, 60);
    g_windowMgr.UpdateWindowRect(fixed);
    // The moving window is recorded as well, so the search must skip its own entry; otherwise it
    // would match itself.
    g_windowMgr.UpdateWindowRect(moving);
    // The fixed window spans 200 to 300: the left edge goes from 308 to 300 and the top from 206
    // to 200.
    EXPECT_EQ(Offset(moving), std::make_pair(-8, -6));
    // Below the other window: the top meets its bottom and the left edges line up.
    moving->Move(195, 305);
    EXPECT_EQ(Offset(moving), std::make_pair(5, -5));
    // Alone in the map, a window finds nothing to snap to.
    g_windowMgr.DestroyWindowNow(fixed);
    EXPECT_EQ(Offset(moving), std::make_pair(0, 0));
}

TEST_F(WindowRectsTest, TheScreenIsTakenBeforeAnyWindow) {
    g_windowMgr.SetWindowDocking(1);
    auto* fixed = TopLevel("fixed", 12, 100, 50, 50);
    auto* moving = TopLevel("moving", 5, 158, 50, 50);
    g_windowMgr.UpdateWindowRect(fixed);
    // Each axis is settled separately. Across, the screen edge is 5 away and the fixed window's
    // left edge 7; down, the top at 158 meets that window's bottom at 150.
    EXPECT_EQ(Offset(moving), std::make_pair(-5, -8));
}

TEST_F(WindowRectsTest, WithDockingOffOnlyTheScreenEdgesSnap) {
    auto* fixed = TopLevel("fixed", 200, 200, 100, 100);
    auto* moving = TopLevel("moving", 308, 206, 80, 60);
    g_windowMgr.UpdateWindowRect(fixed);
    EXPECT_TRUE(g_windowMgr.m_rectMap.empty());
    EXPECT_EQ(Offset(moving), std::make_pair(0, 0));

    g_windowMgr.SetWindowDocking(1);
    g_windowMgr.UpdateWindowRect(fixed);
    EXPECT_EQ(Offset(moving), std::make_pair(-8, -6));
    // Switching docking off also empties the map, so windows must be recorded again once it is
    // back on.
    g_windowMgr.SetWindowDocking(0);
    EXPECT_TRUE(g_windowMgr.m_rectMap.empty());
    EXPECT_EQ(Offset(moving), std::make_pair(0, 0));
}
