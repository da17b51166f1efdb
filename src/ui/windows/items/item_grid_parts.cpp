// The item grid's shared parts: width snap, wheel step, grip and frame.
#include "ui/windows/items/item_grid_parts.h"

#include <algorithm>

#include "ui/controls/resizer.h"
#include "ui/frame_wnd.h"
#include "ui/ui_bitmaps.h"

namespace {

// Supplies the sizing, scrolling and drawing that item grid windows share. The functions keep no
// state: callers pass in the window and its sizes and apply the returned width or row step
// themselves. The frame is tiled from small border pictures and filled where whole 32-pixel cells
// leave gaps.
constexpr int kGridCell = 32, kGridTopEdge = 17, kGridGripInset = 15, kGridGripSize = 16;
constexpr int kGridMinW = 232, kGridMaxW = 320, kGridMidW = 280, kGridMaxWheelStep = 3;
constexpr int kGridBorderStep = 8, kGridFillLeft = 20, kGridChipX = 2, kGridChipY = 2;
constexpr uint32_t kGridGripKey = 0xFFFF00FF;
constexpr char kGridResizerBitmap[] = "유저인터페이스\\btn_resize.bmp";
constexpr char kGridLeftBorder[] = "유저인터페이스\\basic_interface\\itemwin_left.bmp";
constexpr char kGridRightBorder[] = "유저인터페이스\\basic_interface\\itemwin_right.bmp";

}  // namespace

// Truncating toward zero keeps the width at 248, 280 or 312.
int SnapItemGridWidth(int w) {
    // Widths from 249 to 311 all give 280; 248 or less gives 248, and 312 or more gives 312.
    return kGridMidW + kGridCell * ((std::clamp(w, kGridMinW, kGridMaxW) - kGridMidW) / kGridCell);
}

int ItemGridWheelRows(int visibleRows, int delta) {
    // One row fewer than is visible keeps a row in view across the step: 3 visible rows scroll by
    // 2, 4 or more by 3.
    const int step = std::min(visibleRows - 1, kGridMaxWheelStep);
    return delta < 0 ? step : -step;
}

UIResizer* AddItemGridResizer(UIWindow* parent, int w, int h, int edge) {
    auto* resizer = new UIResizer;
    resizer->Create(kGridGripSize, kGridGripSize);
    resizer->Move(w - kGridGripInset, h - kGridGripInset);
    resizer->SetDirection(edge);
    resizer->SetBitmap(kGridResizerBitmap);
    resizer->SetColors(kGridGripKey, kGridGripKey);
    parent->AddChild(resizer);
    return resizer;
}

void DrawItemGridFrame(UIFrameWnd& wnd, bool leftBorder, int body, int barVariant) {
    const CBitmapRes* left = leftBorder ? LoadUIBitmap(kGridLeftBorder) : nullptr;
    const CBitmapRes* right = LoadUIBitmap(kGridRightBorder);
    // Rounds up so that the border covers a partial step: a body of 100 takes 13 tiles, 104
    // pixels.
    for (int i = 0; i < (body + kGridBorderStep - 1) / kGridBorderStep; ++i) {
        if (left) wnd.DrawBitmap(0, kGridTopEdge + i * kGridBorderStep, left, 0);
        wnd.DrawBitmap(wnd.m_w - BitmapWidth(right), kGridTopEdge + i * kGridBorderStep, right, 0);
    }
    const uint32_t fill = ColorChipArgb(kGridChipX, kGridChipY);
    // At each of the snapped widths 248, 280 and 312 the remainder is 28, so this strip keeps its
    // width.
    wnd.FillRect(kGridFillLeft, kGridTopEdge, (wnd.m_w - 60) % kGridCell, body, fill);
    // Fills what is left under the last whole row: a body of 100 leaves 4 pixels at y 113, and a
    // multiple of 32 leaves none.
    wnd.FillRect(kGridFillLeft, kGridTopEdge + kGridCell * (body / kGridCell), wnd.m_w - 24, body % kGridCell,
                 fill);
    wnd.DrawButtonBar(barVariant, wnd.m_w, 1);
}
