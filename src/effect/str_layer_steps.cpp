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

void AddStrKeyDelta(LayerState& state, const LayerState& key) {
    for (int i = 0; i < 2; ++i) state.pos[i] += key.pos[i];
    for (int i = 0; i < 8; ++i) state.uv[i] += key.uv[i];
    for (int i = 0; i < 8; ++i) state.xy[i] += key.xy[i];
    for (int i = 0; i < 4; ++i) state.color[i] += key.color[i];
    state.angle += key.angle;
}

uint32_t StrChannel(float c) { return uint32_t(TruncClamped(c, 0, 255)); }

// The share of a surface side that the image covers; a surface side of 0 leaves texels as they are.
float TexelShare(uint32_t used, uint32_t whole) { return whole > 0 ? float(used) / float(whole) : 1.0f; }

}  // namespace

const StrKey* ApplyStrLayerKey(const std::vector<StrKey>& keys, int32_t frame, int32_t& keyIndex,
                               int32_t& layersDone, int32_t& sinceKey, LayerState& state) {
    if (keys.empty() || keyIndex < 0 || size_t(keyIndex) >= keys.size()) return nullptr;
    size_t k = size_t(keyIndex);
    sinceKey = frame - keys[k].frame;
    if (sinceKey < 0) return nullptr;
    if (sinceKey != 0 && k + 1 < keys.size() && keys[k + 1].frame == frame) {
        ++k;
        keyIndex = int32_t(k);
        if (k + 1 >= keys.size()) {
            // The last key still applies on this step.
            keyIndex = -1;
            ++layersDone;
        }
    }
    const StrKey& key = keys[k];
    if (key.type == 0) {
        state = key.state;
        if (keyIndex != -1 && k + 1 < keys.size() && keys[k + 1].frame == key.frame) ++keyIndex;
    } else {
        AddStrKeyDelta(state, key.state);
    }
    return &key;
}

void SubmitStrLayerQuad(CSceneRenderer& renderer, CTexture* texture, const LayerState& st,
                        const StrLayerAnchor& anchor) {
    RenderPrim* prim = renderer.AllocPrim();
    TLVertex* v = prim->quad;
    const float *x = st.xy, *y = st.xy + 4;
    const float u = st.uv[0], uEnd = st.uv[0] + st.uv[2], tv = st.uv[1], tvEnd = st.uv[1] + st.uv[3];
    // Corners ordered so the quad keeps its winding whichever way the file's corners run.
    const bool xRising = x[1] > x[0], yRising = y[2] > y[1];
    const float xs[4] = {xRising ? x[3] : x[2], xRising ? x[0] : x[1], xRising ? x[2] : x[3],
                         xRising ? x[1] : x[0]};
    const float us[4] = {xRising ? u : uEnd, xRising ? u : uEnd, xRising ? uEnd : u, xRising ? uEnd : u};
    const float ys[4] = {yRising ? y[3] : y[0], yRising ? y[0] : y[3], yRising ? y[2] : y[1],
                         yRising ? y[1] : y[2]};
    const float vs[4] = {yRising ? tvEnd : tv, yRising ? tv : tvEnd, yRising ? tvEnd : tv,
                         yRising ? tv : tvEnd};
    const float uShare = texture ? TexelShare(texture->UsedWidth(), texture->Width()) : 1.0f;
    const float vShare = texture ? TexelShare(texture->UsedHeight(), texture->Height()) : 1.0f;
    const float a = st.angle / kStrAngleUnitsPerDegree * kEffectDegToRad;
    const float cosA = std::cos(a), sinA = std::sin(a);
    const uint32_t diffuse = PackArgb(StrChannel(st.color[3]), StrChannel(st.color[0]),
                                      StrChannel(st.color[1]), StrChannel(st.color[2]));
    for (int i = 0; i < 4; ++i) {
        const float rx = xs[i] * cosA - ys[i] * sinA, ry = xs[i] * sinA + ys[i] * cosA;
        v[i].x = anchor.scale * (rx + st.pos[0] - 320) + anchor.x;
        const float screenY = anchor.scale * (st.pos[1] - 240 + ry) + anchor.y;
        v[i].y = anchor.mirrored ? 2 * anchor.footY - screenY : screenY;
        v[i].z = kStrLayerDepth;
        v[i].rhw = anchor.rhw;
        v[i].u = us[i] * uShare;
        v[i].v = vs[i] * vShare;
        v[i].diffuse = diffuse;
        v[i].specular = 0xFFFFFFFF;
    }
    prim->texture = texture;
    prim->srcBlend = uint32_t(st.srcBlend);
    prim->destBlend = uint32_t(st.destBlend);
    prim->stageMode = uint32_t(st.preset);
    renderer.AddPrim(prim, kStrLayerFlags);
}
