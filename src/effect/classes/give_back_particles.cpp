// An effect's plain particles back to their pools.
#include "effect/classes/give_back_particles.h"

#include "effect/framework/effect_memory_mgr.h"

void GiveBackParticles(std::vector<CParticle*>& particles) {
    CEffectMemoryMgr* pools = CEffectMemoryMgr::GetInstance();
    for (CParticle* p : particles)
        if (pools) pools->GiveBackParticle(p);
    particles.clear();
}
