// A docked group drawn after its anchor was dragged toward the bottom-left corner: the group snaps
// to the screen edges as one, the window outside it stays.
#include "panel_golden.h"
#include "support/titled_frame.h"
#include "ui/snap_mgr.h"
#include "ui/window_mgr.h"

namespace {

class DockGoldenTest : public PanelGoldenTest {
protected:
    void TearDown() override {
        g_snapMgr.Clear();
        PanelGoldenTest::TearDown();
    }
    static UIWindow* Placed(const char* name, int x, int y, int w, int h) {
        auto* frame = new testing_support::TitledFrame(name);
        frame->Create(w, h);
        frame->m_x = x, frame->m_y = y;
        g_windowMgr.AddWindow(frame);
        return frame;
    }
};

TEST_F(DockGoldenTest, ADockedGroupFollowsItsAnchor) {
    OpenPanel();
    UIWindow* anchor = Placed("anchor", 20, 20, 80, 50);
    UIWindow* below = Placed("below", 20, 70, 80, 40);
    UIWindow* beside = Placed("beside", 100, 20, 60, 50);
    UIWindow* apart = Placed("apart", 170, 120, 60, 40);
    g_snapMgr.SetBaseWindow(anchor);
    for (UIWindow* w : {below, beside, apart}) g_snapMgr.AddWindow(w);

    // Moved by (-14, 75) the anchor is 6 pixels from the left edge and the window below it 7 from
    // the bottom edge: the group lands on both.
    anchor->OnLBtnDown(0, 0);
    anchor->OnMouseMove(-14, 75);
    anchor->OnLBtnUp(-14, 75);
    EXPECT_EQ(anchor->m_x, 0);
    EXPECT_EQ(anchor->m_y, 102);
    EXPECT_EQ(below->m_y + below->m_h, kHeight);
    EXPECT_EQ(beside->m_x, 80);
    EXPECT_EQ(apart->m_x, 170);
    for (UIWindow* w : {anchor, below, beside, apart}) w->m_alpha = 255;  // no fade in the picture
    ExpectFrameMatches("tests/ui/golden/dock.png");
}

}  // namespace
