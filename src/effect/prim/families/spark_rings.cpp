// Spark rings: the rows of their ids, the step that makes each layer's four sparks flare, die down
// and reappear elsewhere on the ring, and the two draws, plain and with halos.
#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/families/spark_ring_draw.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

constexpr int kRingSparksPerLayer = 4;
// Each spark keeps timer, intensity, texture and angle in four values from 4s on; its place sits in
// one of the corners, in this order.
constexpr int kRingSparkCorner[kRingSparksPerLayer] = {2, 0, 3, 1};
constexpr float kSparkRingRadius = 4;

struct RingSparkColour {
    uint8_t red, green, blue;
};

float* RingSparkValues(PrimLayer& layer, int s) { return &layer.values[4 * s]; }

void StepRingSpark(PrimLayer& layer, int s) {
    float* v = RingSparkValues(layer, s);
    float &timer = v[0], &intensity = v[1], &texture = v[2], &angle = v[3];
    timer += 1;
    if (timer < 10) {
        intensity += 25;
        return;
    }
    intensity -= 12;
    if (intensity >= 12) return;
    timer = 0;
    intensity = 0;
    angle = float(EffectRand() % 360);
    texture = float(EffectRand() % 5);
    layer.corners[kRingSparkCorner[s]].y = float(-3 - EffectRand() % 8);
}

// The sparks on the far half of the ring show their texture flipped, textures 0 and 2 the other way.
bool RingSparkDirectOrder(float angle, int yaw, int texture) {
    const int d = TruncClamped(angle - float(yaw), -100000, 100000);
    const bool nearHalf = (d > -80 && d < 70) || d > 270 || d < -270;
    return (texture == 0 || texture == 2) == nearHalf;
}

// One pass over the layer's four sparks at the scale, in the colour, at most alpha cap.
void DrawRingSparkPass(CEffectPrim& prim, int32_t& counter, PrimLayer& layer, const Matrix& view, float scale,
                       RingSparkColour colour, int alphaCap) {
    const float r = layer.radius * scale;
    Vector3d square[4];
    for (int i = 0; i < 4; ++i) square[i] = {r * CosDeg(45 + 90 * i), 0, r * SinDeg(45 + 90 * i)};
    const int16_t yaw = prim.m_layers[0].angle, pitch = prim.m_layers[1].angle;
    RotateQuadXY(&square[0], &square[1], &square[2], &square[3], yaw, pitch);
    for (int s = 0; s < kRingSparksPerLayer; ++s) {
        const float* v = RingSparkValues(layer, s);
        const Vector3d& place = layer.corners[kRingSparkCorner[s]];
        Vector3d c[4];
        for (int i = 0; i < 4; ++i)
            c[i] = {square[i].x + place.x, square[i].y + place.y, square[i].z + place.z};
        const int texture = TruncClamped(v[2], 0, 255);
        const bool direct = RingSparkDirectOrder(v[3], yaw, texture);
        const int first = direct ? 0 : 1, second = direct ? 1 : 0;
        const auto alpha = uint16_t(std::min(TruncClamped(v[1], 0, 255), alphaCap));
        prim.EmitQuad(&counter, alpha, c[first], c[second], c[first + 2], c[second + 2], view, 0,
                      uint8_t(texture), 0, colour.red, colour.green, colour.blue, 0, 1, 0, 1, 0);
    }
}

// The sparks of the layer on their ring: x and z from each spark's angle, y as the step left it.
void PlaceRingSparks(PrimLayer& layer) {
    for (int s = 0; s < kRingSparksPerLayer; ++s) {
        const int a = TruncClamped(RingSparkValues(layer, s)[3], -100000, 100000);
        Vector3d& place = layer.corners[kRingSparkCorner[s]];
        place.x = kSparkRingRadius * CosDeg(a);
        place.z = kSparkRingRadius * SinDeg(a);
    }
}

RingSparkColour RingGlowPassColour(uint8_t kind, int pass) {
    static constexpr RingSparkColour kByKind[3][3] = {
        {{100, 100, 255}, {0, 0, 120}, {0, 0, 120}},
        {{90, 90, 80}, {60, 60, 50}, {30, 30, 20}},
        {{255, 100, 100}, {120, 0, 0}, {120, 0, 0}},
    };
    return kByKind[std::min<int>(kind, 2)][pass];
}

bool StepSparkRing(CEffectPrim& p) {
    PrimFaceCameraAndFollow(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        ++layer.counter;
        for (int s = 0; s < kRingSparksPerLayer; ++s) StepRingSpark(layer, s);
    }
    return true;
}

void DrawSparkRingGlow(CEffectPrim& p, const Matrix& view) {
    static constexpr float kPassScale[3] = {1.0f, 1.2f, 2.0f};
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        PlaceRingSparks(layer);
        // The ring brightens over its first steps.
        const int cap = std::max(0, layer.counter);
        for (int pass = 0; pass < 3; ++pass)
            DrawRingSparkPass(p, counter, layer, view, kPassScale[pass],
                              RingGlowPassColour(layer.kind(), pass), cap);
    }
}

}  // namespace

void DrawSparkRing(CEffectPrim& p, const Matrix& view, float passScale, int32_t red, int32_t green,
                   int32_t blue) {
    RingSparkColour colour = {uint8_t(red), uint8_t(green), uint8_t(blue)};
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        // A red layer turns every later layer of the draw red too.
        if (layer.kind() == 1) colour = {255, 20, 20};
        PlaceRingSparks(layer);
        DrawRingSparkPass(p, counter, layer, view, passScale, colour, 255);
    }
}

std::span<const PrimRow> SparkRingsRows() {
    static constexpr PrimRow kRows[] = {
        {35, StepSparkRing, nullptr},
        {99, StepSparkRing, DrawSparkRingGlow},
    };
    return kRows;
}
