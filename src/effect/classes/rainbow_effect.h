// CRainbowEffect: a seven-coloured arch that turns up out of the ground and fades.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;

// The arch stands in the vertical plane the camera faced at Init. No kind is registered for it.
class CRainbowEffect : public CEffect {
public:
    static constexpr int32_t kKind = 410;
    static constexpr int32_t kBands = 7, kSegments = 21;

    CRainbowEffect() : CEffect(kKind) {}
    ~CRainbowEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    // Inner and outer points of the last segment.
    RingChain m_chain;
    std::vector<CParticle*> m_bands;
};
