// CParticleUseSet: in-use flags of an emitter's particles.
#include "effect/framework/particle_use_set.h"

#include <algorithm>
#include <functional>

namespace {

// The first of the entries, kept in address order, that is not before the particle.
template <class Entries>
auto LowerBound(Entries& entries, CParticle* particle) {
    return std::lower_bound(entries.begin(), entries.end(), particle, [](const auto& entry, CParticle* p) {
        // The built-in < gives no dependable order for pointers to unrelated objects, while
        // std::less does.
        return std::less<CParticle*>()(entry.particle, p);
    });
}

// The particle's entry; null when absent.
template <class Entries>
auto* Find(Entries& entries, CParticle* particle) {
    const auto at = LowerBound(entries, particle);
    // The search may stop at the next higher entry, hence the comparison. The returned pointer
    // holds until entries are added or cleared.
    return at != entries.end() && at->particle == particle ? &*at : nullptr;
}

}  // namespace

void CParticleUseSet::Init() { Destroy(); }

void CParticleUseSet::ResetAll() {
    for (Entry& entry : m_entries) entry.inUse = false;
    m_inUse = 0;
}

void CParticleUseSet::Add(CParticle* particle) {
    const auto at = LowerBound(m_entries, particle);
    // Inserting at the found place keeps the order the binary search relies on. A particle already
    // present keeps its in-use mark.
    if (at == m_entries.end() || at->particle != particle) m_entries.insert(at, {particle, false});
}

void CParticleUseSet::Release(CParticle* particle) {
    Entry* found = Find(m_entries, particle);
    // Releasing a free particle must not lower the count, which is unsigned and would wrap below
    // 0.
    if (!found || !found->inUse) return;
    found->inUse = false;
    --m_inUse;
}

bool CParticleUseSet::IsInUse(CParticle* particle) const {
    const Entry* found = Find(m_entries, particle);
    return found && found->inUse;
}

CParticle* CParticleUseSet::TakeFree() {
    // Spares the scan when all are taken, and covers an empty set.
    if (m_inUse >= m_entries.size()) return nullptr;
    for (Entry& entry : m_entries) {
        if (entry.inUse) continue;
        entry.inUse = true;
        ++m_inUse;
        return entry.particle;
    }
    return nullptr;
}

void CParticleUseSet::Destroy() {
    // Forgets the pointers without deleting the particles.
    m_entries.clear();
    m_inUse = 0;
}
