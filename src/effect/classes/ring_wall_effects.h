// CVeldaChantEffect and CMappillarEffect: upright ring walls that rise, turn slowly and sink.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;

// The walls' shared particles, chain and drawing.
class CRingWallEffect : public CEffect {
public:
    explicit CRingWallEffect(int32_t kind) : CEffect(kind) {}
    ~CRingWallEffect() override;
    void RenderParticles() override;
    void FreeParticles() override;

    std::vector<CParticle*> m_particles;
    RingChain m_chain;

protected:
    // One segment of row k: taken, coloured, placed on the ring and joined to the chain; skipped when
    // the pool gives none.
    void AddSegment(int32_t index, int32_t row, float radius);
    // The wall turns a degree a frame and its height is 120 * height * 0.011.
    static void TurnAndStretch(CParticle& p, float height);

    int32_t m_wallAlpha = 0;
    int32_t m_wallRed = 0, m_wallGreen = 0, m_wallBlue = 0;
    int32_t m_wallTilt = 90;
};

// A green wall of radius 2.5 that rises for 120 frames, then sinks; it ends after its lifetime.
class CVeldaChantEffect : public CRingWallEffect {
public:
    static constexpr int32_t kKind = 1059;
    CVeldaChantEffect();
    void Init() override;
    void UpdateParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }
};

// Four blue walls rising 30 frames apart; no kind is registered for it.
class CMappillarEffect : public CRingWallEffect {
public:
    static constexpr int32_t kKind = 247;
    CMappillarEffect();
    void Init() override;
    void UpdateParticles() override;
};
