// CSpriteEffect: one sprite animation played at its owner for 100 frames.
#pragma once
#include "effect/classes/sprite_particle_list.h"
#include "effect/framework/effect.h"

class CSpriteEffect : public CEffect {
public:
    static constexpr int32_t kSparkleKind = 990;
    // Colour and alpha come from the sprite's layers.
    static constexpr int32_t kLayerColourFlag = 0x200;

    CSpriteEffect() : CEffect(-1) {}

    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override { m_sprites.RenderAll(); }
    void FreeParticles() override { m_sprites.GiveBackAll(); }
    bool IsOwnerAlive() override { return !IsExpired(); }

    void SetupSprite(CSpriteParticle& p);

    SpriteParticleList m_sprites;
};
