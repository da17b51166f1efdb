// CSphereWindEffect and CSphereWind2Effect: twenty tilted ivy circles spinning round the effect,
// forming a sphere.
#pragma once
#include <cstdint>

#include "effect/classes/ribbon_effect.h"

// The five groups of four rows, each row a band of 21 segments.
inline constexpr int32_t kSphereWindGroups = 5, kSphereWindRows = 4, kSphereWindSegments = 21;

// A band of half-width m_speed along a circle of radius m_scale tilted by m_data[0] about the z
// axis, centred m_data[2] from the effect on the vertical axis, chained as a ribbon.
void BuildSphereBand(CParticle& p, RingChain& chain);

// Keeps its world orientation as the camera turns; lives while its owner is found. No kind is
// registered for it; its creator sets the kind.
class CSphereWindEffect : public CRibbonEffect {
public:
    static constexpr int32_t kBlueKind = 346, kFireKind = 394;

    CSphereWindEffect() : CRibbonEffect(-1) {}
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;

    void MakeGroup(int32_t tiltOffset);
    void UpdateSegment(CParticle& p, float cameraLongitude);
    void BuildSegment(CParticle& p) { BuildSphereBand(p, m_chain); }
};

// A smaller sphere that grows by 1 % a frame and turns with the camera; its rows start up to 19
// frames late. It ends after 200 frames.
class CSphereWind2Effect : public CRibbonEffect {
public:
    static constexpr int32_t kKind = 408;

    CSphereWind2Effect() : CRibbonEffect(kKind) {}
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    void MakeGroup(int32_t tiltOffset);
    void UpdateSegment(CParticle& p);
    void BuildSegment(CParticle& p) { BuildSphereBand(p, m_chain); }
};
