// CEmberBurst: two flat rings spreading over the ground and a sphere of fire swelling around the hit.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/framework/effect.h"

class CParticle;

class CEmberBurst : public CEffect {
public:
    static constexpr int32_t kKind = 17, kRingSegments = 10;

    CEmberBurst() : CEffect(kKind) { m_lifetime = 30; }
    ~CEmberBurst() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    std::vector<CParticle*> m_rings;
    std::vector<CParticle*> m_sphere;
    float m_alphaStep = 16.933332f;
    int32_t m_fadeFrame = 15;
    int32_t m_alpha = 0;

private:
    void MakeRing();
};
