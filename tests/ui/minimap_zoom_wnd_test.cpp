// The minimap zoom window keeps its corner: the mouse cannot drag it away.
#include "ui/windows/map/minimap_zoom_wnd.h"
#include "ui_fixture.h"

namespace {

using MinimapZoomWndTest = UITest;

TEST_F(MinimapZoomWndTest, ADragLeavesItInTheCorner) {
    UIWindow* zoom = g_windowMgr.MakeWindow(14);
    ASSERT_NE(zoom, nullptr);
    const int x = g_windowMgr.GetScreenWidth() - 145;
    EXPECT_EQ(zoom->m_x, x);
    EXPECT_EQ(zoom->m_y, 17);
    Frame(x + 60, 60, 1);
    Frame(x - 100, 200, 2);
    Frame(x - 100, 200, 3);
    EXPECT_EQ(zoom->m_x, x);
    EXPECT_EQ(zoom->m_y, 17);
    EXPECT_EQ(g_windowMgr.MakeWindow(14), zoom);
}

}  // namespace
