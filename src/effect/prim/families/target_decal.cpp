// Target decal: the rows of their ids, a mark spread over the 7 x 7 ground cells around the launch
// point, turning and breathing, laid twice through the ground's cell drawing so it follows the terrain.
#include "actor/ground_port.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "render/texture_cache.h"

namespace {

constexpr int kDecalCells = 7;
constexpr float kDecalHalf = 3.5f;
constexpr uint32_t kDecalStrongColour = 0xAA9999FF, kDecalFaintColour = 0x559999FF;
constexpr float kDecalFaintScaleStep = 0.1f;

// The texture coordinates of cell (row i, column j) in the order the corners are passed.
void DecalCellCoordinates(int i, int j, float s, float c, float scale, float (&uv)[8]) {
    const float offsets[4][2] = {{float(i) - kDecalHalf, float(j) - kDecalHalf},
                                 {float(i) - kDecalHalf, float(j) + 1 - kDecalHalf},
                                 {float(i) + 1 - kDecalHalf, float(j) - kDecalHalf},
                                 {float(i) + 1 - kDecalHalf, float(j) + 1 - kDecalHalf}};
    for (int k = 0; k < 4; ++k) {
        const float r = offsets[k][0], q = offsets[k][1];
        uv[2 * k] = ((r * s + q * c) * scale + kDecalHalf) / kDecalCells;
        uv[2 * k + 1] = ((r * c - q * s) * scale + kDecalHalf) / kDecalCells;
    }
}

bool StepTargetDecal(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        layer.turn = int16_t(PrimWrapDegree(layer.turn + 1));
        layer.size = 1.5f + 0.5f * PrimSin(layer.turn);
    }
    return true;
}

void DrawTargetDecal(CEffectPrim& p, const Matrix& view) {
    CGroundPort* host = GetGroundPort();
    if (!host) return;
    // One lookup a draw: asked per cell it would be 98 searches of the cache a layer and frame.
    CTexture* texture = nullptr;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        if (!texture) texture = g_textureCache.GetTexture("effect\\magic_target.tga");
        int32_t cx = 0, cz = 0;
        host->WorldToCell(p.m_pos.x, p.m_pos.z, &cx, &cz);
        cx -= 3;
        cz -= 3;
        const float s = PrimSin(layer.turn), c = PrimCos(layer.turn);
        for (int i = 0; i < kDecalCells; ++i)
            for (int j = 0; j < kDecalCells; ++j) {
                float uv[8];
                DecalCellCoordinates(i, j, s, c, layer.size, uv);
                host->DrawCellQuad(view, cx + j, cz + i, kDecalStrongColour, texture, uv);
                DecalCellCoordinates(i, j, s, c, layer.size + kDecalFaintScaleStep, uv);
                host->DrawCellQuad(view, cx + j, cz + i, kDecalFaintColour, texture, uv);
            }
    }
}

}  // namespace

std::span<const PrimRow> TargetDecalRows() {
    static constexpr PrimRow kRows[] = {
        {112, StepTargetDecal, DrawTargetDecal},
    };
    return kRows;
}
