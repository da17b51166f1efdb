// CRibbonEffect: the segments' taking, walls and return.
#include "effect/classes/ribbon_effect.h"

#include "effect/classes/effect_particles.h"
#include "effect/framework/particle.h"

CRibbonEffect::~CRibbonEffect() = default;

void CRibbonEffect::FreeParticles() { GiveBackParticles(m_particles); }

CParticle* CRibbonEffect::TakeSegment(int32_t index, int32_t row) {
    CParticle* p = TakeEffectParticle(*this, index, row);
    if (p) p->ResetCorners();
    return p;
}

void CRibbonEffect::BuildWallSegment(CParticle& p, float u) {
    // These ribbons step trunc(span / 20.0) degrees a segment.
    UprightRingForm form;
    form.length = u;
    form.leadAlways = true;
    BuildUprightSegment(p, m_chain, form);
}
