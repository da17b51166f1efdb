// CRimeSquallEffect: two ice shards that fly out a short way and hang in the air.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/framework/effect.h"

class CParticle;

class CRimeSquallEffect : public CEffect {
public:
    static constexpr int32_t kKind = 89, kShards = 2;
    // Frames a shard flies before it stops.
    static constexpr int32_t kFlightFrames = 3;

    CRimeSquallEffect() : CEffect(kKind) {}
    ~CRimeSquallEffect() override;
    // No shards while the map asks for reduced effects.
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return IsOwnerFound(); }

    static void SetupShard(CParticle& p);
    void MoveShard(CParticle& p) const;
    static void ClampAlpha(CParticle& p);

    std::vector<CParticle*> m_particles;
};
