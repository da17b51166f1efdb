// CWhirlHeelEffect: the tornado layers built once and turned, and the ribbons rebuilt each frame.
#include "effect/classes/whirl_heel_effect.h"

#include <algorithm>

#include "actor/actor_seams.h"
#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

// Per layer: the drop h below the effect and the rise per index; per ribbon: the width w.
float& WhirlDrop(CParticle& p) { return p.m_data[2]; }
float& WhirlRise(CParticle& p) { return p.m_data[3]; }
// Uses the same slot as WhirlDrop. That works because a particle is either a layer or a ribbon
// segment; don't use both on one particle.
float& WhirlRibbonWidth(CParticle& p) { return p.m_data[2]; }

// Puts the corner on a level circle of radius reach round the effect's axis.
void SetWhirlCorner(CParticle& p, int corner, float reach, int32_t angle, float y) {
    p.m_corners[corner].x = reach * CosDeg(angle);
    p.m_corners[corner].y = y;
    p.m_corners[corner].z = reach * SinDeg(angle);
}

}  // namespace

CWhirlHeelEffect::~CWhirlHeelEffect() = default;

void CWhirlHeelEffect::Init() {
    PlayWaveFromPlayer("effect\\T_비엔타로쿠.wav", m_pos);
    MakeStorm();
    MakeRibbons(0);
    MakeRibbons(1);
    SetLifetime();
}

// Fits the layers' fade: alpha climbs to 41 by age 40, falls from age 61 and is down to 2 at age
// 99.
void CWhirlHeelEffect::SetLifetime() { m_lifetime = 100; }

void CWhirlHeelEffect::MakeStorm() {
    for (int32_t i = 0; i < kStormLayers; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0);
        if (!p) continue;
        p->SetTexture("effect\\storm2.tga");
        p->m_speed = 40.0f;
        p->m_alpha = 0;
        p->m_angle = float(EffectRand() % 360);
        p->m_scale = 2.0f;
        WhirlDrop(*p) = 50.0f;
        WhirlRise(*p) = 5.0f;
        SetStormColor(*p);
        p->ResetCorners();
        m_layers.push_back(p);
        // Comes after the angle, sizes and corner reset it depends on. The corners are not built
        // again; later frames only turn the matrix.
        BuildStormLayer(*p);
    }
}

void CWhirlHeelEffect::SetStormColor(CParticle& p) { p.SetColor(50, 50, 255); }

// Lays the layer out as a level square, its corners 90 degrees apart and each layer 45 degrees on
// from the last. Layer 0 reaches 40 at y -51 and layer 9 only 18.4 at y -6, which gives the
// funnel.
void CWhirlHeelEffect::BuildStormLayer(CParticle& p) {
    float shrink = 0;
    // Each layer narrows a little less than the one before: the terms run 2.0, 1.8, 1.6 and so on,
    // 10.8 in total for layer 9.
    for (int32_t j = 1; j <= p.m_index; ++j) shrink += 2.2f - 0.2f * float(j);
    const float reach = p.m_speed - p.m_scale * shrink;
    const float y = WhirlRise(p) * float(p.m_index) - WhirlDrop(p) - 1;
    const int32_t e = TruncClamped(float(45 * p.m_index) + p.m_angle, -3600000, 3600000) % 360;
    const int32_t e1 = (e + 90) % 360, e2 = (e1 + 90) % 360, e3 = (e2 + 90) % 360;
    SetWhirlCorner(p, 0, reach, e3, y);
    SetWhirlCorner(p, 1, reach, e2, y);
    SetWhirlCorner(p, 2, reach, e, y);
    SetWhirlCorner(p, 3, reach, e1, y);
}

// Set 0 is the outer, higher one, with m_speed 48, 43, 38, 33 and scale 14, 12, 10, 8 by row. Set
// 1 has 28 down to 13 and 6 down to 3.
void CWhirlHeelEffect::MakeRibbons(int32_t set) {
    for (int32_t r = 0; r < kRibbonRows; ++r)
        for (int32_t i = 0; i < kRibbonSegments; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, r);
            if (!p) continue;
            p->SetTexture("effect\\cloud11.tga");
            p->m_alpha = 0;
            p->m_data[1] = 30;
            p->m_angle = float(90 * r);
            p->m_data[0] = float(80 + EffectRand() % 21);
            WhirlRibbonWidth(*p) = 1.0f;
            p->m_speed = float(set == 0 ? 48 - 5 * r : 28 - 5 * r);
            p->m_scale = float(set == 0 ? 14 - 2 * r : 6 - r);
            p->ResetCorners();
            m_ribbons.push_back(p);
        }
}

void CWhirlHeelEffect::UpdateParticles() {
    for (CParticle* p : m_layers) {
        p->m_pos = m_pos;
        UpdateStormLayer(*p);
        ++p->m_age;
    }
    for (CParticle* p : m_ribbons) {
        p->m_pos = m_pos;
        UpdateRibbonSegment(*p);
        ++p->m_age;
    }
}

void CWhirlHeelEffect::UpdateStormLayer(CParticle& p) {
    if (p.m_age > 60) p.m_alpha = std::max(0, p.m_alpha - 1);
    if (p.m_age <= 40) ++p.m_alpha;
    // Turns back by 3 to 5 degrees, drawn afresh for each layer and frame, so the layers drift
    // against each other.
    const float turned = p.m_angle - float(3 + EffectRand() % 3);
    p.m_angle = float(TruncClamped(turned, -3600000, 3600000) % 360);
    // Made anew from the whole angle, so no rounding builds up in the matrix.
    p.m_matrix.MakeYRotation(p.m_angle * kEffectDegToRad);
}

void CWhirlHeelEffect::UpdateRibbonSegment(CParticle& p) {
    const int32_t f = p.m_age;
    p.m_angle = float(TruncClamped(p.m_angle + 5.0f, -3600000, 3600000) % 360);
    // Goes from 30 to its limit of 180 in 50 frames.
    p.m_data[1] = std::min(180.0f, p.m_data[1] + 3);
    // Alpha rises to 12 over ages 0 to 11, holds, then falls from age 51 and reaches 0 at age 62,
    // well before the layers are gone.
    if (f > 50) p.m_alpha = std::max(0, p.m_alpha - 1);
    if (f < 12) ++p.m_alpha;
    if (f > 12) p.m_scale += 0.1f;
    // The whirl's ribbons step trunc(S / 20.0) degrees a segment.
    UprightRingForm form;
    // For a ribbon m_speed is a height, not a speed: the row with 48 gets y0 -48.
    form.y0 = -p.m_speed;
    form.length = WhirlRibbonWidth(p);
    form.leadAlways = true;
    // The same m_chain goes through all segments in list order, row by row as MakeRibbons added
    // them.
    BuildUprightSegment(p, m_chain, form);
}

void CWhirlHeelEffect::DrawStormLayer(CParticle& p) {
    p.m_destBlend = 2;
    p.Render(false, 0, 1, 0, 1, 0, true);
}

void CWhirlHeelEffect::RenderParticles() {
    for (CParticle* p : m_layers) DrawStormLayer(*p);
    // Segment 0 of each row is updated but not drawn, leaving 20 of the 21.
    for (CParticle* p : m_ribbons)
        if (p->m_index >= 1) RenderRingSegment(*p, 0);
}

void CWhirlHeelEffect::FreeParticles() {
    GiveBackParticles(m_layers);
    GiveBackParticles(m_ribbons);
}
