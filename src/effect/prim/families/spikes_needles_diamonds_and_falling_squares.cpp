// Spikes, needles, diamonds and falling squares: small additive shapes of a few quads per layer.
#include <algorithm>
#include <cstdlib>

#include "effect/prim/families/solid_quads.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Steps and draws small additive shapes that live in the layers of a CEffectPrim. Each row of the
// table pairs an id with a step, which moves and fades the layers, and a draw, which only reads
// them and emits quads. A layer's state, counter and alpha carry its life from step to step, while
// fields such as radius, angle2 and values change their meaning from shape to shape. Y grows
// downwards here, so a falling shape adds to y and a raised corner has a smaller y.
constexpr int16_t kSquareLandings = 3;
constexpr float kSquareGroundY = -10;
constexpr int32_t kSquareFadeInSteps = 60, kNeedleFadeStep = 500, kDiamondGrowSteps = 49;

// The falling squares do not use this test: they look at state alone and go on being emitted at
// alpha 0.
bool SpikeShapeDrawn(const PrimLayer& layer) { return layer.state == 1 && layer.alpha > 0; }

QuadPaint SpikeAdditivePaint(int32_t alpha, uint8_t red, uint8_t green, uint8_t blue, bool absolute) {
    return {alpha, kQuadAdditive, red, green, blue, absolute};
}

QuadPaint SpikeColourPaint(const PrimLayer& layer) {
    return SpikeAdditivePaint(layer.alpha, SolidColourByte(layer.values[0]), SolidColourByte(layer.values[1]),
                              SolidColourByte(layer.values[2]), false);
}

// values[0] is both the layer's age and the inner radius of its spikes. From 0 the fade starts on
// the 11th step, when it first exceeds 10. A slow layer, flag 1, gains 5 alpha for 5 steps, so 25
// from 0; another gains it for 7 steps, so 35.
bool StepRadialSpikes(CEffectPrim& p) {
    SolidFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        ++layer.counter;
        layer.values[0] += 1;
        if (layer.values[0] > 10) {
            layer.alpha = int16_t(layer.alpha - 2);
            // The test is below zero, so a layer that lands exactly on 0 lives one step more,
            // hidden by the draw's alpha test, before it is retired.
            if (layer.alpha < 0) {
                layer.alpha = 0;
                layer.state = 0;
            }
        }
        const bool slow = SolidFlag(layer) == 1;
        layer.radius += slow ? 1.0f : 2.0f;
        const float sizeCap = slow ? 2.0f : 4.0f;
        // The cap is tested before the addition, so size can end slightly over it, by less than
        // one increment.
        if (layer.size < sizeCap) layer.size += slow ? 0.2f : 0.4f;
        if (layer.counter <= (slow ? 5 : 7)) layer.alpha = int16_t(layer.alpha + 5);
    }
    return true;
}

// Draws three upright wedges one degree apart, each starting at the inner radius and rising
// towards the outer. With size 4 the middle one is 0.8 high inside and 4 outside, its neighbours
// 0.4 and 1.6.
void DrawRadialSpikes(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!SpikeShapeDrawn(layer)) continue;
        const float inner = layer.values[0], outer = inner + layer.radius, h = layer.size;
        for (int side = -1; side <= 1; ++side) {
            int32_t angle = layer.turn + side;
            // Turn 0 with side -1 gives -1, which is brought to 359 here before any wrapping from
            // above is needed.
            angle = angle < 0 ? angle + 360 : SolidWrap360(angle);
            const float c = CosDeg(angle), s = SinDeg(angle);
            // The middle spike stands tallest; its neighbours are lower and fainter.
            const float tip = side == 0 ? h : 0.4f * h, foot = side == 0 ? 0.2f * h : 0.1f * h;
            const QuadPaint paint =
                SpikeAdditivePaint(side == 0 ? layer.alpha : layer.alpha / 3, 255, 255, 255, false);
            EmitFullQuad(p, &counter, paint, {c * inner, 0, s * inner}, {c * outer, 0, s * outer},
                         {c * outer, -tip, s * outer}, {c * inner, -foot, s * inner}, view);
        }
    }
}

// In this shape radius is the fall per step, angle3 the tumble and angle2 the number of landings
// so far. A landing counts when the fade on the ground takes alpha below 0, not when the square
// reaches the ground.
bool StepFallingSquares(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        layer.angle3 = int16_t(SolidWrap360(layer.angle3 + 2));
        ++layer.counter;
        Vector3d& centre = layer.corners[0];
        centre.y += layer.radius;
        if (centre.y > kSquareGroundY) {
            // A square that lands before step 60 still gets the fade-in below, so it loses 5 a
            // step net instead of 10: alpha 100 goes to 90 and then to 95.
            layer.alpha = int16_t(layer.alpha - 10);
            if (layer.alpha < 0) {
                layer.alpha = 0;
                // The first test stops the count at 3. The second sees the raised count, so from 0
                // the square gets a new start after its first and second landing and none after
                // the third.
                if (layer.angle2 < kSquareLandings) ++layer.angle2;
                if (layer.angle2 < kSquareLandings) {
                    // The new place is -50..50 in x and z and -110..-159 in y. Clearing the
                    // counter reopens the fade-in, which already lifts alpha to 5 in this same
                    // step.
                    centre.x = float(std::rand() % 101 - 50);
                    centre.z = float(std::rand() % 101 - 50);
                    centre.y = float(-110 - std::rand() % 50);
                    layer.counter = 0;
                }
            }
        }
        // After its last landing a square falls on unseen.
        if (layer.angle2 < kSquareLandings && layer.counter < kSquareFadeInSteps)
            layer.alpha = int16_t(std::min(layer.alpha + 5, 250));
    }
    return true;
}

void DrawFallingSquares(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        // The size is half the square's diagonal. Angle3 tilts the square about the x axis: at 0
        // it stands upright in x and y, at 90 it lies flat in x and z.
        const float r = layer.size, ct = CosDeg(layer.angle3), st = SinDeg(layer.angle3);
        Vector3d corner[4];
        for (int i = 0; i < 4; ++i) {
            const int32_t a = layer.turn + 90 * i;
            const float along = r * SinDeg(a);
            corner[i] = SolidPlus(layer.corners[0], {r * CosDeg(a), ct * along, st * along});
        }
        EmitFullQuad(p, &counter, SpikeColourPaint(layer), corner[0], corner[1], corner[2], corner[3], view);
    }
}

// Radius is the needle's base length and grows 2 percent a step until it reaches 10; from 1 that
// takes 117 steps. The state is left alone at the end: once alpha has counted down to 0 the draw
// skips the layer.
bool StepNeedles(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state == 0) continue;
        ++layer.counter;
        if (layer.radius < 10) layer.radius *= 1.02f;
        if (layer.counter > kNeedleFadeStep && layer.alpha > 0) --layer.alpha;
        // Angle2 holds whole degrees, so a fraction in size is not carried from one step to the
        // next.
        layer.angle2 = int16_t(SolidWrap360(SolidWholeDegree(float(layer.angle2) + layer.size)));
    }
    return true;
}

void DrawNeedles(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!SpikeShapeDrawn(layer)) continue;
        // The length pulses with angle2 between 0 and twice the radius. Angle3 gives the tip's
        // elevation and turn its heading, measured from a foot at y = -m.
        const float h = layer.radius * (1 + SinDeg(layer.angle2)), m = layer.values[3];
        const float flat = h * CosDeg(layer.angle3);
        const Vector3d tip = {flat * CosDeg(layer.turn), h * SinDeg(layer.angle3) - m,
                              flat * SinDeg(layer.turn)};
        const QuadPaint paint = SpikeColourPaint(layer);
        // Passing the tip twice folds the quad into a triangle. The two triangles have their bases
        // along x and along z, so a needle seen edge-on in one still shows width in the other.
        EmitFullQuad(p, &counter, paint, {0.5f, -m, 0}, tip, tip, {-0.5f, -m, 0}, view);
        EmitFullQuad(p, &counter, paint, {0, -m, 0.5f}, tip, tip, {0, -m, -0.5f}, view);
    }
}

// Only layer 0 is stepped. From zero, radius gains 4.9 over 49 steps, while alpha climbs to 250 in
// 5 steps and then loses 3 a step, reaching 0 at step 89.
bool StepUprightDiamond(CEffectPrim& p) {
    PrimLayer& layer = p.m_layers[0];
    if (layer.state != 1) return true;
    const int32_t n = ++layer.counter;
    if (n <= kDiamondGrowSteps) layer.radius += 0.1f;
    if (n <= 5)
        layer.alpha = int16_t(layer.alpha + 50);
    else
        layer.alpha = int16_t(std::max(layer.alpha - 3, 0));
    return true;
}

void DrawUprightDiamond(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!SpikeShapeDrawn(layer)) continue;
        const float r = layer.radius, ct = CosDeg(layer.angle3), st = SinDeg(layer.angle3);
        Vector3d corner[4];
        for (int i = 0; i < 4; ++i) {
            // The corners start at 90 degrees and run 90, 180, 270, 0, so the first points down
            // and the third up. Angle3 turns the whole diamond about the vertical axis.
            const int32_t a = 90 * ((i + 1) % 4);
            corner[i] = SolidPlus(layer.corners[0], {r * CosDeg(a) * ct, r * SinDeg(a), r * CosDeg(a) * st});
        }
        EmitFullQuad(p, &counter, SpikeAdditivePaint(layer.alpha, 60, 60, 255, true), corner[0], corner[1],
                     corner[2], corner[3], view);
    }
}

}  // namespace

std::span<const PrimRow> SpikesNeedlesDiamondsAndFallingSquaresRows() {
    static constexpr PrimRow kRows[] = {
        {75, StepRadialSpikes, DrawRadialSpikes},
        {78, StepFallingSquares, DrawFallingSquares},
        {81, StepNeedles, DrawNeedles},
        {98, StepUprightDiamond, DrawUprightDiamond},
    };
    return kRows;
}
