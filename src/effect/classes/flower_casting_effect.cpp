// CFlowerCastingEffect: the petal rings' table, swell and fade.
#include "effect/classes/flower_casting_effect.h"

#include <algorithm>

#include "actor/actor_seams.h"
#include "effect/classes/casting_rings.h"
#include "effect/classes/effect_particles.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

// Builds two sets of four tilted blue rings in Init, places them on the effect's position and lets
// their width swell and their alpha rise and fall with each segment's age. MakePetals takes the
// segments ring by ring, and UpdateParticles walks them in that same order because one chain is
// passed along from segment to segment. RenderParticles draws the shapes the last update left in
// them.
struct PetalRing {
    float radius;
    int32_t tilt, angle;
    float width;
};

constexpr PetalRing kPetalRingTable[2][CFlowerCastingEffect::kPetalRings] = {
    {{4.5f, 85, 0, 27}, {5.0f, 80, 90, 28}, {5.5f, 70, 180, 29}, {5.0f, 75, 270, 30}},
    {{5.5f, 50, 90, 30}, {6.0f, 55, 180, 29}, {6.5f, 65, 270, 28}, {6.0f, 60, 0, 27}},
};

float& PetalBaseWidth(CParticle& p) { return p.m_data[3]; }

}  // namespace

CFlowerCastingEffect::~CFlowerCastingEffect() = default;

void CFlowerCastingEffect::Init() {
    m_lifetime = 400;
    PlayWaveFromPlayer("effect\\T_모벤사이룬.wav", m_pos);
    MakePetals(0);
    MakePetals(1);
}

void CFlowerCastingEffect::MakePetals(int32_t set) {
    for (int32_t ring = 0; ring < kPetalRings; ++ring)
        for (int32_t i = 0; i < kPetalSegments; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, ring);
            // No particle to be had only leaves out this segment; the others are still made.
            if (!p) continue;
            const PetalRing& row = kPetalRingTable[std::clamp(set, 0, 1)][ring];
            p->SetTexture("effect\\ring_blue.tga");
            p->m_data[1] = 315;
            p->m_alpha = 0;
            p->m_scale = row.radius;
            p->m_data[0] = float(row.tilt);
            p->m_angle = float(row.angle);
            p->m_speed = row.width;
            p->SetColor(100, 100, 255);
            p->m_data[2] = 0;
            PetalBaseWidth(*p) = p->m_speed;
            p->ResetCorners();
            m_segments.push_back(p);
        }
}

void CFlowerCastingEffect::UpdateParticles() {
    for (CParticle* p : m_segments) {
        p->m_pos = m_pos;
        const int32_t a = p->m_age;
        if (a >= 1) {
            // The sine runs a full turn every 90 frames, so a base width of 27 swings between 24.5
            // and 29.5. The base is kept apart because m_speed is overwritten here.
            p->m_speed = SinDeg(4 * (a % 90)) * 2.5f + PetalBaseWidth(*p);
            // Ages 1 to 19 add 5 each, so alpha stops at 95, below its cap of 180. It holds until
            // age 110 and then loses 1 a frame, reaching 0 at age 205.
            if (a > 110)
                p->m_alpha = std::max(0, p->m_alpha - 1);
            else if (a < 20)
                p->m_alpha = std::min(180, p->m_alpha + 5);
        }
        // Index 0 to 20 covers 0 to 180 degrees, so the height is zero at both ends of a ring and
        // full at index 10.
        BuildRisingRingSegment(*p, m_chain, SinDeg(9 * p->m_index) * p->m_speed);
        ++p->m_age;
    }
}

void CFlowerCastingEffect::RenderParticles() {
    for (CParticle* p : m_segments)
        if (p->m_index > 0) RenderRingSegment(*p, 0);
}

void CFlowerCastingEffect::FreeParticles() { GiveBackParticles(m_segments); }
