// CSmokeEffect: a chimney that keeps puffing smoke while it exists.
#pragma once
#include "effect/classes/sprite_particle_list.h"
#include "effect/framework/effect.h"

class CSmokeEffect : public CEffect {
public:
    static constexpr int32_t kSmokeKind = 44;
    static constexpr int kPuffs = 4;
    // A puff's frames from its restart to the next.
    static constexpr int32_t kPuffLife = 50;

    CSmokeEffect() : CEffect(kSmokeKind) {}

    void Init() override { m_puffs.Take(*this, kPuffs, 1); }
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override { m_puffs.GiveBackAll(); }
    bool IsOwnerAlive() override { return IsOwnerFound(); }

    void MovePuff(CSpriteParticle& p);
    static void RestartPuff(CSpriteParticle& p);

    // Only puffs indexed below it are drawn.
    int32_t m_visibleCount = 1;
    SpriteParticleList m_puffs;
};
