// The scroll bar's geometry and mouse: parts, thumb length, clicks, drags and the inert bar.
#include "ui/controls/scroll_bar.h"

#include <algorithm>

#include "ui/controls/control_messages.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"

// Maps a row range onto a thumb and turns mouse input into scroll requests. SetRange and SetPos
// supply the numbers, the geometry methods derive the thumb from them, and the mouse handlers send
// steps or pages to the parent. The bar does not change its own position on a click or drag; the
// owner does that through SetPos. A maximum of 0 makes the bar inert, and its clicks and moves
// pass to the parent in the parent's coordinates.
void UIScrollBar::Setup(int x, int y, int orientation, int length) {
    m_orientation = orientation;
    const int w = orientation == kHorizontal ? length : orientation == kVertical ? m_thickness : length;
    const int h = orientation == kHorizontal ? m_thickness : length;
    UIWindow::Resize(w, h);
    Move(x, y);
    OnCreate(w, h);
    AfterCreate(w, h);
}

// The thickness overrides the size asked for across the axis, so callers really choose only the
// length.
void UIScrollBar::Resize(int w, int h) {
    Invalidate();
    if (m_orientation == kVertical) w = m_thickness;
    if (m_orientation == kHorizontal) h = m_thickness;
    UIWindow::Resize(w, h);
    AfterCreate(w, h);
}

void UIScrollBar::SetRange(int maximum, int visible, int total) {
    m_max = maximum;
    m_visible = visible;
    m_total = total;
    Invalidate();
    // Only the upper end is enforced here; a negative position stays as it is.
    if (m_pos > m_max) m_pos = m_max;
}

int UIScrollBar::GetThumbLength() {
    const int track = TrackLength();
    // The thumb covers the visible share of the track. A 200-pixel bar with 13-pixel arrows has a
    // track of 174, so 10 of 30 rows give 58. The 64-bit product avoids overflow, and a total of 0
    // fills the track.
    int length = m_total != 0 ? int(int64_t(track) * m_visible / m_total) : track;
    if (m_minThumb && length < 8) length = 8;
    // A short track would otherwise hold a thumb longer than itself and drag backwards.
    return std::clamp(length, 0, std::max(track, 0));
}

int UIScrollBar::GetFreeTrackLength() { return TrackLength() - GetThumbLength(); }

int UIScrollBar::GetThumbOffset() {
    if (m_max == 0) return 0;
    // With 116 free pixels, a maximum of 20 and position 5, the thumb starts 29 pixels into the
    // track.
    return int(int64_t(GetFreeTrackLength()) * m_pos / m_max);
}

int UIScrollBar::HitTestPart(int x, int y) {
    if (m_max == 0 || x < 0 || y < 0 || x >= m_w || y >= m_h) return kNoPart;
    if (m_orientation != kVertical && m_orientation != kHorizontal) return kNoPart;
    // Only the coordinate along the axis matters from here. For a 200-pixel bar with a 13, o 29
    // and t 58, the thumb covers 42 to 99 and the second arrow begins at 187.
    const int c = m_orientation == kVertical ? y : x;
    const int a = m_arrowLength, o = GetThumbOffset(), t = GetThumbLength();
    if (c < a) return kFirstArrow;
    if (c < a + o) return kTrackBefore;
    if (c < a + o + t) return kThumb;
    if (c < AxisLength() - a) return kTrackAfter;
    return kSecondArrow;
}

bool UIScrollBar::IsClickThrough() { return m_max == 0 && m_parent && m_parent->IsClickThrough(); }

void UIScrollBar::SendScroll(int vertical, int horizontal, int value) {
    if (m_parent) m_parent->SendMsg(this, m_orientation == kVertical ? vertical : horizontal, value, 0, 0, 0);
}

void UIScrollBar::OnLBtnDown(int x, int y) {
    if (m_max == 0) {
        if (m_parent) m_parent->OnLBtnDown(x + m_x, y + m_y);
        return;
    }
    const int part = HitTestPart(x, y);
    // The anchor and the step count start afresh on each press; OnMouseMove measures the whole
    // drag against them.
    m_anchorX = x;
    m_anchorY = y;
    m_stepsSent = 0;
    switch (part) {
        case kThumb: g_windowMgr.SetCapture(this); break;
        case kFirstArrow: SendScroll(kCtlScrollV, kCtlScrollH, -1); break;
        case kSecondArrow: SendScroll(kCtlScrollV, kCtlScrollH, 1); break;
        case kTrackBefore: SendScroll(kCtlPageUpV, kCtlPageLeft, 0); break;
        case kTrackAfter: SendScroll(kCtlPageDownV, kCtlPageRight, 0); break;
        default: break;
    }
}

void UIScrollBar::OnLBtnDblClk(int x, int y) {
    // A double-click also counts as a press, so quick clicks on an arrow keep stepping. On an
    // inert bar the parent gets the press and then the double-click.
    UIScrollBar::OnLBtnDown(x, y);
    if (m_max == 0 && m_parent) m_parent->OnLBtnDblClk(x + m_x, y + m_y);
}

void UIScrollBar::OnMouseMove(int x, int y) {
    if (m_max == 0) {
        if (m_parent) m_parent->OnMouseMove(x + m_x, y + m_y);
        return;
    }
    const int free = GetFreeTrackLength();
    if (free <= 0 || g_windowMgr.GetCapture() != this || !m_parent) return;
    const int moved = m_orientation == kVertical ? y - m_anchorY : x - m_anchorX;
    // Using the maximum plus one lets the last row be reached before the track ends: with 116 free
    // pixels and a maximum of 20, moving 29 gives step 5 and moving 111 already gives 20.
    const int target = int(int64_t(moved) * (int64_t(m_max) + 1) / free);
    if (target == m_stepsSent) return;
    // The parent answers with the steps it really moved, so a list that stops early is asked
    // only for the difference next time.
    m_stepsSent += m_parent->SendMsg(this, m_orientation == kVertical ? kCtlScrollV : kCtlScrollH,
                                     target - m_stepsSent, 0, 0, 0);
}

void UIScrollBar::OnMouseShape(int x, int y) {
    if (m_max != 0)
        g_uiInput.SetCursor(2);
    else
        UIWindow::OnMouseShape(x, y);
}

void UIScrollBar::OnLBtnUp(int x, int y) {
    if (m_max == 0) {
        if (m_parent) m_parent->OnLBtnUp(x + m_x, y + m_y);
    } else if (g_windowMgr.GetCapture() == this) {
        g_windowMgr.ReleaseCapture();
    }
}

void UIScrollBar::OnRBtnUp(int x, int y) {
    if (m_max == 0 && m_parent) m_parent->OnRBtnUp(x + m_x, y + m_y);
}

void UIScrollBar::OnWheel(int delta) {
    if (m_parent) m_parent->OnWheel(delta);
}

int ScrollViewRows(UIWindow& view, UIScrollBar* bar, int32_t& firstRow, int target, int last,
                   bool parentToo) {
    const int old = firstRow;
    firstRow = std::clamp(target, 0, std::max(0, last));
    if (bar) {
        bar->SetPos(firstRow);
        bar->Invalidate();
    }
    view.Invalidate();
    if (parentToo && view.m_parent) view.m_parent->Invalidate();
    // The rows really moved, not those asked for: from row 18 with target 25 and last 20 the
    // result is 2. OnMouseMove adds up an answer of this kind from the parent.
    return firstRow - old;
}
