// CRedLineEffect: the rays' random starts, rise, fade and tube segments.
#include "effect/classes/red_line_effect.h"

#include <algorithm>

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

// Draws thin upright tubes, one row of segments per ray, that wait, shoot up and fade according to
// the age of their particles. MakeRaySet gives a ray's segments the same random age, radius and
// direction, and stores the set number in m_data[2]. UpdateParticles reads that number to pick the
// width, and RenderParticles to pick blend and colour. Corners are rebuilt at each update and
// joined through the shared m_chain, so m_rays must stay in the order it was filled.
float& RaySet(CParticle& p) { return p.m_data[2]; }
float RaySetOf(const CParticle& p) { return p.m_data[2]; }

}  // namespace

CRedLineEffect::~CRedLineEffect() = default;

void CRedLineEffect::Init() {
    for (int32_t set = 0; set < kRaySets; ++set) MakeRaySet(set);
    m_lifetime = 999;
}

void CRedLineEffect::MakeRaySet(int32_t set) {
    for (int32_t q = 0; q < kRaysPerSet; ++q) {
        // These three values are drawn before the segment loop so that a ray's segments agree. A
        // start age of 60 to 99 means 1 to 40 updates before age 100, which staggers the rays.
        const int32_t startAge = 60 + EffectRand() % 40;
        const float radius = 0.15f + 0.015f * float(EffectRand() % 11);
        const int32_t heading = EffectRand() % 360;
        for (int32_t i = 0; i < kSegments; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, q);
            if (!p) continue;
            p->SetTexture("effect\\ring_red.tga");
            p->m_state = 3;
            // A full circle gives steps of 18 degrees, so index 20 closes the tube and index 21
            // overlaps its first quad.
            p->m_data[1] = 360;
            p->m_angle = float(90 * q);
            p->m_alpha = 150;
            p->m_speed = 120;
            p->m_data[0] = 90;
            p->m_scale = radius;
            p->m_move = {5 * CosDeg(heading), 0, 5 * SinDeg(heading)};
            p->m_age = startAge;
            RaySet(*p) = float(set);
            p->ResetCorners();
            m_rays.push_back(p);
        }
    }
}

float CRedLineEffect::RayHeight(const CParticle& p) {
    const int32_t a = p.m_age;
    float height = p.m_speed;
    if (a < 100)
        height = 0;
    else if (a <= 115)
        height = p.m_speed * SinDeg(6 * (a - 100));
    return std::max(0.0f, height);
}

void CRedLineEffect::UpdateParticles() {
    for (CParticle* p : m_rays) {
        p->m_pos = m_pos;
        p->m_angle += 1;
        if (p->m_angle >= 360) p->m_angle -= 360;
        // Alpha falls from 150 to 0 in 10 updates while the height needs 24 to fall from 120, so a
        // ray vanishes before it is flat.
        if (p->m_age > 124) {
            p->m_alpha = std::max(0, p->m_alpha - 15);
            p->m_speed = std::max(0.0f, p->m_speed - 5);
        }
        const int32_t theta = RingSegmentAngle(*p, false);
        // Set 1 is half as wide again: a radius of 0.2 becomes 0.3.
        const float reach = (RaySetOf(*p) == 1 ? 1.5f : 1.0f) * p->m_scale;
        const Vector3d inner{p->m_move.x + reach * CosDeg(theta), p->m_move.y,
                             p->m_move.z + reach * SinDeg(theta)};
        const int32_t tilt = TruncClamped(p->m_data[0], -360000, 360000);
        JoinRibbonSegment(*p, m_chain, inner, RingFarPoint(inner, theta, tilt, RayHeight(*p)));
        ++p->m_age;
    }
}

void CRedLineEffect::RenderParticles() {
    for (CParticle* p : m_rays) {
        const bool bright = RaySetOf(*p) != 0;
        p->m_destBlend = bright ? 2 : 6;
        if (bright)
            p->SetColor(255, 100, 100);
        else
            p->SetColor(255, 10, 10);
        // Index 0 has just its leading edge set, so it serves as the start of the chain and is not
        // drawn.
        if (p->m_index > 0) RenderRingSegment(*p, 0);
    }
}

void CRedLineEffect::FreeParticles() { GiveBackParticles(m_rays); }
