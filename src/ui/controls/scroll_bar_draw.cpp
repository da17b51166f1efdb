// The scroll bars' looks: the tiled bitmap bar and the flat bars of the chat boxes and sliders.
#include <algorithm>
#include <string>

#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/scroll_bar.h"
#include "ui/ui_bitmaps.h"

namespace {

// The pieces of the tiled bar along one axis.
struct ScrollBarLook {
    // The start pieces belong to the low end of the axis, top or left, and the end pieces to the
    // bottom or right.
    const char* startArrow;
    const char* middle;
    const char* endArrow;
    const char* thumbStart;
    const char* thumbMiddle;
    const char* thumbEnd;
};

// clang-format off
constexpr ScrollBarLook kScrollBarVertical = {
    "유저인터페이스\\scroll0up.bmp", "유저인터페이스\\scroll0mid.bmp", "유저인터페이스\\scroll0down.bmp",
    "유저인터페이스\\scroll0bar_up.bmp", "유저인터페이스\\scroll0bar_mid.bmp",
    "유저인터페이스\\scroll0bar_down.bmp"};
constexpr ScrollBarLook kScrollBarHorizontal = {
    "유저인터페이스\\scroll1left.bmp", "유저인터페이스\\scroll1mid.bmp", "유저인터페이스\\scroll1right.bmp",
    "유저인터페이스\\scroll1bar_left.bmp", "유저인터페이스\\scroll1bar_mid.bmp",
    "유저인터페이스\\scroll1bar_right.bmp"};
// clang-format on

std::string ScrollBarBasic(const char* name) {
    return std::string("유저인터페이스\\basic_interface\\") + name;
}

}  // namespace

bool UIScrollBar::BeginDraw() {
    // The clearing comes before the range test, so a bar that has just become inert loses its old
    // picture.
    ClearDC(kKeyColour);
    return m_max != 0;
}

void UIScrollBar::OnDraw() {
    if (!BeginDraw()) return;
    if (m_orientation == kVertical || m_orientation == kHorizontal) DrawTiled();
}

// Paints in layers, and the order matters: track tiles first, then the cleared strip at the far
// end, the arrow over it, and the thumb last.
void UIScrollBar::DrawTiled() {
    const bool vertical = m_orientation == kVertical;
    const ScrollBarLook& look = vertical ? kScrollBarVertical : kScrollBarHorizontal;
    // Places a piece at a point along the axis; the other coordinate is `across`.
    auto put = [&](const char* name, int along, int across, int mode) {
        if (CBitmapRes* bitmap = LoadUIBitmap(name))
            DrawBitmap(vertical ? across : along, vertical ? along : across, bitmap, mode);
    };
    const int length = AxisLength(), a = m_arrowLength;
    put(look.startArrow, 1, 0, 0);
    const int span = length - a - 14;
    // Rounds up so that no gap remains. For length 200 and a 13, span is 173, which gives 14
    // tiles, the last starting at 182.
    const int tiles = span / 13 + (span % 13 != 0 ? 1 : 0);
    for (int k = 0; k < tiles; ++k) put(look.middle, a + 13 * k, 0, 0);
    // One more tile is set flush against the end of the track, at 174 in that example.
    put(look.middle, length - a - 13, 0, 0);
    // Wipes what the last tile spilled past the track, from 187 on, before the end arrow is drawn
    // there.
    if (vertical)
        FillRect(0, length - a, m_w, 13, kKeyColour);
    else
        FillRect(length - a, 0, 13, m_h, kKeyColour);
    put(look.endArrow, length - a - 1, 0, 1);
    const int p = a + GetThumbOffset(), t = GetThumbLength();
    put(look.thumbStart, p, 0, 1);
    // The middle repeats every 4 pixels between the two caps. A thumb at 42 of length 58 gets
    // pieces from 46 to 94, and the end cap at 96 is drawn afterwards to cover the overlap.
    for (int q = p + 4; q < p + t - 4; q += 4) put(look.thumbMiddle, q, 0, 1);
    put(look.thumbEnd, p + t - 4, 0, 1);
}

void UIScrollBar2::OnDraw() {
    // A horizontal bar of this look stays blank, but BeginDraw has already cleared it.
    if (!BeginDraw() || m_orientation != kVertical) return;
    const int a = m_arrowLength;
    FillRect(0, 11, 10, m_h - 21, OpaqueArgb(0, 0, 0));
    if (CBitmapRes* up = LoadUIBitmap(ScrollBarBasic("dialscr_up.bmp").c_str())) DrawBitmap(0, 0, up, 0);
    // Starting one pixel lower and being one pixel shorter leaves the thumb's far edge where the
    // geometry puts it.
    FillRect(0, a + GetThumbOffset() + 1, 10, GetThumbLength() - 1, OpaqueArgb(0xA5, 0xAA, 0xAF));
    if (CBitmapRes* down = LoadUIBitmap(ScrollBarBasic("dialscr_down.bmp").c_str()))
        DrawBitmap(0, m_h - a - 1, down, 0);
}

void UIScrollBar3::OnDraw() {
    if (!BeginDraw()) return;
    if (m_orientation == kVertical) {
        const int a = m_arrowLength;
        FillRect(0, 10, 9, m_h - 20, OpaqueArgb(0xF1, 0xF1, 0xF1));
        if (CBitmapRes* up = LoadUIBitmap(ScrollBarBasic("dialscr_up1.bmp").c_str())) DrawBitmap(0, 0, up, 0);
        // SetPos does not check its value, so the lower bound keeps a negative offset from drawing
        // the thumb over the up arrow.
        const int top = std::max(a + GetThumbOffset(), 9) + 1;
        int length = GetThumbLength();
        if (length > m_h - 20) length = 1;
        FillRect(0, top, 9, length - 1, OpaqueArgb(0xE9, 0xE9, 0xE9));
        if (CBitmapRes* down = LoadUIBitmap(ScrollBarBasic("dialscr_down1.bmp").c_str()))
            DrawBitmap(0, m_h - a, down, 0);
    }
    // Set after the thumb is drawn, so this pass still used the old minimum. Later, 1 row of 100
    // on a 182-pixel track gives a thumb of 1 pixel.
    m_minThumb = 0;
}

void UIScrollBar4::OnDraw() {
    if (!BeginDraw()) return;
    if (m_orientation == kHorizontal) {
        if (CBitmapRes* track = LoadUIBitmap(ScrollBarBasic("scrollbar.bmp").c_str()))
            DrawBitmap(0, 0, track, 1);
        // The offset serves directly as x because this look has an arrow length of 0.
        if (CBitmapRes* thumb = LoadUIBitmap(ScrollBarBasic("scroll_bar.bmp").c_str()))
            DrawBitmap(GetThumbOffset(), 0, thumb, 1);
    }
    m_minThumb = 0;
}

// The shared geometry calls this override too: a slider 100 wide with the 12-pixel thumb has 88
// free pixels, so position 2 of 4 puts the thumb at 44.
int UIScrollBar4::GetThumbLength() { return m_fixedThumb; }
