// The tabbed windows' shared frame.
#include "ui/tabbed_frame.h"

#include <string>
#include <utility>

#include "ui/controls/control_messages.h"
#include "ui/ui_bitmaps.h"
#include "ui/window.h"

namespace {

// Paints the common background of the tabbed windows in layers: key colour over the whole surface,
// white content area, two outlines, the bitmap bars at top and bottom, and the title. Each layer
// covers parts of the earlier ones, so the order of the calls matters. The strip left of the frame
// keeps the key colour.
constexpr int kTabbedContentTop = 20, kTabbedContentBottom = 32;
constexpr int kTabbedBarInset = 12, kTabbedTopBarStep = 5;
constexpr uint32_t kTabbedContentFill = 0xFFFFFFFF, kTabbedOutline = 0xFFC3C3C3;
constexpr uint32_t kTabbedTitleShadow = 0xFFFFFF, kTabbedTitleInk = 0x000000;  // colour references
constexpr char kTabbedBarStem[] = "유저인터페이스\\basic_interface\\skill_";

}  // namespace

void DrawTabbedFrame(UIWindow& window, int left, const char* title) {
    const int w = window.m_w, h = window.m_h;
    window.ClearDC(kKeyColour);
    // Rows 0 to 19 and the last 32 stay unfilled for the bars: a window 300 high gets a fill 248
    // high.
    window.FillRect(left, kTabbedContentTop, w - left, h - kTabbedContentBottom - kTabbedContentTop,
                    kTabbedContentFill);
    window.DrawRoundFrame(left, 0, w - left, h, kTabbedOutline);
    window.DrawRoundFrame(left + 2, 2, w - left - 4, h - 4, kTabbedOutline);
    for (const auto& [bar, atBottom] : {std::pair{"upbar_", false}, std::pair{"botbar_", true}}) {
        const bool bottom = atBottom;  // clang 14 lambdas cannot capture a structured binding
        const std::string stem = std::string(kTabbedBarStem) + bar;
        const CBitmapRes* leftPart = LoadUIBitmap((stem + "left.bmp").c_str());
        const CBitmapRes* rightPart = LoadUIBitmap((stem + "right.bmp").c_str());
        const CBitmapRes* mid = LoadUIBitmap((stem + "mid.bmp").c_str());
        // Bottom pieces are placed by their own height, so pieces of different heights still end
        // on the window's lower edge.
        const auto top = [&, bottom](const CBitmapRes* picture) {
            return bottom ? h - BitmapHeight(picture) : 0;
        };
        if (leftPart) window.DrawBitmap(left, top(leftPart), leftPart, 0);
        if (rightPart) window.DrawBitmap(w - BitmapWidth(rightPart), top(rightPart), rightPart, 0);
        // The top bar's middle counts its pieces in steps of 5 pixels whatever its width; the bottom
        // one by its width; both are laid 5 pixels apart.
        const int step = bottom && mid ? BitmapWidth(mid) : kTabbedTopBarStep;
        // The check on step prevents a division by zero for a bitmap without width. The count
        // rounds up: a top bar with 236 pixels between its insets takes (236 + 4) / 5 = 48 pieces.
        if (mid && step > 0)
            for (int i = 0, n = (w - left - 2 * kTabbedBarInset + step - 1) / step; i < n; ++i)
                window.DrawBitmap(left + kTabbedBarInset + kTabbedTopBarStep * i, top(mid), mid, 0);
    }
    // The shadow goes first, one pixel right and down, so that the ink covers it.
    window.TextOut(41, 6, title, 0, 0, 12, kTabbedTitleShadow);
    window.TextOut(40, 5, title, 0, 0, 12, kTabbedTitleInk);
}
