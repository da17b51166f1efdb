// The demo maps' ground pictures, painted from seeded noise: a meadow, the meadow in flower and
// bare earth. Each tiles with itself, so a ground may repeat one without a seam.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The side of each picture in pixels.
inline constexpr int kDemoGroundTextureSide = 128;

enum class DemoGround { Meadow, Flowers, Earth };

// The picture's name as a ground file lists it (under "texture\\").
const char* DemoGroundTextureName(DemoGround ground);
// 0x00RRGGBB pixels, row by row.
std::vector<uint32_t> DemoGroundPixels(DemoGround ground);
// Smooth noise in [0, 1) that repeats every `period` units in x and y, with features `cell` units
// across; one seed, one pattern.
float TilingNoise(float x, float y, int period, int cell, uint32_t seed);
// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoGroundTextureFiles();
