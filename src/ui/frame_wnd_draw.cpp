// The frame window's common parts: title bar, body, button bar, boxes of tiles, system buttons, item
// icons with counts, amounts in the colours of their size, and filled triangles.
#include <cmath>
#include <string>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "data/inventory_item.h"
#include "platform/gdi.h"
#include "render/dc.h"
#include "res/bitmap_res.h"
#include "ui/controls/button.h"
#include "ui/frame_wnd.h"
#include "ui/picture_strip.h"
#include "ui/ui_bitmaps.h"

namespace {

// Paints the shared parts of titled windows from tiled pictures and flat fills, and builds the
// small buttons on the title bar. DrawTitleBar returns the height a caller can pass to DrawBody as
// its top, and DrawButtonBar returns the height of a bar row at the bottom edge. The drawing
// functions ask LoadUIBitmap for their pictures on each call and keep none. The title bar, body,
// button bar and system buttons read a width of 0 as m_w.
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr int kBodyChipX = 2, kBodyChipY = 2, kEdgeChipX = 14, kEdgeChipY = 6;

// A picture of the common window parts' folder.
std::string Basic(const char* name) { return std::string("유저인터페이스\\basic_interface\\") + name; }

CBitmapRes* BasicBitmap(const char* name) { return LoadUIBitmap(Basic(name).c_str()); }

// How many pieces of a tile's width cover the room, the last one cut by what follows it.
int Repeats(int room, int tile) { return tile > 0 && room > 0 ? (room + tile - 1) / tile : 0; }

}  // namespace

// Needs a real width, since 0 is not replaced by the window's here; UIFrameWnd's callers do that
// first.
void DrawPictureStrip(UIWindow& window, const std::string& left, const std::string& mid,
                      const std::string& right, int y, int width) {
    const CBitmapRes* l = LoadUIBitmap(left.c_str());
    const CBitmapRes* m = LoadUIBitmap(mid.c_str());
    const CBitmapRes* r = LoadUIBitmap(right.c_str());
    const int lw = BitmapWidth(l), mw = BitmapWidth(m), rw = BitmapWidth(r);
    window.DrawBitmap(0, y, l, 0);
    // A middle width of 0 gives a count of 0, so nothing is divided by it. With width 280, ends of
    // 12 and a middle of 20, the room is 256 and the count (256 + 19) / 20 = 13; the last tile
    // ends at 272, 4 pixels past the right piece's start at 268.
    const int count = Repeats(width - lw - rw, mw);
    for (int i = 0; i < count; ++i) window.DrawBitmap(lw + i * mw, y, m, 0);
    // Drawn last so that it covers the overhang of the last middle tile.
    window.DrawBitmap(width - rw, y, r, 0);
}

int UIFrameWnd::DrawTitleBar(int drawBaseButton, const char* title, int width) {
    if (width == 0) width = m_w;
    DrawPictureStrip(*this, Basic("titlebar_left.bmp"), Basic("titlebar_mid.bmp"),
                     Basic("titlebar_right.bmp"), 0, width);
    // The middle picture alone sets the title's row and the returned height. At a height of 17 the
    // white copy goes to (19, 4) and the black one to (18, 3).
    const int height = BitmapHeight(BasicBitmap("titlebar_mid.bmp"));
    if (title) {
        // The white copy comes first, so the black text lies over it and leaves a light edge at
        // the lower right.
        TextOut(19, height - 13, title, 0, 0, 12, kWhite);
        TextOut(18, height - 14, title, 0, 0, 12, kBlack);
    }
    if (drawBaseButton) DrawBitmap(3, 3, BasicBitmap("sys_base_off.bmp"), 1);
    return height;
}

void UIFrameWnd::DrawBody(int top, int width, const char* bitmapName) {
    // A named picture stands for the whole body at its own size; the width is not used then.
    if (bitmapName && *bitmapName) {
        DrawBitmap(0, top, LoadUIBitmap(bitmapName), 0);
        return;
    }
    if (width == 0) width = m_w;
    const uint32_t edge = ColorChipArgb(kEdgeChipX, kEdgeChipY);
    DrawRoundFrame(0, top, width, m_h - top, edge);
    FillRect(0, top, width, 5, edge);
    const uint32_t body = ColorChipArgb(kBodyChipX, kBodyChipY);
    // The order matters, as this fill covers all but the outer columns of the edge colour. With
    // m_h 200 and top 17 it takes rows 17 to 197, the next call takes row 198 inset by 2 pixels,
    // and row 199 keeps the edge.
    FillRect(1, top, width - 2, m_h - top - 2, body);
    FillRect(2, m_h - 2, width - 4, 1, body);
}

int UIFrameWnd::DrawButtonBar(int variant, int width, int rows) {
    if (width == 0) width = m_w;
    // Variant 0 uses the plain name, btnbar_left.bmp, while variant 2 uses btnbar_left2.bmp.
    const std::string number = variant == 0 ? "" : std::to_string(variant);
    const std::string left = Basic("btnbar_left") + number + ".bmp";
    const std::string mid = Basic("btnbar_mid") + number + ".bmp";
    const std::string right = Basic("btnbar_right") + number + ".bmp";
    // The left picture's height is the step between rows: with m_h 200 and a height of 21, row 1
    // starts at 179 and row 2 at 158.
    const int rowHeight = BitmapHeight(LoadUIBitmap(left.c_str()));
    for (int row = 1; row <= rows; ++row)
        DrawPictureStrip(*this, left, mid, right, m_h - row * rowHeight, width);
    // The height of one row, from the middle picture, whatever the number of rows.
    return BitmapHeight(LoadUIBitmap(mid.c_str()));
}

void UIFrameWnd::DrawSysBox(int x, int y, int w, int h) { DrawBox(nullptr, x, y, w, h, 0, 0); }

UIBitmapButton* UIFrameWnd::MakeSysButton(const char* kind, int x, int id, const char* toolTip) {
    auto* button = new UIBitmapButton;
    const std::string name = Basic("sys_") + kind;
    // Slot 0 takes the "off" picture; slots 1 and 2 share the "on" picture.
    button->SetBitmapName((name + "_off.bmp").c_str(), 0);
    button->SetBitmapName((name + "_on.bmp").c_str(), 1);
    button->SetBitmapName((name + "_on.bmp").c_str(), 2);
    // The size is read from the button's bitmap fields, so the pictures have to be named before
    // this.
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(x, 3);
    button->m_id = id;
    if (toolTip) button->SetToolTip(toolTip);
    AddChild(button);
    return button;
}

UIBitmapButton* UIFrameWnd::MakeBaseButton() { return MakeSysButton("base", 3, kDefaultWindowId, nullptr); }

// The place is worked out once, from the width at the time of the call: at 280 the close button
// stands at x 266 and the mini button at 252.
UIBitmapButton* UIFrameWnd::MakeCloseButton(const char* toolTip, int width) {
    return MakeSysButton("close", (width == 0 ? m_w : width) - 14, kIdCloseButton, toolTip);
}

UIBitmapButton* UIFrameWnd::MakeMiniButton(const char* toolTip, int width) {
    return MakeSysButton("mini", (width == 0 ? m_w : width) - 28, kIdMinimiseButton, toolTip);
}

void UIFrameWnd::DrawItemWinMid(int x, int y) { DrawBitmap(x, y, BasicBitmap("itemwin_mid.bmp"), 0); }

void UIWindow::DrawNewItemMark(int x, int y) { DrawBitmap(x, y, BasicBitmap("new_item.bmp"), 0); }

void UIFrameWnd::DrawItemIconByName(int x, int y, const char* itemId, bool identified) {
    DrawBitmap(x, y,
               LoadUIBitmap(g_clientContext.ResourceNames().GetItemBmpPathById(itemId, identified).c_str()),
               1);
}

// forceIdentified picks the identified picture for this drawing only; the item's own flag stays as
// it is.
void UIFrameWnd::DrawItemIcon(int x, int y, const InventoryItem& item, bool forceIdentified) {
    DrawItemIconByName(x, y, item.m_itemName.c_str(), item.m_isIdentified || forceIdentified);
}

void UIFrameWnd::DrawItemWithCount(int x, int y, const InventoryItem& item, bool forceIdentified,
                                   bool compact) {
    DrawItemIcon(x, y, item, forceIdentified);
    // A count of 0 leaves the bare icon, while a count of 1 is still written.
    if (item.m_num == 0) return;
    const std::string count = std::to_string(item.m_num);
    if (compact) {
        TextOut(x + 16, y + 20, count.c_str(), 0, 0, 11, kBlack);
        return;
    }
    // A white rim around black digits, the wide counts moved left.
    const int left = item.m_num < 1000 ? x + 14 : x;
    // Offsets of the four white copies, one pixel to each side of the black text at (left, y +
    // 15), which is drawn last to stay on top.
    const int rim[4][2] = {{1, 15}, {-1, 15}, {0, 16}, {0, 14}};
    for (const auto& at : rim) TextOut(left + at[0], y + at[1], count.c_str(), 0, 0, 11, kWhite);
    TextOut(left, y + 15, count.c_str(), 0, 0, 11, kBlack);
}

// The colours follow the amount alone; the text is drawn as the caller wrote it.
void UIFrameWnd::DrawAmountText(int64_t amount, const char* text, int x, int y) {
    struct Band {
        // The band's lowest amount, inclusive. The rows must run from high to low, because the
        // first one that fits is taken.
        int64_t from;
        bool twice;
        uint32_t first, second;
    };
    // clang-format off
    static constexpr Band kBands[] = {
        {100000000, true,  0x0064C8C8, 0x00000000},
        {10000000,  false, 0x000000FF, 0},
        {1000000,   true,  0x0000FF00, 0x00000000},
        {100000,    false, 0x00FF0000, 0},
        {10000,     false, 0x00FF1EFF, 0},
        {1000,      true,  0x0000FFFF, 0x000000FF},
        {100,       true,  0x00FFFF00, 0x00FF0000},
        {10,        true,  0x00C800C8, 0x00FF0000},
        {INT64_MIN, true,  0x00FFFF00, 0x00000000},
    };
    // clang-format on
    for (const Band& band : kBands) {
        // 1,500,000 passes over the first two bands and stops at 1,000,000. The INT64_MIN row
        // catches what is below 10, zero and negatives included, so some band fits every amount.
        if (amount < band.from) continue;
        if (band.twice)
            TextOutDouble(x, y, text, band.first, band.second, 0, 0, 12);
        else
            TextOut(x, y, text, 0, 0, 12, band.first);
        return;
    }
}

void UIFrameWnd::FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour) {
    namespace gdi = platform::gdi;
    gdi::HDC dc = nullptr;
    // Leaves before the region and brush are made, so a failed GetDC has nothing to release.
    if (!m_dc || !m_dc->GetDC(&dc)) return;
    const gdi::Point points[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
    gdi::HRGN region = gdi::CreatePolygonRgn(points, 3, gdi::WINDING);
    gdi::HBRUSH brush = gdi::CreateSolidBrush(colour);
    gdi::FillRgn(dc, region, brush);
    // The brush was handed to FillRgn and not selected into the DC, so both objects can go before
    // the DC is released.
    gdi::DeleteRegion(region);
    gdi::DeleteBrush(brush);
    m_dc->ReleaseDC(dc);
}
