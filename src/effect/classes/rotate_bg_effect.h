// CRotateBgEffect: a whirlwind funnel of ten stacked flat rings with four rising cloud rings.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/cloud_ribbon.h"
#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;

// Lives the base 60 frames. No kind is registered for it; its creator sets the kind.
class CRotateBgEffect : public CEffect {
public:
    static constexpr int32_t kFunnelLayers = 2, kFunnelQuads = 10, kCloudRings = 4, kCloudSegments = 21;

    CRotateBgEffect() : CEffect(-1) {}
    ~CRotateBgEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    void MakeFunnel();
    void MakeClouds();
    void UpdateFunnelQuad(CParticle& p);
    void UpdateCloudSegment(CParticle& p);

    // Carried from quad to quad down the funnel.
    float m_funnelHeight = 0, m_funnelRadius = 0;
    int32_t m_funnelAngle = 0;
    // Carried along each cloud ring.
    CloudRibbonState m_cloud;
    RingChain m_chain;
    std::vector<CParticle*> m_funnel, m_clouds;
};
