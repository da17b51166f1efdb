// CPalGokEffect: a looping firework display of 640 rockets that rise, burst, sparkle and trail.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "effect/framework/effect.h"
#include "math/vector3d.h"

class CParticle;
class CTexture;

class CPalGokEffect : public CEffect {
public:
    static constexpr int32_t kKind = 297, kGroups = 4, kRocketsPerGroup = 160;
    static constexpr int32_t kRockets = kGroups * kRocketsPerGroup, kTrailPoints = 4;
    // A rocket bursts at this age and starts over after the second.
    static constexpr int32_t kBurstAge = 155, kRestartAge = 2000;

    CPalGokEffect() : CEffect(kKind) {}
    ~CPalGokEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return IsOwnerFound(); }

    void MoveRocket(CParticle& p, int32_t entry);

    // Per rocket, by entry = index + 160 * group: the head (point 0) and three trailing copies.
    std::array<std::array<Vector3d, kTrailPoints>, kRockets> m_trails{};
    // 0 rising, 1 burst.
    std::array<int32_t, kRockets> m_rocketState{};
    // 0 none, 1 and 2 the two twinkle pictures.
    std::array<int32_t, kRockets> m_twinkle{};
    std::array<int32_t, kRockets> m_twinkleStart{};
    // The unit direction of each burst, fixed as it bursts.
    std::array<Vector3d, kRockets> m_burstDirections{};
    std::vector<CParticle*> m_rockets;
    // One per rocket, in the same order: its fainter trailing copy. The renderer keeps a queued
    // quad's address until the frame is drawn, so one particle cannot be queued twice.
    std::vector<CParticle*> m_copies;

private:
    static int32_t EntryOf(const CParticle& p);
    // By twinkle.
    std::array<CTexture*, 3> m_sparkTextures{};
};
