// Writer of a strip texture of 21 numbered cells, the texture layout of the effects' walls.
#pragma once
#include <cstdint>
#include <string>

// A 24-bit bitmap 21 cells wide, each cellWidth x height pixels in a shade of its own with its
// number 0..20 drawn in a 3x5 pixel font, doubled, near its top.
std::string WriteNumberedStrip(int32_t cellWidth, int32_t height);
