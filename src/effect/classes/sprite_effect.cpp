// The one-sprite effect: its animation chosen by kind, following its owner.
#include "effect/classes/sprite_effect.h"

#include "effect/framework/sprite_particle.h"

// Takes a single sprite particle, indexed from 1, and keeps it at the effect's position while it
// ages. SetupSprite reads the kind, so the kind must be set before Init; kinds other than
// kSparkleKind get no sprite or action.
void CSpriteEffect::Init() {
    m_sprites.Take(*this, 1, 512, 1);
    for (CSpriteParticle* p : m_sprites.particles) SetupSprite(*p);
}

void CSpriteEffect::SetupSprite(CSpriteParticle& p) {
    p.m_flags |= kLayerColourFlag;
    p.m_frameInterval = 2.0f;
    p.m_alpha = 255;
    m_lifetime = 100;
    if (m_kind != kSparkleKind) return;
    p.SetSprite("이팩트\\m_ef03.spr");
    p.SetAction("이팩트\\m_ef03.act");
    p.m_frameInterval = 4.0f;
    p.m_scale = 1.5f;
}

void CSpriteEffect::UpdateParticles() {
    for (CSpriteParticle* p : m_sprites.particles) {
        p->m_pos = m_pos;
        ++p->m_age;
    }
}
