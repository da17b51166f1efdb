// The palette reader.
#include "res/palette_res.h"

#include <string>

#include "app/error_box.h"
#include "core/file.h"
#include "render/display_device.h"

namespace {
constexpr size_t kPaletteBytes = 1024;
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
