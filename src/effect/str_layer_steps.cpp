// The shared clip layer steps: following keys, and the corner tables, rotation and texel scaling of
// a layer's quad.
#include "effect/str_layer_steps.h"

#include <cmath>

#include "effect/framework/effect_math.h"
#include "render/scene_renderer.h"
#include "render/texture.h"

namespace {

constexpr float kStrAngleUnitsPerDegree = 2.8444444444444f;  // 1024 units to a full turn
constexpr uint32_t kStrLayerFlags = 5;

// A colour channel held to 0..255 before conversion; NaN gives 0. Inline: it runs four times a quad.
uint32_t StrChannel(float c) { return c > 0 ? (c < 255 ? uint32_t(c) : 255u) : 0u; }

// The share of a surface side that the image covers; a surface side of 0 leaves texels as they are.
float TexelShare(uint32_t used, uint32_t whole) { return whole > 0 ? float(used) / float(whole) : 1.0f; }

}  // namespace

StrTexelShare StrTexelShareOf(const CTexture* texture) {
    if (!texture) return {};
    return {TexelShare(texture->UsedWidth(), texture->Width()),
            TexelShare(texture->UsedHeight(), texture->Height())};
}

namespace {

// The four vertices of a layer's quad. Corners ordered so the quad keeps its winding whichever way
// the file's corners run: by whether x rises from corner 0 to 1 and y from corner 1 to 2, the corner
// each vertex takes and whether it takes the far texture edge. Both are template arguments, so each
// of the four orders reads its corners at fixed places.
template <int xRising, int yRising>
void FillStrQuad(TLVertex* v, const LayerState& st, const StrLayerAnchor& anchor, const float (&us)[2],
                 const float (&vs)[2], float cosA, float sinA, uint32_t diffuse) {
    static constexpr int kXCorner[2][4] = {{2, 1, 3, 0}, {3, 0, 2, 1}};
    static constexpr int kYCorner[2][4] = {{0, 3, 1, 2}, {3, 0, 2, 1}};
    static constexpr int kFarU[2][4] = {{1, 1, 0, 0}, {0, 0, 1, 1}};
    static constexpr int kFarV[2][4] = {{0, 1, 0, 1}, {1, 0, 1, 0}};
    const float *x = st.xy, *y = st.xy + 4;
    for (int i = 0; i < 4; ++i) {
        const float cx = x[kXCorner[xRising][i]], cy = y[kYCorner[yRising][i]];
        const float rx = cx * cosA - cy * sinA, ry = cx * sinA + cy * cosA;
        v[i].x = anchor.scale * (rx + st.pos[0] - 320) + anchor.x;
        const float screenY = anchor.scale * (st.pos[1] - 240 + ry) + anchor.y;
        v[i].y = anchor.mirrored ? 2 * anchor.footY - screenY : screenY;
        v[i].z = kStrLayerDepth;
        v[i].rhw = anchor.rhw;
        v[i].u = us[kFarU[xRising][i]];
        v[i].v = vs[kFarV[yRising][i]];
        v[i].diffuse = diffuse;
        v[i].specular = 0xFFFFFFFF;
    }
}

}  // namespace

void SubmitStrLayerQuad(CSceneRenderer& renderer, CTexture* texture, const StrTexelShare& share,
                        const LayerState& st, const StrLayerAnchor& anchor) {
    RenderPrim* prim = renderer.AllocPrim();
    const float *x = st.xy, *y = st.xy + 4;
    const bool xRising = x[1] > x[0], yRising = y[2] > y[1];
    const float us[2] = {st.uv[0] * share.u, (st.uv[0] + st.uv[2]) * share.u};
    const float vs[2] = {st.uv[1] * share.v, (st.uv[1] + st.uv[3]) * share.v};
    const float a = st.angle / kStrAngleUnitsPerDegree * kEffectDegToRad;
    const float cosA = std::cos(a), sinA = std::sin(a);
    const uint32_t diffuse = PackArgb(StrChannel(st.color[3]), StrChannel(st.color[0]),
                                      StrChannel(st.color[1]), StrChannel(st.color[2]));
    const auto fill = xRising ? (yRising ? FillStrQuad<1, 1> : FillStrQuad<1, 0>)
                              : (yRising ? FillStrQuad<0, 1> : FillStrQuad<0, 0>);
    fill(prim->quad, st, anchor, us, vs, cosA, sinA, diffuse);
    prim->texture = texture;
    prim->srcBlend = uint32_t(st.srcBlend);
    prim->destBlend = uint32_t(st.destBlend);
    prim->stageMode = uint32_t(st.preset);
    renderer.AddPrim(prim, kStrLayerFlags);
}
