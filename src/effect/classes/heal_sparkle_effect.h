// CHealSp: three glowing cylinders turning around the owner, with sparkles spiralling up them.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/sprite_particle_list.h"
#include "effect/framework/effect.h"

class CParticle;
class CSpriteParticle;

class CHealSp : public CEffect {
public:
    static constexpr int32_t kKind = 14, kSegments = 10;
    // Frames a sparkle lives.
    static constexpr int32_t kSparkleLife = 30;

    CHealSp() : CEffect(kKind) { m_lifetime = 100; }
    ~CHealSp() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    std::vector<CParticle*> m_rings;
    SpriteParticleList m_sparkles;
    int32_t m_fadeFrame = 80;
    // The alpha of the ring updated last, which the sparkles take once the rings fade.
    int32_t m_ringAlpha = 0;

private:
    void SpawnSparkle();
    // False once the sparkle has lived its frames.
    bool MoveSparkle(CSpriteParticle& s);
};
