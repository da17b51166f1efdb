// CRotateItemEffect: an item picture whirling around its owner with a fading trail, the owner turning along.
#pragma once
#include <vector>

#include "effect/framework/effect.h"

class CParticle;

class CRotateItemEffect : public CEffect {
public:
    static constexpr int kPictures = 4;
    // Nothing moves for this many frames.
    static constexpr int32_t kStillFrames = 5;

    CRotateItemEffect() : CEffect(-1) {}

    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    void MoveItem(CParticle& p);

    int32_t m_trailAlpha = 0;
    float m_trailAngle = 0;
    std::vector<CParticle*> m_particles;
};
