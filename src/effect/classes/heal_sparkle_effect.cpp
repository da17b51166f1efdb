// CHealSp: the cylinders' turn and float fade, and the sparkles born every second frame.
#include "effect/classes/heal_sparkle_effect.h"

#include <algorithm>

#include "effect/classes/alpha_envelope.h"
#include "effect/classes/effect_particles.h"
#include "effect/classes/point_turns.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/sprite_particle.h"
#include "math/trig_tables.h"

namespace {

// Draws three nested ten-sided cylinders that turn about the effect, and sends up a stream of
// sprites around them. Init takes the cylinder segments; on every second frame an update adds a
// sparkle. The cylinders must be updated before the sparkles, because from the fade frame on the
// sparkles copy the alpha the last segment left in m_ringAlpha. A sparkle whose life is over goes
// back to its pool and leaves the list in the same pass.
constexpr int32_t kHealSpBlended = 1;

struct HealCylinder {
    float bottomRadius, topRadius, height;
    int32_t maximumAlpha;
};
constexpr HealCylinder kHealCylinders[] = {
    {2.5f, 2.5f, 15.0f, 16}, {3.5f, 3.5f, 25.0f, 32}, {4.5f, 4.5f, 35.0f, 64}};

}  // namespace

CHealSp::~CHealSp() = default;

void CHealSp::Init() {
    for (const HealCylinder& cylinder : kHealCylinders)
        for (int32_t i = 0; i < kSegments; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, 0, kHealSpBlended);
            if (!p) continue;
            p->m_speed = 5.0f;
            p->m_scale = cylinder.height;
            p->m_data[2] = cylinder.bottomRadius;
            p->m_data[3] = cylinder.topRadius;
            // A thirtieth of the maximum: about 0.53 for 16 and 2.13 for 64. Steps this small need
            // the float alpha in m_data[8], as a whole number would lose the fraction.
            p->m_data[4] = float(cylinder.maximumAlpha) / 30;
            p->m_data[5] = float(m_fadeFrame);
            p->m_data[6] = float(cylinder.maximumAlpha);
            p->m_data[7] = 0;
            p->m_data[8] = 0;
            p->SetColor(32, 176, 232);
            p->SetTexture("effect\\alpha_down.tga");
            m_rings.push_back(p);
        }
}

void CHealSp::SpawnSparkle() {
    const size_t before = m_sparkles.particles.size();
    m_sparkles.Take(*this, 1, kHealSpBlended);
    // An unchanged size means that no sparkle was taken; back() would then be an older sparkle, or
    // undefined on an empty list.
    if (m_sparkles.particles.size() == before) return;
    CSpriteParticle* s = m_sparkles.particles.back();
    // Half a second at the 60 frames a second used in MoveSparkle is 30 frames, the same as
    // kSparkleLife.
    s->m_life = 0.5f;
    s->m_scale = 0.55f;
    s->m_data[2] = 3.0f;
    s->m_data[3] = float(EffectRand() % 360);
    s->m_data[4] = -1.2f;
    s->m_data[5] = 0.026666667f;
    s->m_data[6] = 20.0f;
    s->m_data[7] = 0;
    s->m_spriteVec = TurnedAboutY({0, 0, 3}, s->m_data[3]);
    s->SetSprite("이팩트\\particle2.spr");
    s->SetAction("이팩트\\particle2.act");
    s->m_alpha = 254;
}

bool CHealSp::MoveSparkle(CSpriteParticle& s) {
    // A life of 0 means no limit. With 0.5 the sparkle moves at ages 0 to 29 and is refused,
    // unchanged, at age 30.
    if (s.m_life != 0 && !(s.m_life * 60 > float(s.m_age))) return false;
    // The climb starts at 1.2 a frame and slows to 0.4 by the thirtieth, about 23.6 units in all,
    // upward being negative y.
    s.m_data[4] += s.m_data[5];
    s.m_spriteVec.y += s.m_data[4];
    const Vector3d around =
        TurnedAboutY({0, 0, s.m_data[2]}, float(TruncClamped(s.m_data[3], -3600000, 3600000)));
    // Both offsets of 3 units are turned by the same angle, so the sparkle stands 6 units from the
    // axis.
    s.m_pos = Plus(Plus(m_pos, s.m_spriteVec), around);
    if (m_frame < m_fadeFrame) {
        const float alpha =
            StepFloatAlpha(s.m_age, kSparkleLife, TruncClamped(s.m_data[6], -1000000, 1000000), 255,
                           s.m_data[7], float(s.m_alpha));
        s.m_alpha = int32_t(alpha);
    } else {
        s.m_alpha = m_ringAlpha;
    }
    ++s.m_age;
    return true;
}

void CHealSp::UpdateParticles() {
    if (m_frame % 2 == 0) SpawnSparkle();
    for (CParticle* p : m_rings) {
        const float turn = p->m_data[7] + p->m_speed;
        p->m_matrix.MakeYRotation(float(TruncClamped(turn, -3600000, 3600000)) * kEffectDegToRad);
        p->m_data[8] = StepFloatAlpha(m_frame, m_lifetime, TruncClamped(p->m_data[5], -1000000, 1000000),
                                      float(TruncClamped(p->m_data[6], 0, 255)), p->m_data[4], p->m_data[8]);
        m_ringAlpha = int32_t(p->m_data[8]);
        // The speed is added once before the matrix is built and once after, so a speed of 5 turns
        // the cylinder 10 degrees a frame.
        p->m_data[7] = turn + p->m_speed;
        p->m_alpha = m_ringAlpha;
        ++p->m_age;
    }
    // The sparkle is handed back inside the test and its pointer erased straight after, so the
    // list keeps no particle that the pool owns again.
    std::erase_if(m_sparkles.particles, [&](CSpriteParticle* s) {
        if (MoveSparkle(*s)) return false;
        GiveBackSpriteParticle(s);
        return true;
    });
}

void CHealSp::RenderParticles() {
    for (CParticle* p : m_rings) {
        const int32_t i = p->m_index;
        const float r0 = p->m_data[2], r1 = p->m_data[3], h = p->m_scale;
        // Ten segments of 36 degrees close the circle: index 9 runs from 324 to 360.
        const int32_t a = 36 * i, b = 36 * i + 36;
        SetParticleCorner(*p, 0, {r1 * CosDeg(a), 0, r1 * SinDeg(a)});
        SetParticleCorner(*p, 1, {r1 * CosDeg(b), 0, r1 * SinDeg(b)});
        SetParticleCorner(*p, 2, {r0 * CosDeg(a), -h, r0 * SinDeg(a)});
        SetParticleCorner(*p, 3, {r0 * CosDeg(b), -h, r0 * SinDeg(b)});
        // Each segment shows a quarter of the texture, so the ten of them go round it two and a
        // half times.
        const float u = float(i % 4) * 0.25f;
        p->Render(false, 1, 0, u, u + 0.25f, 0, true);
    }
    m_sparkles.RenderAll();
}

void CHealSp::FreeParticles() {
    GiveBackParticles(m_rings);
    m_sparkles.GiveBackAll();
}
