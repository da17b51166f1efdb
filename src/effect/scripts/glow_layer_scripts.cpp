// One layered primitive a call: level and poison glows, a late flash disc, teleport rings, blue arcs
// at the target, white discs and fans, wings, ivy bursts, light orbs and cloud arcs.
#include <cstdint>
#include <initializer_list>

#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/glow_layer_scripts.h"

namespace {

constexpr int32_t kGlowFollowPrim = 71, kGlowPoisonPrim = 72, kGlowFlashDiscPrim = 74, kGlowTeleportPrim = 57,
                  kGlowArcPrim = 121, kGlowHalfDiscPrim = 104, kGlowFanPrim = 105, kGlowCloudFanPrim = 106,
                  kGlowWingsPrim = 76, kGlowIvyPrim = 77, kGlowFireIvyPrim = 91, kGlowOrbsPrim = 115,
                  kGlowCloudArcPrim = 62;
constexpr int32_t kGlowRestartFrame = 99999998, kGlowEndlessDuration = 99999999;
// 513 is 0x201, so it already holds the 0x200 bit of kGlowOwnColours plus bit 0; a primitive given
// this value needs no second OR for its colours.
constexpr int32_t kGlowOwnColours = 0x200, kGlowDiscBlend = 513;

// Gives 0 to n - 1 while rand() is not negative, so callers pass one more than the largest value
// they want: GlowRand(11) reaches 10. n must not be zero.
int32_t GlowRand(int32_t n) { return g_actorSeams.rand() % n; }

// Run this before switching layers on: a script that sets up only layer 0 relies on it to keep the
// remaining layers from staying active.
void GlowAllOff(CEffectPrim* prim) {
    for (PrimLayer& layer : prim->m_layers) layer.state = 0;
}

// Layer k on from frame 0 with the given radius, speed, span and alpha.
PrimLayer& GlowLayer(CEffectPrim* prim, int k, float radius, float speed, int16_t span, int16_t alpha) {
    PrimLayer& layer = prim->m_layers[k];
    layer.state = 1;
    layer.counter = 0;
    // Field names and parameters cross here: the radius lands in size, the speed in radius and the
    // span in angle2. Code that later writes layer.radius directly is therefore setting the speed.
    layer.size = radius;
    layer.radius = speed;
    layer.angle2 = span;
    layer.alpha = alpha;
    // The reference lets the caller fill in what is not set here, such as turn, angle3, values and
    // bytes; those keep their earlier contents otherwise.
    return layer;
}

// The glow primitives keep their own colours and lower the effect with them.
CEffectPrim* GlowLaunchOwnColours(CQelEffect& effect, int32_t primId) {
    CEffectPrim* prim = effect.LaunchPrim(primId, 0, 0, 0);
    effect.m_lastPrim = prim;
    prim->m_renderFlags |= kGlowOwnColours;
    // Copied once at launch, so a script that changes the effect's duration has to do it before
    // calling this.
    prim->m_duration = effect.m_duration;
    return prim;
}

// Four leaves a quarter turn (plus angle) apart, each of a random size, turn and span.
void GlowIvyLeaves(CEffectPrim* prim, int32_t angle, bool staggered) {
    GlowAllOff(prim);
    for (int j = 0; j < kPrimLayerCount; ++j) {
        PrimLayer& layer = prim->m_layers[j];
        layer.state = 1;
        // A staggered leaf starts its count somewhere from 0 down to -19, so the leaves do not run
        // in step.
        layer.counter = staggered ? -GlowRand(20) : 0;
        // Staggered leaves measure 2.0 to 4.0, the others 4.0 to 6.0, in steps of 0.2.
        layer.size = (staggered ? 2.0f : 4.0f) + 0.2f * float(GlowRand(11));
        layer.radius = staggered ? 5.0f : 14.0f;
        layer.values[0] = staggered ? -10.0f : -14.0f;
        layer.turn = int16_t(GlowRand(360));
        // With angle 90 the first four layers get 90, 135, 180 and 225.
        layer.angle3 = int16_t(45 * j + angle);
        layer.alpha = staggered ? 0 : 100;
        layer.angle2 = int16_t(180 + GlowRand(91));
        layer.values[1] = float(3 + GlowRand(4));
    }
}

}  // namespace

void LaunchLateFlashDisc(CQelEffect& fx, const char* texture) {
    // Tested before the owner is followed, so calls on other frames leave the position alone.
    if (fx.m_frame != 100) return;
    fx.FollowOwnerPosition();
    CEffectPrim* prim = fx.LaunchStandardPrim(kGlowFlashDiscPrim, texture);
    // Moved only after the launch, so LaunchStandardPrim runs with the position
    // FollowOwnerPosition left.
    fx.m_pos.y -= 10;
    GlowAllOff(prim);
    GlowLayer(prim, 0, 0, 8, 360, 0);
}

void LaunchFollowingGlow(CQelEffect& fx, uint8_t level) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = GlowLaunchOwnColours(fx, kGlowFollowPrim);
    CQelEffect::SetPrimTextures(prim, {"effect\\fullb.tga", "effect\\white02.bmp"});
    fx.m_pos.y -= 9;
    GlowAllOff(prim);
    // The level's figure goes in as the speed, not the radius, which starts at 0. Level 4 gives
    // 140 - 40 = 100. Level 14 would give 0 and higher ones a negative speed.
    PrimLayer& layer = GlowLayer(prim, 0, 0, level != 0 ? float(140 - 10 * level) : 50.0f, 0, 0);
    layer.bytes[0] = level != 0 ? 1 : 0;
}

void LaunchPoisonGlow(CQelEffect& fx, uint8_t kind) {
    fx.FollowOwnerPosition();
    // Setting the frame to 0 lets this same call pass the check below and launch. The duration is
    // renewed first because GlowLaunchOwnColours copies it into the new primitive.
    if (fx.m_frame == kGlowRestartFrame) {
        fx.m_frame = 0;
        fx.m_duration = kGlowEndlessDuration;
    }
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = GlowLaunchOwnColours(fx, kGlowPoisonPrim);
    CQelEffect::SetPrimTextures(prim, {kind == 0 ? "effect\\poison_f.bmp" : "effect\\white02.bmp"});
    fx.m_pos.y -= 9;
    GlowAllOff(prim);
    GlowLayer(prim, 0, 0, 30, 0, 0).bytes[10] = kind;
}

void LaunchTeleportRings(CQelEffect& fx, const char* texture, int16_t sizeStep) {
    if (fx.m_frame != 0) return;
    fx.FollowOwnerPosition();
    fx.PlayEffectWave("effect\\EF_Teleportation.wav");
    CEffectPrim* prim = fx.LaunchListedPrim(kGlowTeleportPrim, {texture}, 4);
    struct TeleportRing {
        int16_t alpha;
        float radius;
        int16_t turn;
        float speed;
        int16_t width;
    };
    static constexpr TeleportRing kRings[] = {
        {100, 100, 180, 1.5f, 90}, {80, 70, 270, 3, 89}, {60, 40, 0, 4, 88}, {40, 15, 90, 5, 87}};
    const int32_t q = sizeStep;
    // kRings is indexed by layer, so it needs at least kPrimLayerCount entries.
    for (int k = 0; k < kPrimLayerCount; ++k) {
        const TeleportRing& ring = kRings[k];
        // A sizeStep of 1 turns the radii 100, 70, 40 and 15 into 160, 130, 100 and 75, and the
        // speeds 1.5, 3, 4 and 5 into -0.5, 1, 2 and 3.
        PrimLayer& layer =
            GlowLayer(prim, k, ring.radius + float(60 * q), ring.speed - float(2 * q), 360, ring.alpha);
        layer.turn = ring.turn;
        layer.angle3 = ring.width;
        layer.corners[0].y = 0;
        for (float& value : layer.values) value = 0;
        layer.bytes[0] = 0;
        // Keeps the starting size in one byte. Going through int32_t makes larger sizes wrap in a
        // defined way: a sizeStep of 2 gives the first ring 220, which fits, while 3 gives 280,
        // stored as 24.
        layer.bytes[1] = uint8_t(int32_t(layer.size));
    }
}

void LaunchBlueArcRings(CQelEffect& fx, const char* texture) {
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kGlowArcPrim, {texture}, 4);
    prim->m_offset = {fx.m_targetX, fx.m_launchParam, fx.m_targetZ};
    prim->m_ownerOffset = fx.m_savedPos;
    // Taken off each speed below, so a nonzero height turns 3.4, 3.6 and 3.8 into 2.4, 2.6 and
    // 2.8.
    const float q = fx.m_savedPos.y == 0 ? 0.0f : 1.0f;
    const float radii[] = {13, 11, 9}, speeds[] = {3.4f, 3.6f, 3.8f};
    const int16_t widths[] = {55, 50, 45};
    for (int k = 0; k < 3; ++k) {
        PrimLayer& layer = GlowLayer(prim, k, radii[k], speeds[k] - q, 315, 0);
        layer.turn = int16_t(90 * k);
        layer.angle3 = widths[k];
        layer.corners[0].y = 0;
    }
    // Covers every layer, not just the three arcs, so no layer keeps old values or bytes.
    for (PrimLayer& layer : prim->m_layers) {
        for (float& value : layer.values) value = 0;
        for (uint8_t& byte : layer.bytes) byte = 0;
    }
}

void LaunchWhiteDisc(CQelEffect& fx, const char* texture) {
    // Runs on every call, ahead of the frame check, so the effect goes on tracking its owner after
    // the single launch on frame 0.
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kGlowHalfDiscPrim, texture);
    // Assigned rather than ORed, which drops whatever flags the launch had set.
    prim->m_renderFlags = kGlowDiscBlend;
    prim->m_scale = 0;
    GlowAllOff(prim);
    GlowLayer(prim, 0, 8, 8, 180, 0);
}

void LaunchBlueFan(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kGlowFanPrim, texture);
    prim->m_renderFlags = kGlowDiscBlend;
    prim->m_scale = 100;
    // Every layer is switched on here, so GlowAllOff is not needed first.
    for (int j = 0; j < kPrimLayerCount; ++j) {
        PrimLayer& layer = GlowLayer(prim, j, 8, 8, 360, 0);
        layer.values[0] = 20;
        layer.angle3 = int16_t(45 * j);
    }
}

void LaunchCloudFan(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0 && fx.m_frame != 4) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kGlowCloudFanPrim, {texture}, 4);
    GlowAllOff(prim);
    for (int j = 0; j < kPrimLayerCount; ++j) {
        PrimLayer& layer = GlowLayer(prim, j, 8, 8, 360, 0);
        layer.values[0] = 10;
        layer.angle3 = int16_t(45 * j);
        // Gives the first four layers 0, 22, 44 and 66, so each differs from its neighbours in
        // more than its angle.
        layer.values[1] = float(22 * j);
    }
}

void LaunchWings(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kGlowWingsPrim, {texture}, 4);
    // Only the first two layers are set up, both with the same numbers; the rest stay as the
    // launch left them.
    for (int k = 0; k < 2; ++k) {
        PrimLayer& layer = GlowLayer(prim, k, 10, 2, 0, 200);
        layer.values[0] = -8;
        layer.turn = 0;
        layer.angle3 = 0;
    }
}

void LaunchIvyBurst(CQelEffect& fx, const char* texture, int32_t angle, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kGlowIvyPrim, {texture}, kind == 1 ? 10.0f : 4.0f);
    GlowIvyLeaves(prim, angle, false);
}

void LaunchFireIvyBurst(CQelEffect& fx, const char* texture, int32_t angle, int32_t) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kGlowFireIvyPrim, {texture}, 10);
    // Staggered leaves begin at alpha 0 with a lower speed than those of LaunchIvyBurst, which
    // begin at 100.
    GlowIvyLeaves(prim, angle, true);
}

void LaunchLightOrbs(CQelEffect& fx, const char* texture, int32_t) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 30) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kGlowOrbsPrim, {texture}, 0);
    // Maps axes 0, 1 and 2 to the corners they reset; corner 1 is not touched.
    static constexpr int kOrbCorners[] = {2, 0, 3};
    for (int j = 0; j < kPrimLayerCount; ++j) {
        PrimLayer& layer = GlowLayer(prim, j, 1, 2.5f + 0.1f * float(GlowRand(6)), 0, 0);
        // Three axes, each a turn, a tilt and a reach of 230, their corners at the centre.
        for (const int axis : {0, 1, 2}) {
            layer.corners[kOrbCorners[axis]] = {};
            // Axis a uses values 4a, 4a + 2 and 12 + a: axis 1 fills 4, 6 and 13. Together the
            // axes end at index 14, which leaves 15 free for the draw after the loop.
            layer.values[4 * axis] = float(GlowRand(360));
            layer.values[4 * axis + 2] = float(GlowRand(180));
            layer.values[12 + axis] = 230;
        }
        layer.values[15] = float(1 + GlowRand(3));
    }
}

void LaunchCloudRings(CQelEffect& fx, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim =
        fx.LaunchListedPrim(kGlowCloudArcPrim, {"effect\\cloud11.tga"}, kind == 1 ? 8.0f : 5.0f);
    for (int j = 0; j < kPrimLayerCount; ++j) {
        const float fj = float(j);
        // Over the first four layers kind 1 grows 3, 5, 7, 9, kind 2 shrinks 48, 43, 38, 33, kind
        // 3 shrinks 28, 23, 18, 13, and other kinds grow 5, 7, 9, 11.
        const float radius = kind == 1   ? 3 + 2 * fj
                             : kind == 2 ? 48 - 5 * fj
                             : kind == 3 ? 28 - 5 * fj
                                         : 5 + 2 * fj;
        PrimLayer& layer = GlowLayer(prim, j, radius, 0, 30, 0);
        layer.turn = int16_t(90 * j);
        layer.angle = kind >= 2 ? 2 : 1;
        // Replaces the speed of 0 passed to GlowLayer. Kind 1 draws 2.5 to 3.5 and the default 4.5
        // to 7.5; kind 2 steps down 14, 12, 10, 8 and kind 3 6, 5, 4, 3.
        if (kind == 1)
            layer.radius = 2.5f + 0.01f * float(GlowRand(101));
        else if (kind == 2)
            layer.radius = 14 - 2 * fj;
        else if (kind == 3)
            layer.radius = 6 - fj;
        else
            layer.radius = 4.5f + 0.03f * float(GlowRand(101));
        // Drawn from 80 to 100 for every kind, so even kinds 2 and 3 vary a little between
        // launches.
        layer.angle3 = int16_t(80 + GlowRand(21));
        for (float& value : layer.values) value = 1.0f;
        for (uint8_t& byte : layer.bytes) byte = 0;
    }
}

namespace {

// The row's variant is the level.
bool ProcessLevelGlow(CQelEffect& fx, const EffectRow& row) {
    LaunchFollowingGlow(fx, uint8_t(row.params.variant));
    return true;
}

bool ProcessWhiteGlow(CQelEffect& fx, const EffectRow&) {
    // Any kind but 0 selects the white texture; the 2 itself is also stored in the layer's bytes.
    LaunchPoisonGlow(fx, 2);
    return true;
}

bool ProcessWhiteHalfDisc(CQelEffect& fx, const EffectRow&) {
    LaunchWhiteDisc(fx, "effect\\white02.bmp");
    return true;
}

bool ProcessBlueArcRings(CQelEffect& fx, const EffectRow&) {
    LaunchBlueArcRings(fx, "effect\\ring_blue.tga");
    return true;
}

}  // namespace

EffectRows GlowLayerScriptRows() {
    // Static, so the table outlives the call whatever the returned EffectRows keeps of it. For ids
    // 475 to 484 the variant is the id minus 474 and must stay nonzero, since level 0 takes the
    // separate fixed speed of 50.
    static constexpr EffectRow kRows[] = {
        {.id = 436, .script = ProcessWhiteHalfDisc, .duration = 200, .alwaysRun = true},
        {.id = 475, .script = ProcessLevelGlow, .duration = 99999999, .params = {.variant = 1}},
        {.id = 476, .script = ProcessLevelGlow, .duration = 99999999, .params = {.variant = 2}},
        {.id = 477, .script = ProcessLevelGlow, .duration = 99999999, .params = {.variant = 3}},
        {.id = 478, .script = ProcessLevelGlow, .duration = 99999999, .params = {.variant = 4}},
        {.id = 479, .script = ProcessLevelGlow, .duration = 99999999, .params = {.variant = 5}},
        {.id = 480, .script = ProcessLevelGlow, .duration = 99999999, .params = {.variant = 6}},
        {.id = 481, .script = ProcessLevelGlow, .duration = 99999999, .params = {.variant = 7}},
        {.id = 482, .script = ProcessLevelGlow, .duration = 99999999, .params = {.variant = 8}},
        {.id = 483, .script = ProcessLevelGlow, .duration = 99999999, .params = {.variant = 9}},
        {.id = 484, .script = ProcessLevelGlow, .duration = 99999999, .params = {.variant = 10}},
        {.id = 552, .script = ProcessBlueArcRings, .duration = 100},
        {.id = 673, .script = ProcessWhiteGlow, .duration = 99999999},
    };
    return kRows;
}
