// CEZ2STRParticle: a particle that plays an effect clip, its layers drawn as screen quads.
#pragma once
#include <vector>

#include "effect/framework/particle.h"
#include "effect/str_layer_steps.h"
#include "res/effect_anim_res.h"

class CEZ2STRParticle : public CParticle {
public:
    static constexpr int kMaxLayers = 128;
    // The depth every clip layer is drawn at.
    static constexpr float kLayerDepth = kStrLayerDepth;

    CEZ2STRParticle(float x, float y, float z, int32_t renderFlags);
    ~CEZ2STRParticle() override;

    // The clip fields cleared (the clip let go), then the plain reset.
    void Reset();
    // Lets go of the previous clip, holds the named one and restarts.
    void SetClip(const char* name);
    // From frame 0 with every layer at its first key.
    void Restart();
    // One clip frame: the layer states stepped by their keys; the projected position is moved by
    // (dx, dy, dz). False once the clip has ended (m_life then -1) or when there is none.
    bool Advance(float dx, float dy, float dz);
    // Queues the layers drawn this frame, from layer 1 (layer 0 is never drawn).
    void RenderLayers(const Matrix& view);
    void RenderLayer(int layer, const LayerState& state, const Matrix& view);

    CEZeffectRes* m_clip = nullptr;
    const std::vector<CEZeffectLayer>* m_clipData = nullptr;
    LayerState m_layers[kMaxLayers];
    int32_t m_finishedLayers = 0;
    int32_t m_layerTotal = 0;
    bool m_drawn[kMaxLayers] = {};
    int32_t m_keyIndex[kMaxLayers] = {};  // -1: the layer has finished
    Vector3d m_screenPos;
    int32_t m_clipFrame = 0;
    bool m_loop = false;

private:
    int LayerCount() const;
    void StepLayer(int layer);
    void ClearClipFields();
};
