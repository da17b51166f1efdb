// The bar graphs' drawing and the thin bar's hover text.
#include "ui/controls/bar_graph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "ui/controls/control_support.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"

namespace {

// Draws gauges from two kinds of source: UIBarGraph2 uses a percentage it holds, while UIBarGraph4
// and UIBarGraphPlayerHp read a current and a maximum value through pointers at each draw. Those
// two draw nothing while a pointer is null or the current value exceeds the maximum, and stop
// after the background when the maximum is 0, before any division.
constexpr char kBarGaugeFolder[] = "유저인터페이스\\basic_interface\\";

void DrawGaugeBitmap(UIWindow& window, const std::string& name, int x, int mode) {
    window.DrawBitmap(x, 0, LoadUIBitmap((kBarGaugeFolder + name).c_str()), mode);
}

}  // namespace

int32_t IntegerPercent(int64_t current, int64_t maximum) {
    // The maximum must not be 0. The product is 64-bit, so 32-bit values cannot overflow it, and
    // the clamp comes before the narrowing. The fraction is dropped: 2 of 3 gives 66.
    return int32_t(std::clamp<int64_t>(current * 100 / maximum, INT32_MIN, INT32_MAX));
}

// Clamped before the conversion, since turning a double beyond int's range into an int is
// undefined.
int BarPixels(double length) { return int(std::clamp(length, -1.0, 65536.0)); }

void UIBarGraph2::OnDraw() {
    const uint32_t background = OpaqueArgb(m_bgR, m_bgG, m_bgB), bar = OpaqueArgb(m_barR, m_barG, m_barB);
    if (m_isVertical) {
        ClearDC(background);
        const int filled = BarPixels(double(m_h) * m_ratio / 100.0);
        // The bar grows upwards: with m_h 50 and a ratio of 40, filled is 20 and the rectangle
        // starts at y = 30.
        if (m_ratio != 0) FillRect(0, m_h - filled, m_w, filled, bar);
        return;
    }
    FillRect(0, 0, m_w, m_h, OpaqueArgb(0, 255, 255));
    // Covers all but the outermost pixel, which leaves the first fill showing as a frame.
    FillRect(1, 1, m_w - 2, m_h - 2, background);
    if (m_ratio != 0) FillRect(1, 1, BarPixels(double(m_w - 2) * m_ratio / 100.0), m_h - 2, bar);
    char text[32];
    // Held to a range a long takes, so a ratio from anywhere converts soundly.
    std::snprintf(text, sizeof text, "%3ld%%", long(std::clamp(m_ratio, -1e9f, 1e9f)));
    TextOut(m_w / 2 - 20, m_h / 2 - 7, text, 0, 1, 16, ColourRef(255, 255, 0));
}

void UIBarGraph4::OnDraw() {
    if (!m_pCur || !m_pMax || *m_pCur > *m_pMax) return;
    ClearDC(ColorChipArgb(26, 2));
    FillRect(1, 1, m_w - 2, m_h - 2, ColorChipArgb(30, 2));
    if (*m_pMax == 0) return;
    const double fraction = double(*m_pCur) / double(*m_pMax);
    if (fraction == 0) return;
    // Red strictly below a quarter, unless m_noLowColor is set: 24 of 100 is red, 25 is not.
    const uint32_t colour =
        !m_noLowColor && fraction * 100 < 25 ? OpaqueArgb(255, 0, 0) : ColorChipArgb(2, 6);
    FillRect(1, 1, BarPixels(fraction * (m_w - 2)), m_h - 2, colour);
}

void UIBarGraph4::OnMouseHover(int, int) {
    if (!m_pCur || !m_pMax || *m_pCur > *m_pMax || *m_pMax == 0) return;
    // Cut to tenths, not rounded, so 9999 of 10000 shows 99.9 and a bar that is not full never
    // reads 100.0.
    const double tenths = std::trunc(double(*m_pCur) / double(*m_pMax) * 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", tenths / 10.0);
    int x = 0, y = 0;
    ClientToScreen(&x, &y);
    g_uiMode.ShowBalloonText(text, x, y - 16, 0xFFFFFFFF);
}

void UIBarGraphPlayerHp::OnDraw() {
    if (!m_pCur || !m_pMax || *m_pCur > *m_pMax) return;
    DrawGaugeBitmap(*this, "gze_bg1.bmp", 0, 0);
    if (*m_pMax == 0) return;
    const double percent = *m_pCur * 100.0 / *m_pMax;
    if (percent == 0) return;
    const std::string colour = percent < 25 ? "gzered" : "gzeblue";
    DrawGaugeBitmap(*this, colour + "_left.bmp", 0, 1);
    // The 8 is the room for two 4-pixel caps. With m_w 108 and 50 percent, 50 columns fill x = 4
    // to 53 and the right cap lands at 54. Below 1 percent only the caps are drawn.
    const int mids = (m_w - 8) * BarPixels(percent) / 100;
    for (int i = 0; i < mids; ++i) DrawGaugeBitmap(*this, colour + "_mid.bmp", 4 + i, 1);
    DrawGaugeBitmap(*this, colour + "_right.bmp", mids + 4, 1);
    char text[48];
    std::snprintf(text, sizeof text, "%3d  /  %3d", *m_pCur, *m_pMax);
    // Measured with the same 0, 1, 13 that TextOut receives; if they differed, the text would sit
    // off centre.
    TextOut((m_w - GetTextWidth(text, 0, 1, 13, 0)) / 2, -2, text, 0, 1, 13, 0);
}
