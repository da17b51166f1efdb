// CLevel99Effect: the glints' pulse and the ribbon rings' turn.
#include "effect/classes/level99_effect.h"

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

// Surrounds the effect's position with two pulsing glints and three tilted ribbon rings. Init
// takes the particles and lays each ribbon's corners once; from then on UpdateParticles only
// replaces matrices, so a ribbon keeps its shape and turns, while a glint is rescaled every frame.
// Segments are joined through the shared m_chain, so they have to be built ring by ring in index
// order.
constexpr int32_t kRibbonTilt[CLevel99Effect::kRings] = {55, 50, 45};
// Half of pi: tips the upright glint quad flat onto the floor.
constexpr float kGlintQuarterTurn = 1.570796f;

}  // namespace

CLevel99Effect::~CLevel99Effect() = default;

void CLevel99Effect::Init() {
    for (int32_t i = 0; i < 2; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0);
        if (!p) continue;
        p->SetTexture("effect\\pikapika2.bmp");
        p->m_alpha = 200;
        p->m_angle = float(22 * i);
        // Opposite phases, 0 and 180, make one glint largest when the other is smallest.
        p->m_data[0] = float(180 * i);
        p->m_scale = 9.0f;
        p->ResetCorners();
        m_glints.push_back(p);
    }
    for (int32_t ring = 0; ring < kRings; ++ring)
        for (int32_t i = 0; i < kRingSegments; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, ring);
            if (!p) continue;
            p->SetTexture("effect\\ring_blue.tga");
            p->m_state = 3;
            p->m_alpha = 120;
            p->SetColor(100, 100, 255);
            p->m_angle = float(90 * ring);
            p->m_data[1] = 315;
            p->m_speed = float(15 - 2 * ring);
            p->m_scale = 3.9f + 0.2f * float(ring);
            p->m_data[0] = float(kRibbonTilt[ring]);
            p->m_data[2] = 0;
            p->ResetCorners();
            m_segments.push_back(p);
            // Built last, since the ribbon's width is taken from m_speed set above.
            BuildRibbonSegment(*p);
        }
}

void CLevel99Effect::BuildRibbonSegment(CParticle& p) {
    UprightRingForm form;
    // Ring 0, with speed 15, has width 0 at segment 0, 15 at segment 10 (90 degrees) and 0 again
    // at segment 20.
    form.length = SinDeg(9 * p.m_index) * p.m_speed;
    form.leadAlways = true;
    BuildUprightSegment(p, m_chain, form);
}

void CLevel99Effect::UpdateParticles() {
    for (CParticle* p : m_glints) {
        p->m_pos = m_pos;
        const int32_t phase = (TruncClamped(p->m_data[0], -360000, 360000) + 3) % 360;
        p->m_data[0] = float(phase);
        // The sine is shifted to run from 0 to 2, so the size swings between 1 and 1.2 times the
        // scale, 9 to 10.8, once every 120 updates.
        const float size = p->m_scale + (SinDeg(phase) + 1) * p->m_scale * 0.1f;
        p->m_matrix.MakeScale(size, size, 1);
        // The spin comes before the tip to the floor, so the quad turns within its own plane.
        p->m_matrix.AppendZRotation(p->m_angle * kEffectDegToRad);
        p->m_matrix.AppendXRotation(kGlintQuarterTurn);
        ++p->m_age;
    }
    for (CParticle* p : m_segments) {
        p->m_pos = m_pos;
        // Wrapped: the angle only feeds the rotation, and unwrapped it would lose whole degrees.
        p->m_angle = float(TruncClamped(float(p->m_step) + p->m_angle + 3.0f, -3600000, 3600000) % 360);
        // The angle grows by 3 plus the ring's number, so the rings turn 3, 4 and 5 degrees an
        // update and slide past one another.
        p->m_matrix.MakeYRotation(p->m_angle * kEffectDegToRad);
        ++p->m_age;
    }
}

// Segment 0 of a ring has none before it to join, so it is left undrawn and only gives segment 1
// its starting edge.
void CLevel99Effect::RenderParticles() {
    for (CParticle* p : m_glints) p->Render(false, 0, 1, 0, 1, 0, true);
    for (CParticle* p : m_segments)
        if (p->m_index > 0) RenderRingSegment(*p, 0);
}

void CLevel99Effect::FreeParticles() {
    GiveBackParticles(m_glints);
    GiveBackParticles(m_segments);
}

void CLevel99Effect::SetColor(int red, int green, int blue) {
    SetParticlesColor(m_glints, red, green, blue);
    SetParticlesColor(m_segments, red, green, blue);
}

void CLevel99Effect::SetTexture(const char* name) {
    for (CParticle* p : m_glints) p->SetTexture(name);
    for (CParticle* p : m_segments) p->SetTexture(name);
}
