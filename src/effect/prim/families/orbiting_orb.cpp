// Orbiting orb: a glowing orb of camera-facing diamonds circling its owner with a small wobble; the
// element kinds spiral up and out once their owner switches their spawn state.
#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/square_family_rules.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Steps and draws one orb, held in layer 0; layer 1 lends only its facing angle. The step turns
// the primitive to the camera, follows the owner, advances fade, wobble, orbit and pulse, and
// leaves the orb's centre in corners[0]. The draw then builds diamonds of several sizes around
// that centre. The kind in flag() decides the pace of the orbit, the colours, the halos and the
// blend mode, and m_spawnState takes the element kinds from circling to spiralling.
constexpr uint8_t kOrbLive = 1;
constexpr int32_t kOrbFadeInSteps = 200;
constexpr int kOrbPlain = 0, kOrbDark = 1, kOrbFire = 10, kOrbLightning = 11, kOrbWater = 12, kOrbStone = 13,
              kOrbLastElement = 19, kOrbHalo = 20, kOrbWideHalo = 21;
constexpr int32_t kOrbCircling = 0, kOrbSpiralling = 1;
constexpr uint16_t kOrbAdditive = 0, kOrbOpaque = 10;

struct OrbColour {
    uint8_t red, green, blue;
};

struct OrbColours {
    int kind;
    OrbColour body, core;
};

constexpr OrbColours kOrbColours[] = {
    {kOrbDark, {68, 42, 30}, {255, 255, 255}},       {kOrbFire, {255, 50, 50}, {255, 50, 50}},
    {kOrbLightning, {200, 200, 50}, {200, 200, 50}}, {kOrbWater, {50, 50, 255}, {50, 50, 255}},
    {kOrbStone, {255, 255, 255}, {100, 150, 100}},   {kOrbHalo, {40, 40, 255}, {150, 150, 255}},
    {kOrbWideHalo, {40, 40, 255}, {250, 250, 255}},
};
// Used for any kind without a row, which includes the plain kind 0 and the element kinds 14 to 19.
constexpr OrbColours kOrbOtherColours = {-1, {0, 0, 255}, {255, 255, 0}};
constexpr OrbColour kOrbHaloBlue = {0, 0, 255};

const OrbColours& OrbColoursOf(int kind) {
    for (const OrbColours& row : kOrbColours)
        if (row.kind == kind) return row;
    return kOrbOtherColours;
}

bool OrbIsElement(int kind) { return kind >= kOrbFire && kind <= kOrbLastElement; }
bool OrbIsPlain(int kind) { return kind == kOrbPlain || kind >= kOrbHalo; }

// The orbit angle, the radius and the height of one step by kind and spawn state.
void OrbCircle(PrimLayer& layer, int kind, int32_t n, int32_t spawnState) {
    float& angle = layer.values[6];
    float& height = layer.values[7];
    const float before = angle;
    if (OrbIsElement(kind)) {
        // Element kinds start at 10, so the divisor is at least 1: kind 10 advances on every step,
        // kind 13 on every fourth.
        const bool onBeat = n % (kind - 9) == 0;
        if (spawnState == kOrbCircling) {
            if (onBeat) angle += 1;
            // This radius is the size of the diamonds; the radius of the orbit itself is chosen in
            // StepOrb.
            layer.radius = 6;
            height = -15;
        } else if (spawnState == kOrbSpiralling) {
            if (onBeat) angle += 15;
            // From the circling values, the height goes from -15 to -30 in about 150 steps, while
            // the size grows from 6 to 10 in about 200.
            height = std::max(height - 0.1f, -30.0f);
            layer.radius = std::min(layer.radius + 0.02f, 10.0f);
        }
    } else if (OrbIsPlain(kind) || n % 2 == 0) {
        angle += 1;
    }
    if (angle != before && angle >= 360) angle -= 360;
}

bool StepOrb(CEffectPrim& p) {
    SquareFaceCamera(p);
    SquareFollowOwner(p);
    PrimLayer& layer = p.m_layers[0];
    if (layer.state != kOrbLive) return true;
    const int32_t n = ++layer.counter;
    if (n <= kOrbFadeInSteps) ++layer.alpha;
    // values[0] to values[5] hold three pairs; the first of each pair is used below as the wobble
    // angle, for x, z and y in that order.
    for (int i = 0; i < 3; ++i) SquareWander(layer.values[2 * i], layer.values[2 * i + 1], 1, 1);
    const int kind = int8_t(layer.flag());
    OrbCircle(layer, kind, n, p.m_spawnState);
    const bool small = layer.values[10] == 1.0f;
    const float wobble = small ? 0.7f : OrbIsPlain(kind) ? 1.0f : 0.5f;
    const float orbit = small ? 5.5f : 7;
    const int a = int(layer.values[6]);
    layer.corners[0] = {wobble * SinDeg(int(layer.values[0])) + orbit * SinDeg(a),
                        wobble * SinDeg(int(layer.values[4])) + layer.values[7],
                        wobble * SinDeg(int(layer.values[2])) + orbit * CosDeg(a)};
    float& pulse = layer.depth();
    pulse += float(5 + EffectRand() % 5);
    if (pulse >= 360) pulse -= 360;
    return true;
}

void DrawOrb(CEffectPrim& prim, const Matrix& view) {
    PrimLayer& layer = prim.m_layers[0];
    if (layer.state != kOrbLive || layer.alpha <= 0) return;
    // The alpha climbs for 200 steps whatever it started at.
    const uint16_t alpha = SquareDrawnAlpha(layer.alpha);
    const float r = layer.radius;
    const float pulse = 0.05f * r * SinDeg(int(layer.depth()));
    int32_t counter = 0;
    const auto diamond = [&](float m, uint16_t a, OrbColour colour, uint16_t blendMode) {
        // The pulse is at most 5 percent of the radius whatever m is: at radius 6 the body varies
        // between 5.7 and 6.3 and the core between 2.7 and 3.3.
        const float s = m * r + pulse;
        Vector3d p[4] = {{s, 0, 0}, {0, 0, s}, {-s, 0, 0}, {0, 0, -s}};
        RotateQuadXY(&p[0], &p[1], &p[2], &p[3], prim.m_layers[0].angle, prim.m_layers[1].angle);
        const Vector3d& c = layer.corners[0];
        for (Vector3d& point : p) point = {point.x + c.x, point.y + c.y, point.z + c.z};
        prim.EmitQuad(&counter, a, p[0], p[1], p[2], p[3], view, blendMode, 0, 0, colour.red, colour.green,
                      colour.blue, 0, 1, 0, 1, 0);
    };
    const int kind = int8_t(layer.flag());
    if (kind == kOrbWideHalo) {
        diamond(3, alpha >> 1, kOrbHaloBlue, kOrbAdditive);
        diamond(1.7f, alpha, kOrbHaloBlue, kOrbAdditive);
    } else if (kind == kOrbHalo) {
        diamond(1.3f, alpha, kOrbHaloBlue, kOrbAdditive);
    }
    const OrbColours& colours = OrbColoursOf(kind);
    // Only the bodies of kinds 10 to 13 use kOrbOpaque, and they change to additive while
    // spiralling.
    const bool opaque = kind >= kOrbFire && kind <= kOrbStone && prim.m_spawnState != kOrbSpiralling;
    diamond(1, alpha, colours.body, opaque ? kOrbOpaque : kOrbAdditive);
    diamond(0.5f, alpha, colours.core, kOrbAdditive);
}

}  // namespace

std::span<const PrimRow> OrbitingOrbRows() {
    static constexpr PrimRow kRows[] = {
        {32, StepOrb, DrawOrb},
    };
    return kRows;
}
