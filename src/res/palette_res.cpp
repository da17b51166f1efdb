// The palette reader.
#include "res/palette_res.h"

#include <string>

#include "core/error_box.h"
#include "core/file.h"

namespace {
// Turns a file's 4-byte colour entries into 16-bit pixels: Load hands the bytes to Decode, which
// checks the size before ConvertPalette reads all 256 entries.
constexpr size_t kPaletteBytes = 1024;
}

void ConvertPalette(uint32_t* out, const uint8_t* palette) {
    for (int i = 0; i < 256; ++i) {
        const uint8_t* p = palette + 4 * i;
        // Near-magenta becomes 0x0421, with the alpha bit clear; other colours set it, so 255,
        // 128, 0 gives 0x8000 + 0x7C00 + 0x0200 = 0xFE00.
        if (p[0] >= 254 && p[1] <= 3 && p[2] >= 254)
            out[i] = 0x0421;
        else
            out[i] = 0x8000u + (uint32_t(p[0] >> 3) << 10) + (uint32_t(p[1] >> 3) << 5) + (p[2] >> 3);
    }
}

bool CPaletteRes::Load(const char* path) {
    CFile file;
    if (!file.Open(path)) {
        ShowErrorBox(std::string("CPaletteRes :: Cannot find File : ") + path);
        return false;
    }
    return Decode(file.GetBuffer(), file.GetLength());
}

bool CPaletteRes::Decode(const uint8_t* bytes, size_t size) {
    // A short file would leave entries undefined; it is refused instead.
    if (size < kPaletteBytes) return false;
    ConvertPalette(m_pal, bytes);
    return true;
}
