// CSteal: ten sprite sparks that burst out of the owner, fall and bounce on the ground.
#pragma once
#include <array>
#include <cstdint>

#include "effect/classes/sprite_particle_list.h"
#include "effect/framework/effect.h"
#include "math/vector3d.h"

class CSteal : public CEffect {
public:
    static constexpr int32_t kKind = 18, kSparks = 10;

    CSteal() : CEffect(kKind) { m_lifetime = 50; }
    ~CSteal() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    // A spark's speed is kept in its m_frameInterval, so its animation steps every frame.
    SpriteParticleList m_sparks;
    // How far spark i has travelled from its start.
    std::array<Vector3d, kSparks> m_travelled{};
};
