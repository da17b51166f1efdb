// CLevel99Effect: the top-level aura, three tilted rings of light turning round a character over two
// pulsing floor glints.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;

class CLevel99Effect : public CEffect {
public:
    static constexpr int32_t kKind = 200;
    static constexpr int32_t kRings = 3, kRingSegments = 22;

    CLevel99Effect() : CEffect(kKind) {}
    ~CLevel99Effect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    void SetColor(int red, int green, int blue) override;
    void SetTexture(const char* name) override;

    // Segment i's corners on a ribbon whose width follows sin(9 i), joined to the segment before.
    void BuildRibbonSegment(CParticle& p);

    std::vector<CParticle*> m_glints;
    std::vector<CParticle*> m_segments;
    RingChain m_chain;
};
