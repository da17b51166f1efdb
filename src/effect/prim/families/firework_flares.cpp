// Firework flares: the row of their id, the step that raises each flare, bursts it, lets it fly, fade
// and start again, and the draw of each flare as a spinning square with a dimmer copy lagging behind.
#include <algorithm>
#include <iterator>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/billboard_layers.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Each layer is one flare driven by its own counter: it rises, bursts, flies outward while fading,
// and starts over once the cycle has run out. The step keeps the current point in corners[0] and
// an older one in corners[2], and the draw puts the main square and its dimmer copy there. Phase,
// colour choice and flash frame live in the layer's bytes, so the draw needs nothing but the
// layers.
constexpr int32_t kFireworkRiseSteps = 154, kFireworkCycleSteps = 2000;
constexpr int16_t kFireworkBurstAlpha = 250;
constexpr uint8_t kFireworkRising = 0, kFireworkBurst = 1;

// The white frames of the flash window: texture 1 on the 15th and 19th step of each 20, 2 on the 17th.
uint8_t FireworkFlash(int32_t n, int8_t offset) {
    // The offset moves the window but not the beat inside it: with offset 0 the flashes fall on
    // steps 175, 177 and 179.
    if (n < offset + 160 || n > offset + 180) return 0;
    const int32_t m = n % 20;
    if (m == 15 || m == 19) return 1;
    return m == 17 ? 2 : 0;
}

// The constant 0.02 pulls the flare down, since rising lowers y. Alpha loses 1 or 2 a step, so a
// burst from 250 is gone after 125 to 250 steps, well before the cycle ends.
void FlyFirework(PrimLayer& layer) {
    const int a = layer.angle2, b = layer.angle3;
    const float v = layer.radius;
    Vector3d& at = layer.corners[0];
    at.y += SinDeg(a) * v + 0.02f;
    at.x += v * CosDeg(a) * CosDeg(b);
    at.z += v * CosDeg(a) * SinDeg(b);
    layer.alpha = int16_t(layer.alpha - 1);
    if (EffectRand() % 2 == 0) layer.alpha = int16_t(layer.alpha - 1);
    // Losing 2% of its speed a step bounds the flight to about 50 times the starting speed, so 0.4
    // carries a flare some 20 units.
    layer.radius *= 0.98f;
    if (layer.alpha < 0) layer.alpha = 0;
}

// The flare rises again from beside the owner; its alpha stays as its last burst left it.
void RestartFirework(const CEffectPrim& prim, PrimLayer& layer) {
    layer.counter = 0;
    layer.bytes[1] = kFireworkRising;
    layer.angle3 = int16_t(EffectRand() % 360);
    layer.corners[0] = prim.m_pos;
    layer.corners[0].x -= 15;
    // The new speed lies between 0.4 and 0.796.
    layer.radius = float(EffectRand() % 100) * 0.004f + 0.4f;
}

struct FireworkColour {
    uint8_t red, green, blue;
};

FireworkColour FireworkColourOf(uint8_t flag) {
    static constexpr FireworkColour kColours[] = {
        {70, 70, 255}, {255, 70, 70}, {70, 255, 70}, {255, 255, 90}};
    // Flags past the table share one fallback colour.
    return flag < std::size(kColours) ? kColours[flag] : FireworkColour{255, 70, 255};
}

bool StepFireworks(CEffectPrim& p) {
    PrimFaceCameraAndFollow(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        // A counter launched below zero holds the flare back, which can stagger the layers.
        if (n <= 0) continue;
        // The point is saved before this step's move, so the copy trails by one to three steps.
        if (n % 3 == 0) layer.corners[2] = layer.corners[0];
        layer.bytes[3] = FireworkFlash(n, int8_t(layer.scheme()));
        BillboardTurn(layer.turn, 5);
        if (layer.bytes[1] == kFireworkRising) {
            layer.corners[0].y -= 0.25f;
            // From a count of 0 the burst comes on step 155, after 155 rises of 0.25 or 38.75
            // units; the flight starts on the step after.
            if (n > kFireworkRiseSteps) {
                layer.bytes[1] = kFireworkBurst;
                layer.alpha = kFireworkBurstAlpha;
            }
        } else if (layer.bytes[1] == kFireworkBurst) {
            FlyFirework(layer);
        }
        if (layer.counter > kFireworkCycleSteps) RestartFirework(p, layer);
    }
    return true;
}

void DrawFireworks(CEffectPrim& p, const Matrix& view) {
    const int16_t yaw = p.m_layers[0].angle, pitch = p.m_layers[1].angle;
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        FireworkColour colour = FireworkColourOf(layer.bytes[0]);
        // A flare that has faded to 0 stays undrawn through its next rise, until the burst sets
        // alpha again.
        if (layer.state != 1 || layer.alpha < 1) continue;
        const uint8_t flash = layer.bytes[3];
        if (flash) colour = {255, 255, 255};
        for (int i = 0; i < 2; ++i) {
            const float r = layer.size - 0.5f * float(i);
            Vector3d c[4];
            // A local copy of the turn walks round the four corners, so the layer's own spin isn't
            // disturbed.
            int16_t a = layer.turn;
            for (Vector3d& corner : c) {
                corner = {r * CosDeg(a), 0, r * SinDeg(a)};
                BillboardTurn(a, 90);
            }
            RotateQuadXY(&c[0], &c[1], &c[2], &c[3], yaw, pitch);
            for (Vector3d& corner : c) corner.Add(layer.corners[i == 0 ? 0 : 2]);
            // The lagging copy gets half the alpha and a flash quarters both: 250 and 125 become
            // 62 and 31.
            int alpha = layer.alpha / (i + 1);
            if (flash) alpha /= 4;
            p.EmitQuad(&counter, uint16_t(alpha), c[0], c[1], c[2], c[3], view, 0, flash, 1, colour.red,
                       colour.green, colour.blue, 0, 1, 0, 1, 0);
        }
    }
}

}  // namespace

std::span<const PrimRow> FireworkFlaresRows() {
    // The returned span points at this array, so it must outlive the call.
    static constexpr PrimRow kRows[] = {
        {52, StepFireworks, DrawFireworks},
    };
    return kRows;
}
