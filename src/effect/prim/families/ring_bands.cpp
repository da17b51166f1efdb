// Ring bands: crescent slashes along arcs around a centre, and funnels joining a wide ground
// circle to a small one above it.
#include <algorithm>

#include "effect/prim/families/solid_quads.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Advances and draws two effects made of quads strung along arcs, with one table row of id, step
// and draw for each. The step routines count each running layer's steps and derive its alpha and
// width from that count; the draw routines read those layer fields and leave them unchanged. The
// crescent step stores one width per arc point in layer.values, and its draw takes them in order
// while it walks the arc. The funnel stores a single size, which its draw scales into both
// circles.
constexpr int32_t kCrescentPoints = 21, kCrescentSegments = 20, kCrescentOpenSteps = 90,
                  kCrescentFadeSteps = 40;
constexpr int16_t kCrescentAlphaLimit = 180;
constexpr uint8_t kFunnelFades = 11;
constexpr int32_t kFunnelSegments = 10;

// Alpha moves by 5 a step, so a layer starting at 0 reaches the limit of 180 at step 36 and needs
// 36 steps to fade out again. The fade-out is tested first, so it wins where a duration under 80
// makes the two ranges overlap.
void CrescentAlphaStep(PrimLayer& layer, int32_t n, int32_t duration, float fadeParameter) {
    if (n >= duration - kCrescentFadeSteps)
        layer.alpha = int16_t(std::max(layer.alpha - 5, 0));
    else if (n < kCrescentFadeSteps)
        layer.alpha = int16_t(std::min(layer.alpha + 5, int(kCrescentAlphaLimit)));
    if (fadeParameter > 50) {
        // The ceiling drops 5 for each unit above 50: 60 gives 150 and 90 gives 0. Up to 54 it is
        // still 180 or more, so the normal limit hides it.
        const float limit = 200 - 5 * (fadeParameter - 50);
        // Below 0 the alpha ends at 0 anyway.
        if (float(layer.alpha) > limit) layer.alpha = int16_t(std::max(limit, 0.0f));
    }
    if (layer.alpha < 0) layer.alpha = 0;
}

// The band opens over its first 90 steps into a half sine along its length; an entry is frozen
// once it reaches the shape of the current width.
void CrescentProfileStep(PrimLayer& layer, int32_t n) {
    for (int i = 0; i < kCrescentPoints; ++i) {
        // A nonzero byte marks a frozen entry, whose width must no longer follow size or the step
        // count.
        if (layer.bytes[i] != 0) continue;
        // The 21 points are 9 degrees apart, so the width is 0 at point 0, the full size at point
        // 10 (90 degrees) and back to 0 at point 20.
        const float full = layer.size * SinDeg(9 * i);
        float& entry = layer.values[i];
        if (n <= kCrescentOpenSteps) entry = full * SinDeg(n);
        // The test is strict: an entry equal to full stays unfrozen, so a later drop in size still
        // trims it, and the mark then holds it at the trimmed width.
        if (entry > full) {
            entry = full;
            layer.bytes[i] = 1;
        } else if (entry < 0) {
            entry = 0;
        }
    }
}

bool StepCrescent(CEffectPrim& p) {
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = p.m_layers[k];
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        // Each layer turns at its own pace, 3 degrees a step for layer 0, 4 for layer 1 and so on,
        // which makes the slashes drift apart.
        layer.turn = int16_t(SolidWrap360(layer.turn + k + 3));
        // The x of the owner offset serves here as the fade parameter, not as a position.
        CrescentAlphaStep(layer, n, p.m_duration, p.m_ownerOffset.x);
        CrescentProfileStep(layer, n);
    }
    return true;
}

void DrawCrescent(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    const Vector3d& m = p.m_offset;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 ||
            !SolidArcWalkable(layer.angle2, kCrescentSegments, {layer.turn, layer.angle3}))
            continue;
        const float b = layer.radius, ca = CosDeg(layer.angle3), sa = SinDeg(layer.angle3);
        Vector3d prevInner, prevOuter;
        int32_t index = 0;
        SolidWalkArc(layer.angle2, kCrescentSegments, layer.turn, [&](int32_t j, int32_t psi) {
            // The width is laid off from the inner circle at the tilt angle3: w times its cosine
            // goes outward and w times its sine goes up, which is negative y.
            const float w = layer.values[index], c = CosDeg(psi), s = SinDeg(psi), out = b + w * ca;
            const Vector3d inner = {m.x + b * c, m.y, m.z + b * s};
            const Vector3d outer = {m.x + out * c, m.y - w * sa, m.z + out * s};
            // The first point has no predecessor, so it only primes prevInner and prevOuter. The
            // quad ending at point 1 covers 0 to 1/21 of the texture range along the arc, the one
            // ending at point 20 covers 19/21 to 20/21.
            if (j > 0)
                p.EmitQuad(&counter, uint16_t(layer.alpha), prevInner, inner, outer, prevOuter, view,
                           kQuadAdditive, 0, 1, 90, 90, 255, 0, 1, float(index - 1) / kCrescentPoints,
                           float(index) / kCrescentPoints, 0);
            prevInner = inner;
            prevOuter = outer;
            // Points past the twentieth reuse its width and texture cell.
            index = std::min(index + 1, kCrescentSegments);
        });
    }
}

bool StepFunnel(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        // The cast reads a state byte of 128 or more as negative, so such a layer stands still.
        if (int8_t(layer.state) <= 0) continue;
        const int32_t n = ++layer.counter;
        if (layer.turn >= 360) layer.turn = int16_t(layer.turn - 360);
        // Only layers with this flag change alpha: up 1 a step to step 40, level to step 140, then
        // down 1 a step. From 0 that peaks at 40 and is gone at step 180. Other layers keep the
        // alpha they have.
        if (SolidFlag(layer) == kFunnelFades) {
            if (n <= 40) ++layer.alpha;
            if (n > 140) --layer.alpha;
            if (layer.alpha <= 0) layer.alpha = 0;
        }
        // The pulse is added to the base size in values[0], not to the last size, so it swings by
        // 0.1 either way without building up.
        layer.size = layer.values[0] + 0.1f * SinDeg(n % 360);
    }
    return true;
}

void DrawFunnel(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        // The funnel walks a full turn in ten segments from its turn.
        if (layer.state != 1 || layer.alpha < 1 || !SolidArcWalkable(360, kFunnelSegments, {layer.turn}))
            continue;
        const float s = layer.size;
        const QuadPaint paint = {layer.alpha, kQuadAdditive, 230, 255, 230, true};
        Vector3d prevWide, prevSmall;
        SolidWalkArc(360, kFunnelSegments, layer.turn, [&](int32_t i, int32_t beta) {
            const float c = CosDeg(beta), n = SinDeg(beta);
            // The wide circle has four times the radius of the small one: size 2 gives 8 around
            // corners[1] and 2 around corners[3].
            const Vector3d wide = SolidPlus(layer.corners[1], {4 * s * c, 0, 4 * s * n});
            const Vector3d small = SolidPlus(layer.corners[3], {s * c, 0, s * n});
            if (i > 0) EmitFullQuad(p, &counter, paint, prevWide, wide, small, prevSmall, view);
            prevWide = wide;
            prevSmall = small;
        });
    }
}

}  // namespace

std::span<const PrimRow> RingBandsRows() {
    static constexpr PrimRow kRows[] = {
        {121, StepCrescent, DrawCrescent},
        {129, StepFunnel, DrawFunnel},
    };
    // The table is static, so the returned span stays valid after the call.
    return kRows;
}
