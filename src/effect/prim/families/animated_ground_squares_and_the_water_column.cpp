// Animated ground squares and the water column: a spinning, pulsing square that plays its textures,
// a square that cross-fades between two textures, and a standing column of water of four quads.
#include "effect/prim/families/square_family_rules.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

constexpr uint8_t kAnimatedLive = 1;
constexpr uint16_t kAnimatedAdditive = 0, kAnimatedBlended = 1;
// values[2] of the spinning square: 0 spins, 1.0 stands still blended, anything else still additive.
constexpr float kSquareSpins = 0, kSquareStillBlended = 1.0f;
constexpr int32_t kSquareFrameSteps = 4;
constexpr int32_t kColumnFrames = 30, kColumnBubbleFrames = 27;
// The column's textures lie in one array, each sequence starting where the one before ends: lower
// sheet 0..29, upper sheet 30..59, bubbles 60..86, top 87..116. A changed frame count moves the
// slots after it.
constexpr int32_t kColumnUpperSlot = 30, kColumnBubbleSlot = 60, kColumnTopSlot = 87;

// A layer whose counter went negative would read texture slots before its sequences: it waits.
bool AnimatedDrawn(const PrimLayer& layer) {
    return layer.state == kAnimatedLive && CEffectPrim::LayerCounting(layer);
}

void AnimatedAdvance(int16_t& angle, int by) { angle = int16_t(SquareWrapOnce(angle + by)); }

// The pulsing square's corners relative to m_pos, kept in the layer's corners 2, 0, 1 and 3.
void AnimatedSquare(PrimLayer& layer, Vector3d (&out)[4]) {
    const float s = layer.radius;
    // The sine swings the size between 0.8 and 1.0 of the radius: for radius 10 it is 9 at 0
    // degrees, 10 at 90 and 8 at 270.
    const float size = 0.8f * s + 0.1f * s * (SinDeg(layer.angle3) + 1);
    SquareFlatCorners(out, layer.turn, size, {0, layer.values[0], 0});
    layer.corners[2] = out[0];
    layer.corners[0] = out[1];
    layer.corners[1] = out[2];
    layer.corners[3] = out[3];
}

bool StepSpinningGroundSquare(CEffectPrim& p) {
    SquareFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kAnimatedLive) continue;
        // The counter rises before anything tests it, and a layer still below 0 also turns and
        // changes frames; only the draw holds it back.
        const int32_t n = ++layer.counter;
        if (layer.values[2] == kSquareSpins) {
            AnimatedAdvance(layer.turn, 6);
            AnimatedAdvance(layer.angle3, 3);
        }
        float& frame = layer.values[1];
        if (n % kSquareFrameSteps == 0) frame += 1;
        // One subtraction is enough because the frame rises by at most 1 a step: with 5 textures,
        // frame 5 becomes 0 again.
        if (frame >= float(p.m_motionCount)) frame -= float(p.m_motionCount);
    }
    return true;
}

void DrawSpinningGroundSquare(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : prim.m_layers) {
        if (!AnimatedDrawn(layer)) continue;
        Vector3d p[4];
        AnimatedSquare(layer, p);
        const uint16_t blendMode =
            layer.values[2] == kSquareStillBlended ? kAnimatedBlended : kAnimatedAdditive;
        prim.EmitQuad(&counter, SquareDrawnAlpha(layer.alpha), p[0], p[1], p[2], p[3], view, blendMode,
                      uint8_t(int(layer.values[1])), 0, 255, 255, 255, 0, 1, 0, 1, 0);
    }
}

// Only the counter moves: turn and angle3 stay as launched, so this square neither spins nor
// pulses although it shares AnimatedSquare with the spinning one.
bool StepCrossfadeGroundSquare(CEffectPrim& p) {
    SquareFollowOwner(p);
    for (PrimLayer& layer : p.m_layers)
        if (layer.state == kAnimatedLive) ++layer.counter;
    return true;
}

void DrawCrossfadeGroundSquare(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : prim.m_layers) {
        if (!AnimatedDrawn(layer)) continue;
        Vector3d p[4];
        AnimatedSquare(layer, p);
        const int m = layer.counter % 256;
        // A triangle wave over 256 steps: counter 0 gives 0, 64 gives 128, 128 gives 255 and 255
        // gives 1. AnimatedDrawn has ruled out a negative counter, so the remainder is never
        // negative. The layer's own alpha is not used.
        const int a = 2 * m > 255 ? 511 - 2 * m : 2 * m;
        prim.EmitQuad(&counter, uint16_t(a), p[0], p[1], p[2], p[3], view, kAnimatedBlended, 0, 0, 255, 255,
                      255, 0, 1, 0, 1, 0);
        // The same corners again with the second texture at the complement, so the two alphas add
        // up to 255 in every frame.
        prim.EmitQuad(&counter, uint16_t(255 - a), p[0], p[1], p[2], p[3], view, kAnimatedBlended, 1, 0, 255,
                      255, 255, 0, 1, 0, 1, 0);
    }
}

// States 1 to 127 count here, though the draw accepts state 1 alone. Unlike the squares, the
// column does not follow its owner.
bool StepWaterColumn(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers)
        if (int8_t(layer.state) > 0) ++layer.counter;
    return true;
}

void DrawWaterColumn(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : prim.m_layers) {
        if (!AnimatedDrawn(layer) || layer.alpha <= 0) continue;
        const float s = layer.radius, ca = CosDeg(layer.turn), sa = SinDeg(layer.turn);
        const int32_t c = layer.counter;
        // (across, height, along the facing) in the column's frame.
        const auto at = [&](float u, float y, float w) {
            // Turns the column about the vertical axis: at turn 0 across is x and the facing is z;
            // at turn 90 across is z and the facing is -x.
            return Vector3d{u * ca - w * sa, y, u * sa + w * ca};
        };
        const auto quad = [&](const Vector3d(&p)[4], int slot) {
            prim.EmitQuad(&counter, SquareDrawnAlpha(layer.alpha), p[0], p[1], p[2], p[3], view,
                          kAnimatedBlended, uint8_t(slot), 0, 255, 255, 255, 0, 1, 0, 1, 0);
        };
        // Half the width of the sheets and of the narrower bubble quad: for radius 10 they are 5
        // and 4.7.
        const float h = s / 2, b = 0.47f * s;
        // The top lies flat at the column's full height, -2s, and reaches back from the sheets by
        // s. Heights are negative because up is -y here.
        quad({at(h, -2 * s, 0), at(-h, -2 * s, 0), at(-h, -2 * s, s), at(h, -2 * s, s)},
             kColumnTopSlot + c % kColumnFrames);
        quad({at(h, 0, 0), at(-h, 0, 0), at(-h, -s, 0), at(h, -s, 0)}, c % kColumnFrames);
        quad({at(h, -s, 0), at(-h, -s, 0), at(-h, -2 * s, 0), at(h, -2 * s, 0)},
             kColumnUpperSlot + c % kColumnFrames);
        // The bubbles stand one unit off the plane of the two sheets, so they do not share its
        // depth, and reach 0.6 of the lower sheet's height.
        quad({at(b, 0, -1), at(-b, 0, -1), at(-b, -0.6f * s, -1), at(b, -0.6f * s, -1)},
             kColumnBubbleSlot + c % kColumnBubbleFrames);
    }
}

}  // namespace

std::span<const PrimRow> AnimatedGroundSquaresAndTheWaterColumnRows() {
    static constexpr PrimRow kRows[] = {
        {142, StepWaterColumn, DrawWaterColumn},
        {143, StepSpinningGroundSquare, DrawSpinningGroundSquare},
        {148, StepCrossfadeGroundSquare, DrawCrossfadeGroundSquare},
    };
    // The span only points at the rows, so they must be static to outlive the call.
    return kRows;
}
