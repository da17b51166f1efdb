// The GDI layer's objects: DIB sections, DCs and fonts with their FreeType faces and glyph caches.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gdi.h"

namespace platform::gdi {

struct Bitmap {
    int width = 0, height = 0;
    bool topDown = true;
    std::vector<uint32_t> pixels;
};

// A rendered character: coverage 0-255 per pixel, placed from the pen position on the baseline.
struct Glyph {
    int width = 0, height = 0;
    int left = 0, top = 0;  // from the pen to the bitmap's left edge; from the baseline up to its top
    int advance = 0;
    std::vector<uint8_t> coverage;
};

struct FaceData;  // a FreeType face with the bytes it was opened from

struct Font {
    ~Font();
    std::vector<std::shared_ptr<FaceData>> faces;  // [0] the chosen face, then faces for missing characters
    int pixelsPerEm = 0;
    int ascent = 0, descent = 0;  // the cell is ascent + descent high
    int charset = DEFAULT_CHARSET;
    bool mono = true;
    bool embolden = false;
    std::unordered_map<char32_t, Glyph> glyphs;
    const Glyph& GlyphOf(char32_t c);
};

// The stock font a DC holds until another is selected.
Font* StockFont();

struct Dc {
    // The pixels drawn into: a selected DIB or the locked pixels of a surface.
    uint8_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0, bytes = 4;
    uint32_t redMask = 0xFF0000, greenMask = 0xFF00, blueMask = 0xFF;
    Bitmap stock;
    Bitmap* bitmap = nullptr;
    Font* font = nullptr;
    int bkMode = OPAQUE;
    uint32_t textColor = 0, bkColor = 0xFFFFFF;

    void Target(Bitmap* b);
    // r, g, b 8-bit; coverage blends over the pixel already there.
    void Blend(int x, int y, uint32_t r, uint32_t g, uint32_t b, uint32_t coverage);
};

// The font data of an ".eot" file with its XOR undone, or the LoadEmbeddedFontFile result refusing it.
int ReadEotFile(const std::string& path, std::vector<uint8_t>& font);
// Installs checked font bytes under familyName; those of an ".eot" file (a path given) are dropped
// until a font of the family is first created.
int InstallPrivateFont(std::vector<uint8_t> font, std::string_view familyName, const std::string& eotPath);

}  // namespace platform::gdi
