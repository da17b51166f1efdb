// CBash: a flash drawn in screen space over the hit: a fan of ten wedges and a spray of sparks.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/framework/effect.h"

class CParticle;

class CBash : public CEffect {
public:
    static constexpr int32_t kKind = 16, kWedges = 10, kSparks = 20, kReducedSparks = 10;

    CBash() : CEffect(kKind) { m_lifetime = 40; }
    ~CBash() override;
    // Fixes the screen position from the effect's position: the flash does not follow its owner.
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    std::vector<CParticle*> m_wedges;
    std::vector<CParticle*> m_sparks;
    float m_screenX = 0, m_screenY = 0;
};
