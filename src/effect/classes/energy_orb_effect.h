// CEnergyOrbEffect: a ring of orbs, each a core and a halo, circling and bobbing around its owner.
#pragma once
#include <vector>

#include "effect/framework/effect.h"

class CParticle;

class CEnergyOrbEffect : public CEffect {
public:
    // The count comes from the server: more than this many orbs are never made.
    static constexpr int32_t kMaxOrbs = 20;

    CEnergyOrbEffect() : CEffect(-1) {}

    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return IsOwnerFound(); }

    void SetOrbCount(int32_t n);
    void ApplyKindLook(CParticle& p) const;
    void MoveOrb(CParticle& p) const;

    int32_t m_orbCount = 0;
    int32_t m_perOrb = 2;
    std::vector<CParticle*> m_particles;
};
