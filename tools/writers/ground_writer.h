// Writer of ".gnd" ground files, every version (raw light maps in 1.7, packed blocks from 1.8).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct GroundFileSurface {
    float u[4] = {0, 1, 0, 1};
    float v[4] = {0, 0, 1, 1};
    int16_t texture = 0;
    uint16_t lightmap = 0;
    uint8_t colour[4] = {255, 255, 255, 255};
};

struct GroundCube {
    float h[4] = {0, 0, 0, 0};
    int32_t top = -1;
    int32_t front = -1;  // wall toward the next row
    int32_t side = -1;   // wall toward the next column
};

// The raw form: 64 intensities, then 64 red, green, blue triples, row by row.
using GroundLightmap = std::array<uint8_t, 256>;

struct GroundMap {
    uint8_t major = 1;
    uint8_t minor = 9;
    int32_t width = 0;
    int32_t height = 0;
    float zoom = 10.0f;
    int32_t nameLength = 80;
    std::vector<std::string> textures;
    // From 1.8 only the top five bits of each value survive; identical blocks are stored once.
    std::vector<GroundLightmap> lightmaps;
    std::vector<GroundFileSurface> surfaces;
    std::vector<GroundCube> cubes;  // row by row, written as given
};

std::string WriteGround(const GroundMap& map);
// Packs 64 values (their top five bits) into a 40-byte block, most significant bit first.
std::array<uint8_t, 40> PackLightmapBlock(const uint8_t values[64]);
// A flat width x height ground at height h: one texture, one white light map, a top face on
// every cube.
GroundMap FlatGround(int32_t width, int32_t height, const std::string& texture, float h = 0.0f);
