// What the ring stacks and the ring burst share: their ramp, fade and ring quads.
#include "effect/prim/families/ring_stack_rules.h"

#include <algorithm>

#include "effect/prim/families/prim_family_helpers.h"

// Does the arithmetic behind stacks of nested squares. The ramp and fade rules change the alphas a
// layer keeps in its values, and a draw routine passes the corners worked out for one ring on to
// the quad routine. Both alpha rules clamp on one side only, so callers choose the steps at which
// each applies.
void RingStackRamp(PrimLayer& layer, float gain, float firstCap, float capStep) {
    for (int i = 1; i <= kRingStackRings; ++i) {
        float& alpha = RingStackAlpha(layer, i);
        alpha = std::min(alpha + gain, firstCap + capStep * float(i - 1));
    }
}

void RingStackFade(PrimLayer& layer, int first, int last, float loss) {
    for (int i = first; i <= last; ++i) {
        float& alpha = RingStackAlpha(layer, i);
        alpha = std::max(alpha - loss, 0.0f);
    }
}

void RingStackCorners(const CEffectPrim& prim, const PrimLayer& layer, int ring, float spacing, float scale,
                      const int (&angles)[4], float lift, Vector3d (&out)[4]) {
    // Ring 10 gets no spacing and ring 1 gets nine times it: radius 20 with spacing 3 gives 20 and
    // 47, before scale.
    const float r = (layer.radius + float(kRingStackRings - ring) * spacing) * scale;
    PrimFacingCorners(prim, r, angles, layer.values[0], 0, out);
    // The lift follows the turn to the camera, so it is straight along y whatever the facing.
    for (Vector3d& corner : out) corner.y -= lift;
}

void RingStackQuad(CEffectPrim& prim, int32_t* counter, const PrimLayer& layer, const Vector3d (&c)[4],
                   const Matrix& view, int alpha, uint16_t blendMode, uint8_t red, uint8_t green,
                   uint8_t blue) {
    prim.EmitQuad(counter, uint16_t(alpha), c[1], c[0], c[3], c[2], view, blendMode, layer.bytes[0], 0, red,
                  green, blue, 0, 1, 0, 1, 0);
}
