// Short and twisted ring walls: the rows of their ids and their step and draw routines.
#include "effect/prim/families/ring_wall_rules.h"
#include "effect/prim/prim_rows.h"

namespace {

// Steps and draws rings of wall quads, layer by layer. A step routine changes the radius, alpha
// and angles kept in a layer; the draw routine of the same row then walks the layer's arc, makes a
// base and a top point for each angle and joins neighbouring columns with a quad. Step and draw
// meet only in the layer's fields, so a new meaning for one of them must be changed on both sides.
constexpr float kShortWallShiftMark = 1234.5f;
constexpr RingArc kShortWallArc = {10, 10, true};
constexpr RingArc kTwistRingArc = {9, 20, false};

// The layer's shift, turned by the camera angle that the wave step keeps in layer 2.
Vector3d ShortWallShift(const PrimLayer& layer, int16_t cameraAngle) {
    const Vector3d& o = layer.corners[0];
    // The y of corners[0] is a switch here and not a height, so the shift itself has y 0. The
    // exact comparison works because 1234.5 has an exact float value.
    if (o.y != kShortWallShiftMark) return {};
    const float c = CosDeg(cameraAngle), s = SinDeg(cameraAngle);
    return {o.x * c - o.z * s, 0, o.x * s + o.z * c};
}

Vector3d Shifted(Vector3d p, const Vector3d& by) { return {p.x + by.x, p.y + by.y, p.z + by.z}; }

// Both small blooms: a narrow cone that opens, fades and starts again at restartRadius.
void SmallBloomStep(PrimLayer& layer, int k, int n, const RingBloomRule& rule) {
    RingBloom(layer, rule, true);
    RingWobble(layer, 0.3f, RingLayerPhase(k, n));
}

void DrawShortRingWall(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!RingLayerDrawn(layer)) continue;
        const Vector3d shift = ShortWallShift(layer, p.m_layers[2].angle);
        WalkRingArc(
            layer, kShortWallArc,
            [&](int j, int a) {
                const RingColumn column = RingColumnAt(layer, j, a, layer.radius, 0);
                return RingColumn{Shifted(column.base, shift), Shifted(column.top, shift)};
            },
            [&](int cell, const RingColumn& prev, const RingColumn& cur) {
                EmitRingQuad(p, &counter, cell, layer.alpha, prev, cur, view, 0);
            });
    }
}

void DrawTwistRing(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        const PrimLayer& layer = p.m_layers[k];
        if (!RingLayerLive(layer) || layer.angle2 <= 0) continue;
        const int leanFrom = k % 2 == 0 ? 90 : 270;
        // The bytes hold signed offsets: 250 means -6.
        const Vector3d shift = {float(int8_t(layer.bytes[0])), 0, float(int8_t(layer.bytes[1]))};
        WalkRingArc(
            layer, kTwistRingArc,
            [&](int j, int a) {
                // d runs against a, so the lean swings between outward and inward around the ring.
                // With leanFrom 90, a = 45 gives d = 45, straight out, and a = 135 gives 315,
                // straight in. The added 360 lifts a negative C++ remainder into 0..359.
                const int d = ((leanFrom - a) % 360 + 360) % 360;
                const float h = layer.values[j], lean = CosDeg(layer.angle3) * h;
                const Vector3d base = {layer.radius * CosDeg(a), 0, layer.radius * SinDeg(a)};
                // At angle3 = 90 the wall stands upright and at 0 it lies flat; up is negative y.
                const Vector3d top = {base.x + lean * CosDeg(d), -SinDeg(layer.angle3) * h,
                                      base.z + lean * SinDeg(d)};
                return RingColumn{Shifted(base, shift), Shifted(top, shift)};
            },
            [&](int cell, const RingColumn& prev, const RingColumn& cur) {
                EmitRingQuad(p, &counter, cell, layer.alpha, prev, cur, view, 0);
            });
    }
}

bool StepRingBloomSmall(CEffectPrim& p) {
    RingFollowOwner(p);
    static constexpr RingBloomRule kRule = {0.04f, 2.5f, 20, 0, 2, 2.14f, 74};
    StepLiveRingLayers(p, false, [](int k, PrimLayer& layer, int n) { SmallBloomStep(layer, k, n, kRule); });
    return true;
}

bool StepRingBloomFrom(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [](int k, PrimLayer& layer, int n) {
        const float from = layer.corners[1].x;
        // The rule depends on the layer's own start radius, so unlike kRule it can't be one shared
        // constant.
        SmallBloomStep(layer, k, n, {0.04f, from + 1, 10, 200, 2, from, 74});
    });
    return true;
}

bool StepTwistRing(CEffectPrim& p) {
    StepLiveRingLayers(p, false, [](int, PrimLayer& layer, int n) {
        layer.radius -= 0.01f;
        if (n < 10) {
            layer.alpha = int16_t(layer.alpha + 10);
        } else if (--layer.alpha <= 0) {
            layer.alpha = 0;
            layer.radius = 20;
            layer.angle3 = 90;
            if (n > 30) layer.state = 0;
        }
        RingFlatHeights(layer, layer.size * SinDeg(n), false);
    });
    return true;
}

}  // namespace

std::span<const PrimRow> ShortAndTwistedRingWallsRows() {
    static constexpr PrimRow kRows[] = {
        {34, StepTwistRing, DrawTwistRing},
        {36, StepRingBloomSmall, DrawShortRingWall},
        {110, StepRingWave, DrawShortRingWall},
        {169, StepRingBloomFrom, DrawShortRingWall},
    };
    return kRows;
}
