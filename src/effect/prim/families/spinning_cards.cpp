// Spinning cards: one square per layer on a growing sphere, spinning like a coin or turning in the
// view plane, flaring up and fading out.
#include <algorithm>

#include "effect/prim/families/solid_quads.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Moves and draws one square card per active layer, pushed outwards from the layer's own centre
// along a fixed direction. The step advances distance, alpha and both angles; the draw builds the
// card around the origin, orients it and only then carries it to its place. The layer's flag
// chooses the colours and also the motion: kind 2 is turned to the view, the others spin about the
// vertical axis.
constexpr uint8_t kCardFacesCamera = 2, kCardKinds = 8;
constexpr int32_t kCardFlareSteps = 10, kCardFadeAfter = 25;

struct CardKind {
    uint8_t red, green, blue;
    bool onTop;
};

constexpr CardKind kCardLooks[kCardKinds] = {
    {100, 150, 255, false}, {250, 250, 155, false}, {250, 100, 100, false}, {50, 50, 255, false},
    {255, 50, 50, false},   {50, 255, 50, false},   {250, 100, 100, true},  {5, 5, 255, true},
};

// From counter and alpha 0, kind 0 flares to 150 and the others to 250 in ten steps. Fading starts
// at step 26 with 7 a step, so they are gone at steps 47 and 61. A negative counter holds back
// growth and flare but not the spinning.
bool StepSpinCard(CEffectPrim& p) {
    SolidFaceCamera(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const uint8_t kind = SolidFlag(layer);
        const int32_t n = ++layer.counter;
        if (n > 0) layer.radius += layer.values[0];
        if (n >= 1 && n <= kCardFlareSteps) layer.alpha = int16_t(layer.alpha + (kind == 0 ? 15 : 25));
        if (n > kCardFadeAfter) layer.alpha = int16_t(std::max(layer.alpha - 7, 0));
        if (kind == kCardFacesCamera) layer.turn = int16_t(layer.turn + 3);
        layer.turn = int16_t(SolidWrap360(layer.turn));
        layer.values[2] += kind == kCardFacesCamera ? 3.0f : 5.0f;
        // One subtraction is enough for an angle that was below 360, because a step adds at most
        // 5.
        if (layer.values[2] >= 360) layer.values[2] -= 360;
    }
    return true;
}

void DrawSpinCard(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        const uint8_t kind = SolidFlag(layer);
        // The kind test also guards the index into the table of looks.
        if (layer.state != 1 || layer.alpha <= 0 || kind >= kCardKinds) continue;
        const float d = layer.radius, r = layer.values[1];
        const float ce = CosDeg(layer.angle2);
        // Angle2 is the latitude and angle3 the longitude on a sphere of radius d around
        // corners[0].
        const Vector3d place = SolidPlus(
            layer.corners[0],
            {d * ce * CosDeg(layer.angle3), d * SinDeg(layer.angle2), d * ce * SinDeg(layer.angle3)});
        const int32_t spin = SolidWholeDegree(layer.values[2]);
        Vector3d corner[4];
        for (int i = 0; i < 4; ++i) {
            const int32_t theta = SolidWrap360(layer.turn + 90 * i);
            // Kind 2 is laid out flat so that the rotation below can tilt it. For the others the
            // spin shares the width between x and z: at 60 degrees half of it stays in x, at 90
            // the card is edge-on along z.
            if (kind == kCardFacesCamera)
                corner[i] = {r * CosDeg(theta), 0, r * SinDeg(theta)};
            else
                corner[i] = {r * CosDeg(theta) * CosDeg(spin), r * SinDeg(theta),
                             r * CosDeg(theta) * SinDeg(spin)};
        }
        // Yaw and pitch come from layers 0 and 1 for every card. The rotation must precede the
        // shift to the card's place, or it would swing that place around the origin too.
        if (kind == kCardFacesCamera)
            RotateQuadXY(&corner[0], &corner[1], &corner[2], &corner[3], p.m_layers[0].angle,
                         p.m_layers[1].angle);
        const CardKind& look = kCardLooks[kind];
        const QuadPaint paint = {layer.alpha, kQuadAdditive, look.red,  look.green,
                                 look.blue,   true,          look.onTop};
        EmitFullQuad(p, &counter, paint, SolidPlus(corner[0], place), SolidPlus(corner[1], place),
                     SolidPlus(corner[2], place), SolidPlus(corner[3], place), view);
    }
}

}  // namespace

std::span<const PrimRow> SpinningCardsRows() {
    static constexpr PrimRow kRows[] = {
        {43, StepSpinCard, DrawSpinCard},
    };
    return kRows;
}
