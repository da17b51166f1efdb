// The plain particles of an effect.
#include "effect/classes/effect_particles.h"

#include "effect/framework/effect.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/particle.h"

// Links effects to the particle pools: callers take particles here, keep the pointers in their own
// lists and hand those lists back. The colour and blend loops use each entry unchecked, so a null
// result must not be stored.
CParticle* TakeEffectParticle(const CEffect& effect, int32_t index, int32_t step, int32_t renderFlags) {
    CEffectMemoryMgr* pools = CEffectMemoryMgr::GetInstance();
    CParticle* p =
        pools ? pools->TakeParticle(effect.m_pos.x, effect.m_pos.y, effect.m_pos.z, renderFlags) : nullptr;
    if (!p) return nullptr;
    p->m_tag = effect.m_kind;
    p->m_index = index;
    p->m_step = step;
    p->m_state = 1;
    return p;
}

// The list is emptied even without a pool manager, so a second call gives nothing back twice.
void GiveBackParticles(std::vector<CParticle*>& particles) {
    CEffectMemoryMgr* pools = CEffectMemoryMgr::GetInstance();
    for (CParticle* p : particles)
        if (pools) pools->GiveBackParticle(p);
    particles.clear();
}

void SetParticlesColor(const std::vector<CParticle*>& particles, int red, int green, int blue) {
    for (CParticle* p : particles) p->SetColor(red, green, blue);
}

void SetParticlesDestBlend(const std::vector<CParticle*>& particles, int value) {
    if (value == -1) return;
    for (CParticle* p : particles) p->m_destBlend = value;
}

// The index is not checked; it must name an existing corner, 0 to 3 for a quad.
void SetParticleCorner(CParticle& p, int i, const Vector3d& at) {
    p.m_corners[i].x = at.x;
    p.m_corners[i].y = at.y;
    p.m_corners[i].z = at.z;
}
