// CThrowItemEffect: items thrown from their owner to a target along an arc, trailed by fading copies.
#pragma once
#include <vector>

#include "effect/framework/effect.h"

class CParticle;
struct ThrowProfile;
struct TurnCosSin;
class TurnMemo;

class CThrowItemEffect : public CEffect {
public:
    static constexpr int kCopies = 4;
    // Flight lengths are searched below this many frames.
    static constexpr int32_t kMaxFlightFrames = 100;

    CThrowItemEffect() : CEffect(-1) {}

    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    void SetCounts();
    void SetupByKind(CParticle& p);
    void SetupStone(CParticle& p);
    void SetupKnife(CParticle& p);
    void SetupPoisonKunai(CParticle& p);
    void SetupCoin(CParticle& p);
    void SetupOrb(CParticle& p);
    void SetupEmptyBottle(CParticle& p);
    void SetupVariantBottle(CParticle& p, int32_t variant);
    void SetupFireBottle(CParticle& p);
    void Aim(CParticle& p);
    // tilt: the camera latitude's turn, which every particle takes; spin: the particles' own turns.
    void MoveParticle(CParticle& p, const TurnCosSin& tilt, TurnMemo& spin);
    void SpinOwner(const CParticle& p);

    int32_t m_flightFrames = 0;
    int32_t m_startDelay = 0;
    int32_t m_rows = 1;
    int32_t m_perRow = kCopies;
    float m_rise = 0;
    float m_arcHeight = 0;
    int32_t m_prevAlpha = 0;
    float m_prevSpin = 0;
    Vector3d m_prevPos;
    std::vector<CParticle*> m_particles;

private:
    void ApplyProfile(CParticle& p, const ThrowProfile& profile);
    // Nothing is shown until the start delay has passed once.
    bool m_started = false;
};
