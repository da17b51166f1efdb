// Writer of Windows bitmap files (8-bit with a palette, 24-bit), for fixtures and the demo data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// pixels: width x height 0x00RRGGBB values, top row first (alpha is not stored).
std::string WriteBmp24(int32_t width, int32_t height, const std::vector<uint32_t>& pixels);
// indices: width x height palette indices, top row first; palette: 0x00RRGGBB entries, at most 256.
// A full palette is written with an entry count of 0, which readers take as 256.
std::string WriteBmp8(int32_t width, int32_t height, const std::vector<uint8_t>& indices,
                      const std::vector<uint32_t>& palette);
