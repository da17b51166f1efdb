// Writer of baseline JPEG files through the client's JPEG layer, for fixtures and the demo data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// pixels: width x height 0x00RRGGBB values, top row first. Empty on failure.
std::string WriteJpg(int width, int height, const std::vector<uint32_t>& pixels, int quality = 100);
