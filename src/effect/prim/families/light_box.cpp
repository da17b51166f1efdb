// Light box: a glowing rectangle one unit above the ground with four walls that rise and sink once,
// flaring up for nine steps and then fading out, one per live layer.
#include "effect/prim/families/square_family_rules.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Animates and draws a box of light for each live layer. The step sets the alpha, the half-widths
// in values[0] and values[1] and the wall height in values[2]. The draw turns these into four
// floor corners and four top corners, then emits the walls and the floor.
constexpr uint8_t kBoxLive = 1, kBoxEnded = 0;
constexpr int32_t kBoxFlareSteps = 10, kBoxLastLiveStep = 30;
constexpr float kBoxGrowth = 0.005f, kBoxFloor = -1;
constexpr uint16_t kBoxAdditive = 0, kBoxBlended = 1;

bool StepLightBox(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kBoxLive) continue;
        const int32_t n = ++layer.counter;
        if (n < kBoxFlareSteps) {
            layer.alpha = int16_t(layer.alpha + 9);
        } else if (--layer.alpha <= 0) {
            layer.alpha = 0;
            // A layer that runs out of alpha by step 30 stays live but undrawn, its alpha held at
            // 0; step 31 is the first that can end it.
            if (n > kBoxLastLiveStep) layer.state = kBoxEnded;
        }
        layer.values[0] += kBoxGrowth;
        layer.values[1] += kBoxGrowth;
        // The height follows the sine of the step number: half of size at step 30, all of it at
        // step 90, back to 0 at step 180.
        layer.values[2] = layer.size * SinDeg(n);
    }
    return true;
}

void DrawLightBox(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != kBoxLive || layer.alpha <= 0) continue;
        const float c = CosDeg(layer.turn), s = SinDeg(layer.turn);
        const float a = layer.values[0], b = layer.values[1], top = kBoxFloor - layer.values[2];
        const auto corner = [&](float x, float z, float y) {
            return Vector3d{c * x - s * z, y, s * x + c * z};
        };
        const Vector3d low[4] = {corner(a, b, kBoxFloor), corner(a, -b, kBoxFloor), corner(-a, -b, kBoxFloor),
                                 corner(-a, b, kBoxFloor)};
        const Vector3d high[4] = {corner(a, b, top), corner(a, -b, top), corner(-a, -b, top),
                                  corner(-a, b, top)};
        // A flare from a high launch alpha climbs past 255.
        const uint16_t alpha = SquareDrawnAlpha(layer.alpha);
        for (int i = 0; i < 4; ++i) {
            // The remainder joins corner 3 back to corner 0 for the fourth wall; low and high must
            // list their corners in the same order.
            const int j = (i + 1) % 4;
            p.EmitQuad(&counter, alpha, low[i], low[j], high[j], high[i], view, kBoxBlended, 0, 0, 255, 255,
                       255, 0, 1, 0, 1, 0);
        }
        // Halved from the layer's own alpha, not from the walls' drawn one: 300 passes in 150.
        const uint16_t half = SquareDrawnAlpha(layer.alpha / 2);
        p.EmitQuad(&counter, half, low[0], low[1], low[2], low[3], view, kBoxAdditive, 0, 0, 255, 255, 255, 0,
                   1, 0, 1, 0);
        p.EmitQuad(&counter, half, low[3], low[2], low[1], low[0], view, kBoxAdditive, 0, 0, 255, 255, 255, 0,
                   1, 0, 1, 0);
    }
}

}  // namespace

std::span<const PrimRow> LightBoxRows() {
    static constexpr PrimRow kRows[] = {
        {37, StepLightBox, DrawLightBox},
    };
    return kRows;
}
