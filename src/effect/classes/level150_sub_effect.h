// CLevel150SubEffect: an actor's sub aura, eight shock-wave planes that grow, fade and restart.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/framework/effect.h"

class CParticle;

class CLevel150SubEffect : public CEffect {
public:
    static constexpr int32_t kBlueKind = 979, kYellowKind = 1023;
    static constexpr int32_t kPlaneRows = 4;

    CLevel150SubEffect() : CEffect(-1) {}
    ~CLevel150SubEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    void SetColor(int red, int green, int blue) override;
    void SetDestBlend(int value) override;

    std::vector<CParticle*> m_planes;
};
