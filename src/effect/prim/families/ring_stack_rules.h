// What the ring stacks and the ring burst share: ten nested facing squares per layer whose alphas
// live in the layer's values[1] (outermost ring) to values[10] (innermost ring).
#pragma once
#include "effect/prim/effect_prim.h"

inline constexpr int kRingStackRings = 10;

// The alpha of ring i, 1 (outermost) .. 10 (innermost).
inline float& RingStackAlpha(PrimLayer& layer, int ring) { return layer.values[ring]; }
// While a stack flares up: ring i gains gain, capped at firstCap + capStep (i - 1).
void RingStackRamp(PrimLayer& layer, float gain, float firstCap, float capStep);
// Rings first..last lose loss, not below 0.
void RingStackFade(PrimLayer& layer, int first, int last, float loss);
// Ring j's four corners: a square (or rectangle, by angles) of half diagonal (radius + (10 - j) spacing)
// times scale, moved by values[0] along x, turned to face the camera and lifted by lift.
void RingStackCorners(const CEffectPrim& prim, const PrimLayer& layer, int ring, float spacing, float scale,
                      const int (&angles)[4], float lift, Vector3d (&out)[4]);
// One quad in the mirrored corner order 2, 1, 4, 3 over the full texture of the layer's slot.
void RingStackQuad(CEffectPrim& prim, int32_t* counter, const PrimLayer& layer, const Vector3d (&c)[4],
                   const Matrix& view, int alpha, uint16_t blendMode, uint8_t red, uint8_t green,
                   uint8_t blue);
