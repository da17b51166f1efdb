// CParticleUseSet: in-use flags of an emitter's particles.
#include "effect/framework/particle_use_set.h"

void CParticleUseSet::Init() { Destroy(); }

void CParticleUseSet::ResetAll() {
    for (auto& [particle, inUse] : m_particles) inUse = false;
    m_inUse = 0;
}

void CParticleUseSet::Add(CParticle* particle) { m_particles.try_emplace(particle, false); }

void CParticleUseSet::Release(CParticle* particle) {
    const auto found = m_particles.find(particle);
    if (found == m_particles.end() || !found->second) return;
    found->second = false;
    --m_inUse;
}

bool CParticleUseSet::IsInUse(CParticle* particle) const {
    const auto found = m_particles.find(particle);
    return found != m_particles.end() && found->second;
}

CParticle* CParticleUseSet::TakeFree() {
    if (m_inUse >= m_particles.size()) return nullptr;
    for (auto& [particle, inUse] : m_particles) {
        if (inUse) continue;
        inUse = true;
        ++m_inUse;
        return particle;
    }
    return nullptr;
}

void CParticleUseSet::Destroy() {
    m_particles.clear();
    m_inUse = 0;
}
