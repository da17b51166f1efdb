// The window manager's mouse routing: results, capture, modal windows, double clicks, hover
// hand-over, raising frames before their presses and the drop-down that a click elsewhere closes.
#include <gtest/gtest.h>

#include "ui_fixture.h"

using WindowMgrInputTest = UITest;

namespace {

// States for the button arguments of Frame: the third argument is the left button, the fourth the
// right one, and the wheel's turn follows them.
constexpr int kPressed = 1, kHeld = 2, kReleased = 3, kDoubleClick = 4;

}  // namespace

TEST_F(WindowMgrInputTest, TheResultTellsWhetherTheMouseBelongsToTheWindows) {
    EXPECT_EQ(Frame(5, 5), 0);
    auto* window = TopLevel("w", 0, 0, 50, 50);
    EXPECT_EQ(Frame(5, 5), 1);
    EXPECT_EQ(Frame(60, 5), 0);
    window->m_clickThrough = true;
    // The point is still over the window, but a click-through window gives 2, apart from 0 for no
    // window and 1 for an ordinary one.
    EXPECT_EQ(Frame(5, 5), 2);
    // While a window holds the capture, the mouse is the windows' everywhere.
    g_windowMgr.SetCapture(window);
    EXPECT_EQ(Frame(300, 300), 1);
}

TEST_F(WindowMgrInputTest, AModalWindowSwallowsClicksOutsideItAndDelaysDeletions) {
    auto* below = TopLevel("below", 0, 0, 100, 100);
    auto* modal = TopLevel("modal", 200, 0, 50, 50);
    auto* button = Child(modal, "button", 10, 10, 10, 10);
    g_windowMgr.m_modalWnd = modal;
    g_windowMgr.RemoveWindow(below);
    // An ordinary frame would run the queued deletion of "below"; with a modal window set it has
    // to wait, which the empty log two lines down confirms.
    Frame(1, 1);
    EXPECT_EQ(Frame(5, 5, kPressed), 1);
    EXPECT_EQ(TakeLog(), "");
    Frame(215, 15, kPressed);
    // The button's own coordinates: 215 - 200 - 10 = 5 and 15 - 0 - 10 = 5.
    EXPECT_EQ(TakeLog(), "button:ldown 5,5 | button:shape 5,5 | button:move 5,5");
    g_windowMgr.m_modalWnd = nullptr;
    // With the modal window gone the waiting deletion runs. The window stores its state before it
    // is deleted, and its pointer is dead from here on.
    Frame(300, 300);
    EXPECT_EQ(TakeLog(), "below:store 0,0 | below:deleted 0,0");
    (void)button;
}

TEST_F(WindowMgrInputTest, ADoubleClickIsNotRepeatedAsAPressExceptForTheCapture) {
    auto* window = TopLevel("w", 10, 10, 50, 50);
    // Makes the window the hover window first, so that later frames log "hover" and not the "move"
    // of a first entry; the log is then emptied.
    Frame(20, 20);
    TakeLog();
    Frame(20, 20, kDoubleClick);
    EXPECT_EQ(TakeLog(), "w:ldbl 10,10 | w:shape 10,10 | w:hover 10,10");
    g_windowMgr.SetCapture(window);
    Frame(20, 20, kDoubleClick);
    // The window holding the capture gets the press as well, and gets it before the double click.
    EXPECT_EQ(TakeLog(), "w:ldown 10,10 | w:ldbl 10,10 | w:shape 10,10 | w:hover 10,10");
}

TEST_F(WindowMgrInputTest, DoubleClicksReachNoWindowWhileTheGameModePlaysAReplay) {
    auto* window = TopLevel("w", 0, 0, 50, 50);
    Frame(5, 5);
    TakeLog();
    m_playback = true;
    Frame(5, 5, kDoubleClick);
    EXPECT_EQ(TakeLog(), "w:shape 5,5 | w:hover 5,5");
    Frame(5, 5, kPressed);
    EXPECT_EQ(TakeLog(), "w:ldown 5,5 | w:shape 5,5 | w:hover 5,5");
    // Playback is still on, but outside the game mode it no longer holds double clicks back.
    m_loginMode = true;
    g_windowMgr.SetCapture(window);
    Frame(5, 5, kDoubleClick);
    EXPECT_EQ(TakeLog(), "w:ldown 5,5 | w:ldbl 5,5 | w:shape 5,5 | w:hover 5,5");
}

TEST_F(WindowMgrInputTest, EventsArriveInOrderWithWindowCoordinates) {
    auto* frame = TopLevel("frame", 100, 50, 100, 100);
    auto* control = Child(frame, "control", 10, 20, 30, 30);
    (void)control;
    // The point is 115 - 100 - 10 = 5 and 75 - 50 - 20 = 5 inside the control. Releases come after
    // the move and the wheel, the right button before the left.
    Frame(115, 75, kReleased, kReleased, -120);
    EXPECT_EQ(
        TakeLog(),
        "control:shape 5,5 | control:move 5,5 | control:wheel -120,0 | control:rup 5,5 | control:lup 5,5");
    Frame(115, 75, kHeld, kDoubleClick);
    // Unlike releases, a double click comes before the shape and hover calls. The held left button
    // adds no event.
    EXPECT_EQ(TakeLog(), "control:rdbl 5,5 | control:shape 5,5 | control:hover 5,5");
}

TEST_F(WindowMgrInputTest, ThePreviousHoverWindowHearsThePointOutsideItOnce) {
    auto* a = TopLevel("a", 0, 0, 50, 50);
    TopLevel("b", 100, 0, 50, 50);
    Frame(10, 10);
    EXPECT_EQ(g_windowMgr.m_hoverWnd, a);
    TakeLog();
    Frame(110, 10);
    // The new window is told first. The old one then gets the same point in its own coordinates,
    // and 110 lies beyond its width of 50, which tells it that the mouse has left.
    EXPECT_EQ(TakeLog(), "b:shape 10,10 | b:move 10,10 | a:move 110,10 | a:shape 110,10");
    // Onto the empty screen: nobody hears anything and b stays the hover window.
    Frame(300, 300);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_NE(g_windowMgr.m_hoverWnd, nullptr);
}

TEST_F(WindowMgrInputTest, APressRaisesTheFrameOfTheControlBeforeTheControlHearsIt) {
    auto* frame = TopLevel("frame", 0, 0, 100, 100);
    frame->m_frame = true;
    // Added after the frame and so above it in the draw list; without it the frame would be on top
    // already and the press would prove nothing.
    auto* plain = TopLevel("plain", 0, 0, 10, 10);
    auto* control = Child(frame, "control", 50, 50, 10, 10);
    struct Order : ProbeWnd {
        using ProbeWnd::ProbeWnd;
        // The last window in the draw list is the topmost. Noting it inside the handler shows the
        // order at the moment of the press, which a check after the frame could not.
        void OnLBtnDown(int, int) override { topAtPress = g_windowMgr.m_drawList.back(); }
        UIWindow* topAtPress = nullptr;
    };
    auto* probe = new Order("probe", nullptr);
    probe->Create(10, 10);
    probe->Move(20, 20);
    frame->AddChild(probe);
    Frame(25, 25, kPressed);
    EXPECT_EQ(probe->topAtPress, frame);

    // Not while the world map or the character creation window exists.
    g_windowMgr.BringToFront(plain);
    TopLevel("worldmap", 500, 500, 1, 1, 140);
    Frame(55, 55, kPressed);
    // The press at 55, 55 hits the frame's control, yet the frame stays at the front of the list,
    // which is the bottom of the stack.
    EXPECT_EQ(g_windowMgr.m_drawList.front(), frame);
    (void)control;
}

TEST_F(WindowMgrInputTest, AClickAnywhereElseClosesTheDropDownList) {
    auto* list = TopLevel("list", 0, 0, 50, 50, 26);
    auto* row = Child(list, "row", 0, 0, 10, 10);
    // The row is a child of the list, so a press on it counts as inside and queues nothing.
    Frame(5, 5, kPressed);
    EXPECT_TRUE(g_windowMgr.m_deleteQueue.empty());
    (void)row;
    Frame(300, 300, kPressed);  // the 3D world
    // The press only queues the list; the next frame's input deletes it.
    EXPECT_EQ(g_windowMgr.m_deleteQueue.size(), 1u);
    Frame(300, 300);
    EXPECT_EQ(g_windowMgr.GetWindow(26), nullptr);
}

TEST_F(WindowMgrInputTest, AWindowRemovedDuringProcessingIsDrawnThatFrameAndGoesAtTheNextInput) {
    // Without a surface: composing it needs no display.
    auto* window = new ProbeWnd("w", &m_log);
    g_windowMgr.AddWindow(window);
    window->m_removeSelfInProcess = true;
    g_windowMgr.ProcessWindows();
    g_windowMgr.OnDraw();
    // The removal asked for during processing is only queued, so the window is still alive to be
    // drawn once. It is deleted at the start of the next input.
    EXPECT_EQ(window->m_draws, 1);
    EXPECT_EQ(TakeLog(), "");
    Frame(300, 300);
    EXPECT_EQ(TakeLog(), "w:store 0,0 | w:deleted 0,0");
    EXPECT_TRUE(g_windowMgr.m_drawList.empty());
}

TEST_F(WindowMgrInputTest, DestroyingAWindowClearsEveryAliasOfItAndItsDescendants) {
    auto* window = TopLevel("w", 0, 0, 50, 50, 30);
    auto* edit = Child(window, "edit", 0, 0, 10, 10);
    auto* other = TopLevel("other", 100, 0, 10, 10);
    g_windowMgr.SetCapture(edit);
    g_windowMgr.SetFocusEdit(edit);
    g_windowMgr.m_hoverWnd = edit;
    g_windowMgr.m_lastModalBox = window;
    g_windowMgr.RemoveWindow(window);
    // The capture is let go before the frame so that the mouse at 105, 5 is routed to "other",
    // which then becomes the hover window.
    g_windowMgr.ReleaseCapture();
    Frame(105, 5);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), nullptr);
    EXPECT_EQ(g_windowMgr.m_lastModalBox, nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(30), nullptr);
    // Checks the map itself too, since a null entry left under the id would satisfy the lookup
    // above.
    EXPECT_EQ(g_windowMgr.m_idMap.count(30), 0u);
    EXPECT_EQ(g_windowMgr.m_hoverWnd, other);

    // A child removed by its parent is forgotten at once.
    auto* parent = TopLevel("parent", 0, 0, 50, 50);
    auto* child = Child(parent, "child", 0, 0, 10, 10);
    g_windowMgr.SetCapture(child);
    // RemoveChild takes effect without a frame, so the capture must be cleared in the call itself,
    // or the press below would be routed to a deleted child.
    parent->RemoveChild(child);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    EXPECT_EQ(Frame(5, 5, kPressed), 1);
}

TEST_F(WindowMgrInputTest, AHandlerThatDeletesItsOwnWindowEndsTheDispatch) {
    auto* parent = TopLevel("parent", 0, 0, 50, 50);
    struct SelfRemoving : ProbeWnd {
        using ProbeWnd::ProbeWnd;
        void OnLBtnDown(int x, int y) override {
            Log("ldown", x, y);
            // Deletes this object, so the line is logged first and no member may be touched
            // afterwards.
            m_parent->RemoveChild(this);
        }
    };
    auto* child = new SelfRemoving("child", &m_log);
    child->Create(10, 10);
    parent->AddChild(child);
    Frame(5, 5, kPressed);
    // The shape and move calls that normally follow a press are absent: the dispatch must stop
    // once its target is gone.
    EXPECT_EQ(TakeLog(), "child:ldown 5,5 | child:deleted 0,0");
}

TEST_F(WindowMgrInputTest, TheFocusedEditAndItsRootRedrawEveryFrame) {
    auto* window = TopLevel("w", 0, 0, 50, 50);
    auto* edit = Child(window, "edit", 0, 0, 10, 10);
    g_windowMgr.SetFocusEdit(edit);
    EXPECT_EQ(TakeLog(), "edit:focus 0,0");
    // Both flags are cleared and the mouse is put outside the window, so only the focus can set
    // them again.
    window->m_isDirty = edit->m_isDirty = 0;
    Frame(300, 300);
    EXPECT_EQ(window->m_isDirty, 1);
    EXPECT_EQ(edit->m_isDirty, 1);
    g_windowMgr.SetFocusEdit(nullptr);
    EXPECT_EQ(TakeLog(), "edit:unfocus 0,0");
}
