// CEffectMemoryMgr: one first-in, first-out free list per particle class, so that effects reuse
// particles instead of allocating them.
#pragma once
#include <memory>
#include <vector>

#include "core/singleton.h"

class CParticle;
class CSpriteParticle;
class CEZ2STRParticle;

class IEffectMemoryPool {
public:
    virtual ~IEffectMemoryPool() = default;
    // A particle reset for a new use; a new one when the pool is empty, null when none can be had.
    virtual CParticle* Take() = 0;
    virtual void GiveBack(CParticle* particle) = 0;
};

// The pool owns the particles in its queue; a taken particle belongs to its taker until given back.
// The queue is a ring that only grows, so taking and giving back in steady play allocate nothing
// (a node-based queue would allocate as its back moves on).
template <class T>
class CEffectMemoryPool : public IEffectMemoryPool {
public:
    ~CEffectMemoryPool() override;
    CParticle* Take() override;
    void GiveBack(CParticle* particle) override;
    size_t FreeCount() const { return m_count; }

private:
    std::vector<T*> m_ring;
    size_t m_head = 0, m_count = 0;
};

class CEffectMemoryMgr : public CSingleton<CEffectMemoryMgr> {
public:
    enum PoolKind { kPlainPool = 0, kSpritePool = 1, kStrPool = 2 };

    CEffectMemoryMgr();
    virtual ~CEffectMemoryMgr();

    // Makes the three pools in the order of their kinds; a box and false when that order breaks.
    bool CreatePools();
    CParticle* TakeParticle(float x, float y, float z, int32_t renderFlags);
    CSpriteParticle* TakeSpriteParticle(float x, float y, float z, int32_t renderFlags);
    CEZ2STRParticle* TakeStrParticle(float x, float y, float z, int32_t renderFlags);
    // Back to the pool it came from; a particle of no pool is deleted.
    void GiveBackParticle(CParticle* particle);
    CParticle* TakeFromPool(int kind);
    void GiveBackToPool(int kind, CParticle* particle);
    bool IsOk() const { return m_ok; }
    const IEffectMemoryPool* GetPool(int kind) const;

private:
    friend class CSingleton<CEffectMemoryMgr>;
    bool ConstructedOk() const { return m_ok; }
    // The take operations' common step: the pool's particle with its kind, place and flags set.
    CParticle* TakeAt(int kind, float x, float y, float z, int32_t renderFlags);

    bool m_ok = false;
    std::vector<std::unique_ptr<IEffectMemoryPool>> m_pools;
};
