// CWhirlHeelEffect: a spinning tornado of ten stacked layers wrapped by two sets of rising cloud
// ribbons, with a whirlwind sound at the start.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;

class CWhirlHeelEffect : public CEffect {
public:
    static constexpr int32_t kKind = 435;
    static constexpr int32_t kStormLayers = 10, kRibbonRows = 4, kRibbonSegments = 21;

    CWhirlHeelEffect() : CEffect(-1) {}
    ~CWhirlHeelEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    void MakeStorm();
    void MakeRibbons(int32_t set);
    static void BuildStormLayer(CParticle& p);
    static void UpdateStormLayer(CParticle& p);
    void UpdateRibbonSegment(CParticle& p);
    static void DrawStormLayer(CParticle& p);
    static void SetStormColor(CParticle& p);
    void SetLifetime();

    // Shared by both ribbon sets.
    RingChain m_chain;
    std::vector<CParticle*> m_layers;
    std::vector<CParticle*> m_ribbons;
};
