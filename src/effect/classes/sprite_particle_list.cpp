// The sprite particles of one effect.
#include "effect/classes/sprite_particle_list.h"

#include "effect/framework/effect.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/sprite_particle.h"

void SpriteParticleList::Take(const CEffect& effect, int count, int32_t renderFlags, int32_t firstIndex) {
    CEffectMemoryMgr* pools = CEffectMemoryMgr::GetInstance();
    if (!pools) return;
    for (int i = 0; i < count; ++i) {
        CSpriteParticle* p =
            pools->TakeSpriteParticle(effect.m_pos.x, effect.m_pos.y, effect.m_pos.z, renderFlags);
        if (!p) continue;
        p->m_tag = effect.m_kind;
        p->m_state = 1;
        p->m_step = 0;
        p->m_index = firstIndex + i;
        particles.push_back(p);
    }
}

void SpriteParticleList::RenderAll() const {
    for (CSpriteParticle* p : particles) p->Render();
}

void GiveBackSpriteParticle(CSpriteParticle* p) {
    // Let go of the sprite and action now: the cache may unload them while the particle waits.
    p->Reset();
    if (CEffectMemoryMgr* pools = CEffectMemoryMgr::GetInstance()) pools->GiveBackParticle(p);
}

void SpriteParticleList::GiveBackAll() {
    for (CSpriteParticle* p : particles) GiveBackSpriteParticle(p);
    particles.clear();
}
