// CRotateLineEffect: the ribbons' set-up by kind, their carried steps and their segments.
#include "effect/classes/rotate_line_effect.h"

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"

namespace {

// A rotating line's segment step is trunc(S / 21.0), not the rings' trunc(S / 20).
constexpr int32_t kRotateLineStepDivisor = 21;

float& RotateLineDrop(CParticle& p) { return p.m_data[2]; }
float& RotateLineLift(CParticle& p) { return p.m_data[3]; }

}  // namespace

CRotateLineEffect::~CRotateLineEffect() = default;

void CRotateLineEffect::Init() {
    for (int32_t r = 0; r < kRibbons; ++r) {
        // Drawn once for the ribbon, from 80 to 100, so that its 21 segments share one tilt.
        const int32_t tilt = 80 + EffectRand() % 21;
        for (int32_t i = 0; i < kSegments; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, r);
            if (!p) continue;
            p->SetTexture("effect\\cloud11.tga");
            p->m_data[1] = 30;
            p->m_angle = float(90 * r);
            p->m_alpha = 50;
            p->m_data[0] = float(tilt);
            // The ribbons get scales 7, 6, 5 and 4 here, with drops of 28, 23, 18 and 13 just
            // below.
            p->m_scale = float(7 - r);
            RotateLineDrop(*p) = float(28 - 5 * r);
            RotateLineLift(*p) = 3.0f;
            if (m_kind == kDarkKind) {
                p->SetColor(50, 50, 50);
                p->m_destBlend = 6;
            } else if (m_kind == kBlueKind) {
                p->SetColor(100, 100, 255);
                // Has to follow the base scale set above, and makes the blue ribbons 10, 9, 8 and
                // 7.
                p->m_scale += 3;
            }
            // Segments are stored ribbon by ribbon in rising index. m_state and m_chain are
            // carried from one segment to the next in this order.
            m_particles.push_back(p);
        }
    }
}

void CRotateLineEffect::UpdateParticles() {
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        UpdateSegment(*p);
        ++p->m_age;
    }
}

void CRotateLineEffect::UpdateSegment(CParticle& p) {
    // When the advance returns false, BuildSegment is skipped and the segment keeps whatever
    // geometry it had.
    if (AdvanceCloudRibbon(p, m_state)) BuildSegment(p);
}

void CRotateLineEffect::BuildSegment(CParticle& p) {
    UprightRingForm form;
    // The stored drop is negated here, so the first ribbon starts at -28 and the last at -13.
    form.y0 = -RotateLineDrop(p);
    form.length = 1;
    form.farLift = RotateLineLift(p);
    form.stepDivisor = kRotateLineStepDivisor;
    form.leadAlways = true;
    BuildUprightSegment(p, m_chain, form);
}

void CRotateLineEffect::RenderParticles() {
    for (CParticle* p : m_particles) RenderRingSegment(*p, 0);
}

void CRotateLineEffect::FreeParticles() { GiveBackParticles(m_particles); }
