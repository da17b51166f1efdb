// The base window: construction, fading, hit tests, focus order, the retained drawing of a tree,
// child removal and the messages that climb to the parent.
#include <gtest/gtest.h>

#include "core/mode_msgs.h"
#include "render/dc.h"
#include "ui/controls/edit_ctrl.h"
#include "ui_fixture.h"

namespace {

// Coordinates are local to the window's own surface, which must exist. Rows are found by the
// surface's width, not by the window's.
uint32_t Pixel(const UIWindow& window, int x, int y) {
    const auto* dc = window.m_dc;
    return dc->Pixels()[y * dc->Width() + x];
}

}  // namespace

using WindowTest = UITest;

TEST_F(WindowTest, ANewWindowIsShownDirtyOpaqueAndHasTheDefaultId) {
    UIWindow window;
    EXPECT_EQ(window.m_show, 1);
    EXPECT_EQ(window.m_isDirty, 1);
    EXPECT_EQ(window.m_id, kDefaultWindowId);
    EXPECT_EQ(window.m_alpha, 255u);
    EXPECT_EQ(window.m_alphaTarget, 255u);
    EXPECT_EQ(window.m_fadeStartTime, m_now);
    // The surface comes only with Create; until then a window has nothing to paint into.
    EXPECT_EQ(window.m_dc, nullptr);
    EXPECT_EQ(window.GetColor(), 0xFFFFFFFFu);
}

TEST_F(WindowTest, AFadeStepsByTheTimeSinceItsStartAndStopsAtTheTarget) {
    UIWindow window;
    window.m_alphaTarget = 128;
    window.m_fadeStartTime = m_now;
    std::vector<uint32_t> alphas;
    // GetColor does the fading as well as returning the colour, so m_alpha moves only because the
    // loop calls it. The limit of 40 ends the loop if the target is never met exactly.
    while (window.m_alpha != 128 && alphas.size() < 40) {
        m_now += 16;
        alphas.push_back(window.GetColor() >> 24);
    }
    const std::vector<uint32_t> start(alphas.begin(), alphas.begin() + 5);
    // The steps are 1, 2, 3, 4, 5 because each is measured from the start of the fade, not from
    // the frame before. Fifteen steps growing like this take off 120 and leave 135, so the
    // sixteenth is cut short at 128.
    EXPECT_EQ(start, (std::vector<uint32_t>{254, 252, 249, 245, 240}));
    EXPECT_EQ(alphas.back(), 128u);
    EXPECT_EQ(alphas.size(), 16u);  // about a quarter of a second at 60 frames a second
    EXPECT_EQ(window.GetColor() & 0x00FFFFFF, 0x00FFFFFFu);

    // A fade back up after a long gap jumps straight to the target.
    window.m_alphaTarget = 200;
    window.m_fadeStartTime = m_now;
    m_now += 60000;
    // The step for 60 seconds would go far beyond the target, so it is held at 200, which is 0xC8
    // in the alpha byte.
    EXPECT_EQ(window.GetColor(), 0xC8FFFFFFu);
}

TEST_F(WindowTest, HitTestsExcludeTheRightAndBottomEdgeLinesAndSkipNonTargetSubtrees) {
    ProbeWnd root("root", nullptr);
    root.Move(10, 20);
    // The size is set directly, without Create, as a hit test needs no surface.
    root.m_w = 100;
    root.m_h = 50;
    EXPECT_EQ(root.HitTest(10, 20), &root);
    // The window covers x 10 to 109 and y 20 to 69, so this is its last pixel.
    EXPECT_EQ(root.HitTest(109, 69), &root);
    EXPECT_EQ(root.HitTest(110, 30), nullptr);
    EXPECT_EQ(root.HitTest(50, 70), nullptr);

    auto* panel = Child(&root, "panel", 0, 0, 60, 40);
    auto* button = Child(panel, "button", 5, 5, 20, 20);
    auto* later = Child(&root, "later", 0, 0, 30, 30);
    // Of two overlapping children the later one wins.
    EXPECT_EQ(root.HitTest(12, 22), later);
    root.RemoveChild(later);
    // Child positions add up: the button starts at (15, 25) on screen, so the point is one pixel
    // inside it.
    EXPECT_EQ(root.HitTest(16, 26), button);
    // A panel that is no hit target takes its button out of the test too, and the point falls
    // through to the root.
    panel->m_hitTarget = false;
    EXPECT_EQ(root.HitTest(16, 26), &root);
    // The flag is put back so that the next result depends on hiding alone.
    panel->m_hitTarget = true;
    panel->SetShow(0);
    EXPECT_EQ(root.HitTest(16, 26), &root);
}

TEST_F(WindowTest, FocusMovesAmongFocusableChildrenWithoutWrapping) {
    ProbeWnd parent("parent", nullptr);
    auto* first = Child(&parent, "first", 0, 0, 1, 1);
    auto* label = Child(&parent, "label", 0, 0, 1, 1);
    auto* second = Child(&parent, "second", 0, 0, 1, 1);
    first->m_focusable = second->m_focusable = true;
    EXPECT_EQ(parent.FindNextFocus(first), second);
    // The label between the two is skipped, and past the last focusable child the answer is null
    // instead of the first one again.
    EXPECT_EQ(parent.FindNextFocus(second), nullptr);
    // A child that can't take focus is no valid starting point, even though a focusable one
    // follows it.
    EXPECT_EQ(parent.FindNextFocus(label), nullptr);
    EXPECT_EQ(parent.FindPrevFocus(second), first);
    EXPECT_EQ(parent.FindPrevFocus(first), nullptr);
    ProbeWnd stranger("stranger", nullptr);
    stranger.m_focusable = true;
    EXPECT_EQ(parent.FindNextFocus(&stranger), nullptr);
}

TEST_F(WindowTest, ADirtyChildReachesItsParentButNotTheGrandparentUntilTheParentRedraws) {
    ProbeWnd root("root", nullptr);
    root.Create(40, 40);
    auto* panel = Child(&root, "panel", 10, 10, 20, 20);
    auto* dot = Child(panel, "dot", 2, 2, 4, 4);
    root.m_fill = 0xFF000010;
    panel->m_fill = 0xFF002000;
    dot->m_fill = 0xFFFF0000;
    // Each window keeps its children's pixels in its own surface, so the dot appears in the root
    // at 10 + 2 on both axes.
    root.DoDraw(false);
    EXPECT_EQ(Pixel(root, 12, 12), 0xFFFF0000u);

    dot->m_fill = 0xFF0000FF;
    dot->Invalidate();
    root.DoDraw(false);
    EXPECT_EQ(Pixel(*panel, 2, 2), 0xFF0000FFu);
    // The dot was copied into the panel only. The root is not redrawn for a grandchild, so it
    // keeps the old red copy.
    EXPECT_EQ(Pixel(root, 12, 12), 0xFFFF0000u);
    EXPECT_EQ(root.m_draws, 1);

    // Marking the panel is what carries the new dot up: the root copies in the panel's surface,
    // dot included.
    panel->Invalidate();
    root.DoDraw(false);
    EXPECT_EQ(Pixel(root, 12, 12), 0xFF0000FFu);
    EXPECT_EQ(Pixel(root, 10, 10), 0xFF002000u);
}

// A control filled with the key, or with the faint edge of text over it, is invisible: the parent's
// own pixels stay there instead of a hole down to the screen.
TEST_F(WindowTest, AChildsKeyColouredPixelsShowItsParent) {
    ProbeWnd root("root", nullptr);
    root.Create(20, 10);
    root.m_fill = 0xFF102030;
    // These are the opaque key, the key with zero alpha, and a near-key colour with zero alpha.
    // The children are 4 pixels wide at x 0, 4 and 8, so the samples at 0, 5 and 9 hit one each.
    const uint32_t keyish[] = {0xFFFF00FF, 0x00FF00FF, 0x00FA05FB};
    for (size_t i = 0; i < std::size(keyish); ++i)
        Child(&root, "hole", int(i) * 4, 0, 4, 4)->m_fill = keyish[i];
    Child(&root, "near", 12, 0, 4, 4)->m_fill = 0xFFF008F8;
    root.DoDraw(false);
    for (int x : {0, 5, 9}) EXPECT_EQ(Pixel(root, x, 1), 0xFF102030u) << x;
    EXPECT_EQ(Pixel(root, 13, 1), 0xFFF008F8u) << "green 8 is no key";

    // A child that turns see-through where it was drawn, redrawn alone, leaves nothing of its old
    // look: the window under it paints itself again, once.
    auto* label = Child(&root, "label", 0, 5, 20, 4);
    label->m_fill = 0xFF00FF00;
    root.DoDraw(false);
    ASSERT_EQ(Pixel(root, 3, 6), 0xFF00FF00u);
    // The count is noted here so that the check below measures only the redraw caused by the
    // label.
    const int draws = root.m_draws;
    label->m_fill = kKeyColor;
    label->Invalidate();
    root.DoDraw(false);
    EXPECT_EQ(Pixel(root, 3, 6), 0xFF102030u);
    // An opaque child covers its old pixels by itself, but a see-through one can't, so the root
    // has to paint exactly once more.
    EXPECT_EQ(root.m_draws, draws + 1);
    root.DoDraw(false);
    EXPECT_EQ(root.m_draws, draws + 1) << "nothing changed";
}

TEST_F(WindowTest, RemoveChildDeletesOnlyItsOwnChildrenAndDeletingDeletesTheSubtree) {
    auto* root = new ProbeWnd("root", &m_log);
    auto* child = Child(root, "child", 0, 0, 1, 1);
    Child(child, "grandchild", 0, 0, 1, 1);
    ProbeWnd stranger("stranger", &m_log);
    // The stranger lives on the stack and was never added, so RemoveChild must leave it alone;
    // deleting it would be invalid.
    root->RemoveChild(&stranger);
    EXPECT_EQ(TakeLog(), "");
    root->RemoveChild(child);
    // The removed window logs before its own children, and the grandchild goes without a call of
    // its own.
    EXPECT_EQ(TakeLog(), "child:deleted 0,0 | grandchild:deleted 0,0");
    EXPECT_TRUE(root->m_children.empty());
    Child(root, "other", 0, 0, 1, 1);
    delete root;
    EXPECT_EQ(TakeLog(), "root:deleted 0,0 | other:deleted 0,0");
}

TEST_F(WindowTest, EnterAndEscClimbToTheParentAndOtherMessagesStop) {
    ProbeWnd parent("parent", &m_log);
    // A plain UIWindow is used so that the base class handles the messages; the parent is the
    // probe that logs what arrives.
    auto* control = new UIWindow();
    parent.AddChild(control);
    EXPECT_EQ(control->SendMsg(nullptr, 1, 7, 8, 9, 10), 0);
    EXPECT_EQ(control->SendMsg(nullptr, 0, 7, 0, 0, 0), 0);
    // Message 6 leaves no entry in the log, so it stopped at the control.
    control->SendMsg(nullptr, 6, 7, 0, 0, 0);
    EXPECT_EQ(TakeLog(), "parent:msg1 0,0 | parent:msg0 0,0");
}

TEST_F(WindowTest, ResetStatesAndInvalidateAllWalkTheTree) {
    ProbeWnd root("root", nullptr);
    auto* shown = Child(&root, "shown", 0, 0, 1, 1);
    auto* hidden = Child(&root, "hidden", 0, 0, 1, 1);
    hidden->SetShow(0);
    for (UIWindow* w :
         {static_cast<UIWindow*>(&root), static_cast<UIWindow*>(shown), static_cast<UIWindow*>(hidden)}) {
        // State and dirty flag are preset on all three windows, so any change seen later comes
        // from the two calls below.
        w->m_state = 3;
        w->m_isDirty = 0;
    }
    root.InvalidateAll();
    EXPECT_EQ(shown->m_isDirty, 1);
    // InvalidateAll passes over hidden windows, while ResetStates reaches them and marks them
    // dirty as well.
    EXPECT_EQ(hidden->m_isDirty, 0);
    root.ResetStates();
    EXPECT_EQ(hidden->m_state, 0);
    EXPECT_EQ(hidden->m_isDirty, 1);
}

TEST_F(WindowTest, DropsAndCursorShapesGoToTheMode) {
    UIWindow window;
    // The base window needs nothing from the drag info, so null will do: it only tells the mode
    // that the drag is over.
    window.OnDrop(1, 2, nullptr);
    window.OnMouseShape(0, 0);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});
    EXPECT_EQ(m_cursors, std::vector<int>{0});
}
