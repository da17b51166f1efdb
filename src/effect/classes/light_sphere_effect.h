// CLightSphereEffect: a pulsing ball of light pierced by hundreds of flickering rays.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/framework/effect.h"

class CParticle;

class CLightSphereEffect : public CEffect {
public:
    static constexpr int32_t kKind = 348, kCore = 4, kRayGroups = 4, kRaysPerGroup = 80;

    CLightSphereEffect() : CEffect(kKind) {}
    ~CLightSphereEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    // Alive while any core or ray particle still shows.
    bool IsOwnerAlive() override;

    std::vector<CParticle*> m_core;
    std::vector<CParticle*> m_rays;

private:
    void MakeRays(int32_t set);
    void MoveCore(CParticle& p, float latitude);
    static void MoveRay(CParticle& p);
};
