// Docking: contacts between frame windows, the anchor's group dragged as one, and stacks pushed
// when a window changes height.
#include "ui/snap_mgr.h"
#include "ui/frame_wnd.h"
#include "ui_fixture.h"

namespace {

// Checks which frame windows count as touching, which are docked to the anchor, and how they move
// together when one is dragged or changes height. Frame places a window and gives it to the window
// manager, but the snap manager knows it only after AddWindow or SetBaseWindow. Drag plays a
// press, a move and a release, and ExpectAt reads the resulting place. The expected numbers rest
// on a screen of 640 by 480. The snap manager is global and refers to windows, so TearDown clears
// it before the base fixture tears down.
class DockTest : public UITest {
protected:
    void TearDown() override {
        g_snapMgr.Clear();
        UITest::TearDown();
    }
    UIFrameWnd* Frame(int x, int y, int w, int h) {
        auto* frame = new UIFrameWnd;
        frame->m_x = x, frame->m_y = y, frame->m_w = w, frame->m_h = h;
        g_windowMgr.AddWindow(frame);
        return frame;
    }
    // A drag of the frame by (dx, dy), grabbed at its corner.
    static void Drag(UIFrameWnd* frame, int dx, int dy) {
        frame->OnLBtnDown(0, 0);
        frame->OnMouseMove(dx, dy);
        frame->OnLBtnUp(dx, dy);
    }
    static void ExpectAt(const UIWindow* window, int x, int y) {
        EXPECT_EQ(window->m_x, x);
        EXPECT_EQ(window->m_y, y);
    }
};

// Windows touch when one's edge equals the other's and their spans meet, shared end points
// included. In the first case b ends at x = 0 + 100, where a begins, and a's rows end at 100,
// where b's begin, so the edge is left. In the diagonal case both left and top fit at (100, 50),
// and left wins. One pixel apart, 50 against 51, is no contact.
TEST_F(DockTest, ContactEdges) {
    struct Case {
        const char* name;
        int ax, ay, aw, ah, bx, by, bw, bh, edge;
    };
    // clang-format off
    const Case cases[] = {
        {"left, a shared corner row",   100, 0, 50, 100,    0, 100, 100, 50, kSnapLeft},
        {"right",                         0, 0, 50,  50,   50,  20,  50, 50, kSnapRight},
        {"top",                          10, 50, 50, 50,    0,   0, 100, 50, kSnapTop},
        {"bottom",                       10, 0, 50,  50,   20,  50,  50, 50, kSnapBottom},
        {"diagonal corner is left",     100, 50, 50, 50,    0,   0, 100, 50, kSnapLeft},
        {"a gap of one pixel",            0, 0, 50,  50,   51,   0,  50, 50, kSnapNone},
        {"overlapping",                   0, 0, 50,  50,   20,  20,  50, 50, kSnapNone},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIFrameWnd a, b;
        a.m_x = c.ax, a.m_y = c.ay, a.m_w = c.aw, a.m_h = c.ah;
        b.m_x = c.bx, b.m_y = c.by, b.m_w = c.bw, b.m_h = c.bh;
        SnapObject sa(&a), sb(&b);
        EXPECT_EQ(sa.GetContactEdge(&sb), c.edge);
    }
}

TEST_F(DockTest, RegistrationAndTheAnchorsGroup) {
    UIFrameWnd* anchor = Frame(100, 100, 100, 100);
    UIFrameWnd* below = Frame(100, 200, 100, 50);
    UIFrameWnd* beside = Frame(200, 200, 50, 50);  // touches below only
    UIFrameWnd* apart = Frame(400, 400, 50, 50);
    g_snapMgr.SetBaseWindow(anchor);
    g_snapMgr.SetBaseWindow(below);
    // The anchor is not in this list, as SetBaseWindow has registered it already. The window below
    // appears twice on purpose, to show that its contacts are not doubled.
    for (UIFrameWnd* w : {below, beside, apart, below}) g_snapMgr.AddWindow(w);
    EXPECT_TRUE(g_snapMgr.IsBaseWindow(anchor));
    EXPECT_FALSE(g_snapMgr.IsBaseWindow(below)) << "a second anchor is refused";
    SnapObject* object = g_snapMgr.Find(below);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->m_contacts[kSnapTop].size(), 1u) << "registered once";
    // The anchor does not count as docked to itself, and in the same way a window is not linked to
    // itself.
    EXPECT_FALSE(g_snapMgr.IsDocked(anchor));
    EXPECT_TRUE(g_snapMgr.IsDocked(below));
    EXPECT_TRUE(g_snapMgr.IsDocked(beside)) << "reached through another docked window";
    EXPECT_FALSE(g_snapMgr.IsDocked(apart));
    EXPECT_TRUE(g_snapMgr.IsLinked(beside, anchor));
    EXPECT_FALSE(g_snapMgr.IsLinked(beside, beside));

    // Without an anchor nothing is docked, but the remaining windows stay registered and keep the
    // contacts between them.
    g_snapMgr.RemoveWindow(anchor);
    EXPECT_TRUE(g_snapMgr.IsRegistered(below));
    EXPECT_FALSE(g_snapMgr.IsDocked(below));
    EXPECT_TRUE(g_snapMgr.IsLinked(below, beside));
}

TEST_F(DockTest, DraggingTheAnchorMovesItsGroupWithTheStrongestSnap) {
    // Moved by (-103, 0) the anchor's own pull is (3, 0) from the left screen edge, the docked
    // window's (-7, 2) from the right and top edges: the group takes (-7, 2).
    UIFrameWnd* anchor = Frame(100, 200, 100, 100);
    // Its bottom is -2 + 202 = 200, the anchor's top, so the two touch. Its right side is 750,
    // which the drag brings to 647, 7 past the screen's 640.
    UIFrameWnd* docked = Frame(103, -2, 647, 202);
    UIFrameWnd* other = Frame(300, 400, 50, 50);
    g_snapMgr.SetBaseWindow(anchor);
    g_snapMgr.AddWindow(docked);
    g_snapMgr.AddWindow(other);
    Drag(anchor, -103, 0);
    // The anchor ends at 100 - 103 - 7 = -10 and 200 + 2 = 202. It may stick out of the screen,
    // because the group shares one pull and so keeps its shape.
    ExpectAt(anchor, -10, 202);
    ExpectAt(docked, -7, 0);
    ExpectAt(other, 300, 400);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    EXPECT_TRUE(g_snapMgr.IsDocked(docked)) << "relinked after the drag";
}

TEST_F(DockTest, DraggingADockedWindowMovesOnlyIt) {
    UIFrameWnd* anchor = Frame(100, 100, 100, 100);
    UIFrameWnd* docked = Frame(100, 200, 100, 50);
    g_snapMgr.SetBaseWindow(anchor);
    g_snapMgr.AddWindow(docked);
    // Only dragging the anchor carries others along. The docked window goes to 100 + 150 and 200 +
    // 50, well clear of the anchor, whose far corner is at (200, 200).
    Drag(docked, 150, 50);
    ExpectAt(anchor, 100, 100);
    ExpectAt(docked, 250, 250);
    EXPECT_FALSE(g_snapMgr.IsDocked(docked)) << "torn off";
}

// At the bottom the column fills 180 to 480. Growing the middle window by 20 leaves the one below
// at 380 and moves the middle to 260 and the one above to 160. Shrinking by 20 moves them down to
// 300 and 200 instead, so the column stays closed and on the screen's edge.
TEST_F(DockTest, AHeightChangePushesTheStack) {
    struct Case {
        const char* name;
        int y, growth;
        int expectedY, expectedAboveY, expectedBelowY;
    };
    // A column of three windows, 100 high each; the middle one grows. At the screen's bottom the
    // column grows upward; in the middle of the screen the window below is pushed down.
    const Case cases[] = {
        {"middle of the screen", 100, 20, 100, 0, 220},
        {"bottom of the screen", 280, 20, 260, 160, 380},
        {"shrinking at the bottom", 280, -20, 300, 200, 380},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIFrameWnd* above = Frame(0, c.y - 100, 100, 100);
        UIFrameWnd* middle = Frame(0, c.y, 100, 100);
        UIFrameWnd* below = Frame(0, c.y + 100, 100, 100);
        for (UIFrameWnd* w : {above, middle, below}) g_snapMgr.AddWindow(w);
        // The new height is set before the call, and UpdateWindow is told only the difference.
        middle->m_h += c.growth;
        g_snapMgr.UpdateWindow(middle, 0, c.growth, kSnapBottom);
        EXPECT_EQ(middle->m_y, c.expectedY);
        EXPECT_EQ(above->m_y, c.expectedAboveY);
        EXPECT_EQ(below->m_y, c.expectedBelowY);
        // Forgets this column before the next one is registered; otherwise its windows would take
        // part in the following case.
        g_snapMgr.Clear();
    }
}

TEST_F(DockTest, AStaleCycleOfContactsEnds) {
    UIFrameWnd* a = Frame(0, 300, 100, 100);
    UIFrameWnd* b = Frame(200, 0, 100, 100);
    UIFrameWnd* c = Frame(400, 0, 100, 100);
    for (UIFrameWnd* w : {a, b, c}) g_snapMgr.AddWindow(w);
    // Contacts left over from places the windows no longer have: each sits on top of the next.
    g_snapMgr.Find(a)->SetContact(g_snapMgr.Find(b), kSnapTop);
    // Together the three contacts lead from a to b to c and back to a, although the windows stand
    // far apart.
    g_snapMgr.Find(b)->SetContact(g_snapMgr.Find(c), kSnapTop);
    g_snapMgr.Find(c)->SetContact(g_snapMgr.Find(a), kSnapTop);
    a->m_h += 10;
    // The call has to return although following the contacts comes back to where it began. It then
    // works the contacts out again from the real positions, where nothing touches a.
    g_snapMgr.UpdateWindow(a, 0, 10, kSnapBottom);
    EXPECT_TRUE(g_snapMgr.Find(a)->m_contacts[kSnapTop].empty()) << "relinked to the real places";
}

}  // namespace
