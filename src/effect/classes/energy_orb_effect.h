// CEnergyOrbEffect: a ring of orbs, each a core and a halo, circling and bobbing around its owner.
#pragma once
#include <vector>

#include "effect/framework/effect.h"
#include "math/matrix.h"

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
    // The camera latitude's tilt and the half turn every orb takes, worked out once a step.
    struct OrbTurns {
        TurnCosSin tilt, flip;
    };
    static OrbTurns CameraTurns();
    void MoveOrb(CParticle& p, const OrbTurns& turns) const;

    int32_t m_orbCount = 0;
    int32_t m_perOrb = 2;
    std::vector<CParticle*> m_particles;
};
