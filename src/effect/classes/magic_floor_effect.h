// CMagicFloorEffect: a magic circle of six turning floor decals under eight pulsing ring bands.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;

class CMagicFloorEffect : public CEffect {
public:
    static constexpr int32_t kKind = 1025;
    static constexpr int32_t kDecals = 6, kBandRings = 4, kBandSegments = 21;

    CMagicFloorEffect();
    ~CMagicFloorEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    // The map script's values of words 16, 17 and 19 copied into the decals.
    void SetupParticles() override;

    std::vector<CParticle*> m_decals;
    std::vector<CParticle*> m_bands;
    RingChain m_chain;

private:
    // Variant 0: four rings of radius 11 from height 48 down; variant 1: radius 22 from 28 down.
    void MakeBands(int32_t variant);
    void MoveBand(CParticle& p);
};
