// CScatterEffect: fifty petals that drift down from above their spot and fade.
#pragma once
#include "effect/classes/sprite_particle_list.h"
#include "effect/framework/effect.h"

// Keeps its petals in a SpriteParticleList: Init takes and sets them up, updates move them, and
// drawing and release pass straight to the list. The kind must be set before Init, because
// SetupPetal dresses petals for kPetalKind alone.
class CScatterEffect : public CEffect {
public:
    static constexpr int32_t kPetalKind = 1002;
    static constexpr int kPetals = 50;

    CScatterEffect() : CEffect(-1) {}

    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override { m_petals.RenderAll(); }
    void FreeParticles() override { m_petals.GiveBackAll(); }
    bool IsOwnerAlive() override { return !IsExpired(); }

    void SetupPetal(CSpriteParticle& p);
    static void MovePetal(CSpriteParticle& p);

    SpriteParticleList m_petals;
};
