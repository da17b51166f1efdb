// Glow orbs: a point circling and wobbling around the owner, drawn as two pulsing camera-facing
// squares (138), or as an upright core with four growing, fading bursts around it (145).
#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/facing_quad_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

// Both effects move one orb, held in layer 0, around the owner: random wander and an orbit angle
// give its offset, which is stored in corners[0] for the draw. The draws place camera-facing
// squares there and pulse their size. The second effect also uses every layer as a burst, each
// with its own size, alpha and counter, all centred on the orb. Layer 0 gates everything, so its
// state and alpha decide whether the bursts are drawn too.
constexpr uint8_t kOrbLives = 1;
constexpr float kOrbSmallOrbitMark = 1.0f, kBurstRestartSize = 3.0f, kBurstFadeFrom = 6.0f;
constexpr int16_t kBurstFullAlpha = 200;

struct OrbVariant {
    int flag;
    QuadLook inner, outer;
};

constexpr QuadLook OrbLook(uint16_t blend, uint8_t slot, uint8_t r, uint8_t g, uint8_t b) {
    return {blend, slot, false, r, g, b, false};
}

constexpr OrbVariant kOrbVariants[] = {
    {10, OrbLook(1, 0, 255, 255, 255), OrbLook(0, 1, 255, 20, 20)},
    {11, OrbLook(0, 0, 200, 200, 50), OrbLook(0, 0, 200, 200, 50)},
    {12, OrbLook(0, 0, 50, 50, 255), OrbLook(0, 0, 50, 50, 255)},
    {13, OrbLook(0, 0, 100, 150, 100), OrbLook(0, 0, 100, 150, 100)},
};
// The flag -1 can't match a byte, so this entry is reached only as the fallback.
constexpr OrbVariant kOrbOtherVariant = {-1, OrbLook(0, 0, 0, 0, 255), OrbLook(0, 0, 255, 255, 0)};

const OrbVariant& OrbVariantOf(uint8_t flag) {
    for (const OrbVariant& v : kOrbVariants)
        if (v.flag == flag) return v;
    return kOrbOtherVariant;
}

constexpr QuadLook kBurstCoreLook = OrbLook(0, 0, 68, 42, 255),
                   kBurstLightCoreLook = OrbLook(0, 0, 155, 155, 255);
// One entry per layer, used for both red and green, gives each burst its own shade of blue.
constexpr uint8_t kBurstBlue[4] = {105, 35, 75, 5};

// The wobbling point on its orbit: the three wander pairs, the orbit angle and the height.
void PlaceOrb(PrimLayer& orb, float orbit, float wobble) {
    // The even slots 0, 2 and 4 hold the wander angles, 6 the orbit angle and 7 the height. Angles
    // are cut to whole degrees before the sine lookup.
    const float* v = orb.values;
    const int i1 = int(v[0]), i2 = int(v[2]), i3 = int(v[4]), o = int(v[6]);
    orb.corners[0] = {wobble * SinDeg(i1) + orbit * SinDeg(o), wobble * SinDeg(i3) + v[7],
                      wobble * SinDeg(i2) + orbit * CosDeg(o)};
}

void WobbleOrb(PrimLayer& orb) {
    // Each wander angle is passed with the slot after it, as a pair.
    for (int i = 0; i < 6; i += 2) WanderDegree(orb.values[i], orb.values[i + 1]);
}

void TurnOrbit(PrimLayer& orb) {
    orb.values[6] += 1;
    if (orb.values[6] >= 360) orb.values[6] -= 360;
}

void PulseOrb(PrimLayer& orb) {
    // The pulse gains 5 to 9 degrees a step, so its period varies between 40 and 72 steps.
    orb.depth() += float(5 + EffectRand() % 5);
    if (orb.depth() >= 360) orb.depth() -= 360;
}

// The first steps shared by both: face the camera and follow the owner; false once the orb is off.
bool OrbSteps(CEffectPrim& p) {
    FacePrimToCamera(p);
    if (p.m_owner) p.m_pos = p.m_owner->m_pos;
    return p.m_layers[0].state == kOrbLives;
}

bool OrbDrawn(const CEffectPrim& p) {
    return PrimGameRuns() && p.m_layers[0].state == kOrbLives && p.m_layers[0].alpha > 0;
}

// A camera-facing square of half diagonal u at the four degrees, around the orb.
void OrbSquare(CEffectPrim& p, int32_t* counter, float u, const int (&degrees)[4], const Matrix& view,
               const QuadLook& look) {
    Vector3d c[4];
    CameraSquareAt(p, u, degrees, p.m_layers[0].corners[0], c);
    EmitWholeQuad(p, counter, p.m_layers[0].alpha, c, view, look);
}

void StepBurst(PrimLayer& burst) {
    // A burst stands still until its counter is positive, so counters launched below zero stagger
    // the layers.
    if (burst.counter > 0) {
        burst.angle2 = int16_t(FoldDegrees(burst.angle2 + 1));
        // Growth of 2% a step takes a burst from 3 past 6 in 36 steps. From then on alpha falls by
        // 3 a step, and from 200 it drops below 1 on the 67th fading step, when the burst restarts
        // small at a new random turn.
        burst.size *= 1.02f;
        if (burst.size > kBurstFadeFrom) {
            burst.angle3 = int16_t(burst.angle3 - 3);
            if (burst.angle3 < 1) {
                burst.size = kBurstRestartSize;
                burst.turn = int16_t(EffectRand() % 360);
                burst.angle3 = kBurstFullAlpha;
            }
        }
    }
    // The side breathes between 0.8 and 1.0 of the size. It is worked out for waiting bursts too,
    // because the draw reads it for every layer.
    const float side = burst.size * 0.9f + SinDeg(burst.angle2) * burst.size * 0.1f;
    burst.values[12] = std::max(side, 0.0f);
}

bool StepGlowOrb(CEffectPrim& p) {
    if (!OrbSteps(p)) return true;
    PrimLayer& orb = p.m_layers[0];
    const int32_t n = ++orb.counter;
    // An orb launched at alpha 0 reaches 200 after 100 steps.
    if (n <= 100) orb.alpha = int16_t(std::min(orb.alpha + 2, 255));
    WobbleOrb(orb);
    const int flag = int8_t(orb.flag());
    // The flag sets the orbit's pace: 0 and 10 turn it every step, values below 10 other than 0
    // every second step, and 12 every third. Testing for 10 or more first keeps the divisor at 1
    // or above.
    if (flag == 0 || (flag < 10 && n % 2 == 0) || (flag >= 10 && n % (flag - 9) == 0)) TurnOrbit(orb);
    // The mark must be exactly 1.0 to choose the tighter orbit.
    if (orb.values[10] == kOrbSmallOrbitMark)
        PlaceOrb(orb, 5.5f, 0.7f);
    else
        PlaceOrb(orb, 7.0f, flag == 0 ? 1.0f : 0.5f);
    PulseOrb(orb);
    return true;
}

void DrawGlowOrb(CEffectPrim& p, const Matrix& view) {
    if (!OrbDrawn(p)) return;
    const PrimLayer& orb = p.m_layers[0];
    const int n = orb.counter;
    const float s = orb.radius, pulse = SinDeg(int(orb.values[8])) * s * 0.05f;
    // The square turns 2 degrees a step.
    int degrees[4];
    degrees[0] = FoldDegrees(2 * n);
    // The first angle is already folded, so a plain remainder is enough for the others.
    for (int k = 1; k < 4; ++k) degrees[k] = (degrees[k - 1] + 90) % 360;
    const OrbVariant& variant = OrbVariantOf(orb.bytes[0]);
    int32_t counter = 0;
    OrbSquare(p, &counter, s + pulse, degrees, view, variant.inner);
    // The outer square swells from S to nearly 3 S over 18 steps and snaps back.
    const float swell = (1 + 2 * SinDeg(FoldDegrees(5 * n) % 90)) * s;
    OrbSquare(p, &counter, swell + pulse, degrees, view, variant.outer);
}

bool StepGlowOrbBursts(CEffectPrim& p) {
    if (!OrbSteps(p)) return true;
    PrimLayer& orb = p.m_layers[0];
    const int32_t n = ++orb.counter;
    // Never capped: launched at 0 it stops at 200.
    if (n < 201) orb.alpha = int16_t(orb.alpha + 1);
    WobbleOrb(orb);
    if (n % 2 == 0) TurnOrbit(orb);
    PlaceOrb(orb, 7.0f, int8_t(orb.flag()) == 0 ? 1.0f : 0.5f);
    PulseOrb(orb);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        // Layer 0 was counted above as the orb; counting it here again would run its burst at
        // double speed.
        if (k > 0) ++p.m_layers[k].counter;
        StepBurst(p.m_layers[k]);
    }
    return true;
}

void DrawGlowOrbBursts(CEffectPrim& p, const Matrix& view) {
    if (!OrbDrawn(p)) return;
    const float s = p.m_layers[0].radius, pulse = SinDeg(int(p.m_layers[0].values[8])) * s * 0.05f;
    // The core keeps fixed corner angles and so doesn't spin as the other orb does.
    static constexpr int kUpright[4] = {0, 90, 180, 270};
    int32_t counter = 0;
    OrbSquare(p, &counter, s + pulse, kUpright, view, kBurstCoreLook);
    OrbSquare(p, &counter, 0.5f * s + pulse, kUpright, view, kBurstLightCoreLook);
    const Vector3d centre = p.m_layers[0].corners[0];
    // The layers' own states aren't checked, so a burst is drawn whenever the orb is and its side
    // is above zero.
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& burst = p.m_layers[k];
        const float side = burst.values[12], h = side / 2;
        const int a = FoldDegrees(burst.turn);
        // The two points lie opposite each other at distance h and height h, which makes a top
        // edge as long as the side. Dropping it by one side puts the bottom at -h, so the upright
        // square is centred on the orb.
        const Vector3d top1 = Plus(OnFlatCircle(h, a, h), centre),
                       top2 = Plus(OnFlatCircle(h, a + 180, h), centre);
        // The top corners are stored even when the side is zero and nothing is drawn.
        burst.corners[3] = top1;
        burst.corners[1] = top2;
        if (!(side > 0)) continue;
        const Vector3d c[4] = {top1, top2, {top2.x, top2.y - side, top2.z}, {top1.x, top1.y - side, top1.z}};
        // angle3 serves as the burst's alpha, apart from the orb's own.
        EmitWholeQuad(p, &counter, burst.angle3, c, view, OrbLook(0, 1, kBurstBlue[k], kBurstBlue[k], 255));
    }
}

}  // namespace

std::span<const PrimRow> GlowOrbsRows() {
    // The table is static because the caller gets only a view of it.
    static constexpr PrimRow kRows[] = {
        {138, StepGlowOrb, DrawGlowOrb},
        {145, StepGlowOrbBursts, DrawGlowOrbBursts},
    };
    return kRows;
}
