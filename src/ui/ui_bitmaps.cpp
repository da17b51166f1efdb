// Interface pictures through the skin-aware path resolver and the resource cache, and the colour chip.
#include "ui/ui_bitmaps.h"

#include "core/msg_string_table.h"
#include "res/bitmap_res.h"
#include "res/resource_cache.h"

// Finds a picture by its resolved path in the resource cache and reads sizes and colours from it.
// A null or empty name, or a resource of another type, gives null, which the size and colour
// readers accept.
CBitmapRes* LoadUIBitmap(const char* name) {
    if (!name || !*name) return nullptr;
    return dynamic_cast<CBitmapRes*>(CResourceCache::GetInstance().Get(GetUIResPath(name)));
}

int BitmapWidth(const CBitmapRes* bitmap) { return bitmap ? bitmap->m_width : 0; }

int BitmapHeight(const CBitmapRes* bitmap) { return bitmap ? bitmap->m_height : 0; }

int GetColorChip(int column, int row, int* red, int* green, int* blue) {
    const CBitmapRes* chip = LoadUIBitmap("유저인터페이스\\colorchip.bmp");
    // The mask drops the top byte: 0xFF336699 becomes 0x336699, so 51, 102 and 153; without the
    // chip the parts are 255, 0 and 0.
    const uint32_t pixel = chip ? chip->GetPixel(column, row) & 0xFFFFFF : 0xFF0000;
    *red = int(pixel >> 16 & 0xFF);
    *green = int(pixel >> 8 & 0xFF);
    *blue = int(pixel & 0xFF);
    return *blue;
}

uint32_t ColorChipArgb(int column, int row) {
    int red = 0, green = 0, blue = 0;
    GetColorChip(column, row, &red, &green, &blue);
    return 0xFF000000u | uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}
