// CMapMagicZoneEffect: a large magic circle on the floor with two glints and three tilted rings.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;

// Keeps its world orientation as the camera turns; lives while its owner is found. No kind is
// registered for it.
class CMapMagicZoneEffect : public CEffect {
public:
    static constexpr int32_t kKind = 650;
    static constexpr int32_t kGlints = 2, kRings = 3, kRingSegments = 22;

    CMapMagicZoneEffect() : CEffect(kKind) {}
    ~CMapMagicZoneEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;

    void MakeFloorCircle(int32_t n);
    void MakeGlints();
    void MakeRings();

    RingChain m_chain;
    std::vector<CParticle*> m_floorCircles, m_glints, m_rings;
};
