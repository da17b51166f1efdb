// The gauges' colours and their bars by integer or floating percentage.
#include "ui/controls/gauge.h"

#include <algorithm>

#include "ui/controls/bar_graph.h"
#include "ui/controls/control_support.h"

namespace {

// Paints each gauge into its own surface: the frame colour, then the background one pixel inside,
// then bars as wide as a percentage of the gauge. The base constructor sets colours that the
// monster gauge partly replaces. Values are read at draw time, so a setter only stores them or
// marks the gauge for redrawing.
constexpr int kGaugeLowPercent = 25;

// The player gauge's percentage of a pair: a maximum below 1 counts as 1, one below the current
// value as the current value. Null pointers give no percentage.
bool PlayerGaugePercent(const int32_t* cur, const int32_t* max, int* percent) {
    if (!cur || !max) return false;
    // Widened to 64 bits. A pair of 150 over 100 divides by 150 and gives a full bar; 0 over 0
    // divides by 1 and gives none.
    const int64_t maximum = std::max<int64_t>(std::max<int64_t>(*max, 1), *cur);
    *percent = IntegerPercent(*cur, maximum);
    return true;
}

}  // namespace

UIGage::UIGage()
    : m_frameColor(ColourRef(20, 25, 155)),
      m_bgColor(ColourRef(68, 68, 68)),
      m_bar1Color(ColourRef(22, 234, 37)),
      m_bar2Color(ColourRef(29, 101, 219)),
      m_bar1LowColor(ColourRef(234, 22, 22)),
      m_bar3Color(ColourRef(255, 228, 225)),
      m_bar3LowColor(ColourRef(234, 22, 22)) {}

void UIGage::DrawFrameAndBackground() {
    ClearDC(ColourRefToArgb(m_frameColor));
    FillRect(1, 1, m_w - 2, m_h - 2, ColourRefToArgb(m_bgColor));
}

void UIGage::DrawPercentBar(int percent, int y, int r, uint32_t colour) {
    // The 2 taken off are the frame's left and right pixels: at 100 percent the product is m_w, so
    // the bar ends just inside the right edge.
    if (percent != 0) FillRect(1, y, BarPixels(double(percent) * m_w / 100) - 2, r, ColourRefToArgb(colour));
}

void UIRechargeGage::OnDraw() {
    DrawFrameAndBackground();
    if (m_max != 0) DrawPercentBar(IntegerPercent(m_value, m_max), 1, m_h - 2, m_bar1Color);
}

void UIPcGage::OnDraw() {
    if (!m_twoBars) {
        DrawFrameAndBackground();
        if (m_max1 == 0) return;
        const int p1 = IntegerPercent(m_cur1, m_max1);
        DrawPercentBar(p1, 1, m_h - 2, p1 < kGaugeLowPercent ? m_bar1LowColor : m_bar1Color);
        return;
    }
    ClearDC(ColourRefToArgb(m_frameColor));
    // Three frame lines, top, middle and bottom, come off before halving. With m_h 9, r is 3 and
    // the rows start at 1 and 5, leaving lines at 0, 4 and 8.
    const int r = (m_h - 3) / 2;
    FillRect(1, 1, m_w - 2, r, ColourRefToArgb(m_bgColor));
    FillRect(1, m_h / 2 + 1, m_w - 2, r, ColourRefToArgb(m_bgColor));
    // Either maximum at 0 leaves both rows as plain background, even if the other pair is usable.
    if (m_max1 == 0 || m_max2 == 0) return;
    const int p1 = IntegerPercent(m_cur1, m_max1);
    DrawPercentBar(p1, 1, r, p1 < kGaugeLowPercent ? m_bar1LowColor : m_bar1Color);
    DrawPercentBar(IntegerPercent(m_cur2, m_max2), m_h / 2 + 1, r, m_bar2Color);
}

UIMonsterGage::UIMonsterGage() {
    m_frameColor = ColourRef(16, 24, 156);
    m_bgColor = ColourRef(66, 65, 66);
    m_bar1Color = ColourRef(255, 0, 231);
    m_bar1LowColor = ColourRef(255, 255, 0);
    m_twoBars = 1;
}

void UIMonsterGage::OnDraw() {
    DrawFrameAndBackground();
    if (m_max1 <= 0) return;
    // Kept as a floating value so that a small remainder still counts: 1 of 1000 is 0.1 and passes
    // the test below, where an integer percentage could drop to 0.
    const double percent = m_cur1 * 100.0 / m_max1;
    if (percent <= 0) return;
    const uint32_t colour = percent < m_lowThreshold ? m_bar1LowColor : m_bar1Color;
    FillRect(1, 1, BarPixels(percent * (m_w - 2) / 100), m_h - 2, ColourRefToArgb(colour));
}

void UIPlayerGage::OnDraw() {
    int p1 = 0, p2 = 0, p3 = 0;
    // The values are read through the pointers at each draw, so they must stay alive as long as
    // the gauge holds them.
    const bool first = PlayerGaugePercent(m_pCur1, m_pMax1, &p1);
    const bool second = PlayerGaugePercent(m_pCur2, m_pMax2, &p2);
    // Kind 7 can do without the first two pairs, but needs the third, as kind 8 does. A missing
    // pair returns before ClearDC, so this call paints nothing.
    if (m_kind != 7 && !(first && second)) return;
    if ((m_kind == 7 || m_kind == 8) && !PlayerGaugePercent(m_pCur3, m_pMax3, &p3)) return;
    ClearDC(ColourRefToArgb(m_frameColor));
    const uint32_t background = ColourRefToArgb(m_bgColor);
    // With m_h 13, kind 8 gives r 3 and rows at 1, 5 and 9, separated by frame lines at 4 and 8.
    const int r = m_kind == 8 ? (m_h - 3) / 3 : (m_h - 3) / 2;
    const int secondY = m_kind == 8 ? m_h / 3 + 1 : m_h / 2 + 1;
    FillRect(1, 1, m_w - 2, r, background);
    FillRect(1, secondY, m_w - 2, r, background);
    if (m_kind == 8) FillRect(1, m_h / 3 + 5, m_w - 2, r, background);
    DrawPercentBar(p1, 1, r, p1 < kGaugeLowPercent ? m_bar1LowColor : m_bar1Color);
    DrawPercentBar(p2, secondY, r, m_bar2Color);
    const uint32_t third = p3 < kGaugeLowPercent ? m_bar3LowColor : m_bar3Color;
    if (m_kind == 8) DrawPercentBar(p3, m_h / 3 + 5, r, third);
    // Painted last at full inner height, so it lies over the line between the two rows.
    if (m_kind == 7) DrawPercentBar(p3, 1, m_h - 2, third);
}
