// Ice blades (141): camera-facing blades that grow across their point and fade. Twin blades (154): a
// flat V of two triangular blades 6 units above the ground that fades in and out. Both on top.
#include <algorithm>

#include "effect/prim/families/facing_quad_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"

namespace {

// Steps and draws two blade effects, and the table at the end ties each id to its pair of
// routines. The steps count, grow and fade the layers; the draws read the result and skip a layer
// that is not live or has no alpha left. For the ice blades the step also leaves the blade's
// centre in corners[0], which the draw adds to every corner, so a step has to run before a draw.
constexpr uint8_t kBladeLayerLives = 1;
constexpr int16_t kBladeFullGrowth = 100;
constexpr float kTwinBladeHeight = -6;
constexpr int kTwinBladeSpread = 25;

struct TwinBladeColours {
    uint8_t soft[3], bright[3];
};

// Flags other than 1 and 2 all get kBlue. The sets are static, so the returned reference outlives
// the call.
const TwinBladeColours& TwinColoursOf(uint8_t flag) {
    static constexpr TwinBladeColours kPink = {{255, 89, 182}, {255, 25, 25}},
                                      kWhite = {{255, 255, 255}, {255, 255, 255}},
                                      kBlue = {{255, 255, 255}, {25, 25, 255}};
    return flag == 1 ? kPink : flag == 2 ? kWhite : kBlue;
}

bool StepIceBlades(CEffectPrim& p) {
    FacePrimToCamera(p);
    if (p.m_owner) p.m_pos = p.m_owner->m_pos;
    for (PrimLayer& layer : p.m_layers) {
        // The counter moves only on live layers, and a layer whose counter starts below 0 waits
        // until it reaches 1.
        if (layer.state != kBladeLayerLives || ++layer.counter <= 0) continue;
        layer.turn = int16_t(layer.turn + 5);
        // From 0, turn reaches 100 on the 20th active step; the 21st makes it 105, takes the first
        // 2 off alpha and puts turn back to 100.
        if (layer.turn > kBladeFullGrowth) {
            layer.alpha = int16_t(layer.alpha - 2);
            layer.turn = kBladeFullGrowth;
        }
        layer.alpha = std::clamp<int16_t>(layer.alpha, 0, 255);
        layer.corners[0] = {p.m_pos.x, layer.corners[2].y, p.m_pos.z};
    }
    return true;
}

void DrawIceBlades(CEffectPrim& p, const Matrix& view) {
    if (!PrimGameRuns()) return;
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != kBladeLayerLives || layer.alpha <= 0) continue;
        // g runs from h through 0 to -h: with h = 10, turn 0 gives 10, turn 25 gives 5 and turn
        // 100 gives -10.
        const float h = layer.radius, g = h - float(layer.turn) * h / 50;
        const int a = FoldDegrees(layer.angle2);
        // From g to h along the blade's direction, h wide: nothing at growth 0, 2h long at 100.
        const Vector3d left = OnFlatCircle(h / 2, a - 90), right = OnFlatCircle(h / 2, a + 90);
        Vector3d c[4] = {Plus(OnFlatCircle(g, a), left), Plus(OnFlatCircle(g, a), right),
                         Plus(OnFlatCircle(h, a), right), Plus(OnFlatCircle(h, a), left)};
        // Turn the blade while it is still built around the origin; adding the centre first would
        // swing that offset round as well.
        RotateQuadXY(&c[0], &c[1], &c[2], &c[3], p.m_layers[0].angle, p.m_layers[1].angle);
        for (Vector3d& corner : c) corner = Plus(corner, layer.corners[0]);
        EmitWholeQuad(p, &counter, layer.alpha, c, view, {0, layer.bytes[0], true, 100, 100, 255, true});
    }
}

// From alpha 0 a layer climbs to 195 in 15 steps, holds through step 20, is down to 0 at step 85
// and ends at step 86, when alpha would drop below 0.
bool StepTwinBlades(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kBladeLayerLives) continue;
        const int32_t n = ++layer.counter;
        if (n <= 15) {
            layer.alpha = int16_t(std::min(layer.alpha + 13, 255));
        } else if (n >= 21) {
            layer.alpha = int16_t(layer.alpha - 3);
            if (layer.alpha < 0) {
                layer.alpha = 0;
                layer.state = 0;
            }
        }
    }
    return true;
}

void DrawTwinBlades(CEffectPrim& p, const Matrix& view) {
    if (!PrimGameRuns()) return;
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != kBladeLayerLives || layer.alpha <= 0) continue;
        const float reach = layer.values[0], width = layer.size;
        const int heading = FoldDegrees(layer.angle3);
        const TwinBladeColours& colours = TwinColoursOf(layer.bytes[0]);
        // Both blades widen toward their heading less 90: the V is not mirror-symmetric.
        for (const int h :
             {FoldDegrees(heading - kTwinBladeSpread), FoldDegrees(heading + kTwinBladeSpread)}) {
            const Vector3d tip = OnFlatCircle(reach, h), origin = {0, kTwinBladeHeight, 0};
            const Vector3d edge = Plus(tip, OnFlatCircle(width, h - 90));
            // The origin is both first and last corner, which folds the quad into a triangle.
            const Vector3d c[4] = {
                origin, {edge.x, kTwinBladeHeight, edge.z}, {tip.x, kTwinBladeHeight, tip.z}, origin};
            EmitWholeQuad(p, &counter, layer.alpha / 4, c, view,
                          {1, 0, false, colours.soft[0], colours.soft[1], colours.soft[2], true});
            EmitWholeQuad(p, &counter, layer.alpha, c, view,
                          {0, 0, false, colours.bright[0], colours.bright[1], colours.bright[2], true});
        }
    }
}

}  // namespace

std::span<const PrimRow> IceBladesAndTwinBladesRows() {
    static constexpr PrimRow kRows[] = {
        {141, StepIceBlades, DrawIceBlades},
        {154, StepTwinBlades, DrawTwinBlades},
    };
    return kRows;
}
