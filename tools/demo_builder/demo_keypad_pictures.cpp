// Keypad pictures: flat plates, the keys marked with their digit in a blocky 3 x 5 face.
#include "demo_keypad_pictures.h"

#include <cstdint>

#include "demo_controls.h"
#include "writers/bmp_writer.h"

namespace {

// Builds the keypad's bitmaps in memory and returns them as pairs of archive name and file
// contents. DemoKeypadPictureFiles starts with the body plate, draws three shades of each of the
// eleven keys through KeypadKey, then adds the command buttons. KeypadKey enlarges a glyph's bit
// rows into a framed square and hands the pixels to WriteBmp24.
constexpr int kKeypadKeySize = 54, kKeypadGlyphScale = 6;
// Rows of three bits, top first; index 10 is the reset key's "R".
// clang-format off
constexpr uint8_t kKeypadGlyphs[11][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {6, 5, 6, 5, 5},
};
// clang-format on

std::string KeypadKey(int glyph, uint32_t fill) {
    // Shifting halves all three channels at once; the mask drops the bit that slides from one
    // channel into the next. Fill 0xF0F4FF gives frame 0x787A7F.
    const uint32_t ink = 0x202020, frame = (fill >> 1) & 0x7F7F7F;
    const int left = (kKeypadKeySize - 3 * kKeypadGlyphScale) / 2,
              top = (kKeypadKeySize - 5 * kKeypadGlyphScale) / 2;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kKeypadKeySize; ++y) {
        for (int x = 0; x < kKeypadKeySize; ++x) {
            // Division rounds toward zero, so x = 13 to 17 also yields gx 0 with left = 18; only
            // the x >= left test below keeps that margin blank.
            const int gx = (x - left) / kKeypadGlyphScale, gy = (y - top) / kKeypadGlyphScale;
            // The bounds are tested before the table is read, so the indices stay inside it. Bit 2
            // is the left column: a row of 6 (binary 110) marks the left and middle cells.
            const bool inGlyph =
                x >= left && y >= top && gx < 3 && gy < 5 && (kKeypadGlyphs[glyph][gy] >> (2 - gx) & 1);
            const bool edge = x == 0 || y == 0 || x == kKeypadKeySize - 1 || y == kKeypadKeySize - 1;
            pixels.push_back(edge ? frame : inGlyph ? ink : fill);
        }
    }
    return WriteBmp24(kKeypadKeySize, kKeypadKeySize, pixels);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoKeypadPictureFiles() {
    const std::string ui = "data\\texture\\유저인터페이스\\";
    const std::string basic = ui + "basic_interface\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {basic + "2ndpassword_bg.bmp", Plate(540, 348, 0xE8ECF4)},
    };
    // The key number is also the glyph index, so 10 must stay the reset key.
    for (int key = 0; key < 11; ++key) {
        const std::string base = basic + (key < 10 ? std::to_string(key) : std::string("reset"));
        files.push_back({base + "-a.bmp", KeypadKey(key, 0xD0D8E8)});
        files.push_back({base + "-b.bmp", KeypadKey(key, 0xF0F4FF)});
        files.push_back({base + "-c.bmp", KeypadKey(key, 0xA0A8B8)});
    }
    const DemoButton commands[] = {{"btn_big_ok", 0x60A060, "OK"},
                                   {"btn_big_change", 0xA0A060, "Change"},
                                   {"btn_big_unused", 0x909090, "Unused"},
                                   {"btn_big_next", 0x6080C0, "Next"},
                                   {"btn_big_cancel", 0xA06060, "Cancel"}};
    for (const auto& [name, fill, label] : commands) {
        AddButtonPlates(files, ui + name, 100, 24, fill, label);
        files.push_back({ui + name + "_c.bmp", Plate(100, 24, 0xB0B0B0)});
    }
    return files;
}
