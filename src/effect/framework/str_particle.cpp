// CEZ2STRParticle: the clip's keys stepped frame by frame and its layers drawn.
#include "effect/framework/str_particle.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "context/job_rules.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"

namespace {

// The texture frame after a delta key of an animation type; n textures, s the key's frame step and
// d the frames since the key. False when the frame has no meaning (no texture to wrap over).
bool StepTextureFrame(float& f, const LayerState& key, int n, int d) {
    const float s = key.delay;
    switch (key.animType) {
        case 1: f += key.animFrame; return true;
        case 2:
            f += s;
            // Stops at the last texture: with 4 textures, 3.5 plus a step of 1 becomes 3.
            if (f >= float(n)) f = float(n - 1);
            return true;
        case 3:
            if (n <= 0) return false;
            f += s;
            // Wraps and keeps the fraction: with 4 textures, 9.5 becomes 1.5.
            if (f >= float(n)) f -= float(n) * std::trunc(f / float(n));
            return true;
        case 4:
            if (n <= 0) return false;
            f -= s;
            if (f < 0) {
                // The remainder keeps its minus sign, so one more length is added: with 4
                // textures, -5 becomes -1 and then 3.
                f -= float(n) * std::trunc(f / float(n));
                if (f < 0) f += float(n);
            }
            return true;
        case 5: {
            // Back and forth over the textures, counted from the key's own frame.
            const int m = n - 1;
            // With fewer than two textures there is nothing to swing between, and m would be a
            // zero divisor below.
            if (m <= 0) {
                f = 0;
                return true;
            }
            // Half the int range as the limit keeps (q + 1) * m below from overflowing, since m is
            // at most t whenever q is odd.
            const int t = TruncClamped(s * float(d) + key.animFrame, 0, INT_MAX / 2);
            const int q = t / m, r = t % m;
            // With 4 textures m is 3, and t from 0 to 6 gives 0, 1, 2, 3, 2, 1, 0.
            f = float(q % 2 ? (q + 1) * m - t : r);
            return true;
        }
        default: return true;
    }
}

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
    // Points into the clip's own layer list, so it must not outlive the reference released above.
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
    // Layers beyond kMaxLayers are left out. Without clip data the count is 0 and the layer loops
    // do nothing.
    return m_clipData ? std::min<int>(int(m_clipData->size()), kMaxLayers) : 0;
}

void CEZ2STRParticle::Restart() {
    if (!m_clip) return;
    m_finishedLayers = m_clipFrame = 0;
    m_clipData = &m_clip->m_layers;
    m_layerTotal = LayerCount();
    // A first layer without keys is taken off the total that the finished count must reach: five
    // layers then need four.
    if (m_layerTotal > 0 && (*m_clipData)[0].m_keys.empty()) --m_layerTotal;
    std::fill(std::begin(m_keyIndex), std::end(m_keyIndex), 0);
}

void CEZ2STRParticle::StepLayer(int i) {
    const CEZeffectLayer& layer = (*m_clipData)[size_t(i)];
    // Cleared first, so each early return below leaves the layer hidden for this frame.
    m_drawn[i] = false;
    int32_t sinceKey = 0;
    const StrKey* key =
        ApplyStrLayerKey(layer.m_keys, m_clipFrame, m_keyIndex[i], m_finishedLayers, sinceKey, m_layers[i]);
    if (!key) return;
    // Keys of type 0 skip the texture step. For the others, a failed step means there is no
    // texture to choose and the layer stays hidden.
    if (key->type != 0 &&
        !StepTextureFrame(m_layers[i].animFrame, key->state, layer.m_textureCount, m_clipFrame - key->frame))
        return;
    m_drawn[i] = true;
}

bool CEZ2STRParticle::Advance(float dx, float dy, float dz) {
    if (!m_clip) return false;
    // Tested before stepping, so the frame in which the last layer finishes is still shown and the
    // end is noticed one call later. A total of 0 ends a clip that does not loop at once.
    if (m_finishedLayers >= m_layerTotal) {
        if (!m_loop) {
            m_life = -1.0f;
            return false;
        }
        // A looping clip goes on to its first frame in this same call, leaving no empty frame
        // between rounds.
        Restart();
    }
    const CEffectHost* host = GetEffectHost();
    const Matrix* view = host ? host->GetViewMatrix() : nullptr;
    float at[4] = {0, 0, 0, 0};
    // Without a view or renderer the position is just the offsets, but the layers below still
    // step, so the clip keeps its time.
    if (view && g_sceneRendererState.renderer) g_sceneRendererState.renderer->ProjectPoint(m_pos, *view, at);
    m_screenPos.Set(at[0] + dx, at[1] + dy, at[2] + dz);
    for (int i = 0; i < LayerCount(); ++i) StepLayer(i);
    // Raised after the layers have stepped, so the first call after a restart works on frame 0.
    ++m_clipFrame;
    return true;
}

void CEZ2STRParticle::RenderLayers(const Matrix& view) {
    // Starts at 1: layer 0 is stepped by Advance but not drawn.
    for (int i = 1; i < LayerCount(); ++i)
        if (m_drawn[i]) RenderLayer(i, m_layers[i], view);
}

void CEZ2STRParticle::RenderLayer(int layer, const LayerState& st, const Matrix& view) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || !m_clip) return;
    StrLayerAnchor anchor;
    // Projected again for the foot row and the depth that sets the scale. The x and y are then
    // replaced by the position Advance stored, which includes its offsets.
    renderer->ProjectVertex(m_pos, view, anchor.x, anchor.footY, anchor.rhw);
    anchor.scale = renderer->ScaleToScreen(anchor.rhw);
    anchor.x = m_screenPos.x;
    anchor.y = m_screenPos.y;
    anchor.mirrored = CJobRules::IsLastingScreenEffect();
    // The texture frame is cut to a whole number and a negative one becomes 0: 2.7 picks texture
    // 2.
    SubmitStrLayerQuad(*renderer, m_clip->GetTexture(layer, TruncClamped(st.animFrame, 0, INT_MAX)), st,
                       anchor);
}
