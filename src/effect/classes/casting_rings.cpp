// The rising rings' fade-in of width and their ribbon segments.
#include "effect/classes/casting_rings.h"

#include <algorithm>

#include "effect/classes/ring_segment.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

void BuildRisingRingSegment(CParticle& p, RingChain& chain, float width) {
    if (p.m_age <= 90) width *= SinDeg(p.m_age);
    UprightRingForm form;
    form.length = std::max(0.0f, width);
    form.leadAlways = true;
    BuildUprightSegment(p, chain, form);
}
