// Ground-square primitives: turning, pulsing, spreading and fading squares that lie flat on the
// ground, one per active layer, coloured and blended by the primitive's scheme.
#include "effect/prim/families/square_family_rules.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Draws one flat square for each layer in state 1 and animates it through six step functions that
// share the one draw. Each step first calls SquareFollowOwner and then changes turn, angle3, alpha
// or radius; the draw works the corners out from those values and writes them back to the layer.
// The primitive's m_scale is not a size here but the number that picks colour, blending and
// turning. No step changes a layer's state.
constexpr uint8_t kGroundLayerDrawn = 1;
// values[4] of the layers: the mode that lets scheme 4 turn a square, and the one that turns layer 0 back.
constexpr float kGroundTurnsInScheme4 = 4, kGroundTurnsBack = 14, kGroundSlowPulse = 2;
constexpr float kGroundFlashScheme = 113;
constexpr int kGroundFadeSteps = 25;

struct GroundScheme {
    // The key compared with the primitive's m_scale.
    float scale;
    uint8_t red, green, blue;
    uint16_t blendMode;  // 0 additive, 1 alpha
    int quads;           // a quad drawn twice adds twice as bright
    uint8_t onTop;
};

constexpr GroundScheme kGroundSchemes[] = {
    {100, 255, 255, 255, 0, 2, 0}, {101, 255, 0, 0, 0, 2, 0},   {102, 255, 255, 0, 0, 1, 0},
    {110, 255, 255, 255, 1, 1, 0}, {111, 55, 55, 255, 0, 1, 0}, {112, 105, 225, 105, 0, 1, 0},
    {113, 5, 5, 255, 0, 1, 1},     {114, 155, 5, 5, 0, 1, 1},   {15, 35, 255, 35, 0, 1, 0},
    {17, 105, 105, 255, 0, 1, 0},  {18, 35, 35, 255, 0, 1, 0},  {0, 255, 255, 255, 1, 1, 0},
};
// Stands in for a number without a row, such as 4; its -1 is not looked up.
constexpr GroundScheme kGroundOtherScheme = {-1, 255, 255, 255, 0, 1, 0};

// Exact comparison of floats works because small whole numbers are held exactly.
const GroundScheme& GroundSchemeOf(float scale) {
    for (const GroundScheme& scheme : kGroundSchemes)
        if (scheme.scale == scale) return scheme;
    return kGroundOtherScheme;
}

// Whether a layer's square uses its own turn; the others stand at 23 degrees a layer.
bool GroundSquareTurns(float scale, const PrimLayer& layer) {
    // Leaves 15, 17, 18, 101 and 102 at their fixed angles.
    return scale == 100 || scale >= 110 || scale == 0 ||
           (scale == 4 && layer.values[4] == kGroundTurnsInScheme4);
}

void GroundAdvance(int16_t& angle, int by) { angle = int16_t(SquareWrapOnce(angle + by)); }

// Stops at 0, so 5 less 8 gives 0.
void GroundFadeBy(int16_t& alpha, int by) { alpha = int16_t(alpha - by < 0 ? 0 : alpha - by); }

void DrawGroundSquares(CEffectPrim& p, const Matrix& view) {
    const GroundScheme& scheme = GroundSchemeOf(p.m_scale);
    int32_t counter = 0;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = p.m_layers[k];
        if (layer.state != kGroundLayerDrawn) continue;
        // Fixed squares fan out by layer: layer 2 stands at 46 degrees.
        const int e = GroundSquareTurns(p.m_scale, layer) ? layer.turn : 23 * k;
        const float s = layer.radius;
        // angle3 is the pulse phase: the size runs from 0.8 of the radius at sine -1 to the full
        // radius at sine 1.
        const float size = 0.8f * s + 0.1f * s * (1 + SinDeg(layer.angle3));
        Vector3d ring[4];
        SquareFlatCorners(ring, e, size, {0, layer.values[0], 0});
        // The layer keeps the corners in another order than the ring; the quads below are emitted
        // from the ring.
        layer.corners[2] = ring[0];
        layer.corners[0] = ring[1];
        layer.corners[1] = ring[2];
        layer.corners[3] = ring[3];
        for (int q = 0; q < scheme.quads; ++q)
            p.EmitQuad(&counter, uint8_t(layer.alpha), ring[0], ring[1], ring[2], ring[3], view,
                       scheme.blendMode, 0, 0, scheme.red, scheme.green, scheme.blue, 0, 1, 0, 1,
                       scheme.onTop);
    }
}

bool StepTurningSquares(CEffectPrim& p) {
    SquareFollowOwner(p);
    PrimLayer& layer = p.m_layers[0];
    // Touches layer 0 alone, one degree a step, without looking at its state.
    layer.turn = SquareFold(layer.turn + (layer.values[4] == kGroundTurnsBack ? -1 : 1));
    return true;
}

bool StepPulsingSquares(CEffectPrim& p) {
    SquareFollowOwner(p);
    // Three degrees a step make a pulse of 120 steps, on the first two layers only.
    for (int k = 0; k < 2; ++k) GroundAdvance(p.m_layers[k].angle3, 3);
    return true;
}

bool StepSpinningSquares(CEffectPrim& p) {
    SquareFollowOwner(p);
    for (int k = 0; k < 2; ++k) {
        PrimLayer& layer = p.m_layers[k];
        if (layer.state != kGroundLayerDrawn) continue;
        if (layer.values[4] == kGroundTurnsInScheme4) GroundAdvance(layer.turn, 6);
        // Mode 2 pulses in 360 steps, the others in 120. Only mode 4 also turns, a full round in
        // 60 steps.
        GroundAdvance(layer.angle3, layer.values[4] == kGroundSlowPulse ? 1 : 3);
    }
    return true;
}

bool StepFadingSquare(CEffectPrim& p) {
    SquareFollowOwner(p);
    PrimLayer& layer = p.m_layers[0];
    ++layer.counter;
    // Odd counts only, so alpha 100 with the counter starting at 0 is gone at count 199.
    if (layer.counter > 0 && layer.counter % 2 == 1) GroundFadeBy(layer.alpha, 1);
    return true;
}

bool StepExpandingSquares(CEffectPrim& p) {
    SquareFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        // Accepts any positive state, while the draw wants exactly 1.
        if (int8_t(layer.state) <= 0) continue;
        // A negative counter delays the start: from -5 the square first grows on the sixth step.
        if (++layer.counter <= 0) continue;
        // Grows on every counted step, nearly doubling in ten, while alpha gains 20 in all over
        // counts 1 to 10, or 60 for scheme 113, and then loses 1 a step.
        layer.radius *= 1.07f;
        if (layer.counter < 11)
            layer.alpha = int16_t(layer.alpha + (p.m_scale == kGroundFlashScheme ? 6 : 2));
        else
            GroundFadeBy(layer.alpha, 1);
    }
    return true;
}

bool StepPulseFadeSquares(CEffectPrim& p) {
    SquareFollowOwner(p);
    for (int k = 0; k < 2; ++k) {
        PrimLayer& layer = p.m_layers[k];
        ++layer.counter;
        GroundAdvance(layer.angle3, 3);
        // With a duration of 100 the fade runs from count 76 and takes off up to 200 by count 100.
        if (layer.counter > p.m_duration - kGroundFadeSteps) GroundFadeBy(layer.alpha, 8);
    }
    return true;
}

}  // namespace

std::span<const PrimRow> GroundSquarePrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {26, StepTurningSquares, DrawGroundSquares},   {28, StepPulsingSquares, DrawGroundSquares},
        {39, StepSpinningSquares, DrawGroundSquares},  {67, StepFadingSquare, DrawGroundSquares},
        {88, StepExpandingSquares, DrawGroundSquares}, {161, StepPulseFadeSquares, DrawGroundSquares},
    };
    return kRows;
}
