// Three stacked rings that turn together, tall and narrow at the top to low and wide at the bottom.
#include <cstdint>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"

namespace {

constexpr int32_t kStackedRingPrim = 13;

}  // namespace

void CQelEffect::LaunchStackedRings(uint8_t white) {
    if (m_frame != 0) return;
    for (int32_t i = 1; i <= 3; ++i) {
        const int32_t n = 4 - i;
        CEffectPrim* ring = LaunchPrim(kStackedRingPrim, 0, 0, 0);
        m_lastPrim = ring;
        ring->m_duration = m_duration;
        ring->m_angleYSpeed = -3.0f;
        ring->m_sizeB = float(i + 3);
        ring->m_sizeA = float(i) + 1.5f;
        ring->m_height = float(2 * n * (n + 1)) + 3.5f;
        ring->m_angleZSpeed = -0.5f;
        ring->m_alpha = 240.0f;
        SetPrimTextures(ring, {white ? "effect\\ring_white.tga" : "effect\\magic_red.tga"});
    }
}

bool CQelEffect::ProcessStackedRings() {
    const bool white = m_effectId == 718;
    LaunchStackedRings(white ? 1 : 0);
    if (white)
        for (int i = 0; i < 3; ++i) LaunchRingSparks("effect\\ring_white.tga", 11);
    return true;
}
