// CFlowerCastingEffect: eight tilted rings that open like petals round a caster, with a sound.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;

// No kind is registered for it; its creator sets the kind.
class CFlowerCastingEffect : public CEffect {
public:
    static constexpr int32_t kPetalRings = 4, kPetalSegments = 21;

    CFlowerCastingEffect() : CEffect(-1) {}
    ~CFlowerCastingEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    void MakePetals(int32_t set);

    std::vector<CParticle*> m_segments;
    RingChain m_chain;
};
