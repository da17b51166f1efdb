// CParticleUseSet: the particles an emitter owns, each marked in use or free.
#pragma once
#include <cstddef>
#include <map>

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
    void Destroy();

    size_t InUseCount() const { return m_inUse; }
    size_t Size() const { return m_particles.size(); }

private:
    std::map<CParticle*, bool> m_particles;
    size_t m_inUse = 0;
};
