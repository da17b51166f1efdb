// Boxes of 14-pixel tiles: four corners, rows and columns of edge tiles, and a filled inside.
#include <string>

#include "ui/ui_bitmaps.h"
#include "ui/window.h"

namespace {

// Paints a box into the window's surface from eight border bitmaps and one filled rectangle.
// Corners go first, then the edge tiles, then the inside, so the fill covers whatever the tiles
// paint within it.
constexpr int kTile = 14;

// Rounds up so that no gap is left: a width of 100 leaves 72 between the corners, giving (72 + 13)
// / 14 = 6 tiles, which span 84 pixels. Without room there are none.
int TileRepeats(int room) { return room > 0 ? (room + kTile - 1) / kTile : 0; }

}  // namespace

void UIWindow::DrawBox(const char* prefix, int x, int y, int w, int h, uint32_t fill, int useColour) {
    const std::string base = prefix ? prefix : "유저인터페이스\\sysbox_";
    const auto tile = [&base](const char* part) { return LoadUIBitmap((base + part + ".bmp").c_str()); };
    // Settled before any position is worked out, as the right and bottom tiles are placed back
    // from these sizes.
    if (w == 0) w = m_w;
    if (h == 0) h = m_h;
    const CBitmapRes *lu = tile("lu"), *ru = tile("ru"), *ld = tile("ld"), *rd = tile("rd");
    const CBitmapRes *mu = tile("mu"), *md = tile("md"), *lm = tile("lm"), *rm = tile("rm");
    DrawBitmap(x, y, lu, 0);
    DrawBitmap(x + w - BitmapWidth(ru), y, ru, 0);
    DrawBitmap(x, y + h - BitmapHeight(ld), ld, 0);
    DrawBitmap(x + w - BitmapWidth(rd), y + h - BitmapHeight(rd), rd, 0);
    for (int i = 0; i < TileRepeats(w - 2 * kTile); ++i) {
        DrawBitmap(x + kTile + i * kTile, y, mu, 0);
        DrawBitmap(x + kTile + i * kTile, y + h - BitmapHeight(md), md, 0);
    }
    for (int i = 0; i < TileRepeats(h - 2 * kTile); ++i) {
        DrawBitmap(x, y + kTile + i * kTile, lm, 0);
        DrawBitmap(x + w - BitmapWidth(rm), y + kTile + i * kTile, rm, 0);
    }
    FillRect(x + kTile, y + kTile, w - 2 * kTile, h - 2 * kTile, useColour ? fill : ColorChipArgb(2, 2));
}
