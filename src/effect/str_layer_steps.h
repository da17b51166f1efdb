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

// Follows a layer's keys on the frame. Returns the key applied (an absolute key's state copied, a
// delta key's increments added), or null when the layer has no keys, has passed its last key or has
// not started. keyIndex becomes -1 once the last key is reached, and layersDone then counts one more;
// sinceKey is the frame less the frame of the key in force before the step.
const StrKey* ApplyStrLayerKey(const std::vector<StrKey>& keys, int32_t frame, int32_t& keyIndex,
                               int32_t& layersDone, int32_t& sinceKey, LayerState& state);

// Where a layer is drawn: the clip's anchor on screen, the owner's projected foot y (the mirror line),
// the owner's 1/w and the size factor it gives.
struct StrLayerAnchor {
    float x = 0, y = 0;
    float footY = 0;
    float rhw = 0;
    float scale = 0;
    bool mirrored = false;
};

// Queues the layer's state as one quad of the texture, flags 5.
void SubmitStrLayerQuad(CSceneRenderer& renderer, CTexture* texture, const LayerState& state,
                        const StrLayerAnchor& anchor);
