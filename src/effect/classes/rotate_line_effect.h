// CRotateLineEffect: four spiral cloud ribbons that wind round a point, widen and fade.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/cloud_ribbon.h"
#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;

// Made for either kind; the manager sets it. It lives the base 60 frames.
class CRotateLineEffect : public CEffect {
public:
    static constexpr int32_t kDarkKind = 986, kBlueKind = 1000;
    static constexpr int32_t kRibbons = 4, kSegments = 21;

    CRotateLineEffect() : CEffect(-1) {}
    ~CRotateLineEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    void UpdateSegment(CParticle& p);
    void BuildSegment(CParticle& p);

    CloudRibbonState m_state;
    RingChain m_chain;
    std::vector<CParticle*> m_particles;
};
