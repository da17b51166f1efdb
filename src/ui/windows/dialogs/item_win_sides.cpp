// The item-window frame's tiled edges.
#include "ui/windows/dialogs/item_win_sides.h"

#include "ui/ui_bitmaps.h"
#include "ui/window.h"

namespace {

// Tiles the two side edges of an item-window frame down a window, each side with its own start and
// length.
constexpr int kSideTile = 8;

// Rounds up, so 20 pixels take 3 tiles and the last reaches 4 past the end; zero or negative
// lengths take none.
int SideTiles(int length) { return length <= 0 ? 0 : (length + kSideTile - 1) / kSideTile; }

}  // namespace

void DrawItemWinSides(UIWindow& window, int leftTop, int leftLength, int rightTop, int rightLength) {
    CBitmapRes* left = LoadUIBitmap("유저인터페이스\\basic_interface\\itemwin_left.bmp");
    CBitmapRes* right = LoadUIBitmap("유저인터페이스\\basic_interface\\itemwin_right.bmp");
    for (int i = 0; i < SideTiles(leftLength); ++i) window.DrawBitmap(0, leftTop + kSideTile * i, left, 0);
    const int rightX = window.m_w - BitmapWidth(right);
    for (int i = 0; i < SideTiles(rightLength); ++i)
        window.DrawBitmap(rightX, rightTop + kSideTile * i, right, 0);
}
