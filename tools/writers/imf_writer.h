// Writer of ".imf" image-frame files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ImfMotion {
    int32_t priority = 0, x = 0, y = 0;
};

struct ImfFile {
    float version = 1.01f;
    int32_t unused = 0;
    // layers[layer][action][motion]; the highest layer index written is layers.size() - 1.
    std::vector<std::vector<std::vector<ImfMotion>>> layers;
};

std::string WriteImf(const ImfFile& file);
