// CRibbonEffect: the base of the effects drawn as chains of ribbon segments, rows of them in one
// array with one shared chain.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"
#include "effect/framework/particle.h"

class CRibbonEffect : public CEffect {
public:
    explicit CRibbonEffect(int32_t kind) : CEffect(kind) {}
    ~CRibbonEffect() override;
    void FreeParticles() override;

    // Particle fields of a ribbon segment: tilt m_data[0], span m_data[1], height offset m_data[2],
    // turn per frame m_data[3]; the radius is m_scale and the wall height or half-width m_speed.
    static float& RibbonHeight(CParticle& p) { return p.m_data[2]; }
    static float& RibbonTurn(CParticle& p) { return p.m_data[3]; }

    RingChain m_chain;
    std::vector<CParticle*> m_particles;

protected:
    // Segment i of the row, its corners reset; null when the pool gives none. The caller appends.
    CParticle* TakeSegment(int32_t index, int32_t row);
    // A segment's wall of height u leaning out by its tilt from the ground circle of its radius.
    void BuildWallSegment(CParticle& p, float u);
};
