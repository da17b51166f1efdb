// The ring-wall families' shared column and step rules.
#include "effect/prim/families/ring_wall_rules.h"

#include <algorithm>

#include "effect/qel_effect.h"

namespace {

// Keeps the shared rules for walls that stand along an arc as a row of columns. The rise, breathe,
// wobble and flat rules write one height per column into layer.values, and the turn, fade and
// bloom rules change where the ring stands, how it leans and how strongly it shows. Drawing then
// walks the arc, builds a base and a top point for each column and joins neighbours with quads.
constexpr float kRingLowBase = 6.001f, kRingHighBase = 24.001f;

// The exact launcher sizes that lift a ring off the ground.
float RingBaseY(float size) {
    // The comparison is exact, so only a size holding this very float matches; 6 or a computed
    // near value stays on the ground. Negative y is up.
    if (size == kRingLowBase) return -2;
    if (size == kRingHighBase) return -1;
    return 0;
}

}  // namespace

int RingLayerPhase(int k, int n) {
    // At step 0 the phases are 0, 90, 180 and 270, a quarter turn apart. Layers from 2 on then run
    // at twice the pace.
    switch (k) {
        case 0: return n;
        case 1: return n + 90;
        case 2: return 2 * (n + 90);
        default: return 2 * (n + 135);
    }
}

RingColumn RingColumnAt(const PrimLayer& layer, int column, int a, float radius, float baseY) {
    const float h = layer.values[column];
    // The height is measured along the slope: 10 at a tilt of 30 degrees reaches about 8.7 outward
    // and 5 up, and a tilt of 90 stands upright.
    const float lean = CosDeg(layer.angle3) * h;
    const Vector3d base = {radius * CosDeg(a), baseY, radius * SinDeg(a)};
    return {base, {base.x + lean * CosDeg(a), baseY - SinDeg(layer.angle3) * h, base.z + lean * SinDeg(a)}};
}

void EmitRingQuad(CEffectPrim& prim, int32_t* counter, int cell, int16_t alpha, const RingColumn& prev,
                  const RingColumn& cur, const Matrix& view, uint8_t slot) {
    // The corners go round the outline, along the base and back along the top; another order would
    // cross the quad over itself.
    prim.EmitStripQuad(counter, cell, uint16_t(alpha), prev.base, cur.base, cur.top, prev.top, view, slot);
}

void DrawRingWallLayer(CEffectPrim& prim, int32_t* counter, const PrimLayer& layer, const Matrix& view,
                       uint8_t slot) {
    const float baseY = RingBaseY(layer.size);
    WalkRingArc(
        layer, kRingWallArc, [&](int j, int a) { return RingColumnAt(layer, j, a, layer.radius, baseY); },
        [&](int cell, const RingColumn& prev, const RingColumn& cur) {
            EmitRingQuad(prim, counter, cell, layer.alpha, prev, cur, view, slot);
        });
}

void RingTurn(PrimLayer& layer, int t) {
    layer.turn = int16_t(layer.turn + t);
    // One subtraction is enough while the sum stays below 720: 355 plus 10 becomes 5. A negative
    // sum is left as it is.
    if (layer.turn >= 360) layer.turn = int16_t(layer.turn - 360);
}

void RingFadeIn(PrimLayer& layer, int step, int cap) {
    // An alpha already above the cap is pulled down to it at once.
    layer.alpha = int16_t(std::min(layer.alpha + step, cap));
}

void RingFadeOut(PrimLayer& layer, int step) { layer.alpha = int16_t(std::max(layer.alpha - step, 0)); }

void RingRise(PrimLayer& layer, int n, bool holdFull, bool allColumns) {
    for (int j = 0; j < kPrimLayerValueCount; ++j) {
        // Frozen columns are skipped unless the caller asks for all of them, in which case the
        // marks are ignored.
        if (!allColumns && layer.bytes[j] != 0) continue;
        float& h = layer.values[j];
        const float full = layer.size * RingProfile(j);
        // Columns grow along a quarter sine, half their height at step 30 and all of it at 90.
        // After that they keep their last height, or track the current size if holdFull is set.
        if (n <= 90)
            h = full * SinDeg(n);
        else if (holdFull)
            h = full;
        // A column ends up above full when size has shrunk since it was set; it is trimmed and
        // marked so that it grows no more.
        if (h > full) {
            h = full;
            layer.bytes[j] = 1;
        }
        if (h < 0) h = 0;
    }
}

void RingBreathe(PrimLayer& layer, float f, int p) {
    for (int j = 0; j < kPrimLayerValueCount; ++j)
        layer.values[j] = layer.size * RingProfile(j) * (1 + f * SinDeg(p % 360));
}

void RingWobble(PrimLayer& layer, float f, int p) {
    for (int j = 0; j < kPrimLayerValueCount; ++j)
        layer.values[j] = layer.size * (1 + f * RingProfile(j) * SinDeg(p % 360));
}

void RingFlatHeights(PrimLayer& layer, float h, bool growingOnly) {
    for (int j = 0; j < kPrimLayerValueCount; ++j)
        if (!growingOnly || layer.bytes[j] == 0) layer.values[j] = h;
}

void RingBloom(PrimLayer& layer, const RingBloomRule& rule, bool mayRestart) {
    layer.angle3 = int16_t(layer.angle3 - 1);
    layer.radius += rule.growth;
    // The tilt stops at 10 degrees, and each step that would pass it clears the alpha before the
    // rules below add or take anything.
    if (layer.angle3 < 10) {
        layer.angle3 = 10;
        layer.alpha = 0;
    }
    // Below fullRadius the ring only brightens; the fade-out starts in the step that reaches it.
    if (layer.radius < rule.fullRadius) {
        layer.alpha = int16_t(layer.alpha + rule.fadeIn);
        // A cap of 0 or less means no cap.
        if (rule.fadeInCap > 0) layer.alpha = std::min<int16_t>(layer.alpha, int16_t(rule.fadeInCap));
        return;
    }
    layer.alpha = int16_t(layer.alpha - rule.fadeOut);
    if (layer.alpha > 0) return;
    layer.alpha = 0;
    if (!mayRestart) return;
    // The restart waits until alpha is 0, so the jump back to the small radius is not seen.
    layer.radius = rule.restartRadius;
    layer.angle3 = rule.restartTilt;
}

void RingFollowOwner(CEffectPrim& prim) {
    // Without an owner the primitive stays where it is.
    if (prim.m_owner) prim.m_pos = prim.m_owner->m_pos;
}
