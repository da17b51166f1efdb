// CParticleUseSet: the particles an emitter owns, each marked in use or free.
#pragma once
#include <cstddef>
#include <vector>

class CParticle;

class CParticleUseSet {
public:
    void Init();
    // Every particle free again.
    void ResetAll();
    // Added as free when absent.
    void Add(CParticle* particle);
    // Free again when present and in use.
    void Release(CParticle* particle);
    bool IsInUse(CParticle* particle) const;
    // The first free particle in address order, now in use; null when none is free.
    CParticle* TakeFree();
    // visit(particle, inUse) sees every particle in address order; one in use for which it returns
    // false is free again.
    template <class Visit>
    void VisitAll(Visit visit) {
        for (Entry& entry : m_entries)
            if (!visit(entry.particle, entry.inUse) && entry.inUse) {
                entry.inUse = false;
                --m_inUse;
            }
    }
    void Destroy();

    size_t InUseCount() const { return m_inUse; }
    size_t Size() const { return m_entries.size(); }

private:
    struct Entry {
        CParticle* particle;
        bool inUse;
    };
    // In address order; a few dozen entries side by side are searched faster than tree nodes.
    std::vector<Entry> m_entries;
    size_t m_inUse = 0;
};
