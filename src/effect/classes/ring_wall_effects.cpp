// The upright ring walls: their segments, heights and turn.
#include "effect/classes/ring_wall_effects.h"

#include <algorithm>

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "effect/scripts/effect_durations.h"
#include "math/trig_tables.h"

namespace {

// Builds upright walls whose corners are computed once, as the segments are added, and afterwards
// changes them just through the particle's matrix. The derived constructors set the alpha, colour
// and tilt that AddSegment reads, so these must be in place before Init runs. Init adds a row's
// segments from index 0 upward because m_chain links neighbours. The derived updates work out a
// height from the age and pass it to TurnAndStretch, while the base class draws and returns the
// particles.
constexpr int32_t kWallSegments = 22;
constexpr float kWallLength = 120.0f;

// p0, the wall's height value, lives in the particle's third data word.
float& RingWallHeight(CParticle& p) { return p.m_data[2]; }

}  // namespace

CRingWallEffect::~CRingWallEffect() = default;

void CRingWallEffect::AddSegment(int32_t index, int32_t row, float radius) {
    CParticle* p = TakeEffectParticle(*this, index, row);
    if (!p) return;
    p->SetTexture("effect\\ring_blue.tga");
    p->m_alpha = m_wallAlpha;
    p->SetColor(m_wallRed, m_wallGreen, m_wallBlue);
    p->m_data[1] = 360;
    p->m_data[0] = float(m_wallTilt);
    p->m_angle = float(90 * row);
    p->m_speed = kWallLength;
    p->m_scale = radius;
    p->m_data[size_t(row) + 2] = 0;
    UprightRingForm form;
    form.length = p->m_speed;
    // Twenty quads of 18 degrees close the circle at index 20. Index 0 seeds the chain, and index
    // 21 is left out because it would overlap the first quad.
    form.angleAtTwenty = true;
    form.lastDrawn = 20;
    BuildUprightSegment(*p, m_chain, form);
    m_particles.push_back(p);
}

void CRingWallEffect::TurnAndStretch(CParticle& p, float height) {
    const int32_t turn = TruncClamped(p.m_angle - float(p.m_age), -3600000, 3600000);
    p.m_matrix.MakeYRotation(float(turn) * kEffectDegToRad);
    // Scaling y alone leaves the radius unchanged. A height of 120 gives a factor of 1.32, so an
    // upright wall 120 long stands 158.4 high.
    p.m_matrix.AppendScale(1, height / 100 * 1.1f, 1);
}

void CRingWallEffect::RenderParticles() {
    for (CParticle* p : m_particles) RenderRingSegment(*p, 0);
}

void CRingWallEffect::FreeParticles() { GiveBackParticles(m_particles); }

CVeldaChantEffect::CVeldaChantEffect() : CRingWallEffect(kKind) {
    m_lifetime = EffectDuration(kKind);
    m_wallAlpha = 50;
    m_wallRed = 50, m_wallGreen = 200, m_wallBlue = 50;
}

void CVeldaChantEffect::Init() {
    for (int32_t i = 0; i < kWallSegments; ++i) AddSegment(i, 0, 2.5f);
}

void CVeldaChantEffect::UpdateParticles() {
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        const int32_t f = p->m_age;
        float height = 1.0f;
        // Before age 20 the height is a sliver of 1. The sine then starts from 0, peaks at 120 at
        // age 110 and has eased to about 104 by age 140. Later the height is m_speed itself, which
        // loses 0.5 plus a hundredth of itself per frame: 120 becomes 118.3.
        if (f > 140) {
            p->m_speed = std::max(0.0f, p->m_speed - 0.5f - p->m_speed * 0.01f);
            height = p->m_speed;
        } else if (f >= 20) {
            height = std::max(0.0f, p->m_speed * SinDeg(f - 20));
        }
        RingWallHeight(*p) = height;
        TurnAndStretch(*p, height);
        ++p->m_age;
    }
}

CMappillarEffect::CMappillarEffect() : CRingWallEffect(kKind) {
    m_wallAlpha = 70;
    m_wallRed = 100, m_wallGreen = 100, m_wallBlue = 255;
    // One degree short of upright makes the wall lean out by about 2 units over its length of 120.
    m_wallTilt = 89;
}

void CMappillarEffect::Init() {
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t i = 0; i < kWallSegments; ++i) {
            // AddSegment reports nothing when it skips a segment, so the size shows whether back()
            // is the new particle; otherwise the age would go to an older one, or back() would be
            // called on an empty list.
            const size_t before = m_particles.size();
            AddSegment(i, row, 11 + 0.5f * float(row));
            // A higher row starts older and so rises sooner: row 3 begins at age 90 and reaches
            // 200 after 110 updates, row 0 after 200.
            if (m_particles.size() > before) m_particles.back()->m_age = 30 * row;
        }
}

void CMappillarEffect::UpdateParticles() {
    for (CParticle* p : m_particles) {
        const int32_t f = p->m_age;
        if (p->m_step == 3 && p->m_index == kWallSegments - 1 && f > 999) continue;
        p->m_pos = m_pos;
        // From age 800 the wall loses 1 a frame, so 120 is used up after 120 updates.
        if (f >= 800) p->m_speed = std::max(0.0f, p->m_speed - 1);
        float height = p->m_speed;
        // The wall stays flat until age 200, stands at half height at 230 and is full at 290,
        // where the sine is 1 and the height passes smoothly to plain m_speed.
        if (f < 200)
            height = 0;
        else if (f <= 290)
            height = p->m_speed * SinDeg(f - 200);
        height = std::max(0.0f, height);
        RingWallHeight(*p) = height;
        TurnAndStretch(*p, height);
        ++p->m_age;
    }
}
