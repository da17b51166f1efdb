// Ring burst, spiral column and orb: a growing stack of blue rings, a helix of spinning squares and
// a pulsing orb, all camera-facing squares.
#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/families/ring_stack_rules.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Animates three effects built from squares turned to the camera, with one table row each. The
// steps store the facing, counters, alphas and the orb's centre in the primitive and its layers,
// and the draws turn that state into quads. The burst leaves its ring alphas, corners and quads to
// the shared ring stack helpers. The column works out one spinning square and repeats it along a
// helix, while the orb uses layer 0 alone and draws a glow before its core.
constexpr uint8_t kBurstLive = 1;
constexpr uint16_t kBurstAdditive = 0, kBurstAlphaBlend = 1;
// Squares on the helix, the helix radius and the climb per square.
constexpr int kColumnSquares = 36;
constexpr float kColumnRadius = 10, kColumnClimb = 2;
// The orb's renderer lists: the glow behind, then the core.
constexpr int32_t kOrbGlowFlags = 5, kOrbCoreFlags = 257;

// Whole degrees 0..359 of any whole angle.
int BurstFold(int angle) {
    // The remainder keeps the sign of the angle, so -10 stays -10 here and needs the added turn to
    // become 350.
    angle %= 360;
    return angle < 0 ? angle + 360 : angle;
}

bool StepRingBurst(CEffectPrim& p) {
    PrimFaceCamera(p);
    // The kind of layer 0 alone decides whether the whole primitive moves with its owner.
    if (p.m_layers[0].kind() == 1) PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kBurstLive) continue;
        const int n = ++layer.counter;
        // A negative starting counter delays a layer: from -5, the first five steps only count and
        // the sixth is step 1.
        if (n <= 0) continue;
        // The caps run from 70 for ring 1 to 250 for ring 10. Over 19 steps from 0, ring 1 is
        // capped at step 6, while ring 10 gets to 247.
        if (n < 20) RingStackRamp(layer, 13, 70, 20);
        // Ring 10 is left out, so it holds its alpha until step 100 has passed while the nine
        // outer rings fade.
        if (n >= 20) RingStackFade(layer, 1, kRingStackRings - 1, 5);
        if (n > 100) {
            RingStackFade(layer, kRingStackRings, kRingStackRings, 5);
            // This comes on top of the growth below, so while ring 10 still shows the radius grows
            // about 2 percent a step. From 247 at 5 a step, that lasts some 50 steps.
            if (RingStackAlpha(layer, kRingStackRings) > 0) layer.radius *= 1.01f;
        }
        layer.radius *= 1.01f;
    }
    return true;
}

void DrawRingBurst(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kBurstLive) continue;
        const bool tight = layer.kind() == 2;
        for (int ring = kRingStackRings; ring >= 1; --ring) {
            // The float alpha is cut to a whole number in the 16-bit range the quad takes; a ring
            // below 1 becomes 0 and is skipped.
            const int a = TruncClamped(RingStackAlpha(layer, ring), 0, 65535);
            if (a <= 0) continue;
            Vector3d c[4];
            // Spacing sets how far the rings spread: with radius 10, ring 1 has a half diagonal of
            // 37 at spacing 3, but 19 in the tight kind.
            RingStackCorners(p, layer, ring, tight ? 1.0f : 3.0f, 1.0f, kPrimSquareAngles,
                             tight ? 40.0f : 30.0f, c);
            const uint8_t grey = ring == kRingStackRings ? 55 : 5;
            RingStackQuad(p, &counter, layer, c, view, a, kBurstAdditive, grey, grey, 255);
        }
    }
}

bool StepSpiralColumn(CEffectPrim& p) {
    PrimFaceCamera(p);
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kBurstLive) continue;
        const int n = ++layer.counter;
        if (n <= 0) continue;
        layer.angle2 = int16_t(BurstFold(layer.angle2 - 10));
        // Steps 2 to 10 are nine steps, so they add 90 to the alpha in total.
        if (n >= 2 && n <= 10) layer.alpha = int16_t(layer.alpha + 10);
        // The count is tested first, so alpha is not lowered before step 101. From 90 it reaches 0
        // at step 190, and the layer is switched off one step later, when it would drop below 0.
        if (n > 100 && --layer.alpha < 0) {
            layer.alpha = 0;
            layer.state = 0;
        }
    }
    return true;
}

void DrawColumnPass(CEffectPrim& p, const Matrix& view, int32_t* counter, int32_t layerIndex, float scale,
                    uint16_t blendMode, int32_t red, int32_t green, int32_t blue) {
    PrimLayer& layer = p.m_layers[layerIndex];
    if (layer.depth() < 0 || layer.depth() >= 360) layer.depth() = 0;
    // Scale enlarges the base radius but not the wobble, which stays at 5 percent of the unscaled
    // radius: radius 10 at scale 2 gives 20, plus or minus 0.5.
    const float o = layer.radius * scale + 0.05f * layer.radius * SinDeg(PrimDegrees(layer.depth()));
    const int spin = layer.angle2;
    const int angles[4] = {BurstFold(spin), BurstFold(spin + 90), BurstFold(spin + 180),
                           BurstFold(spin + 270)};
    Vector3d square[4];
    // The facing square is worked out once around the origin; the loop only shifts copies of it,
    // so all squares spin together.
    PrimFacingCorners(p, o, angles, 0, 0, square);
    // The helix turns a degree a step; taken within one turn, however long the column lives.
    const int turn = BurstFold(layer.counter % 360);
    for (int u = 0; u < kColumnSquares; ++u) {
        // At 45 degrees a square, eight make a turn and the 36 make four and a half. The last one
        // sits 70 above the first, since up is negative y.
        const int a = (45 * u + turn) % 360;
        const Vector3d at{kColumnRadius * CosDeg(a) + layer.corners[0].x,
                          -kColumnClimb * float(u) + layer.corners[0].y,
                          kColumnRadius * SinDeg(a) + layer.corners[0].z};
        Vector3d c[4];
        for (int i = 0; i < 4; ++i) c[i] = {square[i].x + at.x, square[i].y + at.y, square[i].z + at.z};
        p.EmitQuad(counter, uint16_t(layer.alpha), c[0], c[1], c[2], c[3], view, blendMode, layer.flag(), 1,
                   uint8_t(red), uint8_t(green), uint8_t(blue), 0, 1, 0, 1, 0);
    }
}

void DrawSpiralColumn(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (int32_t k = 0; k < kPrimLayerCount; ++k) {
        const PrimLayer& layer = p.m_layers[k];
        if (layer.state != kBurstLive || layer.alpha < 1) continue;
        DrawColumnPass(p, view, &counter, k, 1.0f, kBurstAlphaBlend, 55, 55, 255);
        // The second pass lays a square of twice the radius over the first, additive and fainter
        // in red and green, as a blue halo.
        DrawColumnPass(p, view, &counter, k, 2.0f, kBurstAdditive, 25, 25, 255);
    }
}

bool StepOrbPulse(CEffectPrim& p) {
    PrimLayer& layer = p.m_layers[0];
    if (layer.state != kBurstLive) return true;
    PrimFaceCamera(p);
    PrimFollowOwner(p);
    ++layer.counter;
    // Up by 4 to 255, down by 2 to 0, and up again.
    if (layer.values[9] == 0) {
        // values[9] holds the direction, 0 for up and 1 for down. From 0 the rise takes 64 steps
        // and the fall 128, so a full pulse lasts 192 steps.
        layer.alpha = int16_t(layer.alpha + 4);
        if (layer.alpha > 255) {
            layer.alpha = 255;
            layer.values[9] = 1;
        }
    } else {
        layer.alpha = int16_t(layer.alpha - 2);
        if (layer.alpha < 0) {
            layer.alpha = 0;
            layer.values[9] = 0;
        }
    }
    const auto sine = [&layer](int v) { return SinDeg(PrimDegrees(layer.values[v])); };
    // values[6] is the angle on a circle of radius 15 in x and z, and values[0], [2] and [4] are
    // angles of a sway of up to 1 on each axis. values[7] is a plain height, not an angle.
    layer.corners[0] = {sine(0) + 15 * sine(6), sine(4) + layer.values[7],
                        sine(2) + 15 * CosDeg(PrimDegrees(layer.values[6]))};
    return true;
}

void DrawOrbPulse(CEffectPrim& p, const Matrix& view) {
    const PrimLayer& layer = p.m_layers[0];
    if (layer.state != kBurstLive) return;
    const float r = layer.radius, breath = 0.05f * r * SinDeg(PrimDegrees(layer.values[8]));
    int32_t counter = 0;
    const auto square = [&](float halfDiagonal, Vector3d(&c)[4]) {
        PrimFacingCorners(p, halfDiagonal, kPrimSquareAngles, 0, 0, c);
        for (Vector3d& corner : c) corner.Add(layer.corners[0]);
    };
    Vector3d c[4];
    // The glow widens with its alpha, from the core's own size at 0 to 1.2 times the radius at
    // 255, before the shared breath is added.
    square(r * (1 + 0.2f * float(layer.alpha) / 255) + breath, c);
    p.m_renderFlags = kOrbGlowFlags;
    // The glow sits a little behind the core.
    Matrix behind = view;
    // The shift is made on a copy because the core below still needs the plain view.
    behind.AppendTranslation({0, 0, 0.01f});
    p.EmitQuad(&counter, uint16_t(layer.alpha), c[0], c[1], c[2], c[3], behind, kBurstAdditive, 0, 0, 180,
               180, 180, 0, 1, 0, 1, 0);
    square(r + breath, c);
    p.m_renderFlags = kOrbCoreFlags;
    // The core's alpha is fixed at 255, so the pulse in layer.alpha shows only in the glow.
    p.EmitQuad(&counter, 255, c[0], c[1], c[2], c[3], view, kBurstAdditive, 0, 0, 255, 255, 255, 0, 1, 0, 1,
               0);
}

}  // namespace

std::span<const PrimRow> RingBurstSpiralColumnAndOrbRows() {
    static constexpr PrimRow kRows[] = {
        {131, StepRingBurst, DrawRingBurst},
        {136, StepSpiralColumn, DrawSpiralColumn},
        {171, StepOrbPulse, DrawOrbPulse},
    };
    return kRows;
}
