// Turning ground rings: three stacked ones, tall and narrow at the top to low and wide at the bottom,
// and the yellow ones that contract every 25 frames around one that lasts.
#include <cstdint>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/spark_puff_scripts.h"

namespace {

constexpr int32_t kStackedRingPrim = 13, kContractingRingPeriod = 25, kContractingRingLife = 60;

// Frame 0 only; white picks the white ring texture over the red one.
void LaunchStackedRings(CQelEffect& fx, uint8_t white) {
    if (fx.m_frame != 0) return;
    for (int32_t i = 1; i <= 3; ++i) {
        const int32_t n = 4 - i;
        CEffectPrim* ring = fx.LaunchPrim(kStackedRingPrim, 0, 0, 0);
        fx.m_lastPrim = ring;
        ring->m_duration = fx.m_duration;
        ring->m_angleYSpeed = -3.0f;
        ring->m_sizeB = float(i + 3);
        ring->m_sizeA = float(i) + 1.5f;
        ring->m_height = float(2 * n * (n + 1)) + 3.5f;
        ring->m_angleZSpeed = -0.5f;
        ring->m_alpha = 240.0f;
        CQelEffect::SetPrimTextures(ring, {white ? "effect\\ring_white.tga" : "effect\\magic_red.tga"});
    }
}

// Variant 1 is the white rings, with the row's count of rounds of sparks.
bool ProcessStackedRings(CQelEffect& fx, const EffectRow& row) {
    LaunchStackedRings(fx, uint8_t(row.params.variant));
    for (int i = 0; i < row.params.count; ++i) LaunchRingSparks(fx, "effect\\ring_white.tga", 11);
    return true;
}

bool ProcessContractingRings(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame < 0 || fx.m_frame % kContractingRingPeriod != 0) return true;
    CEffectPrim* ring = fx.LaunchPrim(kStackedRingPrim, 0, 0, 0);
    fx.m_lastPrim = ring;
    ring->m_angleYSpeed = 1.5f;
    ring->m_angleYAccel = 0.03f;
    ring->m_sizeA = 7.5f;
    ring->m_height = 7.5f;
    ring->m_alpha = 240.0f;
    fx.SetPrimTextures(ring, {"effect\\ring_yellow.tga"});
    if (fx.m_frame == 0) {
        // The first ring stays, unshrinking, for the whole effect.
        ring->m_duration = fx.m_duration;
        ring->m_sizeB = 11.0f;
        fx.SetPrimFadeOut(ring, 10);
        return true;
    }
    ring->m_duration = kContractingRingLife;
    ring->m_sizeB = 10.5f;
    ring->m_sizeASpeed = ring->m_sizeBSpeed = -0.12f;
    ring->m_sizeAAccel = ring->m_sizeBAccel = 0.003f;
    fx.SetPrimFadeOut(ring, 2);
    return true;
}

}  // namespace

EffectRows StackedRingScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 138, .script = ProcessStackedRings, .duration = 8000},
        {.id = 140, .script = ProcessContractingRings, .duration = 250},
        {.id = 718, .script = ProcessStackedRings, .duration = 90, .params = {.variant = 1, .count = 3}},
    };
    return kRows;
}
