// CElectricEffect: eight forked lightning arcs springing from the owner, with a crackle.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/framework/effect.h"
#include "math/vector3d.h"

class CParticle;
class CTexture;

class CElectricEffect : public CEffect {
public:
    static constexpr int32_t kArcs = 4, kSegments = 20, kFaces = 4;
    // The ticks at which fans are made, and the one that plays the crackle.
    static constexpr int32_t kFirstFanTick = 20, kLastFanTick = 23, kCrackleTick = 25;

    CElectricEffect() : CEffect(-1) {}
    ~CElectricEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    // The whole-degree heading of a direction on the ground, 0..359; 0 for no direction.
    static int32_t AngleOf(float dx, float dz);
    // Four arcs, 45 degrees apart from the angle, of twenty segments of four faces each.
    void MakeFan(int32_t angle);
    void MoveBolt(CParticle& p);

    int16_t m_sideAngle = 0;
    Vector3d m_segmentStart, m_segmentEnd;
    Vector3d m_previousPair[2];
    int32_t m_tick = 0;
    std::vector<CParticle*> m_particles;

private:
    CTexture* m_boltTexture = nullptr;
};
