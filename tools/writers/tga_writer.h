// Writer of Truevision (TGA) true-colour files, raw or run-length, for fixtures and the demo data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// pixels: width x height 0xAARRGGBB values, top row first; stored bottom row first, as 24-bit
// (alpha dropped) or 32-bit, raw (type 2) or run-length (type 10, runs cut at each row's end).
std::string WriteTga(uint16_t width, uint16_t height, const std::vector<uint32_t>& pixels, int depth,
                     bool runLength);
