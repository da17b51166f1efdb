// CLevel99Orb1Effect and CLevel99Orb2Effect: sixteen motes rising and swaying round a character.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "effect/framework/effect.h"

class CParticle;

class CLevel99OrbEffect : public CEffect {
public:
    static constexpr int32_t kMoteRows = 4, kMoteColumns = 4;

    ~CLevel99OrbEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;

    // One frame of a mote whose offset is T: it sways and shows from the owner's origin up, fades
    // from 20 units above it and starts again below when it passes 30.
    void MoveMote(CParticle& p, Vector3d& offset);

    std::vector<CParticle*> m_motes;
    // The offset of the mote of column j and row r is entry j + 4 * r.
    std::array<Vector3d, kMoteRows * kMoteColumns> m_offsets{};

protected:
    struct Look {
        const char* texture;
        float scale;
        bool tinted;
        // Drawn upside down.
        bool flipped;
    };
    CLevel99OrbEffect(int32_t kind, const Look& look) : CEffect(kind), m_look(look) {}

private:
    const Look m_look;
};

class CLevel99Orb1Effect : public CLevel99OrbEffect {
public:
    static constexpr int32_t kKind = 976;
    CLevel99Orb1Effect() : CLevel99OrbEffect(kKind, {"effect\\whitelight.tga", 1.8f, true, false}) {}
};

class CLevel99Orb2Effect : public CLevel99OrbEffect {
public:
    static constexpr int32_t kKind = 977;
    CLevel99Orb2Effect() : CLevel99OrbEffect(kKind, {"effect\\freezing_circle.bmp", 0.55f, false, true}) {}
};
