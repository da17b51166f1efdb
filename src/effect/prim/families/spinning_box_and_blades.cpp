// Spinning box and blades: a breathing, bobbing translucent box, and upright blades that grow,
// fade and come back at a new heading.
#include <algorithm>
#include <cstdlib>

#include "effect/prim/families/solid_quads.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Keeps two effects moving and draws them as additive quads around the prim's origin. The step
// routines age the layers and set their sizes and angles; the draw routines turn these into corner
// points, which they also store back in the layer. The box uses turn for both its heading and its
// bobbing, and a second angle for its breathing. A blade grows, fades and restarts at a random
// heading, and its set number decides whether that goes on without end.
constexpr int16_t kBoxAlphaLimit = 140;
constexpr float kBladeStartSize = 10, kBladeFullSize = 20;
constexpr int32_t kBladeLastStep = 300;
// The shade values of shades 0..3; another shade takes the first.
constexpr uint8_t kBladeShades[4] = {105, 5, 55, 155};

struct BladeLook {
    uint8_t red, green, blue;
    bool onTop;
};

// Picks a blade's colour from its set and shade. Set 5 with shade 1 gives 255, 5, 5; a set outside
// 2..8 falls to the bluish default, the one look that is not on top.
BladeLook BladeLookOf(float set, float shade) {
    const int32_t t = SolidWholeDegree(shade);
    const uint8_t v = kBladeShades[t >= 0 && t <= 3 ? t : 0];
    // The range is tested on the float before the cast, since converting a float that does not fit
    // an int32_t is undefined.
    const int32_t s = set >= 2 && set <= 8 ? int32_t(set) : 0;
    switch (s) {
        case 2: return {v, 255, v, true};
        case 3: return {v, v, 255, true};
        case 4: return {255, 255, v, true};
        case 5: return {255, v, v, true};
        case 6: return {255, v, 255, true};
        case 7: return {v, 255, 255, true};
        // Shade 3 of this set is full white instead of the grey 155 that the table would give.
        case 8: return t == 3 ? BladeLook{255, 255, 255, true} : BladeLook{v, v, v, true};
        default: return {v, v, 255, false};
    }
}

// The counter is left running, so a blade's age spans all its restarts. From size 10 it takes 36
// steps of 2 percent to pass 20 and begin fading.
void RestartBlade(PrimLayer& layer, int16_t alpha) {
    layer.size = kBladeStartSize;
    layer.turn = int16_t(std::rand() % 360);
    layer.alpha = alpha;
}

// Advances layer 0 alone. Alpha rises by 2 from below the limit, so an even start stops at 140 and
// an odd one at 141.
bool StepSpinBox(CEffectPrim& p) {
    SolidFollowOwner(p);
    PrimLayer& layer = p.m_layers[0];
    if (layer.alpha < kBoxAlphaLimit) layer.alpha = int16_t(layer.alpha + 2);
    layer.angle3 = int16_t(SolidWrap360(layer.angle3 + 1));
    layer.turn = int16_t(SolidWrap360(layer.turn + 1));
    return true;
}

void DrawSpinBox(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const float r = layer.radius;
        // The half diagonal of the base breathes between 0.8 and 1.0 of the radius, while the
        // height stays the full radius. The base itself bobs 2 units either way around values[0].
        const float g = 0.8f * r + 0.1f * r * (1 + SinDeg(layer.angle3));
        const float m = layer.values[0] + 2 * SinDeg(layer.turn);
        // Corners 2, 0, 1, 3 a quarter turn apart from the heading.
        static constexpr int kCornerOrder[4] = {2, 0, 1, 3};
        for (int i = 0; i < 4; ++i) {
            const int32_t a = SolidWrap360(layer.turn + 90 * i);
            layer.corners[kCornerOrder[i]] = {g * CosDeg(a), m, g * SinDeg(a)};
        }
        const Vector3d* low = layer.corners;
        Vector3d up[4];
        for (int i = 0; i < 4; ++i) up[i] = {low[i].x, m - r, low[i].z};
        const uint8_t rg = SolidFlag(layer);
        // The four points must go round the face's edge, which for the base is 2, 0, 1, 3. The
        // blue value differs between neighbouring faces so that the edges of the box show.
        const auto face = [&](uint8_t blue, const Vector3d& p0, const Vector3d& p1, const Vector3d& p2,
                              const Vector3d& p3) {
            EmitFullQuad(p, &counter, {layer.alpha, kQuadAdditive, rg, rg, blue, false}, p0, p1, p2, p3,
                         view);
        };
        face(250, low[2], low[0], low[1], low[3]);
        face(220, low[2], low[0], up[0], up[2]);
        face(190, low[0], low[1], up[1], up[0]);
        face(130, low[1], low[3], up[3], up[1]);
        face(160, low[3], low[2], up[2], up[3]);
        face(250, up[2], up[0], up[1], up[3]);
    }
}

bool StepBlades(CEffectPrim& p) {
    SolidFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        // A negative counter delays the blade: from -5 it waits five steps and starts to grow on
        // the sixth. The draw skips the same steps.
        if (n <= 0) continue;
        layer.angle2 = int16_t(SolidWrap360(layer.angle2 + 1));
        layer.size *= 1.02f;
        if (layer.size > kBladeFullSize) {
            layer.alpha = int16_t(layer.alpha - 3);
            if (layer.alpha <= 0) {
                // Sets below 2 restart at alpha 200 for ever. The others restart at 100 until
                // their age passes 300, and even then finish the current fade before the layer is
                // retired.
                if (layer.values[5] < 2) {
                    RestartBlade(layer, 200);
                } else if (n > kBladeLastStep) {
                    layer.alpha = 0;
                    layer.state = 0;
                } else {
                    RestartBlade(layer, 100);
                }
            }
        }
        // This comes after a possible restart so that the draw gets a side that fits the new size.
        // The side sways between 0.8 and 1.0 of the size.
        layer.values[2] = std::max(0.9f * layer.size + 0.1f * layer.size * SinDeg(layer.angle2), 0.0f);
    }
    return true;
}

void DrawBlades(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha < 1 || layer.counter < 1) continue;
        // The blade is a square centred at y = -values[4]. With side 10 and values[4] 3 it reaches
        // from 2 up to -8.
        const float side = layer.values[2], h = side / 2, y = h - layer.values[4];
        const int32_t t = layer.turn, back = SolidWrap360(t + 180);
        layer.corners[2] = {h * CosDeg(t), y, h * SinDeg(t)};
        layer.corners[0] = {h * CosDeg(back), y, h * SinDeg(back)};
        // The corners above are stored even when the side is 0 and no quad is emitted.
        if (side <= 0) continue;
        const BladeLook look = BladeLookOf(layer.values[5], layer.values[3]);
        const Vector3d& a = layer.corners[2];
        const Vector3d& b = layer.corners[0];
        EmitFullQuad(p, &counter,
                     {layer.alpha, kQuadAdditive, look.red, look.green, look.blue, false, look.onTop}, a, b,
                     {b.x, b.y - side, b.z}, {a.x, a.y - side, a.z}, view);
    }
}

}  // namespace

std::span<const PrimRow> SpinningBoxAndBladesRows() {
    static constexpr PrimRow kRows[] = {
        {114, StepSpinBox, DrawSpinBox},
        {132, StepBlades, DrawBlades},
    };
    return kRows;
}
