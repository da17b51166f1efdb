// CEvilsPawEffect: one animated image of twenty frames floating above its owner or a map spot.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "effect/framework/effect.h"

class CParticle;

class CEvilsPawEffect : public CEffect {
public:
    static constexpr int32_t kKind = 1039;

    CEvilsPawEffect();
    ~CEvilsPawEffect() override;

    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    // Ends only when the manager releases it.
    bool IsOwnerAlive() override { return true; }
    void SetupParticles() override;

    const std::vector<CParticle*>& Particles() const { return m_particles; }
    const std::string& CurrentFrameName() const { return m_frameNames[size_t(m_currentFrame)]; }

    int32_t m_frameInterval = 5;
    int32_t m_size = 50;
    Vector3d m_offset{0, -40, 0};

private:
    std::vector<CParticle*> m_particles;
    int32_t m_countdown = 5;
    std::vector<std::string> m_frameNames;
    int32_t m_currentFrame = 0;
};
