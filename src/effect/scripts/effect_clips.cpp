// The effect's ".str" clip: holding it, restarting it, stepping its layers by their keys, drawing
// them over the owner, and the scripts that do nothing but play it.
#include <algorithm>
#include <cmath>

#include "actor/actor_seams.h"
#include "context/hit_sound_tables.h"
#include "context/job_rules.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/qel_effect.h"
#include "effect/str_layer_steps.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"

namespace {

static_assert(CEZeffectRes::kMaxLayers <= kStrLayerCount,
              "a clip's layers must fit the effect's layer state");

constexpr float kClipOffsetY = -80;
constexpr int32_t kFireHitSoundKind = 3;

int32_t ClipLayerCount(const std::vector<CEZeffectLayer>* layers) {
    return layers ? int32_t(std::min<size_t>(layers->size(), kStrLayerCount)) : 0;
}

// The layers the clip must see finish before it ends: a keyless layer 0 only anchors the others.
int32_t LayersToFinish(const std::vector<CEZeffectLayer>* layers) {
    const int32_t count = ClipLayerCount(layers);
    return count > 0 && (*layers)[0].m_keys.empty() ? count - 1 : count;
}

// The texture index after a delta key of an animation type over n textures; d frames since the key.
float StepAnimFrame(float f, const LayerState& key, int32_t n, int32_t d) {
    const float delay = key.delay;
    switch (key.animType) {
        case 1: return f + key.animFrame;
        case 2: f += delay; return f >= float(n) ? float(n - 1) : f;
        case 3:
            f += delay;
            if (f < float(n)) return f;
            return n > 0 ? std::fmod(f, float(n)) : 0.0f;
        case 4:
            f -= delay;
            if (!(f < 0)) return f;
            if (n <= 0) return 0.0f;
            f = std::fmod(f, float(n)) + float(n);
            return f >= float(n) ? 0.0f : f;
        case 5: {
            // Back and forth between 0 and n - 1; one texture holds frame 0.
            const int32_t m = n - 1;
            if (m <= 0) return 0.0f;
            const int32_t w = TruncClamped(f + delay * float(d), -(1 << 30), 1 << 30);
            const int32_t q = w / m;
            return float(q % 2 != 0 ? m * (q + 1) - w : w - q * m);
        }
        default: return f;
    }
}

const Matrix* ClipViewMatrix() {
    const CEffectHost* host = GetEffectHost();
    return host ? host->GetViewMatrix() : nullptr;
}

// The owner's projected foot, its scale and the clip's anchor on screen.
StrLayerAnchor ClipAnchor(const CQelEffect& effect, const CSceneRenderer& renderer, const Matrix& view) {
    StrLayerAnchor anchor;
    renderer.ProjectVertex(effect.m_owner->m_pos, view, anchor.x, anchor.footY, anchor.rhw);
    anchor.scale = renderer.ScaleToScreen(anchor.rhw);
    anchor.x = effect.m_screenX;
    anchor.y = effect.m_screenY;
    anchor.mirrored = CJobRules::IsLastingScreenEffect();
    return anchor;
}

CTexture* LayerTexture(CEZeffectRes& clip, int32_t layer, const LayerState& state) {
    return clip.GetTexture(layer, TruncClamped(state.animFrame, 0, INT32_MAX));
}

}  // namespace

void CQelEffect::LoadStrClip(const char* name) {
    // A second clip would otherwise keep the first one's use for ever.
    if (m_strRes) m_strRes->Release();
    m_strRes = dynamic_cast<CEZeffectRes*>(CResourceCache::GetInstance().Get(name));
    if (!m_strRes) return;
    m_strRes->AddRef();
    m_strClip = &m_strRes->m_layers;
    m_layersToFinish = LayersToFinish(m_strClip);
}

void CQelEffect::ResetStrLayers() {
    if (!m_strRes) return;
    m_layersDone = 0;
    m_frame = 0;
    m_layersToFinish = LayersToFinish(m_strClip);
    std::fill(std::begin(m_layerKey), std::end(m_layerKey), 0);
}

bool CQelEffect::ProcessStrClip(float x, float y, float) {
    if (!m_strRes || !m_strClip) return false;
    if (m_layersDone >= m_layersToFinish) {
        if (m_clipPlays > m_clipRepeats) return false;
        if (++m_clipPlays > m_clipRepeats) return false;
        ResetStrLayers();
    }
    float at[4] = {0, 0, 0, 0};
    const Matrix* view = ClipViewMatrix();
    if (view && m_owner && g_sceneRendererState.renderer)
        g_sceneRendererState.renderer->ProjectPoint(m_owner->m_pos, *view, at);
    m_screenX = at[0] + x;
    m_screenY = at[1] + y;
    const std::vector<CEZeffectLayer>& layers = *m_strClip;
    const int32_t layerCount = ClipLayerCount(m_strClip);
    for (int32_t i = 0; i < layerCount; ++i) {
        m_layerDrawn[i] = 0;
        const CEZeffectLayer& layer = layers[size_t(i)];
        int32_t sinceKey = 0;
        const StrKey* key =
            ApplyStrLayerKey(layer.m_keys, m_frame, m_layerKey[i], m_layersDone, sinceKey, m_layerState[i]);
        if (!key) continue;
        if (key->type != 0) {
            LayerState& state = m_layerState[i];
            state.animFrame = StepAnimFrame(state.animFrame, key->state, layer.m_textureCount, sinceKey);
        }
        m_layerDrawn[i] = 1;
    }
    return true;
}

void CQelEffect::Render(const Matrix& view) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!m_strClip || !m_strRes || !m_owner || !renderer) return;
    // Every layer hangs from the same point: placed once for all of them.
    const StrLayerAnchor anchor = ClipAnchor(*this, *renderer, view);
    const int32_t layerCount = ClipLayerCount(m_strClip);
    // Neighbouring layers mostly draw one texture: its share is worked out when the texture changes.
    CTexture* shared = nullptr;
    StrTexelShare share;
    for (int32_t i = 1; i < layerCount; ++i) {
        if (!m_layerDrawn[i]) continue;
        CTexture* texture = LayerTexture(*m_strRes, i, m_layerState[i]);
        if (texture != shared) {
            shared = texture;
            share = StrTexelShareOf(texture);
        }
        SubmitStrLayerQuad(*renderer, texture, share, m_layerState[i], anchor);
    }
}

void CQelEffect::DrawStrLayers(int32_t layer, const LayerState& state, const Matrix& view) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || !m_strRes || !m_owner) return;
    SubmitStrLayerQuad(*renderer, LayerTexture(*m_strRes, layer, state), state,
                       ClipAnchor(*this, *renderer, view));
}

void CQelEffect::PlayEffectWave(const char* name) const { PlayWaveFromPlayer(name, m_pos); }

bool CQelEffect::PlayClip() { return ProcessStrClip(0, kClipOffsetY, 0); }

bool CQelEffect::PlayClipLooped() {
    if (!ProcessStrClip(0, kClipOffsetY, 0)) ResetStrLayers();
    return true;
}

bool CQelEffect::PlayClipAtLaunchPoint() {
    if (!m_owner) return false;
    m_savedPos = m_owner->m_pos;
    m_owner->m_pos = Vector3d{m_targetX, m_launchParam, m_targetZ};
    const bool goOn = ProcessStrClip(0, kClipOffsetY, 0);
    m_owner->m_pos = m_savedPos;
    return goOn;
}

bool CQelEffect::PlayClipWithSound() {
    if (m_frame == 0) PlayEffectWave(CHitSoundTables::GetEnemyHitSound(kFireHitSoundKind));
    return PlayClip();
}
