// Writer of palette files.
#include "writers/palette_writer.h"

void SetPaletteEntry(PaletteBytes& palette, int index, uint8_t red, uint8_t green, uint8_t blue) {
    // The index must lie in 0 to 255, as nothing checks it here.
    uint8_t* entry = palette.data() + 4 * index;
    entry[0] = red;
    entry[1] = green;
    entry[2] = blue;
    entry[3] = 0;
}

PaletteBytes SamplePalette() {
    PaletteBytes palette{};
    SetPaletteEntry(palette, 0, 255, 0, 255);
    // Blue is the index itself, so no two of these entries are equal. Red and green wrap at 256:
    // entry 7 has red 259 - 256 = 3.
    for (int i = 1; i < 256; ++i)
        SetPaletteEntry(palette, i, static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 91),
                        static_cast<uint8_t>(i));
    return palette;
}

std::string WritePalette(const PaletteBytes& palette) { return std::string(palette.begin(), palette.end()); }
