// Pictures thrown from an actor to a target point (bottles, stones, knives, a boomerang shield), an
// item dropping onto an actor, and bursts out of a point: hit flashes, coins, item icons, rising
// sparks, a ring of glow quads, a heal sparkle, an electric shock and confetti.
#include <cstdint>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/thrown_object_scripts.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"

namespace {

// Fills in the layers of freshly launched primitives with start points, steps, delays and looks;
// no flight is stepped here. The routines read the effect's position and its target point, held in
// m_targetX and m_targetZ with m_launchParam as the height. They take the owner's position before
// launching, so distances are measured from where the owner stands. A check on m_frame makes it
// harmless to run them on successive frames. Flights share LaunchHurlFlight and bursts share
// LaunchHurlBurst, while the other routines fill their layers themselves.
constexpr int32_t kHurlSpinPrim = 42, kHurlBurstPrim = 43, kHurlSparkPrim = 44, kHurlArcPrim = 53,
                  kHurlHealPrim = 58, kHurlConfettiPrim = 78, kHurlFallPrim = 87, kHurlGlowRingPrim = 89,
                  kHurlShockPrim = 98, kHurlFlungPrim = 116;
constexpr const char* kHurlBoomerangWave = "effect\\tem_shield boomerang.wav";
// Every 3rd frame from 0 to 12 effect 520 flings a shield.
constexpr int32_t kFlungShieldEvery = 3, kFlungShieldLast = 12;
// This is 15 times the step of 2.5 that ProcessFlungShields stores in values[1], so the two must
// change together.
constexpr float kFlungShieldBack = 37.5f;

// Gives 0 to n - 1 as long as rand returns no negative number. n is a divisor and must not be 0.
int32_t HurlRand(int32_t n) { return g_actorSeams.rand() % n; }
float HurlAngle() { return float(HurlRand(360)); }

// Without an owner the effect keeps the position it has.
void HurlFollowOwner(CQelEffect& effect) {
    if (effect.m_owner) effect.m_pos = effect.m_owner->m_pos;
}

// Layers from first on are drawn but start invisible.
void HurlLayersFaint(CEffectPrim* prim) {
    // Starts at 1 because the caller fills layer 0 itself.
    for (int k = 1; k < kPrimLayerCount; ++k) {
        prim->m_layers[k].state = 1;
        prim->m_layers[k].alpha = 0;
    }
}

// Differs from HurlLayersFaint in writing state 0 instead of 1. Layer 0 is again left to the
// caller.
void HurlLayersOff(CEffectPrim* prim) {
    for (int k = 1; k < kPrimLayerCount; ++k) {
        prim->m_layers[k].state = 0;
        prim->m_layers[k].alpha = 0;
    }
}

// The ground distance from the effect to its target point.
float HurlGroundDistance(const CQelEffect& effect) {
    const float dx = effect.m_targetX - effect.m_pos.x, dz = effect.m_targetZ - effect.m_pos.z;
    return FloatSqrt(dx * dx + dz * dz);
}

// The height step that keeps pace with a ground step over distance d; none when there is no way to go.
float HurlHeightStep(float groundStep, float d, float rise) { return d > 0 ? groundStep / d * rise : 0.0f; }

// The wave at the effect's position, heard from the player, h units up.
void HurlPlayWaveRaised(const CQelEffect& effect, const char* name, float h) {
    // With no directory or no player the listener counts as standing at the origin, so the wave
    // gets the effect's own x and z.
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    const Vector3d from = player ? player->m_pos : Vector3d{};
    // Only x and z are taken relative to the player. h is passed as it is, so the effect's own
    // height plays no part.
    g_actorSeams.playWave(name, {effect.m_pos.x - from.x, h, effect.m_pos.z - from.z}, 250, 40, 1.0f);
}

// A thrown picture's flight: launched with the target point as its offset, layer 0 flying there.
PrimLayer& LaunchHurlFlight(CQelEffect& effect, int32_t primId, const char* texture, float d) {
    CEffectPrim* prim = effect.LaunchStandardPrim(primId, texture);
    prim->m_scale = 0;
    prim->m_offset = {effect.m_targetX, effect.m_launchParam, effect.m_targetZ};
    HurlLayersFaint(prim);
    PrimLayer& flight = prim->m_layers[0];
    flight.state = 1;
    flight.counter = 0;
    flight.size = d;
    flight.values[8] = 0;
    flight.alpha = 255;
    flight.turn = 0;
    // The reference points into the primitive, so the caller completes the same layer in place:
    // radius, start corner, steps and style bytes are not set here.
    return flight;
}

// How a burst of primitive 43 looks: the lowering, the spread and fly-out speed, and per layer the
// start delay and drawing mode.
struct HurlBurstLook {
    float lowered, spread, flyOut;
    // Plain function pointers can't carry captured values, so kind is handed to them as an
    // argument. They are called once for each layer, which lets a random delay or mode differ
    // between layers of one burst.
    int32_t (*delay)(int8_t kind);
    uint8_t (*mode)(int8_t kind);
    int8_t kind;
};

// Ranges from -18 to -47.
int32_t HurlPickupDelay(int8_t) { return -HurlRand(30) - 18; }

void LaunchHurlBurst(CQelEffect& effect, const char* texture, const HurlBurstLook& look) {
    // The frame is checked before the owner is followed, so later calls leave the position alone.
    if (effect.m_frame != 0) return;
    HurlFollowOwner(effect);
    // The owner's position was copied just above, so several bursts in one frame don't add up this
    // offset while there is an owner.
    effect.m_pos.y -= look.lowered;
    CEffectPrim* prim = effect.LaunchStandardPrim(kHurlBurstPrim, texture);
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        // The burst comes out of the target point, not out of the effect's position.
        layer.corners[0] = {effect.m_targetX, effect.m_launchParam, effect.m_targetZ};
        layer.counter = look.delay(look.kind);
        layer.radius = 12;
        layer.values[0] = look.spread;
        layer.angle3 = int16_t(HurlRand(360));
        layer.angle2 = int16_t(HurlRand(360));
        layer.turn = int16_t(HurlRand(360));
        layer.values[2] = HurlAngle();
        layer.alpha = 0;
        layer.values[1] = look.flyOut;
        layer.bytes[0] = look.mode(look.kind);
    }
}

}  // namespace

void ThrowItemArc(CQelEffect& fx, const char* texture, int8_t kind) {
    // Done before the frame check, so kinds 10 and 11 leave from where the owner stands on frame 5
    // or 10, not from where it stood on frame 0.
    HurlFollowOwner(fx);
    const int32_t launchFrame = kind == 10 ? 5 : kind == 11 ? 10 : 0;
    if (fx.m_frame != launchFrame) return;
    const float d = HurlGroundDistance(fx);
    PrimLayer& flight = LaunchHurlFlight(fx, kHurlArcPrim, texture, d);
    flight.radius = kind == 2 ? 2.0f : kind == 3 ? 4.0f : 3.0f;
    flight.corners[0] = {fx.m_pos.x, 0, fx.m_pos.z};
    // The start height is kept here while corners[0].y stays 0. ThrowSpinningWeapon puts its start
    // height into corners[0] instead.
    flight.corners[2].y = fx.m_pos.y - 8;
    // Stones and knives keep their own pace; the rest arrive in 26 frames.
    const float step = kind == 2 ? 2.0f : kind == 3 ? 3.0f : d / 25;
    flight.values[1] = step;
    // Height and ground movement end together: with d = 50 and kind 0 the step is 2, so a rise of
    // 20 gives 0.8 a step, and 25 steps cover both.
    flight.values[2] = HurlHeightStep(step, d, fx.m_launchParam - fx.m_pos.y);
    flight.angle2 = kind == 3 ? 330 : 0;
    flight.bytes[0] = 0;
    flight.values[7] = 0;
    switch (kind) {
        // Only this kind takes byte 3 from the effect, cut to 8 bits, so whoever launches it picks
        // that value through m_scriptInt2.
        case 1: flight.bytes[2] = 9, flight.bytes[3] = uint8_t(fx.m_scriptInt2); break;
        case 2: flight.bytes[2] = 0; break;
        case 3: flight.bytes[2] = 15; break;
        // Kinds 10 and up use the same byte 2 as kind 1 but a fixed byte 3. The remaining kinds,
        // such as 0, leave byte 3 untouched.
        default:
            if (kind >= 10)
                flight.bytes[2] = 9, flight.bytes[3] = 4;
            else
                flight.bytes[2] = 8;
    }
    // The frame on which the picture arrives.
    for (int i = 0; i < 100; ++i)
        if (float(i) * step > d) {
            // The first step that passes d counts, not the one that reaches it. Kind 3 with d = 31
            // gives 11, since 10 * 3 = 30 falls short and 33 passes.
            flight.bytes[1] = uint8_t(i);
            break;
        }
}

// Moves 2 units a step at any distance, so a longer throw takes longer, unlike the arcs whose step
// is d / 25. The wave is played after the frame check and is therefore heard once.
void ThrowSpinningWeapon(CQelEffect& fx, const char* texture) {
    HurlFollowOwner(fx);
    if (fx.m_frame != 0) return;
    fx.PlayEffectWave(kHurlBoomerangWave);
    const float d = HurlGroundDistance(fx);
    PrimLayer& flight = LaunchHurlFlight(fx, kHurlSpinPrim, texture, d);
    flight.radius = 7.0f;
    flight.corners[0] = {fx.m_pos.x, fx.m_pos.y - 8, fx.m_pos.z};
    flight.values[1] = 2.0f;
    flight.values[2] = HurlHeightStep(2.0f, d, fx.m_launchParam - fx.m_pos.y);
    flight.angle2 = 0;
    flight.bytes[0] = flight.bytes[1] = flight.bytes[2] = 0;
}

namespace {

bool ProcessFlungShields(CQelEffect& fx, const EffectRow&) {
    HurlFollowOwner(fx);
    if (fx.m_frame == 0) fx.PlayEffectWave(kHurlBoomerangWave);
    // Lets through frames 0, 3, 6, 9 and 12, so five shields are flung, each with its own random
    // heading and its own primitive.
    if (fx.m_frame % kFlungShieldEvery != 0 || fx.m_frame > kFlungShieldLast) return true;
    CEffectPrim* prim = fx.LaunchStandardPrim(kHurlFlungPrim, "effect\\shield_boomerang.bmp");
    prim->m_scale = 0;
    HurlLayersFaint(prim);
    PrimLayer& shield = prim->m_layers[0];
    shield.state = 1;
    shield.counter = 0;
    shield.corners[0] = {fx.m_pos.x, fx.m_pos.y - 8, fx.m_pos.z};
    shield.radius = 5;
    shield.values[8] = 0;
    shield.alpha = 25;
    const int32_t r = HurlRand(360);
    // The same r serves the turn and the shift back below, which keeps the start point in line
    // with the heading. For r = 0 only x changes, by -37.5.
    shield.turn = int16_t(r);
    shield.values[1] = 2.5f;
    // Back along the heading by 15 steps, so the shields pass the owner.
    shield.corners[0].x -= kFlungShieldBack * CosDeg(r);
    shield.corners[0].z -= kFlungShieldBack * SinDeg(r);
    shield.angle2 = 0;
    shield.bytes[0] = shield.bytes[2] = 0;
    return true;
}

}  // namespace

// kind sets the radius, the starting offset in y and the style bytes. It is also stored in byte 4
// for later use by the primitive.
void LaunchFallingItem(CQelEffect& fx, const char* texture, int8_t kind) {
    HurlFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kHurlFallPrim, texture);
    prim->m_scale = 0;
    HurlLayersFaint(prim);
    PrimLayer& item = prim->m_layers[0];
    item.state = 1;
    item.counter = 0;
    item.radius = kind == 0 ? 12.0f : kind == 4 ? 14.0f : 8.0f;
    item.alpha = 0;
    // Kind 4 starts at a random offset from -115 to -170, so several items launched together don't
    // fall level. Kind 0 is fixed at -115 and the others at -80.
    item.corners[2] = {0, kind == 0 ? -115.0f : kind == 4 ? float(-115 - HurlRand(56)) : -80.0f, 0};
    item.turn = 0;
    item.values[1] = 3;
    item.angle2 = int16_t(HurlRand(360));
    item.bytes[0] = 0;
    item.bytes[2] = 7;
    // This range check keeps the table index within 0 to 2: kind 2, for example, reads index 1 and
    // gets look 3. Outside it byte 2 stays 7 and byte 3 is not written.
    if (kind >= 1 && kind <= 3) {
        static constexpr uint8_t kPotionLooks[] = {1, 3, 4};
        item.bytes[2] = 9;
        item.bytes[3] = kPotionLooks[kind - 1];
    }
    item.bytes[4] = uint8_t(kind);
}

// step turns the whole ring, so calls with rising steps fan their quads out between one another.
void LaunchCenterGlowRing(CQelEffect& fx, const char* texture, int8_t step, int8_t kind) {
    HurlFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kHurlGlowRingPrim, texture);
    const bool immediate = kind == 2 || kind == 3 || kind == 6;
    const int32_t spacing = kind == 3 ? 7 : 22;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& quad = prim->m_layers[k];
        quad.state = 1;
        quad.values[4] = float(kind);
        // Kinds 2, 3 and 6 start at once. The others begin at -24, a delay shared by the whole
        // ring.
        quad.counter = immediate ? 0 : -24;
        quad.radius = 2;
        // Quads stand 90 degrees apart. With step 3 and the usual spacing of 22, layer 2 gets 180
        // + 66 = 246. Nothing is wrapped at 360 here: step 5 gives layer 3 an angle of 380.
        quad.angle3 = int16_t(90 * k + spacing * step);
        quad.turn = int16_t(HurlRand(360));
        quad.alpha = 0;
        quad.values[0] = -12.0f;
    }
}

// kind chooses the fly-out speed, the delays, the drawing modes and, for 4, another picture. Kinds
// without a case of their own share the last value of each choice.
void LaunchHitFlash(CQelEffect& fx, int8_t kind) {
    const HurlBurstLook look = {9,
                                1.5f,
                                kind == 2   ? 2.5f
                                : kind == 3 ? 4.0f
                                : kind == 4 ? 3.0f
                                            : 3.5f,
                                [](int8_t k) {
                                    // Even delays from 0 to -50, so some layers may show at once.
                                    if (k == 2) return -2 * HurlRand(26);
                                    // From -30 to -49; the line below gives the longest wait, -70
                                    // to -99.
                                    if (k == 4) return -HurlRand(20) - 30;
                                    return -HurlRand(30) - 70;
                                },
                                [](int8_t k) -> uint8_t {
                                    if (k == 2) return 2;
                                    // The bigger flashes mix three drawing modes.
                                    if (k == 3 || k == 4) return uint8_t(3 + HurlRand(3));
                                    return 0;
                                },
                                kind};
    LaunchHurlBurst(fx, kind == 4 ? "effect\\white03.bmp" : "effect\\white01.bmp", look);
}

void LaunchCoinBurst(CQelEffect& fx, const char* texture) {
    // The braces build a temporary look that lives until the call returns. That is long enough,
    // because the layers are filled in during the call and keep no pointer to it.
    LaunchHurlBurst(fx, texture, {12, 1.5f, 3.5f, HurlPickupDelay, [](int8_t) -> uint8_t { return 1; }, 0});
}

void LaunchIconBurst(CQelEffect& fx, const char* texture, float speed, int8_t mode) {
    // mode travels in the look's kind field, which is how the lambda gets at it: 1 becomes drawing
    // mode 6, 7 stays 7, and anything else becomes 2.
    const HurlBurstLook look = {
        12,  1.0f, speed, HurlPickupDelay, [](int8_t m) -> uint8_t { return m == 1 ? 6 : m == 7 ? 7 : 2; },
        mode};
    LaunchHurlBurst(fx, texture, look);
}

void LaunchRisingSparks(CQelEffect& fx, const char* texture, int8_t mode) {
    HurlFollowOwner(fx);
    if (fx.m_frame != 0) return;
    // Applied on frame 0 only. On later frames the owner's position, if there is one, replaces the
    // shifted one.
    fx.m_pos.y -= 9;
    CEffectPrim* prim = fx.LaunchStandardPrim(kHurlSparkPrim, texture);
    for (PrimLayer& spark : prim->m_layers) {
        spark.state = 1;
        // Delays run from -10 to -34, drawn for each layer, so the sparks don't rise all together.
        spark.counter = -HurlRand(25) - 10;
        spark.radius = -10;
        spark.values[0] = 3;
        spark.angle3 = int16_t(HurlRand(360));
        spark.angle2 = int16_t(HurlRand(360));
        spark.values[1] = 0.7f;
        spark.alpha = 0;
        spark.bytes[0] = uint8_t(mode);
        spark.bytes[1] = 24;
    }
}

void LaunchHealSparkle(CQelEffect& fx) {
    HurlFollowOwner(fx);
    if (fx.m_frame != 0) return;
    // The wave is placed at a height of 150, whatever the height of the effect.
    HurlPlayWaveRaised(fx, "_heal_effect.wav", 150);
    CEffectPrim* prim = fx.LaunchStandardPrim(kHurlHealPrim, "effect\\pikapika2.bmp");
    prim->m_scale = 0;
    // Turns off the layers above 0, so the sparkle is a single picture.
    HurlLayersOff(prim);
    PrimLayer& sparkle = prim->m_layers[0];
    sparkle.state = 1;
    sparkle.counter = 0;
    sparkle.radius = 10;
    sparkle.alpha = 0;
    sparkle.corners[0] = {fx.m_pos.x, fx.m_pos.y - 12, fx.m_pos.z};
    sparkle.values[6] = 0.02f;
    sparkle.angle2 = int16_t(HurlRand(360));
    sparkle.bytes[0] = 0;
    sparkle.bytes[2] = 1;
    sparkle.values[8] = HurlAngle();
}

namespace {

bool ProcessShockPicture(CQelEffect& fx, const EffectRow&) {
    HurlFollowOwner(fx);
    if (fx.m_frame != 0) return true;
    CEffectPrim* prim = fx.LaunchStandardPrim(kHurlShockPrim, "effect\\emp shock.tga");
    prim->m_scale = 0;
    HurlLayersOff(prim);
    PrimLayer& shock = prim->m_layers[0];
    shock.state = 1;
    shock.counter = 0;
    shock.radius = 5;
    shock.alpha = 0;
    // The picture stands at the target point; the effect's own position only serves to find the
    // heading below.
    shock.corners[0] = {fx.m_targetX, fx.m_launchParam, fx.m_targetZ};
    shock.angle2 = int16_t(HurlRand(360));
    int16_t heading = 0;
    AngleFromVector(fx.m_targetX - fx.m_pos.x, fx.m_targetZ - fx.m_pos.z, &heading);
    // Across the line to the target.
    heading = int16_t(heading + 90);
    // Brings the sum back below 360: a heading of 300 becomes 390 and is stored as 30.
    shock.angle3 = int16_t(heading >= 360 ? heading - 360 : heading);
    return true;
}

}  // namespace

// Any silent value other than 0 skips the wave, so a caller can launch several showers with the
// sound played for only one.
void LaunchWeddingConfetti(CQelEffect& fx, const char* texture, int8_t silent) {
    HurlFollowOwner(fx);
    if (fx.m_frame != 0) return;
    if (!silent) fx.PlayEffectWave("effect\\wedding.wav");
    CEffectPrim* prim = fx.LaunchStandardPrim(kHurlConfettiPrim, texture);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& flake = prim->m_layers[k];
        flake.state = 1;
        flake.counter = 0;
        // Sizes run from 0.30 to 0.60 in steps of 0.01.
        flake.size = 0.3f + 0.01f * float(HurlRand(31));
        flake.turn = int16_t(HurlRand(360));
        flake.angle3 = int16_t(45 * k);
        flake.alpha = 0;
        for (int v = 0; v < 3; ++v) flake.values[v] = HurlAngle();
        // Offsets of -50 to 50 in x and z, with y from -110 to -159, scatter the flakes through a
        // box instead of a flat sheet.
        flake.corners[0].x = float(HurlRand(101) - 50);
        flake.corners[0].y = float(-110 - HurlRand(50));
        flake.corners[0].z = float(HurlRand(101) - 50);
        // From 0.25 to 0.50, drawn separately for each flake.
        flake.radius = 0.25f + 0.01f * float(HurlRand(26));
        flake.angle2 = 0;
    }
}

namespace {

bool ProcessThrownBottles(CQelEffect& fx, const EffectRow&) {
    // Both throws are called on every frame and each waits for its own: kind 10 launches on frame
    // 5 and kind 11 on frame 10. A frame check here would have to let both through.
    ThrowItemArc(fx, "유저인터페이스\\item\\카르펜.bmp", 10);
    ThrowItemArc(fx, "유저인터페이스\\item\\시도벨.bmp", 11);
    return true;
}

}  // namespace

EffectRows ThrownObjectScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 416, .script = ProcessShockPicture, .duration = 100},
        {.id = 520, .script = ProcessFlungShields, .duration = 499},
        {.id = 539, .script = ProcessThrownBottles, .duration = 300},
    };
    return kRows;
}
