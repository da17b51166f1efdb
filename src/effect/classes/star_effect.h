// CStarEffect: a field of 260 twinkling stars that drift, pulse and cycle through six pictures.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "effect/framework/effect.h"

class CParticle;
class CTexture;

class CStarEffect : public CEffect {
public:
    static constexpr int32_t kKind = 945, kRows = 65, kPerRow = 4, kPictures = 6;
    // Frames each picture shows.
    static constexpr int32_t kPictureFrames = 14;

    CStarEffect() : CEffect(kKind) {}
    ~CStarEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return IsOwnerFound(); }

    // Also restarts a star that has faded out.
    void SetupStar(CParticle& p);
    void CyclePicture(CParticle& p);
    void Twinkle(CParticle& p);
    void Wander(CParticle& p);
    static void Pulse(CParticle& p);
    static void Orient(CParticle& p, float latitude);

    std::vector<CParticle*> m_particles;

private:
    std::array<CTexture*, kPictures> m_pictures{};
};
