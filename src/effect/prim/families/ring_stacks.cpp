// Ring stacks: ten nested camera-facing squares per layer that flare up, fade from the outside in
// and leave the innermost ring to linger.
#include "effect/framework/effect_math.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/families/ring_stack_rules.h"
#include "effect/prim/prim_rows.h"

namespace {

// Runs stacks of nested squares in two pacings that share one draw routine. A step turns the
// primitive to the camera, advances each live layer's counter and moves the ring alphas and the
// radius through the shared ring stack rules. The draw then reads the layer's kind to choose
// shape, spacing, lift, colour and blending. A counter that starts below zero holds its layer back
// until it turns positive.
constexpr uint8_t kStackLive = 1;
constexpr uint16_t kStackAdditive = 0, kStackAlphaBlend = 1;
// All corners lie at the same half diagonal. The square's are 90 degrees apart; the rectangle's
// gaps alternate between 110 and 70 degrees, which makes one side longer.
constexpr int kStackSquare[4] = {45, 135, 225, 315}, kStackRectangle[4] = {35, 145, 215, 325};

bool StackIsTight(int kind) { return kind == 2 || kind == 4 || kind == 5; }
bool StackIsRectangle(int kind) { return kind == 6 || kind == 7; }
bool StackHasHalo(int kind) { return kind == 5 || kind == 6 || kind == 7; }

// Ring 10 fades by 5 a step; the stack swells by factor while it still shows.
void StackFadeCore(PrimLayer& layer, float factor) {
    RingStackFade(layer, kRingStackRings, kRingStackRings, 5);
    // Tested after the fade, so the step that takes ring 10 to 0 no longer swells the stack.
    if (RingStackAlpha(layer, kRingStackRings) > 0) layer.radius *= factor;
}

void DrawRingStack(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kStackLive) continue;
        const int kind = layer.kind();
        const auto& angles = StackIsRectangle(kind) ? kStackRectangle : kStackSquare;
        const float spacing = StackIsTight(kind) ? 1.0f : 3.0f;
        const float lift = kind == 2 || kind == 4 || StackIsRectangle(kind) ? 40.0f : 30.0f;
        // Quads go out from the innermost ring to the outermost, and a ring's halo follows it
        // before the next ring starts.
        for (int ring = kRingStackRings; ring >= 1; --ring) {
            const int a = TruncClamped(RingStackAlpha(layer, ring), 0, 65535);
            if (a <= 0) continue;
            Vector3d c[4];
            RingStackCorners(p, layer, ring, spacing, 1.0f, angles, lift, c);
            if (kind == 0) {
                // A dark shadow disc.
                RingStackQuad(p, &counter, layer, c, view, a, kStackAlphaBlend, 0, 0, 0);
            } else if (kind == 3) {
                // The innermost ring is drawn twice, first at half alpha, so the centre comes out
                // darker than its single quad would make it.
                if (ring == kRingStackRings)
                    RingStackQuad(p, &counter, layer, c, view, a / 2, kStackAlphaBlend, 10, 10, 10);
                RingStackQuad(p, &counter, layer, c, view, a, kStackAlphaBlend, 10, 10, 10);
            } else {
                const uint16_t blend = StackIsRectangle(kind) ? kStackAdditive : kStackAlphaBlend;
                RingStackQuad(p, &counter, layer, c, view, a, blend, 255, 255, 255);
            }
            if (!StackHasHalo(kind)) continue;
            // The halo is a tenth larger than its ring, 22 for a half diagonal of 20. Its lift
            // must match the ring's for the same kind, or the two would not share a centre.
            RingStackCorners(p, layer, ring, spacing, 1.1f, angles, kind == 5 ? 30.0f : 40.0f, c);
            if (kind == 7)
                RingStackQuad(p, &counter, layer, c, view, a, kStackAdditive, 255, 5, 5);
            else
                RingStackQuad(p, &counter, layer, c, view, a, kStackAdditive, 5, 5, 255);
        }
    }
}

bool StepRingStack(CEffectPrim& p) {
    PrimFaceCamera(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kStackLive) continue;
        const int n = ++layer.counter;
        if (n <= 0) continue;
        const int kind = layer.kind();
        if (kind == 2) {
            // The caps run from 33 to 240 here, and 19 steps of 13 are just enough to bring ring
            // 10 from 0 to its cap.
            if (n < 20) RingStackRamp(layer, 13, 33, 23);
            if (n < 20) continue;
            RingStackFade(layer, 1, 8, 2);
            if (n <= 100) continue;
            // The two inner rings linger, and each that still shows widens the stack a little.
            for (int ring = 9; ring <= kRingStackRings; ++ring) {
                RingStackFade(layer, ring, ring, 5);
                // While both inner rings show, the factor applies twice, about 1 percent a step in
                // all.
                if (RingStackAlpha(layer, ring) > 0) layer.radius *= 1.005f;
            }
            continue;
        }
        if (n < 20) RingStackRamp(layer, 13, 70, 20);
        if (n >= 20) {
            RingStackFade(layer, 1, 9, 5);
            // Ring 10 stands at 247 after a ramp from 0 and needs 50 steps to fade, so it is gone
            // at step 75 for kind 4 and at step 190 for the others.
            if (n > (kind == 4 ? 25 : 140)) StackFadeCore(layer, 1.01f);
        }
        // Over steps 1 to 49 the stack draws in by 4.9 in total, ramp included; kind 4 keeps its
        // radius.
        if (n < 50 && kind != 4) layer.radius -= 0.1f;
    }
    return true;
}

bool StepRingStackSoft(CEffectPrim& p) {
    PrimFaceCamera(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kStackLive) continue;
        const int n = ++layer.counter;
        if (n <= 0) continue;
        // With a gain of 10, 19 steps from 0 give at most 190, so rings 7 to 10 end the ramp
        // equally bright and their higher caps are not reached.
        if (n < 20) RingStackRamp(layer, 10, 70, 20);
        if (n >= 20) {
            RingStackFade(layer, 1, 9, 4);
            // Ring 10 fades here only for the rectangle kinds; for other kinds this step leaves
            // its alpha as the ramp set it.
            if (StackIsRectangle(layer.kind()) && n > 90) StackFadeCore(layer, 1.01f);
        }
        if (n < 50) layer.radius -= 0.2f;
    }
    return true;
}

}  // namespace

std::span<const PrimRow> RingStacksRows() {
    static constexpr PrimRow kRows[] = {
        {68, StepRingStack, DrawRingStack},
        {147, StepRingStackSoft, DrawRingStack},
    };
    return kRows;
}
