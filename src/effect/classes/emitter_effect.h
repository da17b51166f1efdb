// CEmitterEffect: a fountain of textured quads that leave a point with random speed, size and life,
// move under a constant acceleration, fade in and out and are renewed at a random rate.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "effect/framework/effect.h"
#include "effect/framework/particle_use_set.h"

class CParticle;

class CEmitterEffect : public CEffect {
public:
    static constexpr int32_t kKind = 974;
    // A script may ask for any count: more than this would hold the pools for nothing.
    static constexpr int32_t kMaxParticleCount = 4096;

    CEmitterEffect();
    ~CEmitterEffect() override;

    void Init() override;
    bool Update() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override;
    void SetupParticles() override;

    // A different count restarts the emitter with that many particles, none flying.
    void SetParticleCount(int32_t count);
    void SetParticleSpeed(float speed);
    // Particles to emit this frame; the fractions carry over to later frames.
    int GetEmitCount();
    // The smoke that the server's effect 1021 raises over an actor.
    void SetupSmokeColumn();

    const std::vector<CParticle*>& Particles() const { return m_particles; }
    const CParticleUseSet& UseSet() const { return m_useSet; }

    bool m_far = false;
    Vector3d m_velocityMin{-2.0f, 2.0f, -2.0f};
    Vector3d m_velocityMax{2.0f, -1.0f, 2.0f};
    Vector3d m_acceleration{0.7f, -2.0f, 1.0f};
    Vector3d m_spread{-1.0f, 2.0f, -1.0f};
    float m_carry = 0;
    float m_timeStep = 1.0f / 60;
    float m_sizeMin = 3, m_sizeMax = 8;
    float m_lifeMin = 5, m_lifeMax = 10;
    float m_rateMin = 20, m_rateMax = 100;
    int32_t m_red = 255, m_green = 255, m_blue = 255, m_fourth = 255;
    std::string m_textureName = "smoke2.bmp";
    int32_t m_srcBlend = 5, m_destBlend = 2;
    int32_t m_particleCount = 40;
    float m_particleSpeed = 1;
    bool m_keepDepth = true;
    int32_t m_endFrame = -1;

private:
    // What a frame's moves share.
    struct MoveShared {
        float tiltCos, tiltSin;
        int32_t red, green, blue;
    };

    void SetupParticle(CParticle* particle);
    void Emit();
    void MoveParticle(CParticle* particle, const MoveShared& shared);

    std::vector<CParticle*> m_particles;
    CParticleUseSet m_useSet;
};
