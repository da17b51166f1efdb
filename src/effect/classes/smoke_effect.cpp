// The chimney smoke: four puffs rising along their own directions, restarted every 50 frames.
#include "effect/classes/smoke_effect.h"

#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/framework/sprite_particle.h"

namespace {

constexpr float kPuffDrop = 9.0f;
// Ages 35 to 49 give 15 steps of 15, so a puff goes from 255 down to 30 before it restarts.
constexpr int32_t kPuffFadeFrom = 35, kPuffFadePerFrame = 15;

}  // namespace

void CSmokeEffect::UpdateParticles() {
    for (CSpriteParticle* p : m_puffs.particles) {
        p->m_pos = m_pos;
        MovePuff(*p);
        ++p->m_age;
    }
}

void CSmokeEffect::MovePuff(CSpriteParticle& p) {
    if (p.m_age >= kPuffLife) {
        RestartPuff(p);
        // Redrawn at every restart, so the number of visible puffs varies. Hidden puffs go on
        // moving and restarting.
        m_visibleCount = int32_t(RandomTenths(1.0f, float(m_puffs.particles.size())));
    } else {
        Vector3d rise, step;
        // m_frameInterval doubles as the speed, 0.3 to 0.5 a frame along z, which m_orient then
        // turns into the puff's own direction.
        rise.Set(0, 0, p.m_frameInterval);
        step.Transform(rise, p.m_orient);
        p.m_spriteVec.Add(step);
        p.m_angle += p.m_spriteWork;
        if (p.m_age >= kPuffFadeFrom) p.m_alpha = std::max(p.m_alpha - kPuffFadePerFrame, 0);
    }
    p.m_matrix.MakeTranslation(p.m_spriteVec.x, p.m_spriteVec.y - kPuffDrop, p.m_spriteVec.z);
}

void CSmokeEffect::RestartPuff(CSpriteParticle& p) {
    p.SetSprite("이팩트\\굴뚝연기.spr");
    p.SetAction("이팩트\\굴뚝연기.act");
    p.m_scale = 1.5f;
    p.m_spriteWork = 0.75f;
    p.m_age = 0;
    p.m_frameInterval = float(3 + EffectRand() % 3) / 10;
    p.m_spriteVec = Vector3d();
    p.m_renderFlags = 1;
    p.m_alpha = 255;
    // Tilts z by 75 to 104 degrees, close to the vertical; the Y rotation after it picks the
    // compass direction of the lean.
    p.m_orient.MakeXRotation(float(75 + EffectRand() % 30) * kEffectDegToRad);
    p.m_orient.AppendYRotation(float(EffectRand() % 360) * kEffectDegToRad);
}

void CSmokeEffect::RenderParticles() {
    for (CSpriteParticle* p : m_puffs.particles)
        if (p->m_index < m_visibleCount) p->Render();
}
