// Prism walls and tubes: the breathing box, the pentagonal band and the beam tube, each layer one
// prism of quads.
#include <algorithm>

#include "effect/prim/families/solid_quads.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Three effects whose layers are each a small prism of quads: a four-sided box with a pulsing
// height, a five-sided band between two centres, and a five-sided tube along a beam. The step
// routines count each live layer's steps and write its alpha, height, size or end point back into
// it. The draw routines change no layer and rebuild the corners from those fields, so a shape is
// as current as its last step. The table at the end ties each step and draw pair to an id.
constexpr uint8_t kPentaBlueFlag = 13;
// The step number doubles as the angle of the rise, so this has to stay 90: the sine reaches 1
// there and the height joins the steady wave without a jump.
constexpr int32_t kBoxRiseSteps = 90;

bool PrismDrawn(const PrimLayer& layer) { return layer.state == 1 && layer.alpha > 0; }

// The box's colour and blend by its mode; another mode keeps what the layer before it used.
void BoxPaint(float mode, QuadPaint& paint) {
    if (mode == 0) {
        paint.red = paint.green = paint.blue = 255;
        paint.blend = kQuadAdditive;
    } else if (mode == 1) {
        paint.red = 235, paint.green = 255, paint.blue = 235;
        paint.blend = kQuadBlended;
    } else if (mode == 2) {
        paint.red = paint.green = paint.blue = 80;
        paint.blend = kQuadBlended;
    }
}

// The beam tube's colour by mode and pass, and whether it is forced to the front.
QuadPaint TubePaint(float mode, int pass, int32_t alpha) {
    QuadPaint paint{alpha, pass == 0 ? kQuadBlended : kQuadAdditive, 255, 255, 255, true};
    if (mode == 3) {
        paint.red = 255, paint.green = 89, paint.blue = 182;
    } else if (mode == 4 || mode == 5) {
        paint.red = paint.green = 55;
        paint.blue = mode == 4 ? 255 : 55;
        paint.onTop = true;
    } else if (mode != 2) {
        // The remaining modes get a yellow inner tube (blue 55) inside a nearly white shell (blue
        // 200).
        paint.blue = pass == 0 ? 55 : 200;
    }
    return paint;
}

bool StepBreathingBox(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        // A counter that starts below zero is a delay: from -10 the layer idles for ten steps and
        // begins on the eleventh, when n is 1.
        if (n <= 0) continue;
        layer.angle2 = int16_t(SolidWrap360(layer.angle2 + 1));
        // Here angle is the step after which the fade begins: with angle 100 and alpha 100 it runs
        // from step 101 to step 150.
        if (n > layer.angle) layer.alpha = int16_t(std::max(layer.alpha - 2, 0));
        // The factor swings between 0.30 and 1.00, so a size of 10 breathes between 3 and 10.
        float height = layer.size * (0.65f + 0.35f * SinDeg(layer.angle2));
        if (n < kBoxRiseSteps) height *= SinDeg(n);
        layer.values[2] = height;
    }
    return true;
}

void DrawBreathingBox(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    // Kept outside the loop because BoxPaint leaves colour and blend alone for an unknown mode; a
    // first layer of such a mode comes out black and additive.
    QuadPaint paint{0, kQuadAdditive, 0, 0, 0, false};
    for (const PrimLayer& layer : p.m_layers) {
        if (!PrismDrawn(layer)) continue;
        const float c = CosDeg(layer.turn), s = SinDeg(layer.turn);
        const float a = layer.values[0], b = layer.values[1], h = layer.values[2];
        const float local[4][2] = {{a, b}, {a, -b}, {-a, -b}, {-a, b}};
        Vector3d top[4], bottom[4];
        for (int i = 0; i < 4; ++i) {
            const float x = local[i][0], z = local[i][1];
            top[i] = {x * c - z * s, -1, x * s + z * c};
            // Smaller y is higher, so top is the foot at -1 and bottom is the edge raised by h.
            bottom[i] = {top[i].x, -1 - h, top[i].z};
        }
        BoxPaint(layer.values[3], paint);
        paint.alpha = layer.alpha;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            EmitFullQuad(p, &counter, paint, top[i], top[j], bottom[j], bottom[i], view);
        }
        // Mode 2 adds two upright quads through the box, joining corners 0-2 and 1-3, at twice the
        // alpha: 100 becomes 200, 150 stops at 255.
        if (layer.values[3] != 2) continue;
        QuadPaint across = paint;
        across.alpha = std::min(2 * layer.alpha, 255);
        for (int i = 0; i < 2; ++i)
            EmitFullQuad(p, &counter, across, top[i], top[i + 2], bottom[i + 2], bottom[i], view);
    }
}

bool StepPentaBand(CEffectPrim& p) {
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = p.m_layers[k];
        if (layer.state == 0) continue;
        if (layer.turn > 359) layer.turn = int16_t(layer.turn - 360);
        const int32_t n = ++layer.counter;
        const uint8_t flag = SolidFlag(layer);
        // With counter and alpha starting at 0, alpha reaches 40 at step 40, holds, then falls
        // from step 141 to 0 at step 180; flag 13 stays at 40. Flags up to 10 keep the alpha they
        // were given.
        if (flag > 10) {
            if (n <= 40) ++layer.alpha;
            if (flag != kPentaBlueFlag && n > 140) --layer.alpha;
            if (layer.alpha < 1) layer.alpha = 0;
        }
        // Layers 1 and 3 swell by half a unit over 720 steps.
        if (k % 2 == 1) layer.size = layer.values[0] + 0.5f * SinDeg((n % 720) / 2);
    }
    return true;
}

void DrawPentaBand(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!PrismDrawn(layer)) continue;
        const bool blue = SolidFlag(layer) == kPentaBlueFlag;
        const QuadPaint paint{layer.alpha,
                              kQuadAdditive,
                              uint8_t(blue ? 80 : 230),
                              uint8_t(blue ? 80 : 255),
                              uint8_t(blue ? 255 : 230),
                              true};
        const auto ringPoint = [&layer](const Vector3d& centre, int i) {
            // Point 5 falls on point 0 and closes the band: turn 30 gives 30, 102, 174, 246, 318,
            // 30.
            const int32_t angle = SolidWrap360(layer.turn + 72 * i);
            return SolidPlus(centre, {layer.size * CosDeg(angle), 0, layer.size * SinDeg(angle)});
        };
        for (int i = 1; i <= 5; ++i)
            EmitFullQuad(p, &counter, paint, ringPoint(layer.corners[1], i - 1),
                         ringPoint(layer.corners[1], i), ringPoint(layer.corners[3], i),
                         ringPoint(layer.corners[3], i - 1), view);
    }
}

bool StepBeamTube(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state == 0) continue;
        const int32_t n = ++layer.counter;
        const float mode = layer.values[4];
        int32_t alpha = layer.alpha;
        // From counter and alpha 0, mode 5 climbs to 160 at step 20 and is gone at step 100; mode
        // 2 peaks at 10 and the others at 40, gone at step 15.
        if (mode == 5)
            alpha += n <= 20 ? 8 : -2;
        else if (n <= 5)
            alpha += mode == 2 ? 2 : 8;
        else
            alpha -= mode == 2 ? 1 : 4;
        layer.alpha = int16_t(std::max(alpha, 0));
        layer.corners[1].x = layer.corners[0].x + layer.radius * CosDeg(layer.turn);
        layer.corners[1].z = layer.corners[0].z + layer.radius * SinDeg(layer.turn);
    }
    return true;
}

void DrawBeamTube(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!PrismDrawn(layer)) continue;
        const float across = CosDeg(layer.turn + 90), along = SinDeg(layer.turn + 90);
        const float mode = layer.values[4], shift = layer.values[0];
        for (int pass = 0; pass < 2; ++pass) {
            float rr = layer.size;
            if (pass == 1) rr = mode == 3 ? 2 * layer.size : layer.size + 0.25f;
            const auto offset = [&](int j) {
                // The pentagon stands upright across the beam: the cosine goes sideways, the sine
                // up and down, and a positive shift raises the whole tube.
                const float c = rr * CosDeg(72 * j);
                return Vector3d{across * c, rr * SinDeg(72 * j) - shift, along * c};
            };
            const QuadPaint paint = TubePaint(mode, pass, layer.alpha);
            const Vector3d& start = layer.corners[0];
            const Vector3d& end = layer.corners[1];
            for (int j = 1; j <= 5; ++j)
                EmitFullQuad(p, &counter, paint, SolidPlus(start, offset(j - 1)), SolidPlus(start, offset(j)),
                             SolidPlus(end, offset(j)), SolidPlus(end, offset(j - 1)), view);
        }
    }
}

}  // namespace

std::span<const PrimRow> PrismWallsAndTubesRows() {
    static constexpr PrimRow kRows[] = {
        {64, StepBreathingBox, DrawBreathingBox},
        {66, StepPentaBand, DrawPentaBand},
        {69, StepBeamTube, DrawBeamTube},
    };
    return kRows;
}
