// CEZ2STRParticle: the clip's keys stepped frame by frame and its layers drawn.
#include "effect/framework/str_particle.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "context/job_rules.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "res/resource_cache.h"

namespace {

constexpr float kAngleUnitsPerDegree = 2.8444444444444f;  // 1024 units to a full turn

// The texture frame after a delta key of an animation type; n textures, s the key's frame step and
// d the frames since the key. False when the frame has no meaning (no texture to wrap over).
bool StepTextureFrame(float& f, const LayerState& key, int n, int d) {
    const float s = key.delay;
    switch (key.animType) {
        case 1: f += key.animFrame; return true;
        case 2:
            f += s;
            if (f >= float(n)) f = float(n - 1);
            return true;
        case 3:
            if (n <= 0) return false;
            f += s;
            if (f >= float(n)) f -= float(n) * std::trunc(f / float(n));
            return true;
        case 4:
            if (n <= 0) return false;
            f -= s;
            if (f < 0) {
                f -= float(n) * std::trunc(f / float(n));
                if (f < 0) f += float(n);
            }
            return true;
        case 5: {
            // Back and forth over the textures, counted from the key's own frame.
            const int m = n - 1;
            if (m <= 0) {
                f = 0;
                return true;
            }
            const int t = TruncClamped(s * float(d) + key.animFrame, 0, INT_MAX / 2);
            const int q = t / m, r = t % m;
            f = float(q % 2 ? (q + 1) * m - t : r);
            return true;
        }
        default: return true;
    }
}

void AddDelta(LayerState& state, const LayerState& key) {
    for (int i = 0; i < 2; ++i) state.pos[i] += key.pos[i];
    for (int i = 0; i < 8; ++i) state.uv[i] += key.uv[i];
    for (int i = 0; i < 8; ++i) state.xy[i] += key.xy[i];
    for (int i = 0; i < 4; ++i) state.color[i] += key.color[i];
    state.angle += key.angle;
}

uint32_t Channel(float c) { return uint32_t(TruncClamped(c, 0, 255)); }

}  // namespace

CEZ2STRParticle::CEZ2STRParticle(float x, float y, float z, int32_t renderFlags)
    : CParticle(x, y, z, renderFlags) {
    ClearClipFields();
}

CEZ2STRParticle::~CEZ2STRParticle() {
    if (m_clip) m_clip->Release();
}

void CEZ2STRParticle::ClearClipFields() {
    if (m_clip) m_clip->Release();
    m_clip = nullptr;
    m_clipData = nullptr;
    m_finishedLayers = m_clipFrame = 0;
    m_loop = false;
    std::fill(std::begin(m_keyIndex), std::end(m_keyIndex), 0);
}

void CEZ2STRParticle::Reset() {
    CParticle::Reset();
    ClearClipFields();
}

void CEZ2STRParticle::SetClip(const char* name) {
    if (m_clip) m_clip->Release();
    m_clip = name ? dynamic_cast<CEZeffectRes*>(CResourceCache::GetInstance().Get(name)) : nullptr;
    // Held once per clip set, not per restart, so letting go once balances it.
    if (m_clip) m_clip->AddRef();
    Restart();
}

int CEZ2STRParticle::LayerCount() const {
    return m_clipData ? std::min<int>(int(m_clipData->size()), kMaxLayers) : 0;
}

void CEZ2STRParticle::Restart() {
    if (!m_clip) return;
    m_finishedLayers = m_clipFrame = 0;
    m_clipData = &m_clip->m_layers;
    m_layerTotal = LayerCount();
    if (m_layerTotal > 0 && (*m_clipData)[0].m_keys.empty()) --m_layerTotal;
    std::fill(std::begin(m_keyIndex), std::end(m_keyIndex), 0);
}

void CEZ2STRParticle::StepLayer(int i) {
    const std::vector<StrKey>& keys = (*m_clipData)[size_t(i)].m_keys;
    m_drawn[i] = false;
    if (keys.empty() || m_keyIndex[i] == -1) return;
    const StrKey* key = &keys[size_t(m_keyIndex[i])];
    if (m_clipFrame < key->frame) return;
    const size_t next = size_t(m_keyIndex[i]) + 1;
    if (m_clipFrame != key->frame && next < keys.size() && keys[next].frame == m_clipFrame) {
        m_keyIndex[i] = next + 1 >= keys.size() ? -1 : int32_t(next);
        if (m_keyIndex[i] == -1) ++m_finishedLayers;
        key = &keys[next];
    }
    LayerState& state = m_layers[i];
    if (key->type == 0) {
        state = key->state;
        if (m_keyIndex[i] != -1 && size_t(m_keyIndex[i]) + 1 < keys.size() &&
            keys[size_t(m_keyIndex[i]) + 1].frame == key->frame)
            ++m_keyIndex[i];
    } else {
        AddDelta(state, key->state);
        const int n = (*m_clipData)[size_t(i)].m_textureCount;
        if (!StepTextureFrame(state.animFrame, key->state, n, m_clipFrame - key->frame)) return;
    }
    m_drawn[i] = true;
}

bool CEZ2STRParticle::Advance(float dx, float dy, float dz) {
    if (!m_clip) return false;
    if (m_finishedLayers >= m_layerTotal) {
        if (!m_loop) {
            m_life = -1.0f;
            return false;
        }
        Restart();
    }
    const CEffectHost* host = GetEffectHost();
    const Matrix* view = host ? host->GetViewMatrix() : nullptr;
    float at[4] = {0, 0, 0, 0};
    if (view && g_sceneRendererState.renderer) g_sceneRendererState.renderer->ProjectPoint(m_pos, *view, at);
    m_screenPos.Set(at[0] + dx, at[1] + dy, at[2] + dz);
    for (int i = 0; i < LayerCount(); ++i) StepLayer(i);
    ++m_clipFrame;
    return true;
}

void CEZ2STRParticle::RenderLayers(const Matrix& view) {
    for (int i = 1; i < LayerCount(); ++i)
        if (m_drawn[i]) RenderLayer(i, m_layers[i], view);
}

void CEZ2STRParticle::RenderLayer(int layer, const LayerState& st, const Matrix& view) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || !m_clip) return;
    RenderPrim* prim = renderer->AllocPrim();
    TLVertex* v = prim->quad;
    const float *x = st.xy, *y = st.xy + 4;
    const float u = st.uv[0], vv = st.uv[1], us = st.uv[2], vs = st.uv[3];
    const bool xIncreasing = x[0] < x[1], yIncreasing = y[1] < y[2];
    const float xs[4] = {xIncreasing ? x[3] : x[2], xIncreasing ? x[0] : x[1], xIncreasing ? x[2] : x[3],
                         xIncreasing ? x[1] : x[0]};
    const float ys[4] = {yIncreasing ? y[3] : y[0], yIncreasing ? y[0] : y[3], yIncreasing ? y[2] : y[1],
                         yIncreasing ? y[1] : y[2]};
    for (int i = 0; i < 4; ++i) {
        v[i].u = (i < 2) == xIncreasing ? u : u + us;
        v[i].v = (i % 2 == 0) == yIncreasing ? vv + vs : vv;
    }
    float px = 0, py = 0, rhw = 0;
    renderer->ProjectVertex(m_pos, view, px, py, rhw);
    const float s = renderer->ScaleToScreen(rhw);
    const float a = st.angle / kAngleUnitsPerDegree * kEffectDegToRad;
    const float cosA = std::cos(a), sinA = std::sin(a);
    const bool mirrored = CJobRules::IsLastingScreenEffect();
    CTexture* texture = m_clip->GetTexture(layer, TruncClamped(st.animFrame, 0, INT_MAX));
    const float su = texture && texture->Width() ? float(texture->UsedWidth()) / float(texture->Width()) : 1;
    const float sv =
        texture && texture->Height() ? float(texture->UsedHeight()) / float(texture->Height()) : 1;
    const uint32_t diffuse =
        PackArgb(Channel(st.color[3]), Channel(st.color[0]), Channel(st.color[1]), Channel(st.color[2]));
    for (int i = 0; i < 4; ++i) {
        const float rx = cosA * xs[i] - sinA * ys[i], ry = cosA * ys[i] + sinA * xs[i];
        v[i].x = s * (rx + st.pos[0] - 320) + m_screenPos.x;
        const float dy = s * (ry + st.pos[1] - 240);
        v[i].y = mirrored ? m_screenPos.y - dy + 2 * (py - m_screenPos.y) : dy + m_screenPos.y;
        v[i].z = kLayerDepth;
        v[i].rhw = rhw;
        v[i].u *= su;
        v[i].v *= sv;
        v[i].diffuse = diffuse;
        v[i].specular = 0xFFFFFFFF;
    }
    prim->texture = texture;
    prim->srcBlend = uint32_t(st.srcBlend);
    prim->destBlend = uint32_t(st.destBlend);
    prim->stageMode = uint32_t(st.preset);
    renderer->AddPrim(prim, 5);
}
