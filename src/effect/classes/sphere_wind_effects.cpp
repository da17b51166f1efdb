// The sphere winds: their rows' random bands, spin and growth.
#include "effect/classes/sphere_wind_effects.h"

#include <algorithm>

#include "actor/actor_seams.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

// One row's random draws, in the order they are made.
struct SphereRowDraw {
    float halfWidth;
    int32_t angle, span, turn;
};

// Called once for a row, before its segment loop, so that all its segments agree. The half-width
// is the base plus 0 to 2, the span 180 to 270 degrees and the turn 3 to 6 degrees a frame.
SphereRowDraw DrawSphereRow(float baseHalfWidth) {
    SphereRowDraw row{};
    row.halfWidth = baseHalfWidth + 0.2f * float(EffectRand() % 11);
    row.angle = EffectRand() % 360;
    row.span = 180 + EffectRand() % 91;
    row.turn = 3 + EffectRand() % 4;
    return row;
}

void ApplySphereRow(CParticle& p, const SphereRowDraw& row, int32_t tilt) {
    p.m_data[0] = float(tilt);
    // m_speed carries the half-width that BuildSphereBand reads; the spin is kept in the
    // RibbonTurn word.
    p.m_speed = row.halfWidth;
    p.m_angle = float(row.angle);
    p.m_data[1] = float(row.span);
    CRibbonEffect::RibbonTurn(p) = float(row.turn);
}

void TurnSphereBand(CParticle& p) {
    p.m_angle += CRibbonEffect::RibbonTurn(p);
    // One subtraction is enough, as a turn is at most 6 degrees: 358 plus 6 is 364, which becomes
    // 4.
    if (p.m_angle >= 360) p.m_angle -= 360;
}

}  // namespace

void BuildSphereBand(CParticle& p, RingChain& chain) {
    const int32_t theta = RingSegmentAngle(p, false);
    const int32_t phi = TruncClamped(p.m_data[0], -360000, 360000);
    const float r = p.m_scale, h = p.m_speed, lift = CRibbonEffect::RibbonHeight(p);
    const float sinPhi = SinDeg(phi), cosPhi = CosDeg(phi), cosTheta = CosDeg(theta);
    // The tilt is about the z axis, so it leaves z unchanged and both edges share this value.
    const float z = r * SinDeg(theta);
    // Takes the point on the flat circle, tilts it by phi, then moves half a width along the
    // circle's tilted axis; base goes the same distance the other way. At phi 0 with a half-width
    // of 4 and a lift of -14, far lies at y -18 and base at -10.
    const Vector3d far{r * cosPhi * cosTheta + h * sinPhi, r * sinPhi * cosTheta - h * cosPhi + lift, z};
    const Vector3d base{r * cosPhi * cosTheta - h * sinPhi, r * sinPhi * cosTheta + h * cosPhi + lift, z};
    JoinRibbonSegment(p, chain, base, far);
}

void CSphereWindEffect::Init() {
    // Groups are offset by 9 degrees and rows by 45, so the twenty circles have tilts 0, 9, 18 and
    // so on to 171. That spaces them evenly over a half turn, after which a circle's plane would
    // repeat.
    for (int32_t group = 0; group < kSphereWindGroups; ++group) MakeGroup(9 * group);
}

void CSphereWindEffect::MakeGroup(int32_t tiltOffset) {
    for (int32_t r = 0; r < kSphereWindRows; ++r) {
        const SphereRowDraw row = DrawSphereRow(4.0f);
        for (int32_t i = 0; i < kSphereWindSegments; ++i) {
            CParticle* p = TakeSegment(i, r);
            if (!p) continue;
            ApplySphereRow(*p, row, tiltOffset + 45 * r);
            p->m_scale = 14.0f;
            RibbonHeight(*p) = -14.0f;
            p->m_alpha = 100;
            m_particles.push_back(p);
            // A kind that is neither of these two keeps the texture and colour the particle came
            // with.
            if (m_kind == kBlueKind) {
                p->SetTexture("effect\\blue_ivy.bmp");
                p->SetColor(100, 100, 255);
            } else if (m_kind == kFireKind) {
                p->SetTexture("effect\\fire_ivy.bmp");
                p->SetColor(255, 100, 100);
            }
        }
    }
}

void CSphereWindEffect::UpdateParticles() {
    const CEffectHost* host = GetEffectHost();
    // Read once a frame so that all segments undo the same camera turn; without a host it counts
    // as 0.
    const float longitude = host ? host->GetCameraLongitude() : 0.0f;
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        UpdateSegment(*p, longitude);
        ++p->m_age;
    }
}

void CSphereWindEffect::UpdateSegment(CParticle& p, float cameraLongitude) {
    TurnSphereBand(p);
    // Undoes the camera turn that drawing applies.
    p.m_matrix.MakeYRotation(-cameraLongitude * kEffectDegToRad);
    BuildSegment(p);
}

void CSphereWindEffect::RenderParticles() {
    for (CParticle* p : m_particles)
        if (p->m_index >= 1) RenderRingSegment(*p, 0);
}

void CSphereWind2Effect::Init() {
    for (int32_t group = 0; group < kSphereWindGroups; ++group) MakeGroup(9 * group);
    PlayWaveFromPlayer("effect\\EF_Benison.wav", m_pos);
    m_lifetime = 200;
}

void CSphereWind2Effect::MakeGroup(int32_t tiltOffset) {
    for (int32_t r = 0; r < kSphereWindRows; ++r) {
        // One delay for the whole row, 0 to 19 frames, stored below as a negative age so that its
        // segments start together.
        const int32_t delay = EffectRand() % 20;
        const SphereRowDraw row = DrawSphereRow(2.0f);
        for (int32_t i = 0; i < kSphereWindSegments; ++i) {
            CParticle* p = TakeSegment(i, r);
            if (!p) continue;
            p->m_age = -delay;
            ApplySphereRow(*p, row, tiltOffset + 45 * r);
            p->m_scale = 5.0f;
            RibbonHeight(*p) = -10.0f;
            p->m_alpha = 0;
            p->SetTexture("effect\\fire_ivy.bmp");
            p->SetColor(255, 89, 182);
            m_particles.push_back(p);
        }
    }
}

void CSphereWind2Effect::UpdateParticles() {
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        UpdateSegment(*p);
        ++p->m_age;
    }
}

void CSphereWind2Effect::UpdateSegment(CParticle& p) {
    const int32_t f = p.m_age;
    if (f <= 0) return;
    // Alpha climbs to 50 by age 25, holds until 70, then falls by 2 a frame and reaches 0 at age
    // 95. By then the radius has grown from 5 to about 12.9.
    if (f <= 25) p.m_alpha += 2;
    if (f > 70) p.m_alpha = std::max(0, p.m_alpha - 2);
    p.m_scale *= 1.01f;
    // The circles also tip over by a degree a frame. A row that started late lags by its delay, so
    // the even spacing from Init loosens by up to 19 degrees.
    int32_t tilt = TruncClamped(p.m_data[0], -360000, 360000) + 1;
    if (tilt > 359) tilt = 0;
    p.m_data[0] = float(tilt);
    // The angle has to move before BuildSegment, which places the segment from it.
    TurnSphereBand(p);
    BuildSegment(p);
}

void CSphereWind2Effect::RenderParticles() {
    for (CParticle* p : m_particles)
        if (p->m_index >= 1 && p->m_age > 0) RenderRingSegment(*p, 0);
}
