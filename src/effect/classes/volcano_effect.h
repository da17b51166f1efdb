// CVolcanoEffect: four growing rings whose walls rise in a half-sine round the circle and fall back.
#pragma once
#include <cstdint>

#include "effect/classes/ribbon_effect.h"

// No kind is registered for it; its creator sets the kind. An unlisted kind makes no particles and
// is released at its first keep-alive test.
class CVolcanoEffect : public CRibbonEffect {
public:
    static constexpr int32_t kRows = 4, kSegments = 22;

    CVolcanoEffect() : CRibbonEffect(-1) {}
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    // While any segment still shows (alpha 1 or more).
    bool IsOwnerAlive() override;

    void MakeRings();
    void SetupSegment(CParticle& p, int32_t kind) const;
    // Nothing for a kind without one.
    static void SetSegmentTexture(CParticle& p, int32_t kind);
    void FadeSegment(CParticle& p, int32_t kind) const;
    void UpdateSegment(CParticle& p);
    void BuildSegment(CParticle& p);
};
