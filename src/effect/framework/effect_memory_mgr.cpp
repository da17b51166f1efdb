// The particle pools and their manager.
#include "effect/framework/effect_memory_mgr.h"

#include <new>

#include "effect/framework/particle.h"
#include "effect/framework/sprite_particle.h"
#include "effect/framework/str_particle.h"
#include "platform/dialog.h"

// Recycles particles through one ring per class. The typed take operations go through TakeAt,
// which pulls a particle from the pool of its kind and stamps that kind on it; GiveBackParticle
// later reads the stamp to find the same pool. An empty pool allocates, so the free lists fill
// only from what effects give back.
template <class T>
CEffectMemoryPool<T>::~CEffectMemoryPool() {
    for (size_t i = 0; i < m_count; ++i) delete m_ring[(m_head + i) % m_ring.size()];
}

template <class T>
CParticle* CEffectMemoryPool<T>::Take() {
    // This test also covers a ring that has never grown, whose size of 0 must not reach the modulo
    // below.
    if (m_count == 0) return new (std::nothrow) T(0, 0, 0, -1);
    T* particle = m_ring[m_head];
    m_head = (m_head + 1) % m_ring.size();
    --m_count;
    particle->Reset();
    return particle;
}

template <class T>
void CEffectMemoryPool<T>::GiveBack(CParticle* particle) {
    // Count and size are both 0 at the start, so the first particle given back also grows the
    // ring, to at least 16 slots.
    if (m_count == m_ring.size()) {
        // Full: straighten the ring into a larger one, the front first.
        std::vector<T*> larger;
        larger.reserve(m_ring.empty() ? 16 : m_ring.size() * 2);
        for (size_t i = 0; i < m_count; ++i) larger.push_back(m_ring[(m_head + i) % m_ring.size()]);
        // The free slots must exist as elements, since the ring indexes up to its size; those past
        // m_count hold null and are not read before being filled.
        larger.resize(larger.capacity());
        m_ring.swap(larger);
        m_head = 0;
    }
    // The slot after the last free particle, wrapping round: with head 14, count 5 and size 16 it
    // is slot 3. The cast is unchecked, so the particle must really be a T.
    m_ring[(m_head + m_count) % m_ring.size()] = static_cast<T*>(particle);
    ++m_count;
}

template class CEffectMemoryPool<CParticle>;
template class CEffectMemoryPool<CSpriteParticle>;
template class CEffectMemoryPool<CEZ2STRParticle>;

CEffectMemoryMgr::CEffectMemoryMgr() { m_ok = CreatePools(); }

CEffectMemoryMgr::~CEffectMemoryMgr() = default;

bool CEffectMemoryMgr::CreatePools() {
    // A pool's index in m_pools must equal its PoolKind, so each step requires exactly that many
    // pools before it. A second call fails at the first step and adds nothing.
    auto inOrder = [this](size_t count) { return m_pools.size() == count; };
    bool ok = inOrder(0);
    if (ok) m_pools.push_back(std::make_unique<CEffectMemoryPool<CParticle>>());
    ok = ok && inOrder(1);
    if (ok) m_pools.push_back(std::make_unique<CEffectMemoryPool<CSpriteParticle>>());
    ok = ok && inOrder(2);
    if (ok) m_pools.push_back(std::make_unique<CEffectMemoryPool<CEZ2STRParticle>>());
    if (!ok)
        platform::ShowMessageBox(
            {.text = "Input sequence is incorrect.", .caption = "CEffectMemoryMgr error"});
    return ok;
}

const IEffectMemoryPool* CEffectMemoryMgr::GetPool(int kind) const {
    return kind >= 0 && size_t(kind) < m_pools.size() ? m_pools[size_t(kind)].get() : nullptr;
}

CParticle* CEffectMemoryMgr::TakeFromPool(int kind) {
    return kind >= 0 && size_t(kind) < m_pools.size() ? m_pools[size_t(kind)]->Take() : nullptr;
}

void CEffectMemoryMgr::GiveBackToPool(int kind, CParticle* particle) {
    if (!particle) return;
    if (kind >= 0 && size_t(kind) < m_pools.size())
        m_pools[size_t(kind)]->GiveBack(particle);
    else
        delete particle;
}

CParticle* CEffectMemoryMgr::TakeAt(int kind, float x, float y, float z, int32_t renderFlags) {
    CParticle* particle = TakeFromPool(kind);
    if (!particle) return nullptr;
    // Stamped on each take, because this value alone decides where GiveBackParticle sends the
    // particle.
    particle->m_poolKind = kind;
    particle->m_pos.Set(x, y, z);
    particle->m_renderFlags = renderFlags;
    return particle;
}

CParticle* CEffectMemoryMgr::TakeParticle(float x, float y, float z, int32_t renderFlags) {
    return TakeAt(kPlainPool, x, y, z, renderFlags);
}

CSpriteParticle* CEffectMemoryMgr::TakeSpriteParticle(float x, float y, float z, int32_t renderFlags) {
    return static_cast<CSpriteParticle*>(TakeAt(kSpritePool, x, y, z, renderFlags));
}

CEZ2STRParticle* CEffectMemoryMgr::TakeStrParticle(float x, float y, float z, int32_t renderFlags) {
    return static_cast<CEZ2STRParticle*>(TakeAt(kStrPool, x, y, z, renderFlags));
}

void CEffectMemoryMgr::GiveBackParticle(CParticle* particle) {
    if (particle) GiveBackToPool(particle->m_poolKind, particle);
}
