// The pop-up lists' panel.
#include "ui/controls/sys_box_panel.h"

#include <string>

#include "ui/ui_bitmaps.h"
#include "ui/window.h"

namespace {

// Paints a pop-up panel onto a window: one colour over everything, the body colour one pixel
// inside it, then a bitmap in each corner. Right and bottom corners are placed back from the edge
// by the bitmap's size. A corner whose bitmap doesn't load is left out.
void DrawSysBoxCorner(UIWindow& window, const std::string& name, bool right, bool bottom) {
    if (CBitmapRes* bitmap = LoadUIBitmap(name.c_str()))
        window.DrawBitmap(right ? window.m_w - BitmapWidth(bitmap) : 0,
                          bottom ? window.m_h - BitmapHeight(bitmap) : 0, bitmap, 0);
}

}  // namespace

void DrawSysBoxPanel(UIWindow& window) {
    const int w = window.m_w, h = window.m_h;
    window.ClearDC(ColorChipArgb(6, 6));
    // A 100 by 50 window gets a 98 by 48 body.
    window.FillRect(1, 1, w - 2, h - 2, ColorChipArgb(2, 2));
    const std::string folder = "유저인터페이스\\basic_interface\\";
    DrawSysBoxCorner(window, folder + "sysboxs_lu.bmp", false, false);
    DrawSysBoxCorner(window, folder + "sysboxs_ru.bmp", true, false);
    DrawSysBoxBottomCorners(window, folder);
}

void DrawSysBoxBottomCorners(UIWindow& window, const std::string& folder) {
    DrawSysBoxCorner(window, folder + "sysboxs_ld.bmp", false, true);
    DrawSysBoxCorner(window, folder + "sysboxs_rd.bmp", true, true);
}
