// In-memory map resources for the world tests: grounds of given heights and box models.
#pragma once
#include <cstdint>
#include <vector>

#include "res/ground_res.h"
#include "res/model_res.h"
#include "writers/model_writer.h"

// A w x h ground resource, each cube with its own top surface (index column + row * w) of the given
// colour on lightmap 0, unless a test changes it. Lightmaps are raw, held by the object.
struct TestGround {
    TestGround(int32_t width, int32_t height, uint32_t colour = 0x00C86432, float zoom = 10.0f) {
        res.m_width = width;
        res.m_height = height;
        res.m_zoom = zoom;
        res.m_textureNames = {"ground.bmp"};
        res.m_textureCount = 1;
        res.m_cubes.resize(static_cast<size_t>(width) * height);
        res.m_surfaces.resize(res.m_cubes.size());
        for (size_t i = 0; i < res.m_cubes.size(); ++i) {
            res.m_cubes[i].top = static_cast<int32_t>(i);
            for (int b = 0; b < 4; ++b) res.m_surfaces[i].colour[b] = static_cast<uint8_t>(colour >> (8 * b));
        }
        res.m_surfaceCount = static_cast<int32_t>(res.m_surfaces.size());
        SetLightmaps(1, 0x80, 0x80, 0x80, 0x80);
    }

    // count lightmaps, every texel of lightmap n holding (brightness, red, green, blue) + n.
    void SetLightmaps(int32_t count, uint8_t brightness, uint8_t red, uint8_t green, uint8_t blue) {
        lightmaps.assign(static_cast<size_t>(count) * CGndRes::kLightmapBytes, 0);
        for (int32_t n = 0; n < count; ++n) {
            uint8_t* raw = &lightmaps[static_cast<size_t>(n) * CGndRes::kLightmapBytes];
            for (int t = 0; t < 64; ++t) {
                raw[t] = static_cast<uint8_t>(brightness + n);
                raw[64 + 3 * t] = static_cast<uint8_t>(red + n);
                raw[64 + 3 * t + 1] = static_cast<uint8_t>(green + n);
                raw[64 + 3 * t + 2] = static_cast<uint8_t>(blue + n);
            }
        }
        res.m_rawLightmaps = lightmaps.data();
        res.m_lightmapCount = count;
    }

    GndCube& Cube(int32_t column, int32_t row) { return res.m_cubes[column + row * res.m_width]; }
    void SetHeights(int32_t column, int32_t row, float h0, float h1, float h2, float h3) {
        float* h = Cube(column, row).h;
        h[0] = h0, h[1] = h1, h[2] = h2, h[3] = h3;
    }

    CGndRes res;
    std::vector<uint8_t> lightmaps;
};

// A one-node model: a box of the given half size with one texture, centred on its origin.
inline const Vector3d kUp{0, 1, 0}, kHalf{0.5f, 0.5f, 0.5f}, kQuarter{0.25f, 0.25f, 0.25f};

inline ModelFile BoxModelFile(float half = 1.0f) {
    ModelFile file;
    file.textures = {"box.bmp"};
    file.mainNode = "box";
    file.nodes.push_back(MakeBoxNode("box", {half, half, half}, true));
    file.nodes.back().textureIndices = {0};
    return file;
}

inline bool ParseModel(C3dModelRes& model, const ModelFile& file) {
    const std::string bytes = WriteModel(file);
    return model.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
