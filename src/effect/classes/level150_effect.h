// CLevel150Effect: an actor's main aura, two sets of rising bubble columns and two pulsing flat rings.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/effect.h"

class CParticle;
class CTexture;

class CLevel150Effect : public CEffect {
public:
    static constexpr int32_t kBlueKind = 978, kYellowKind = 1022;
    static constexpr int32_t kColumnRows = 4, kColumnSegments = 22, kBubbleImages = 27;

    CLevel150Effect() : CEffect(-1) {}
    ~CLevel150Effect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    void SetColor(int red, int green, int blue) override;
    void SetDestBlend(int value) override;

    // The bubble picture a column of this age draws, 1 to 27.
    static int32_t BubbleImage(int32_t age);
    static void MoveColumn(CParticle& p);

    std::vector<CParticle*> m_columns;
    std::vector<CParticle*> m_rings;
    RingChain m_chain;

private:
    void MakeColumns(int32_t a);
    void MakeRings(int32_t a);

    // Looked up once, so drawing never formats a name or searches the cache.
    std::array<CTexture*, kBubbleImages> m_bubbles{};
};
