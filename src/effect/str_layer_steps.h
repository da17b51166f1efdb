// The steps of a ".str" clip layer that every clip player shares: its keys followed frame by frame,
// and its state drawn as one screen quad.
#pragma once
#include <cstdint>
#include <vector>

#include "res/effect_anim_res.h"

class CSceneRenderer;
class CTexture;

// The depth every clip layer is drawn at.
inline constexpr float kStrLayerDepth = 3.102121991105378e-05f;

// A delta key's per-frame increments: position, texture rectangle, corners, colour and angle.
// Inline, as the key steps below: both run for every layer of every clip each frame.
// The increments are copied out whole before any sum is written: the compiler cannot rule out that
// state and key overlap, and one copy of the record moves as vectors where copies of its arrays
// came back as single floats.
inline void AddStrKeyDelta(LayerState& state, const LayerState& key) {
    const LayerState delta = key;
    for (int i = 0; i < 2; ++i) state.pos[i] += delta.pos[i];
    for (int i = 0; i < 8; ++i) state.uv[i] += delta.uv[i];
    for (int i = 0; i < 8; ++i) state.xy[i] += delta.xy[i];
    for (int i = 0; i < 4; ++i) state.color[i] += delta.color[i];
    state.angle += delta.angle;
}

// Follows a layer's keys on the frame. Returns the key applied (an absolute key's state copied, a
// delta key's increments added), or null when the layer has no keys, has passed its last key or has
// not started. keyIndex becomes -1 once the last key is reached, and layersDone then counts one more;
// sinceKey is the frame less the frame of the key in force before the step.
inline const StrKey* ApplyStrLayerKey(const std::vector<StrKey>& keys, int32_t frame, int32_t& keyIndex,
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

// Where a layer is drawn: the clip's anchor on screen, the owner's projected foot y (the mirror line),
// the owner's 1/w and the size factor it gives.
struct StrLayerAnchor {
    float x = 0, y = 0;
    float footY = 0;
    float rhw = 0;
    float scale = 0;
    bool mirrored = false;
};

// How far a texture's image reaches across and down its surface: the scale of a layer's texture
// coordinates; 1 on a side of 0 and without a texture.
struct StrTexelShare {
    float u = 1, v = 1;
};
StrTexelShare StrTexelShareOf(const CTexture* texture);

// Queues the layer's state as one quad of the texture, flags 5; share is the texture's, worked out
// once for the layers that draw one texture.
void SubmitStrLayerQuad(CSceneRenderer& renderer, CTexture* texture, const StrTexelShare& share,
                        const LayerState& state, const StrLayerAnchor& anchor);
inline void SubmitStrLayerQuad(CSceneRenderer& renderer, CTexture* texture, const LayerState& state,
                               const StrLayerAnchor& anchor) {
    SubmitStrLayerQuad(renderer, texture, StrTexelShareOf(texture), state, anchor);
}
