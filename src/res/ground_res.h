// CGndRes: a map's ground (".gnd"): texture names, light maps, surfaces and the grid of cubes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file.h"
#include "res/res.h"

// A textured face with its light map.
struct GndSurface {
    float u[4] = {0, 0, 0, 0};
    float v[4] = {0, 0, 0, 0};
    int16_t texture = 0;    // into the texture names; checked at load
    uint16_t lightmap = 0;  // into the light maps
    uint8_t colour[4] = {0, 0, 0, 0};
};

// Corner heights at (low x, low z), (high x, low z), (low x, high z), (high x, high z); surface
// indices outside 0 .. surface count - 1 (normally -1) mean no face.
struct GndCube {
    float h[4] = {0, 0, 0, 0};
    int32_t top = -1;
    int32_t front = -1;  // the wall toward the cube of the next row, at this cube's high z
    int32_t side = -1;   // the wall toward the cube of the next column, at this cube's high x
};

class CGndRes : public CRes {
public:
    static constexpr uint32_t kLightmapBytes = 256;  // 64 intensities, then 64 red, green, blue triples
    static constexpr uint32_t kBlockBytes = 40;      // 64 values of 5 bits

    CGndRes() = default;
    ~CGndRes() override = default;

    CRes* Clone() override { return new CGndRes; }
    bool Load(const char* path) override;
    // The same from a plain disk path (tools).
    bool LoadDiskFile(const std::string& path);
    // Drops the counts, names, light maps, surfaces and cubes; the file's bytes stay until destruction.
    void Reset() override;

    // The raw form of light map index; false (and zeros) for an index outside the light maps.
    bool GetLightmap(int32_t index, uint8_t out[kLightmapBytes]) const;
    // Null when the index names no surface.
    const GndSurface* GetSurface(int32_t index) const;
    const GndCube* GetCube(int32_t column, int32_t row) const;

    int32_t m_loaded = 0;
    uint8_t m_major = 0;
    uint8_t m_minor = 0;
    int32_t m_width = 0;   // cubes along x
    int32_t m_height = 0;  // cubes along z
    float m_zoom = 10.0f;  // world units per cube side
    int32_t m_textureCount = 0;
    int32_t m_surfaceCount = 0;
    int32_t m_lightmapCount = 0;
    std::vector<std::string_view> m_textureNames;         // into the file's bytes
    const uint8_t* m_rawLightmaps = nullptr;              // minor version 7
    std::vector<std::array<int32_t, 4>> m_lightmapIndex;  // minor 8 on: intensity, red, green, blue blocks
    const uint8_t* m_blocks = nullptr;
    int32_t m_blockCount = 0;
    std::vector<GndSurface> m_surfaces;
    std::vector<GndCube> m_cubes;  // row by row

private:
    bool Parse();
    // Resets and answers false, so a refused file leaves no counts behind.
    bool Fail();

    CFile m_file;
};

// The 64 values of a light map block, each in the top five bits of its byte, in stored order.
void UnpackLightmapBlock(const uint8_t* block, uint8_t values[64]);
