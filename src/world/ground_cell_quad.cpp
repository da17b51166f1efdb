// Quads laid on a quarter of a ground cell: cell quads, flat sprites and the grid marker.
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "world/ground15.h"
#include "world/texture_scale.h"

namespace {

// Just in front of the ground; a sprite further, so it stays above the cell quads on the same cell.
constexpr float kCellQuadDepthOffset = 0.000030517578125f;
constexpr float kCellSpriteDepthOffset = 0.10003051906824112f;
constexpr uint32_t kBlendSrcAlpha = 5, kBlendInvSrcAlpha = 6;

// Moves the two corners on the far side of the kept half to the middle, in x (axis 0) or z (axis 2).
void KeepHalf(Vector3d corners[4], int axis, bool keepHigh) {
    const int low[2] = {0, axis == 0 ? 2 : 1}, high[2] = {axis == 0 ? 1 : 2, 3};
    float Vector3d::*field = axis == 0 ? &Vector3d::x : &Vector3d::z;
    const float middle = (corners[low[0]].*field + corners[high[0]].*field) / 2;
    for (int k : keepHigh ? low : high) corners[k].*field = middle;
}

}  // namespace

void C3dGround::DrawCellQuad(const Matrix& view, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                             const float uv[8]) {
    SubmitCellQuarter(view, a, b, colour, texture, uv, kCellQuadDepthOffset);
}

void C3dGround::SubmitCellQuarter(const Matrix& view, int32_t a, int32_t b, uint32_t colour,
                                  CTexture* texture, const float uv[8], float depthOffset) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    Vector3d corners[4];
    if (!renderer || !GetCellHeights(corners, a, b)) return;
    KeepHalf(corners, 0, a % 2 != 0);
    KeepHalf(corners, 2, b % 2 != 0);
    float su = 1, sv = 1;
    if (texture) GetTextureScale(*texture, su, sv);
    RenderPrim* quad = renderer->AllocPrim();
    for (int k = 0; k < 4; ++k) {
        float xyzw[4];
        renderer->ProjectPoint(corners[k], view, xyzw);
        xyzw[2] -= depthOffset;
        quad->SetVertexXYZW(k, xyzw);
        quad->quad[k].diffuse = colour;
        quad->quad[k].specular = 0xFF000000;
        quad->quad[k].u = uv[2 * k] * su;
        quad->quad[k].v = uv[2 * k + 1] * sv;
    }
    quad->texture = texture;
    quad->srcBlend = kBlendSrcAlpha;
    quad->destBlend = kBlendInvSrcAlpha;
    renderer->AddPrim(quad, kPrimBlended);
}

void C3dGround15::DrawCellSprite(const Matrix& view, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                                 const float uv[8]) {
    SubmitCellQuarter(view, a, b, colour, texture, uv, kCellSpriteDepthOffset);
}

void C3dGround15::DrawGrid(const Matrix& view, int32_t a, int32_t b, uint32_t colour) {
    const GroundCell* cell = GetCell(a / 2, b / 2);
    if (!cell || !cell->top) return;
    static constexpr float kWholeImage[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    DrawCellQuad(view, a, b, colour, g_textureCache.GetTexture("grid.tga"), kWholeImage);
}
