// The records of a built ground: lightmap slots and pages, surface quads and cells.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "math/vector3d.h"
#include "render/texture.h"  // the atlas owns its pages

struct LightmapSlot {
    uint8_t centre[3] = {0, 0, 0};  // red, green, blue of texel (4, 4)
    CTexture* page = nullptr;
    // (uLeft, vTop), (uRight, vTop), (uLeft, vBottom), (uRight, vBottom).
    float lu[4] = {0, 0, 0, 0};
    float lv[4] = {0, 0, 0, 0};
    // ARGB (alpha = brightness) at texels (1, 1), (5, 1), (1, 5), (5, 5).
    uint32_t samples[4] = {0, 0, 0, 0};
};

struct LightmapAtlas {
    std::vector<LightmapSlot> slots;
    std::vector<std::unique_ptr<CTexture>> pages;  // 1024 lightmaps to a 256 x 256 page
    int32_t slotCount = 0;
    int32_t pageCount = 0;
};

struct GroundVertex {
    float x = 0, y = 0, z = 0;
    uint32_t colour = 0;  // ARGB
    float u = 0, v = 0;
    float lu = 0, lv = 0;
};

// A quad drawn as the triangles (P0, P1, P2) and (P1, P3, P2).
struct GroundSurface {
    GroundVertex v[4];
    CTexture* texture = nullptr;
    CTexture* lightmapPage = nullptr;
    LightmapSlot* slot = nullptr;
    uint32_t colour = 0;  // the resource surface's colour, 0xAARRGGBB
    int32_t seeThrough = 0;
};

// Corners 0..3 at (low x, low z), (high x, low z), (low x, high z), (high x, high z).
struct GroundCell {
    float h[4] = {0, 0, 0, 0};
    Vector3d corner[4];
    GroundSurface* top = nullptr;
    GroundSurface* right = nullptr;
    GroundSurface* front = nullptr;
    int32_t lastDrawnFrame = 0;
};
