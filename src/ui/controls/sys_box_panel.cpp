// The pop-up lists' panel.
#include "ui/controls/sys_box_panel.h"

#include <string>

#include "ui/ui_bitmaps.h"
#include "ui/window.h"

void DrawSysBoxPanel(UIWindow& window) {
    const int w = window.m_w, h = window.m_h;
    window.ClearDC(ColorChipArgb(6, 6));
    window.FillRect(1, 1, w - 2, h - 2, ColorChipArgb(2, 2));
    const std::string folder = "유저인터페이스\\basic_interface\\";
    auto corner = [&](const char* name, bool right, bool bottom) {
        if (CBitmapRes* bitmap = LoadUIBitmap((folder + name).c_str()))
            window.DrawBitmap(right ? w - BitmapWidth(bitmap) : 0, bottom ? h - BitmapHeight(bitmap) : 0,
                              bitmap, 0);
    };
    corner("sysboxs_lu.bmp", false, false);
    corner("sysboxs_ld.bmp", false, true);
    corner("sysboxs_ru.bmp", true, false);
    corner("sysboxs_rd.bmp", true, true);
}
