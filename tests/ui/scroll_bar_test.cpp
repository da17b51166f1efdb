// Scroll bars: their parts, the inert bar that hands the mouse on, clicks, thumb drags and the looks'
// thumb lengths.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/controls/scroll_bar.h"
#include "ui_fixture.h"

namespace {

// A parent whose content scrolls between 0 and 5 and answers the steps it really moved, as a list does.
class StoppingParent : public UIWindow {
public:
    int SendMsg(UIWindow*, int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) override {
        m_sent.push_back({msg, int(v1)});
        const int old = m_pos;
        m_pos = std::clamp(m_pos + int(v1), 0, 5);
        return m_pos - old;
    }
    int m_pos = 0;
    std::vector<std::pair<int, int>> m_sent;
};

class ScrollBarTest : public UITest {
protected:
    // A vertical bar of length 100 at (0, 0): track 74, and with maximum 10 of 20 rows a 37-pixel thumb.
    UIScrollBar* Bar(UIWindow* parent, int length = 100) {
        auto* bar = new UIScrollBar;
        bar->Setup(0, 0, UIScrollBar::kVertical, length);
        parent->AddChild(bar);
        bar->SetRange(10, 10, 20);
        return bar;
    }
};

}  // namespace

TEST_F(ScrollBarTest, HitTestPartNamesEachPartAlongTheAxis) {
    UIScrollBar* bar = Bar(TopLevel("parent", 0, 0, 200, 200));
    bar->SetPos(5);  // thumb offset 37 * 5 / 10 = 18: thumb from 31 to 67
    ASSERT_EQ(bar->GetThumbOffset(), 18);
    const struct {
        int x, y, part;
    } cases[] = {{0, 0, 0},  {12, 12, 0}, {0, 13, 1}, {0, 30, 1},   {0, 31, 2},   {0, 67, 2}, {0, 68, 3},
                 {0, 86, 3}, {0, 87, 4},  {0, 99, 4}, {13, 50, -1}, {0, 100, -1}, {-1, 0, -1}};
    for (const auto& c : cases) EXPECT_EQ(bar->HitTestPart(c.x, c.y), c.part) << c.x << "," << c.y;
    bar->m_orientation = 2;
    EXPECT_EQ(bar->HitTestPart(0, 50), -1);
    bar->m_orientation = UIScrollBar::kVertical;
    bar->SetRange(0, 0, 0);
    EXPECT_EQ(bar->HitTestPart(0, 50), -1);
}

TEST_F(ScrollBarTest, SetupSizesByOrientationAndResizeKeepsTheThickness) {
    UIScrollBar bar;
    bar.Setup(5, 6, UIScrollBar::kHorizontal, 80);
    EXPECT_EQ(bar.m_w, 80);
    EXPECT_EQ(bar.m_h, 13);
    EXPECT_EQ(bar.m_x, 5);
    bar.Resize(90, 40);
    EXPECT_EQ(bar.m_w, 90);
    EXPECT_EQ(bar.m_h, 13);
    UIScrollBar4 slider;
    slider.Setup(0, 0, UIScrollBar::kHorizontal, 50);
    EXPECT_EQ(slider.m_h, 6);
    EXPECT_EQ(slider.GetThumbLength(), 12);
}

TEST_F(ScrollBarTest, AnInertBarHandsTheMouseToItsParentAtTheParentsPoint) {
    ProbeWnd* parent = TopLevel("parent", 0, 0, 300, 200);
    auto* bar = new UIScrollBar;
    bar->Setup(200, 10, UIScrollBar::kVertical, 100);
    parent->AddChild(bar);
    bar->OnLBtnDown(3, 4);
    bar->OnLBtnUp(3, 4);
    bar->OnRBtnUp(3, 4);
    bar->OnMouseMove(3, 4);
    bar->OnLBtnDblClk(3, 4);
    bar->OnWheel(-120);
    EXPECT_EQ(TakeLog(),
              "parent:ldown 203,14 | parent:lup 203,14 | parent:rup 203,14 | parent:move 203,14 | "
              "parent:ldown 203,14 | parent:ldbl 203,14 | parent:wheel -120,0");
    parent->m_clickThrough = true;
    EXPECT_TRUE(bar->IsClickThrough());
    // A scrollable bar keeps the mouse but still passes the wheel on.
    bar->SetRange(3, 1, 4);
    bar->OnLBtnDown(3, 1);
    bar->OnWheel(120);
    EXPECT_EQ(TakeLog(), "parent:msg7 -1,0 | parent:wheel 120,0");
    EXPECT_FALSE(bar->IsClickThrough());
}

TEST_F(ScrollBarTest, ClicksSendStepsAndPagesByOrientation) {
    ProbeWnd* parent = TopLevel("parent", 0, 0, 300, 200);
    UIScrollBar* bar = Bar(parent);
    bar->SetPos(5);
    for (int y : {2, 20, 50, 80, 95}) bar->OnLBtnDown(0, y);
    EXPECT_EQ(TakeLog(), "parent:msg7 -1,0 | parent:msg9 0,0 | parent:msg10 0,0 | parent:msg7 1,0");
    EXPECT_EQ(g_windowMgr.GetCapture(), bar);  // the press at 50 took the thumb and sent nothing
    bar->OnLBtnUp(0, 50);

    auto* across = new UIScrollBar;
    across->Setup(0, 150, UIScrollBar::kHorizontal, 100);
    parent->AddChild(across);
    across->SetRange(10, 10, 20);
    across->SetPos(5);
    for (int x : {2, 20, 80, 95}) across->OnLBtnDown(x, 0);
    EXPECT_EQ(TakeLog(), "parent:msg8 -1,0 | parent:msg11 0,0 | parent:msg12 0,0 | parent:msg8 1,0");
}

TEST_F(ScrollBarTest, SetRangePullsThePositionDownButSetPosStoresAnyValue) {
    UIScrollBar* bar = Bar(TopLevel("parent", 0, 0, 200, 200));
    bar->SetPos(10);
    bar->SetRange(4, 10, 14);
    EXPECT_EQ(bar->GetPos(), 4);
    bar->SetPos(99);
    EXPECT_EQ(bar->GetPos(), 99);
}

TEST_F(ScrollBarTest, ADragAsksOnlyForTheStepsTheParentHasNotMovedYet) {
    auto* parent = new StoppingParent;
    parent->Create(200, 200);
    g_windowMgr.AddWindow(parent);
    UIScrollBar* bar = Bar(parent);
    bar->OnLBtnDown(0, 20);  // on the thumb (13 to 50): captured, nothing sent
    EXPECT_EQ(g_windowMgr.GetCapture(), bar);
    EXPECT_TRUE(parent->m_sent.empty());
    bar->OnMouseMove(0, 20 + 37);  // the whole free track: maximum + 1 steps, of which 5 are moved
    bar->OnMouseMove(0, 40);       // 20 * 11 / 37 = 5: already there
    bar->OnMouseMove(0, 60);       // 40 * 11 / 37 = 11: the 6 still missing, none moved
    bar->OnMouseMove(0, 10);       // -10 * 11 / 37 = -2, truncated toward zero
    const std::vector<std::pair<int, int>> expected = {{7, 11}, {7, 6}, {7, -7}};
    EXPECT_EQ(parent->m_sent, expected);
    bar->OnLBtnUp(0, 10);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    bar->OnMouseMove(0, 90);
    EXPECT_EQ(parent->m_sent.size(), 3u);
}

TEST_F(ScrollBarTest, AThumbThatFillsTheTrackIsNeverDragged) {
    auto* parent = new StoppingParent;
    parent->Create(200, 200);
    g_windowMgr.AddWindow(parent);
    // Total 0 covers the track; on a 30-pixel bar the 8-pixel minimum would outgrow the 4-pixel track.
    for (int length : {100, 30}) {
        UIScrollBar* bar = Bar(parent, length);
        if (length == 100) bar->SetRange(10, 0, 0);
        EXPECT_EQ(bar->GetThumbLength(), length - 26) << length;
        EXPECT_EQ(bar->GetFreeTrackLength(), 0) << length;
        EXPECT_EQ(bar->HitTestPart(0, 14), UIScrollBar::kThumb) << length;
        bar->OnLBtnDown(0, 14);
        bar->OnMouseMove(0, 60);
        bar->OnLBtnUp(0, 60);
    }
    EXPECT_TRUE(parent->m_sent.empty());
}

TEST_F(ScrollBarTest, TheLightBarKeepsItsMinimumThumbOnlyUntilItsFirstScrollableDrawing) {
    UIScrollBar3 bar;
    bar.Setup(0, 0, UIScrollBar::kVertical, 100);
    bar.SetRange(0, 1, 100);
    bar.OnDraw();  // not scrollable: the minimum stays
    bar.SetRange(99, 1, 100);
    EXPECT_EQ(bar.GetThumbLength(), 8);
    bar.OnDraw();
    EXPECT_EQ(bar.GetThumbLength(), 0);
    UIScrollBar plain;
    plain.Setup(0, 0, UIScrollBar::kVertical, 100);
    plain.SetRange(99, 1, 100);
    plain.OnDraw();
    EXPECT_EQ(plain.GetThumbLength(), 8);
}
