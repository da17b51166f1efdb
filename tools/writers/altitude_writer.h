// Writer of ".gat" altitude files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct AltitudeCell {
    float h[4] = {0, 0, 0, 0};  // (low x, low z), (high x, low z), (low x, high z), (high x, high z)
    int32_t type = 0;
};

struct AltitudeMap {
    uint8_t major = 1;
    uint8_t minor = 2;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<AltitudeCell> cells;  // row by row; written as given, so it may disagree with the size
};

std::string WriteAltitude(const AltitudeMap& map);
// A width x height grid of flat cells at height h, all of type 0.
AltitudeMap FlatAltitude(int32_t width, int32_t height, float h = 0.0f);
