// CRedLineEffect: eight thin red rays that shoot up round the owner one after another and fade.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;

// Two sets of four rays, each a thin upright tube 5 units out in a random direction. No kind is
// registered for it.
class CRedLineEffect : public CEffect {
public:
    static constexpr int32_t kKind = 800;
    static constexpr int32_t kRaySets = 2, kRaysPerSet = 4, kSegments = 22;

    CRedLineEffect() : CEffect(kKind) {}
    ~CRedLineEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    void MakeRaySet(int32_t set);
    // A ray's height: flat to age 100, rising to its full height by 115.
    static float RayHeight(const CParticle& p);

    RingChain m_chain;
    std::vector<CParticle*> m_rays;
};
