// A window's painting into its own surface: fills, frames and bitmap copies. Colours are ARGB;
// nothing is painted while the window has no surface.
#include <algorithm>

#include "platform/display.h"
#include "render/dc.h"
#include "res/bitmap_res.h"
#include "ui/window.h"

namespace {

// The drawing context's fill takes its colour with red and blue exchanged.
uint32_t ToContextColor(uint32_t argb) {
    // Alpha and green stay in place while the outer colour bytes swap: 0x80FF2010 becomes
    // 0x801020FF. Applying it twice gives the first value back.
    return (argb & 0xFF00FF00) | (argb & 0xFF) << 16 | (argb >> 16 & 0xFF);
}

}  // namespace

void UIWindow::ClearDC(uint32_t color) {
    if (m_dc) m_dc->Clear(nullptr, ToContextColor(color));
}

// The rectangle is passed on as it is; clipping to the window is done in FillRect.
void UIWindow::ClearDCRect(uint32_t color, const platform::Rect& rect) {
    if (m_dc) m_dc->Clear(&rect, ToContextColor(color));
}

void UIWindow::FillRect(int x, int y, int w, int h, uint32_t color) {
    // The rectangle holds edges, not a size, so cutting the left side does not shift the right
    // one: x -5 with width 20 paints from 0 to 15.
    const platform::Rect rect{std::max(x, 0), std::max(y, 0), std::min(x + w, m_w), std::min(y + h, m_h)};
    ClearDCRect(color, rect);
}

// The frame lies inside the given size, hence the - 1 for the right and bottom sides. The corner
// pixels are painted twice.
void UIWindow::DrawRectFrame(int x, int y, int w, int h, uint32_t color) {
    FillRect(x, y, w, 1, color);
    FillRect(x, y, 1, h, color);
    FillRect(x + w - 1, y, 1, h, color);
    FillRect(x, y + h - 1, w, 1, color);
}

// The four sides stop 3 pixels short of each corner, so a width of 20 gives a top line of 14. Each
// corner is then closed by a 2-pixel run one row in and a single pixel two rows in.
void UIWindow::DrawRoundFrame(int x, int y, int w, int h, uint32_t color) {
    // clang-format off
    const int pieces[12][4] = {
        {x + 3, y, w - 6, 1}, {x + 3, y + h - 1, w - 6, 1}, {x, y + 3, 1, h - 6}, {x + w - 1, y + 3, 1, h - 6},
        {x + 1, y + 1, 2, 1}, {x + 1, y + h - 2, 2, 1}, {x + w - 3, y + 1, 2, 1}, {x + w - 3, y + h - 2, 2, 1},
        {x + 1, y + 2, 1, 1}, {x + 1, y + h - 3, 1, 1}, {x + w - 2, y + 2, 1, 1}, {x + w - 2, y + h - 3, 1, 1},
    };
    // clang-format on
    for (const auto& piece : pieces) FillRect(piece[0], piece[1], piece[2], piece[3], color);
}

// The body is inset by one pixel and the frame adds the outer edge, so only five pixels at each
// corner stay unpainted.
void UIWindow::FillRoundRect(int x, int y, int w, int h, uint32_t color) {
    FillRect(x + 1, y + 1, w - 2, h - 2, color);
    DrawRoundFrame(x, y, w, h, color);
}

void UIWindow::DrawBitmap(int x, int y, const CBitmapRes* bitmap, int mode) {
    if (m_dc && bitmap && !bitmap->m_pixels.empty())
        m_dc->Update(x, y, bitmap->m_width, bitmap->m_height, bitmap->m_pixels.data(), mode != 0);
}

// The bitmap's own size goes before the target size in the call; exchanging the pairs would
// misread the pixel data.
void UIWindow::DrawBitmapScaled(int x, int y, int w, int h, const CBitmapRes* bitmap, int mode) {
    if (m_dc && bitmap && !bitmap->m_pixels.empty())
        m_dc->UpdateEx(x, y, bitmap->m_width, bitmap->m_height, w, h, bitmap->m_pixels.data(), mode != 0);
}

// The tinted copy is stored in the bitmap, so everyone using that bitmap shares it. A non-zero
// rebuild discards it first, and nothing is drawn if no copy results.
void UIWindow::DrawBitmapTinted(int tint, int x, int y, CBitmapRes* bitmap, int mode, int rebuild) {
    if (!m_dc || !bitmap) return;
    if (rebuild) bitmap->FreeTintedCopy();
    bitmap->MakeTintedCopy(tint);
    if (!bitmap->m_tinted.empty())
        m_dc->Update(x, y, bitmap->m_width, bitmap->m_height, bitmap->m_tinted.data(), mode != 0);
}
