// Writer of action files, every version the client reads (below 0x200 up to 0x205).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A layer as the file keeps it: x and y are the offset of the image's centre.
struct ActLayer {
    int32_t x = 0, y = 0, sprIndex = 0, mirror = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;  // from 0x200
    float zoomX = 1.0f, zoomY = 1.0f;            // zoomX from 0x200 (both axes), zoomY from 0x204
    int32_t angle = 0, sprType = 0;              // from 0x200
    int32_t width = 0, height = 0;               // the image's size, from 0x205
};

struct ActMotion {
    std::array<int32_t, 4> range1{}, range2{};
    std::vector<ActLayer> layers;
    int32_t eventIndex = -1;                      // from 0x200
    std::vector<std::array<int32_t, 3>> anchors;  // x, y, attribute; from 0x203
};

struct ActionFile {
    uint16_t version = 0x205;
    std::vector<std::vector<ActMotion>> actions;
    std::vector<std::string> events;  // from 0x201, 40 bytes each
    std::vector<float> delays;        // from 0x202, one per action (4.0 where missing)
};

std::string WriteAction(const ActionFile& action);
