// CMapChainEffect: five tilted rings spinning about one centre, each drawn under two blends; a
// placed map decoration.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;

class CMapChainEffect : public CEffect {
public:
    static constexpr int32_t kKind = 1024;
    static constexpr int32_t kTilts = 5, kRows = 12, kSegments = 21;

    CMapChainEffect();
    ~CMapChainEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    void SetupParticles() override;

    std::vector<CParticle*> m_particles;
    RingChain m_chain;
};
