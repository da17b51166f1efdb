// CHealEffect: upright rings of light and rising sparks, in five variants chosen by its kind.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;
class CTexture;

// No kind is registered for it; its creator sets the kind, which picks the schedule.
class CHealEffect : public CEffect {
public:
    static constexpr int32_t kRingSegments = 21, kSparksPerCall = 4;

    CHealEffect() : CEffect(-1) {}
    ~CHealEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    void MakeFirstRings(int32_t variant);
    void MakeSecondRings(int32_t variant);
    void MakeSparks(int32_t variant);
    void MoveSpark(CParticle& p, bool dimmed);

    std::vector<CParticle*> m_firstRings;
    std::vector<CParticle*> m_secondRings;
    std::vector<CParticle*> m_sparks;
    RingChain m_firstChain, m_secondChain;
    int32_t m_firstFade = 0, m_secondFade = 0;
    // Frames the schedule has handled.
    int32_t m_step = 0;

private:
    void RunSchedule();

    CTexture* m_sparkTexture = nullptr;
    CTexture* m_twinkleTexture = nullptr;
};
