// The scroll bar control and its three looks: it turns clicks and thumb drags into messages to its parent.
#pragma once
#include <cstdint>

#include "ui/window.h"

class UIScrollBar : public UIWindow {
public:
    enum Orientation { kHorizontal = 0, kVertical = 1 };
    // The part under a point, as HitTestPart names it.
    enum Part {
        kNoPart = -1,
        kFirstArrow = 0,
        kTrackBefore = 1,
        kThumb = 2,
        kTrackAfter = 3,
        kSecondArrow = 4
    };

    UIScrollBar() = default;
    ~UIScrollBar() override = default;
    void Resize(int w, int h) override;
    bool IsClickThrough() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    // Never longer than the track, so the thumb always stays inside it.
    virtual int GetThumbLength();

    void Setup(int x, int y, int orientation, int length);
    void SetRange(int maximum, int visible, int total);
    // Stored unchecked; the caller redraws.
    void SetPos(int position) { m_pos = position; }
    int GetPos() const { return m_pos; }
    int GetFreeTrackLength();
    int GetThumbOffset();
    int HitTestPart(int x, int y);

    int32_t m_max = 0;
    int32_t m_pos = 0;
    int32_t m_orientation = kVertical;
    int32_t m_anchorX = 0, m_anchorY = 0;
    int32_t m_stepsSent = 0;
    int32_t m_total = 0;
    int32_t m_visible = 0;
    int32_t m_arrowLength = 13;
    int32_t m_thickness = 13;
    int32_t m_minThumb = 1;

protected:
    UIScrollBar(int arrowLength, int thickness) : m_arrowLength(arrowLength), m_thickness(thickness) {}
    // Length along the axis, and the track between the arrows.
    int AxisLength() const { return m_orientation == kVertical ? m_h : m_w; }
    int TrackLength() const { return AxisLength() - 2 * m_arrowLength; }
    // Clears to the key colour; false when there is nothing more to draw.
    bool BeginDraw();

private:
    // The tiled bitmap bar along either axis.
    void DrawTiled();
    void SendScroll(int vertical, int horizontal, int value);
};

// Sets a view's first row to target within 0 .. last (0 when last is negative), moves the bar's thumb
// and marks the bar, the view and, when asked, its parent for redrawing; the rows moved.
int ScrollViewRows(UIWindow& view, UIScrollBar* bar, int32_t& firstRow, int target, int last, bool parentToo);

// The chat history boxes' bar: dark track, flat thumb.
class UIScrollBar2 : public UIScrollBar {
public:
    UIScrollBar2() : UIScrollBar(10, 13) {}
    void OnDraw() override;
};

// The light bar; its thumb keeps the 8-pixel minimum only until it is first drawn while scrollable.
class UIScrollBar3 : public UIScrollBar {
public:
    UIScrollBar3() : UIScrollBar(9, 13) {}
    void OnDraw() override;
};

// A thin slider with a fixed thumb.
class UIScrollBar4 : public UIScrollBar {
public:
    UIScrollBar4() : UIScrollBar(0, 6) {}
    void OnDraw() override;
    int GetThumbLength() override;

    int32_t m_fixedThumb = 12;
};
