// Rings on or around an actor: waves of rings going out one after another, four-quarter magic
// circles, stacked, nested, wide, spinning and pulsing rings, ring marks on the ground, a target
// marker, and the clip-only script that steps its clip at the foot point.
#include <cstdint>

#include "actor/actor_seams.h"
#include "actor/render_object.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/ring_scripts.h"

namespace {

// Launchers here turn an effect's current frame into ring primitives. The usual path is to move
// the effect to its owner, return unless this is the launch frame, get a primitive from
// LaunchStandardPrim, set its scale and fill its layers, one layer per ring or quarter. Because a
// launcher may be called on many frames, the position step mostly stands before the frame test, so
// the effect keeps following its owner after the launch. Layers take the start size in size, the
// growth in radius and the width in angle3, which the field names do not tell.
constexpr int32_t kRingStackPrim = 23, kRingNestPrim = 24, kRingWavePrim = 31, kRingSpinPrim = 36,
                  kRingRisePrim = 41, kRingQuarterPrim = 75, kRingMarkPrim = 110, kRingTargetPrim = 112,
                  kRingWidePrim = 113, kRingPulsePrim = 169;
// The restart frame is one below the endless duration, so a frame count rising by one meets the
// restart before it equals the duration.
constexpr int32_t kRingRestartFrame = 99999998, kRingEndlessDuration = 99999999;

// Gives 0 to n - 1 for a non-negative draw; n must not be 0. Each call uses up one number, so
// adding or reordering calls changes the values later code receives.
int32_t RingRand(int32_t n) { return g_actorSeams.rand() % n; }

// Without an owner the effect keeps the position it already has.
void RingFollowOwner(CQelEffect& effect) {
    if (effect.m_owner) effect.m_pos = effect.m_owner->m_pos;
}

// Launchers that use fewer rings than the primitive has layers call this so that the rest are
// marked inactive.
void RingLayersOffFrom(CEffectPrim* prim, int first) {
    for (int k = first; k < kPrimLayerCount; ++k) prim->m_layers[k].state = 0;
}

// An active layer from frame 0 with its points cleared.
PrimLayer& RingLayerOn(CEffectPrim* prim, int k, int16_t span) {
    // The caller must still set size, turn, alpha, radius and angle3. The hold in angle is not
    // touched here, so launchers that skip it keep what LaunchStandardPrim left there.
    PrimLayer& layer = prim->m_layers[k];
    layer.state = 1;
    layer.counter = 0;
    layer.angle2 = span;
    for (float& value : layer.values) value = 0;
    for (uint8_t& byte : layer.bytes) byte = 0;
    layer.corners[0].y = 0;
    return layer;
}

// The four quarters of a magic circle, turned from angle.
void RingQuarters(CEffectPrim* prim, int32_t angle, float size, uint8_t done) {
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.counter = 0;
        layer.size = size;
        // An angle of 30 gives turns of 30, 120, 210 and 300. The sum is not wrapped at 360.
        layer.turn = int16_t(angle + 90 * k);
        layer.alpha = 0;
        layer.radius = 2;
        layer.values[0] = 1;
        layer.bytes[0] = done;
    }
}

struct StackedRing {
    float size, speed;
    int16_t turn, width;
};

// The smaller a ring starts, the faster it grows. After ten steps of plain growth all three meet
// at 54: 15 + 39, 13 + 41 and 11 + 43.
constexpr StackedRing kStackedRings[] = {{15, 3.9f, 0, 55}, {13, 4.1f, 90, 50}, {11, 4.3f, 180, 45}};

// extraSpeed is added to all three rings alike, so the differences between them stay: 9 turns 3.9,
// 4.1 and 4.3 into 12.9, 13.1 and 13.3.
void RingStack(CEffectPrim* prim, int16_t alpha, int16_t hold, float extraSpeed) {
    for (int k = 0; k < 3; ++k) {
        PrimLayer& layer = RingLayerOn(prim, k, 315);
        layer.size = kStackedRings[k].size;
        layer.turn = kStackedRings[k].turn;
        layer.alpha = alpha;
        layer.angle = hold;
        layer.radius = kStackedRings[k].speed + extraSpeed;
        layer.angle3 = kStackedRings[k].width;
    }
    RingLayersOffFrom(prim, 3);
}

// Four rings growing at 1, 2, 3 and 4, a quarter turn apart.
void RingWaveLayers(CEffectPrim* prim, bool narrow, int16_t hold) {
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = RingLayerOn(prim, k, 360);
        layer.size = narrow ? 15 : 25;
        layer.angle3 = narrow ? 70 : 80;
        layer.turn = int16_t(90 * k);
        layer.alpha = 0;
        layer.radius = float(k + 1);
        layer.angle = hold;
    }
}

}  // namespace

// kind is used three times: 3 sets the scale to 17, 2 selects the narrow rings, and the number
// itself becomes the hold of every ring. A new kind therefore also changes the hold.
void LaunchRingWave(CQelEffect& fx, const char* texture, int8_t kind) {
    RingFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingWavePrim, texture);
    prim->m_scale = kind == 3 ? 17.0f : 0.0f;
    RingWaveLayers(prim, kind == 2, kind);
}

// Unlike LaunchRingWave, value sets only the hold; scale and ring width are fixed, and the
// acceleration on the primitive is what sets this wave apart.
void LaunchSurgingRingWave(CQelEffect& fx, const char* texture, int8_t value) {
    RingFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingWavePrim, texture);
    prim->m_scale = 0;
    prim->m_speedAccel = 99.0f;
    RingWaveLayers(prim, false, value);
}

void LaunchExpandingRings(CQelEffect& fx, const char* texture, int8_t kind) {
    // Testing the frame before following the owner leaves the effect where it was launched;
    // swapping the two lines would drag it along on later frames.
    if (fx.m_frame != 0) return;
    RingFollowOwner(fx);
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingRisePrim, texture);
    prim->m_scale = kind == 2 ? 7.0f : kind == 3 ? 6.0f : 4.0f;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = RingLayerOn(prim, k, 360);
        // Counters of 0, 30, 60 and 90 spread the rings along their course although they are
        // launched together.
        layer.counter = 30 * k;
        layer.size = 120;
        layer.turn = int16_t(90 * k);
        layer.alpha = kind == 1 ? 70 : 50;
        // The growth runs 11, 11.5, 12, 12.5 for kind 1 and 2, 2.5, 3, 3.5 for the others.
        layer.radius = (kind == 1 ? 11 : 2) + 0.5f * float(k);
        layer.angle = 0;
        layer.angle3 = 89;
    }
}

void LaunchRisingRings(CQelEffect& fx, const char* texture, int8_t kind) {
    RingFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingRisePrim, texture);
    prim->m_scale = 5.0f;
    // Other kinds get the primitive and its scale, with the layers as LaunchStandardPrim set them.
    if (kind != 0) return;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = RingLayerOn(prim, k, 360);
        layer.counter = 200;
        layer.size = 120;
        layer.turn = int16_t(90 * k);
        layer.alpha = 40;
        layer.radius = 6 + 0.5f * float(k);
        layer.angle3 = int16_t(83 - k);
        layer.angle = 1;
    }
}

bool LaunchGreenMagicCircle(CQelEffect& fx, int32_t angle) {
    RingFollowOwner(fx);
    if (fx.m_frame == 5) {
        CEffectPrim* prim = fx.LaunchStandardPrim(kRingQuarterPrim, "effect\\magic_green.tga");
        prim->m_scale = 9.0f;
        RingQuarters(prim, angle, 2, 0);
    }
    // The clip is stepped on every call with angle 0, not just on frame 5. When one effect calls
    // this for several angles, only the call with 0 advances the clip, so it does not run at a
    // multiple of its speed.
    return angle == 0 ? fx.ProcessStrClip(0, 0, 0) : true;
}

// There is no frame test, so a caller that runs every frame must choose the frames itself or it
// adds a new primitive each time.
bool LaunchBlueMagicCircle(CQelEffect& fx, int32_t angle) {
    RingFollowOwner(fx);
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingQuarterPrim, "effect\\magic_blue.tga");
    prim->m_scale = 4.0f;
    RingQuarters(prim, angle, 1.5f, 0);
    return true;
}

bool LaunchBlueCircleOnce(CQelEffect& fx, int32_t angle) {
    RingFollowOwner(fx);
    if (fx.m_frame != 0) return true;
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingQuarterPrim, "effect\\magic_blue.tga");
    prim->m_scale = 4.0f;
    RingQuarters(prim, angle, 0, 1);
    return true;
}

void LaunchTripleRing(CQelEffect& fx, const char* texture, int8_t kind) {
    RingFollowOwner(fx);
    // The restart must come before the test for frame 0: the same call then falls through and
    // launches a fresh ring stack.
    if (fx.m_frame == kRingRestartFrame) {
        fx.m_frame = 0;
        fx.m_duration = kRingEndlessDuration;
    }
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingStackPrim, texture);
    prim->m_scale = kind == 1 ? 7.0f : 4.0f;
    RingStack(prim, 120, 0, 0);
}

void LaunchTripleRingLow(CQelEffect& fx, const char* texture) {
    RingFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingStackPrim, texture);
    prim->m_scale = 0;
    RingStack(prim, 50, 1, 9);
}

void LaunchQuadRing(CQelEffect& fx, const char* texture) {
    RingFollowOwner(fx);
    if (fx.m_frame != 0) return;
    static constexpr int16_t kTurns[] = {180, 270, 0, 90};
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingNestPrim, texture);
    prim->m_scale = 0;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = RingLayerOn(prim, k, 360);
        layer.alpha = 0;
        layer.angle3 = 90;
        // Sizes go 40, 39, 38, 37 and the growth 8.0, 7.9, 7.8, 7.7, so the rings stay nested
        // closely inside each other.
        layer.size = float(40 - k);
        layer.turn = kTurns[k];
        layer.radius = 8.0f - 0.1f * float(k);
    }
}

void LaunchSpinningRing(CQelEffect& fx, const char* texture, int8_t size, float, float) {
    RingFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingSpinPrim, texture);
    prim->m_scale = float(size);
    PrimLayer& layer = RingLayerOn(prim, 0, 360);
    layer.size = 15;
    layer.turn = int16_t(RingRand(360));
    layer.alpha = int16_t(RingRand(100));
    layer.radius = 2.6f;
    layer.angle3 = 80;
    RingLayersOffFrom(prim, 1);
}

void LaunchPulsingRings(CQelEffect& fx, const char* texture, int8_t size, float, float) {
    RingFollowOwner(fx);
    // Each of the four frames launches its own primitive, so rings of four ages overlap.
    if (fx.m_frame < 0 || fx.m_frame > 3) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingPulsePrim, texture);
    prim->m_scale = float(size);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = RingLayerOn(prim, k, 360);
        layer.size = float(15 + k);
        layer.turn = int16_t(RingRand(360));
        layer.alpha = int16_t(RingRand(100));
        // The base grows with frame and layer: frame 2, layer 1 gives 4 + 1 = 5. It is kept in
        // corners[1].x, while radius gets it shifted by 0 to 2, down for even layers and up for
        // odd ones.
        const float base = 2.0f * float(fx.m_frame) + 0.5f * float(k + 1);
        layer.corners[1].x = base;
        const float wobble = 0.1f * float(RingRand(21));
        layer.radius = k % 2 == 0 ? base - wobble : base + wobble;
        layer.angle3 = 80;
    }
}

void LaunchGroundMark(CQelEffect& fx, const char* texture, float x, float z) {
    RingFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingMarkPrim, texture);
    prim->m_scale = 10.0f;
    struct MarkRing {
        float size, speed;
        int16_t width;
    };
    static constexpr MarkRing kMarkRings[] = {{12, 2.3f, 86}, {25, 2.0f, 90}};
    for (int k = 0; k < 2; ++k) {
        PrimLayer& layer = RingLayerOn(prim, k, 360);
        layer.size = kMarkRings[k].size;
        layer.turn = int16_t(RingRand(360));
        layer.alpha = 0;
        layer.radius = kMarkRings[k].speed;
        layer.angle3 = kMarkRings[k].width;
        // The hold ends 25 frames before the effect does: a duration of 200 gives 175. The
        // duration is first cut to 16 bits, so this holds for values up to 32767.
        layer.angle = int16_t(int16_t(fx.m_duration) - 25);
        // This and the byte fill below must follow RingLayerOn, which sets the same fields to 0.
        layer.corners[0] = {x, 1234.5f, z};
        for (uint8_t& byte : layer.bytes) byte = 33;
    }
    RingLayersOffFrom(prim, 2);
}

void BeginSpellCircles(CQelEffect& fx, const char* texture) {
    RingFollowOwner(fx);
    if (fx.m_frame != 0) return;
    // The sound needs the owner's position, so an effect without an owner is silent but still gets
    // both circles.
    if (fx.m_owner) PlayWaveFromPlayer("effect\\EF_BeginSpell.wav", fx.m_owner->m_pos);
    fx.LaunchCastingCircle(45, texture, 3);
    fx.LaunchCastingCircle(25, texture, 3);
}

void LaunchWideRings(CQelEffect& fx, const char* texture) {
    RingFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingWidePrim, texture);
    prim->m_scale = 4.0f;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        // A span of 315 leaves an eighth of each ring open, and the random turns below scatter the
        // gaps.
        PrimLayer& layer = RingLayerOn(prim, k, 315);
        layer.size = 15;
        layer.turn = int16_t(RingRand(360));
        layer.alpha = 0;
        layer.radius = 20 - 0.5f * float(k);
        layer.angle3 = 50;
    }
}

void LaunchTargetMarker(CQelEffect& fx) {
    RingFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kRingTargetPrim, "effect\\magic_target.tga");
    // Only state and turn are written; the other fields of this layer stay as LaunchStandardPrim
    // set them.
    prim->m_layers[0].state = 1;
    prim->m_layers[0].turn = 0;
    RingLayersOffFrom(prim, 1);
}

namespace {

// The clip's own answer is handed on, unlike the ring scripts that return true regardless.
bool StepClipAtFoot(CQelEffect& fx, const EffectRow&) { return fx.ProcessStrClip(0, 0, 0); }

}  // namespace

EffectRows RingScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 246, .script = StepClipAtFoot, .duration = 499, .clip = {"shield_charge.str"}},
    };
    return kRows;
}
