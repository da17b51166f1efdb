// CEZ2STREffect: one play of an effect clip at its owner's position.
#pragma once
#include "effect/framework/effect.h"

class CEZ2STRParticle;

class CEZ2STREffect : public CEffect {
public:
    // The kind a glass wall gives the clip it makes itself.
    static constexpr int32_t kWardKind = 13;
    // The one kind that stays as long as its owner rather than for one play.
    static constexpr int32_t kOwnerBoundKind = 998;

    CEZ2STREffect() : CEffect(-1) {}

    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override;

    // The clip file of a kind; null for a kind without one.
    static const char* ClipFor(int32_t kind);

    CEZ2STRParticle* m_clip = nullptr;
};
