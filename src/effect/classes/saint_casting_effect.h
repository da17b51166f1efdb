// CSaintCastingEffect: two sets of four ground rings whose walls lean outward and pulse, in the
// colours of the kind, with a start sound for most kinds.
#pragma once
#include <cstdint>

#include "effect/classes/ribbon_effect.h"

// No kind is registered for it; its creator sets the kind.
class CSaintCastingEffect : public CRibbonEffect {
public:
    static constexpr int32_t kRows = 4, kSegments = 21;

    CSaintCastingEffect() : CRibbonEffect(-1) {}
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    void MakeLayer(const char* texture, int32_t alpha);
    void SetupSegment(CParticle& p, int32_t kind) const;
    static void SetSegmentColor(CParticle& p, int32_t kind);
    void SetLifetime();
    void UpdateSegment(CParticle& p);
    void DrawSegment(CParticle& p) const;
};
