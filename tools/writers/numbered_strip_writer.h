// Writer of a strip texture of 21 numbered cells, the texture layout of the effects' walls.
#pragma once
#include <cstdint>
#include <string>

// A 24-bit bitmap of width x height pixels cut into 21 cells of equal width (the cell of column x
// is x * 21 / width), each in a shade of its own with its number 0..20 drawn in a 3x5 pixel font,
// doubled, near its top. A width of at least 336 leaves room for two digits.
std::string WriteNumberedStrip(int32_t width, int32_t height);
