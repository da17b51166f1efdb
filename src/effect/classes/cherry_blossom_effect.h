// CCherryBlossomEffect: sixteen petals that sway down a column 30 units high, then start again.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "effect/framework/effect.h"

class CParticle;

class CCherryBlossomEffect : public CEffect {
public:
    static constexpr int32_t kKind = 1013;
    static constexpr int kColumns = 4, kRows = 4;

    CCherryBlossomEffect() : CEffect(kKind) {}
    ~CCherryBlossomEffect() override = default;

    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;

    const std::vector<CParticle*>& Particles() const { return m_particles; }
    // The offset of the petal in column j and row i is entry j + 4 * i.
    std::array<Vector3d, kColumns * kRows> m_offsets{};

private:
    void StartPetal(CParticle* particle, Vector3d& offset);
    void MovePetal(CParticle* particle, Vector3d& offset);

    std::vector<CParticle*> m_particles;
};
