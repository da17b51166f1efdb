// Sliding ground quads: level squares that slide away over the ground, speeding up while they fade;
// one aims at a target point with a random spread, the other keeps its launch heading.
#include "effect/framework/effect_math.h"
#include "effect/prim/families/square_family_rules.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Moves flat squares over the ground and draws them. Both step routines run SlideLayers, which
// ages a layer, changes its alpha and speed and adds the motion to corners[0]; the draw places the
// square there. They differ only in the first step, where one turns the layer towards m_offset,
// taken as a point in the same space as m_pos. The value 1 in bytes[1] both narrows the random
// spread and turns on the animation, so the two can't be set apart.
constexpr uint8_t kSlideLive = 1, kSlideGone = 0, kSlideNarrow = 1, kSlideAnimated = 1;
constexpr int32_t kSlideRiseSteps = 10, kSlideFrameSteps = 6, kSlideFrames = 4;
constexpr uint16_t kSlideBlended = 1;

// One step of every live layer; aimAt, when given, heads each layer there on its first step.
void SlideLayers(CEffectPrim& prim, const Vector3d* aimAt) {
    for (PrimLayer& layer : prim.m_layers) {
        if (layer.state != kSlideLive) continue;
        const int32_t n = ++layer.counter;
        if (n <= 0) continue;
        float& speed = layer.values[1];
        if (n == 1 && aimAt) {
            int16_t heading = 0;
            AngleFromVector(aimAt->x - prim.m_pos.x, aimAt->z - prim.m_pos.z, &heading);
            // For a non-negative EffectRand the spread is -5 to 5 degrees, or -15 to 15.
            const int spread =
                layer.bytes[1] == kSlideNarrow ? EffectRand() % 11 - 5 : EffectRand() % 31 - 15;
            layer.turn = SquareFold(heading + spread);
        } else if (n >= 2 && n <= kSlideRiseSteps) {
            // From alpha 0 the layer peaks at 90 on step 10, after nine rises, falls to 0 at step
            // 28 and is gone at step 29.
            layer.alpha = int16_t(layer.alpha + 10);
            speed *= 1.02f;
        } else if (n > kSlideRiseSteps) {
            layer.alpha = int16_t(layer.alpha - 5);
            speed *= 1.04f;
            if (layer.alpha < 0) {
                layer.alpha = 0;
                layer.state = kSlideGone;
            }
        }
        layer.corners[0].x += CosDeg(layer.turn) * speed;
        layer.corners[0].z += SinDeg(layer.turn) * speed;
    }
}

bool StepGroundQuadAim(CEffectPrim& p) {
    SlideLayers(p, &p.m_offset);
    return true;
}

bool StepGroundQuadSlide(CEffectPrim& p) {
    SlideLayers(p, nullptr);
    return true;
}

void DrawGroundQuads(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : prim.m_layers) {
        if (layer.state != kSlideLive || layer.alpha <= 0) continue;
        Vector3d p[4];
        SquareFlatCorners(p, SquareWrapOnce(layer.turn + 45), layer.radius, layer.corners[0]);
        const bool animated = layer.bytes[1] == kSlideAnimated;
        // The frame changes every 6 steps: counter 6 to 11 shows slot 1, and 24 is back at slot 0.
        // A counter still below 0 would give a negative remainder, so it shows slot 0.
        const int slot = animated && layer.counter > 0 ? layer.counter / kSlideFrameSteps % kSlideFrames : 0;
        const uint8_t red = animated ? 205 : 200;
        prim.EmitQuad(&counter, SquareDrawnAlpha(layer.alpha), p[0], p[1], p[2], p[3], view, kSlideBlended,
                      uint8_t(slot), 1, red, red, 255, 0, 1, 0, 1, 0);
    }
}

}  // namespace

std::span<const PrimRow> SlidingGroundQuadsRows() {
    static constexpr PrimRow kRows[] = {
        {86, StepGroundQuadAim, DrawGroundQuads},
        {92, StepGroundQuadSlide, DrawGroundQuads},
    };
    return kRows;
}
