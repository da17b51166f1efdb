// Radial streaks and standing strips: the rows of their ids, the streaks that wait, shoot outward,
// flash and fade, and the upright strips whose height waves.
#include <algorithm>

#include "effect/prim/families/billboard_layers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

// Two effects that emit one quad per visible layer: streaks flying outward from the primitive, and
// upright strips whose height waves. The step routines change a layer's radius, alpha, phase or
// height, and the draw routines turn those fields into four corners relative to the primitive.
// Both draws go through EmitRadialQuad, with a colour and blend looked up from the layer's flag or
// kind.
constexpr uint16_t kRadialAdditive = 0, kRadialAlphaBlend = 1;

struct RadialLook {
    uint8_t red, green, blue;
    uint16_t blend;
    uint8_t onTop;
};

RadialLook RadialStreakLookOf(uint8_t flag) {
    switch (flag) {
        case 0: return {225, 225, 80, kRadialAdditive, 0};
        case 1: return {255, 255, 255, kRadialAdditive, 0};
        case 2: return {55, 55, 255, kRadialAdditive, 1};
        default: return {200, 200, 255, kRadialAlphaBlend, 0};
    }
}

RadialLook RadialStripLookOf(float kind) {
    if (kind == 1) return {255, 155, 155, kRadialAlphaBlend, 0};
    if (kind == 2) return {155, 255, 155, kRadialAlphaBlend, 0};
    if (kind == 3) return {255, 255, 100, kRadialAdditive, 0};
    if (kind == 4) return {255, 150, 150, kRadialAdditive, 0};
    return {255, 255, 255, kRadialAdditive, 0};
}

void EmitRadialQuad(CEffectPrim& prim, int32_t& counter, const PrimLayer& layer, const Vector3d (&c)[4],
                    const Matrix& view, RadialLook look) {
    // The cast relies on a positive alpha; both callers skip layers below 1.
    prim.EmitQuad(&counter, uint16_t(layer.alpha), c[0], c[1], c[2], c[3], view, look.blend, 0, 0, look.red,
                  look.green, look.blue, 0, 1, 0, 1, look.onTop);
}

bool StepRadialStreaks(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        if (n > 0) layer.radius += layer.values[0];
        // The flash adds 15 on steps 11 to 20, and all other steps, the wait included, take 5
        // away. From alpha 0 it peaks at 150 on step 20 and is gone at step 50.
        if (n > 10 && n <= 20)
            layer.alpha = int16_t(layer.alpha + 15);
        else
            layer.alpha = int16_t(std::max(layer.alpha - 5, 0));
    }
    return true;
}

void DrawRadialStreaks(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha < 1) continue;
        const float s = layer.radius, h = layer.values[1], m = float(int8_t(layer.bytes[1]));
        // The multiplier m sets the half length in units of the half height: radius 10, h 2 and m
        // 3 reach from 4 to 16. It is signed, and a negative one swaps the two ends.
        const float r2 = s + m * h, r1 = s - m * h;
        // Outward distance and height within the streak's own vertical plane.
        const float plane[4][2] = {{r2, -h}, {r2, h}, {r1, h}, {r1, -h}};
        const int tilt = layer.angle2, heading = layer.angle3;
        Vector3d c[4];
        for (int i = 0; i < 4; ++i) {
            const auto [rho, eta] = plane[i];
            // The tilt turns about the primitive's position, not the streak's middle, so a growing
            // radius carries the streak along the tilted line. The heading then spreads the
            // outward part over x and z.
            const float out = rho * CosDeg(tilt) - eta * SinDeg(tilt);
            const float up = rho * SinDeg(tilt) + eta * CosDeg(tilt);
            c[i] = {out * CosDeg(heading), up, out * SinDeg(heading)};
        }
        EmitRadialQuad(p, counter, layer, c, view, RadialStreakLookOf(layer.bytes[0]));
    }
}

bool StepWallStrips(CEffectPrim& p) {
    if (p.m_owner) p.m_pos = p.m_owner->m_pos;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        ++layer.counter;
        BillboardTurn(layer.angle2, layer.values[0] == 1.0f ? 4 : 2);
        // The height stays between 10 and 30, so a strip never collapses or flips; kind 1 waves
        // twice as fast as the others.
        layer.size = 20 + 10 * SinDeg(layer.angle2);
    }
    return true;
}

void DrawWallStrips(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha < 1) continue;
        const Vector3d& a = layer.corners[0];
        const Vector3d& b = layer.corners[2];
        // A smaller y is higher: the strip stands up from its foot line.
        const float top = -layer.size;
        // Just x and z of the two corners count; the foot lies at the primitive's own height
        // whatever their y.
        const Vector3d c[4] = {{a.x, 0, a.z}, {b.x, 0, b.z}, {b.x, top, b.z}, {a.x, top, a.z}};
        EmitRadialQuad(p, counter, layer, c, view, RadialStripLookOf(layer.values[0]));
    }
}

}  // namespace

std::span<const PrimRow> RadialStreaksAndStandingStripsRows() {
    static constexpr PrimRow kRows[] = {
        {44, StepRadialStreaks, DrawRadialStreaks},
        {48, StepWallStrips, DrawWallStrips},
    };
    return kRows;
}
