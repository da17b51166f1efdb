// Bubble cone: up to four nested funnels around the owner, rings of strip quads rising outward from a
// small circle, their rims rippling, their walls sinking and their alpha pulsing in cycles.
#include <algorithm>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"

namespace {

constexpr uint8_t kConeLive = 1;
// The last entry of a funnel's wall profile and strip cells.
constexpr int kConeLastPoint = 20;
// A cycle's restart: inner radius, elevation; the radius grows to its turning point.
constexpr float kConeRestartRadius = 2.87f, kConeTurnRadius = 3.5f, kConeRadiusGrowth = 0.07f;
constexpr int16_t kConeRestartElevation = 74, kConeLowestElevation = 10;
// The inner circle lies this far below the centre.
constexpr float kConeInnerDrop = 5;

bool ConeDrawn(const PrimLayer& layer) { return layer.state == kConeLive && layer.counter > 0; }

// The alpha pulse with the inner radius: rising while the circle is small, falling once it has grown,
// and starting over when the alpha runs out.
void StepConePulse(PrimLayer& layer) {
    layer.radius += kConeRadiusGrowth;
    layer.angle3 = int16_t(layer.angle3 - 1);
    if (layer.angle3 < kConeLowestElevation) {
        layer.angle3 = kConeLowestElevation;
        layer.alpha = 0;
    }
    if (layer.radius < kConeTurnRadius) {
        layer.alpha = int16_t(layer.alpha + 10);
        return;
    }
    layer.alpha = int16_t(layer.alpha - 3);
    if (layer.alpha > 0) return;
    layer.radius = kConeRestartRadius;
    layer.alpha = 0;
    layer.angle3 = kConeRestartElevation;
}

// The rim's ripple: the wall length at each of the 21 ring points, still at both ends of the profile.
// Layers 2 and 3 ripple twice as fast as 0 and 1.
void StepConeRipple(PrimLayer& layer, int k) {
    const int phase = k < 2 ? (layer.counter + 90 * k) % 360 : 2 * ((layer.counter + 45 * k) % 360) % 360;
    const float ripple = 0.15f * PrimSin(phase);
    for (int m = 0; m <= kConeLastPoint; ++m) layer.values[m] = layer.size * (1 + PrimSin(9 * m) * ripple);
}

struct ConeRim {
    Vector3d inner, outer;
};

bool StepBubbleCone(CEffectPrim& p) {
    PrimFollowOwner(p);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = p.m_layers[k];
        if (layer.state != kConeLive || ++layer.counter <= 0) continue;
        StepConePulse(layer);
        StepConeRipple(layer, k);
    }
    return true;
}

void DrawBubbleCone(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        const int arc = layer.angle2;
        if (!ConeDrawn(layer) || arc < 0) continue;
        // An arc below 20 gives a point step of 0, which would never walk the ring.
        const int step = arc / 20;
        if (!p.ColumnStepDraws(step)) continue;
        const float r = layer.radius, cosT = PrimCos(layer.angle3), sinT = PrimSin(layer.angle3);
        const uint8_t slot = uint8_t(layer.counter % p.Divisor(p.m_motionCount));
        ConeRim previous{};
        for (int a = 0, m = 0, index = 0; a <= arc; a += step, ++index, m = std::min(index, kConeLastPoint)) {
            // A closed ring ends exactly where it began.
            const int b = arc == 360 && m == kConeLastPoint ? layer.turn : (a + layer.turn) % 360;
            const float cosB = PrimCos(b), sinB = PrimSin(b), wall = layer.values[m];
            const Vector3d inner{r * cosB, kConeInnerDrop, r * sinB};
            const ConeRim rim{
                inner, {inner.x + wall * cosB * cosT, inner.y - wall * sinT, inner.z + wall * sinB * cosT}};
            if (m > 0)
                p.EmitStripQuad(&counter, m - 1, PrimRecordAlpha(layer.alpha), previous.inner, rim.inner,
                                rim.outer, previous.outer, view, slot);
            previous = rim;
        }
    }
}

}  // namespace

std::span<const PrimRow> BubbleConeRows() {
    static constexpr PrimRow kRows[] = {
        {158, StepBubbleCone, DrawBubbleCone},
    };
    return kRows;
}
