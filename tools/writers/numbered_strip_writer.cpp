// The numbered strip texture.
#include "writers/numbered_strip_writer.h"

#include <vector>

#include "writers/bmp_writer.h"

namespace {

constexpr int kStripCells = 21, kGlyphWidth = 3, kGlyphHeight = 5, kGlyphScale = 2;

// Rows of the digits 0..9, three bits each, the high bit on the left.
constexpr uint8_t kDigitRows[10][kGlyphHeight] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// The shift puts the high bit at x = 0: row 1 of the digit 1 is 6, binary 110, with ink at x 0 and
// 1 but not at 2.
bool DigitInk(int digit, int x, int y) { return (kDigitRows[digit][y] >> (kGlyphWidth - 1 - x)) & 1; }

// Whether the cell's number has ink at (x, y) of the cell.
bool NumberInk(int cell, int x, int y) {
    const int digits = cell >= 10 ? 2 : 1;
    // Halving doubles the font's pixels, and the -1 leaves a margin of two pixels at the left and
    // top.
    const int gx = x / kGlyphScale - 1, gy = y / kGlyphScale - 1;
    if (gy < 0 || gy >= kGlyphHeight || gx < 0 || gx >= digits * (kGlyphWidth + 1)) return false;
    const int slot = gx / (kGlyphWidth + 1), column = gx % (kGlyphWidth + 1);
    // The fourth column of each slot is the gap between digits.
    if (column == kGlyphWidth) return false;
    const int digit = digits == 2 && slot == 0 ? cell / 10 : cell % 10;
    return DigitInk(digit, column, gy);
}

}  // namespace

std::string WriteNumberedStrip(int32_t width, int32_t height) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int cell = x * kStripCells / width;
            // Rounding up finds the first column that belongs to the cell. At width 100, cell 1
            // starts at 120 / 21 = 5, and indeed 4 * 21 / 100 is 0 while 5 * 21 / 100 is 1.
            const int cellLeft = (cell * width + kStripCells - 1) / kStripCells;
            const uint32_t shade = cell % 2 ? 0x3070C0u : 0x40A060u;
            pixels[size_t(y) * size_t(width) + size_t(x)] =
                NumberInk(cell, x - cellLeft, y) ? 0xFFFFFFu : shade + uint32_t(cell) * 0x040404u;
        }
    return WriteBmp24(width, height, pixels);
}
