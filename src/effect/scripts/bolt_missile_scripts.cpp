// Bolt, arrow and missile scripts: bolt volleys raining on a target, fire globes and spears sent at it,
// screen blasts, a large explosion, a lightning ball, springing sprites and pulsing facing rings.
#include <cstdint>
#include <cstdio>

#include "actor/actor_seams.h"
#include "actor/game_object.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"

namespace {

// Launches projectiles and blasts, either aimed at the effect's target point or placed around its
// owner. BoltMissileScriptRows pairs ids with scripts, which compare the frame counter with set
// frames or beats and launch primitives through the helpers. The volleys keep state in the effect
// between calls: a new bolt stores its yaw and tilt there for the trail sparks, the bolt count is
// turned into a span of frames, and a landing flag is consumed to launch a ring. Aimed primitives
// need their duration before AimAtTarget, because the speed is worked out from it.
constexpr int32_t kMissileScreenPrim = 0, kMissileSpritePrim = 5, kMissileFallingPrim = 6,
                  kMissileSpringPrim = 7, kMissileRingPrim = 12, kMissileFacingRingPrim = 13,
                  kMissileBlastPrim = 14, kMissileBallPrim = 15, kMissileBoltPrim = 16;
constexpr const char* kMissileFireballWave = "effect\\EF_FireBall.wav";
constexpr const char* kMissileFireballSpr = "이팩트\\fireball.spr";
constexpr const char* kMissileFireballAct = "이팩트\\fireball.act";
constexpr const char* kMissileParticleSpr = "이팩트\\particle1.spr";
constexpr const char* kMissileParticleAct = "이팩트\\particle1.act";
// The bolt's flags: 0x10 reports where it is to the effect, 0x4 lets it land.
constexpr uint32_t kMissileBoltFlags = 0x14, kMissilePointedFlags = 0x120, kMissileBallFlags = 0x440;
constexpr int32_t kMissileBallBlend = 0x2;
// Bolts fall at frames 12, 22, 32 and so on. The beat matches the factor of 10 that
// ProcessBoltVolley applies to the bolt count, so the two have to be changed together.
constexpr int32_t kVolleyFirstFrame = 12, kVolleyBeat = 10;

// Gives 0 to n - 1 for a generator without negative numbers; n must not be 0.
int32_t MissileRand(int32_t n) { return g_actorSeams.rand() % n; }

// Called once the primitive's other values are set, since it ends by copying them to the elements.
void MissileSprite(CEffectPrim* prim, const char* spr, const char* act) {
    CQelEffect::SetPrimSprite(prim, spr, act);
    prim->CopyParamsToElements();
}

// Heads the primitive for the effect's target point, turned by turn degrees, at the speed that
// reaches it at the end of its life (0 when the target is where it starts).
void AimAtTarget(const CQelEffect& effect, CEffectPrim* prim, float turn = 0) {
    // Stores the bearing in the primitive's angle, which the lines below turn into two others. A
    // bearing of 30 with a turn of -5 becomes 25, so the yaw is -25 and the final angle 180 - 25 =
    // 155.
    prim->SetAngleTowards(effect.m_targetX, effect.m_targetZ);
    if (turn != 0) prim->m_angle = FoldDegrees(prim->m_angle + turn);
    prim->m_angleY = -prim->m_angle;
    prim->m_angle = 180 - prim->m_angle;
    if (prim->m_angle < 0) prim->m_angle += 360;
    const float d = float(prim->m_duration);
    // Distance over life, negative because the primitive travels backwards along its own axis: 40
    // units in 20 frames is -2. The distance is the straight one even for a turned shot, which
    // therefore ends beside the target. A duration of 0 gives speed 0 and no division.
    prim->m_speed = d > 0 ? -prim->DistanceTo(effect.m_targetX, effect.m_targetZ) / d : 0;
    prim->m_matrix.MakeYRotation(DegToRad(int(prim->m_angleY)));
}

// A fireball or spear flying from 15 units up to the target point.
CEffectPrim* LaunchPointedSprite(CQelEffect& effect, int32_t d, float scale, float turn = 0) {
    // Returns the primitive without a sprite, so that the caller can still tint it; MissileSprite
    // has to follow.
    CEffectPrim* prim = effect.LaunchPrim(kMissileSpritePrim, 0, 0, 0);
    prim->m_duration = d;
    prim->m_flags |= kMissilePointedFlags;
    prim->m_ownerOffset = {0, -15, 0};
    AimAtTarget(effect, prim, turn);
    prim->m_scale = scale;
    prim->m_frameDelay = 1;
    return prim;
}

void TintPointed(CEffectPrim* prim, int32_t red, int32_t green, int32_t blue, float alpha) {
    prim->m_red = red;
    prim->m_green = green;
    prim->m_blue = blue;
    prim->m_alpha = alpha;
}

// The ring a landed bolt leaves.
void LaunchLandingRing(CQelEffect& effect, const char* texture) {
    CEffectPrim* ring = effect.LaunchPrim(kMissileRingPrim, 0, 0, 0);
    ring->m_duration = 30;
    ring->m_angleX = 90;
    ring->m_radiusSpeed = 1.2f;
    // The added 40 makes the brake gentler: 1.2 / 70 * -2 is about -0.034 a frame, which leaves
    // about 0.17 after 30 frames. Without it the ring would stop growing halfway and shrink again.
    ring->m_radiusAccel = ring->m_radiusSpeed / float(ring->m_duration + 40) * -2;
    ring->m_sizeA = 10;
    ring->m_alpha = 0;
    ring->m_alphaSpeed = ring->m_alphaMax / 10;
    ring->m_fadeOutFrame = ring->m_duration - 10;
    ring->CopyParamsToElements();
    CQelEffect::SetPrimTextures(ring, {texture});
}

// A bolt falling from 60 units above a point beside the owner to near its feet.
void LaunchVolleyBolt(CQelEffect& effect, bool fire) {
    CEffectPrim* bolt = effect.LaunchPrim(kMissileBoltPrim, 0, 0, 0);
    bolt->m_duration = 70;
    bolt->m_flags = kMissileBoltFlags;
    // The start lies 15 to 24 units out in z and 25 to 34 in x, so the bolts of a volley come in
    // from the same side.
    const float z0 = float(MissileRand(10) + 15);
    const float x0 = float(MissileRand(10) + 25);
    bolt->m_ownerOffset = {x0, -60, z0};
    // The aim point is scattered by -2 to 1 on both axes around the owner, and the yaw is taken
    // from the line between it and the start.
    const float t1 = float(MissileRand(4) - 2);
    const float t2 = float(MissileRand(4) - 2);
    bolt->m_angleY = -AngleBetween(x0, z0, t2, t1);
    // Kept in the effect, like the tilt below, for LaunchBoltTrailSpark. The next bolt overwrites
    // both, so the sparks follow the latest one.
    effect.m_ownerAngle = bolt->m_angleY;
    // Level distance from the owner, used with the height of 60 for the tilt: a start at x 32 and
    // z 24 gives d = 40. The small scatter of the aim point is left out of the tilt.
    const float d = FloatSqrt(x0 * x0 + z0 * z0);
    bolt->m_angleX = AngleBetween(-60, d, 0, 0);
    effect.m_scriptFloat2 = bolt->m_angleX;
    // Builds the plane from the yaw and tilt, so both must be set by now.
    CQelEffect::SetPrimPlane(bolt);
    // Negative, as with the aimed shots. The 72 units from a start 40 out and 60 up take about 26
    // frames, well within the life of 70.
    bolt->m_speed = -2.75f;
    bolt->m_width = fire ? 14 : 11.5f;
    bolt->m_height = fire ? 3.5f : 3.8f;
    bolt->m_fadeOutFrame = bolt->m_duration - 20;
    if (fire) {
        bolt->m_frameDelay = 1;
        CQelEffect::SetPrimTextures(
            bolt, {"effect\\불화살1.tga", "effect\\불화살2.tga", "effect\\불화살3.tga", "effect\\불화살4.tga",
                   "effect\\불화살5.tga", "effect\\불화살6.tga"});
    } else {
        CQelEffect::SetPrimTextures(bolt, {"effect\\ice_dart.tga"});
    }
    bolt->m_layers[0].state = 0;
}

// A spark thrown back from where the latest fire bolt is.
void LaunchBoltTrailSpark(CQelEffect& effect) {
    CEffectPrim* spark = effect.LaunchPrim(kMissileSpritePrim, 0, 0, 0);
    spark->m_duration = MissileRand(24) + 6;
    // Scatters the spark around the bolt's own line, by -20 to 19 degrees in yaw and -10 to 9 in
    // tilt.
    spark->m_angleY = effect.m_ownerAngle - 20 + float(MissileRand(40));
    spark->m_angleX = effect.m_scriptFloat2 - 10 + float(MissileRand(20));
    CQelEffect::SetPrimPlane(spark);
    // In a volley the effect's target fields hold the position reported by the bolt, with the
    // launch parameter as its height, and not a point to aim at.
    spark->m_ownerOffset = {effect.m_targetX, effect.m_launchParam, effect.m_targetZ};
    const float d = float(spark->m_duration);
    spark->m_speed = float(MissileRand(90) + 60) / 100;
    // Takes away two thirds of the speed over the life, while the scale below goes all the way to
    // 0.
    spark->m_speedAccel = spark->m_speed / d / -1.5f;
    spark->m_scale = float(MissileRand(30) + 20) / 100;
    spark->m_scaleSpeed = -(spark->m_scale / d);
    spark->m_fadeOutFrame = 0;
    MissileSprite(spark, "이팩트\\particle4.spr", "이팩트\\particle4.act");
}

// A spark of the facing-ring pulses thrown at yaw from the owner; the falling kind draws its life
// first, turns flat again and sinks.
void LaunchPulseSpark(CQelEffect& effect, bool falling, int32_t a) {
    CEffectPrim* spark = effect.LaunchPrim(falling ? kMissileFallingPrim : kMissileSpritePrim, 0, 0, 0);
    // The falling kind covers a + 140 to a + 219, behind the owner; the other covers a - 40 to a +
    // 39, in front.
    spark->m_angleY = float(a + MissileRand(80) + (falling ? 140 : -40));
    spark->m_angleX = float(MissileRand(100) - 50);
    spark->m_matrix.MakeYRotation(DegToRad(int(spark->m_angleY)));
    spark->m_matrix.AppendXRotation(DegToRad(int(spark->m_angleX)));
    spark->m_orbit.Transform({0, 0, float(MissileRand(4) + 4)}, spark->m_matrix);
    spark->m_ownerOffset = {spark->m_orbit.x, spark->m_orbit.y - 10, spark->m_orbit.z};
    if (falling) {
        spark->m_matrix.MakeYRotation(DegToRad(int(spark->m_angleY)));
        // Both branches use the same ranges for life and speed and differ in which is drawn first.
        // Merging them would give other sparks for the same random sequence.
        spark->m_duration = MissileRand(24) + 6;
        spark->m_speed = float(MissileRand(90) + 60) / 100;
    } else {
        spark->m_speed = float(MissileRand(90) + 60) / 100;
        spark->m_duration = MissileRand(24) + 6;
    }
    const float d = float(spark->m_duration);
    spark->m_speedAccel = spark->m_speed / d * -0.5f;
    if (falling) {
        spark->m_riseSpeed = float(MissileRand(90) + 30) / -100;
        // Reverses the rise over the life, so the spark climbs, turns halfway and comes down at
        // the speed it started with.
        spark->m_riseAccel = -(spark->m_riseSpeed / d * 2);
    }
    spark->m_scale = float(MissileRand(100) + 60) / 100;
    spark->m_scaleSpeed = -(spark->m_scale / d);
    spark->m_fadeOutFrame = 0;
    CQelEffect::SetPrimSprite(spark, kMissileParticleSpr, kMissileParticleAct);
    spark->m_elementCount = 3;
    spark->CopyParamsToElements();
}

// Bolts one every 10 frames from frame 12, m_scriptInt2 of them; a ring where one lands.
void ProcessBoltVolley(CQelEffect& fx, bool fire) {
    // Runs in each call, so bolts and rings launched later start from where the owner stands by
    // then.
    if (fx.m_owner) fx.m_pos = fx.m_owner->m_pos;
    if (fx.m_frame == kVolleyFirstFrame) {
        char name[64];
        std::snprintf(name, sizeof name, fire ? "effect\\EF_BlazeDart%d.wav" : "effect\\EF_SleetDart%d.wav",
                      MissileRand(3) + 1);
        fx.PlayEffectWave(name);
        // Turns the bolt count into a number of frames, once, on the first volley frame and before
        // the test below uses it. A count of 3 becomes 30 and allows bolts at l = 0, 10 and 20.
        fx.m_scriptInt2 *= 10;
    }
    const int32_t l = fx.m_frame - kVolleyFirstFrame;
    // The l >= 0 test matters: at frame 2 l is -10, which also divides evenly by 10 and lies below
    // the limit, so a bolt would fall too early.
    if (l >= 0 && l % kVolleyBeat == 0 && l < fx.m_scriptInt2) LaunchVolleyBolt(fx, fire);
    if (fire && fx.m_frame > 0 && fx.m_frame % 4 == 0) LaunchBoltTrailSpark(fx);
    if (!fx.m_scriptInt1) return;
    // Clears the landing mark as it is used, so one landing leaves one ring and not one on each
    // later frame.
    fx.m_scriptInt1 = 0;
    LaunchLandingRing(fx, fire ? "effect\\ring_yellow.tga" : "effect\\ring_blue.tga");
}

bool ProcessIceVolley(CQelEffect& fx, const EffectRow&) {
    ProcessBoltVolley(fx, false);
    return true;
}

bool ProcessFireVolley(CQelEffect& fx, const EffectRow&) {
    ProcessBoltVolley(fx, true);
    return true;
}

bool ProcessFireballStream(CQelEffect& fx, const EffectRow&) {
    // Lets frames 20, 24, 28 and 32 through, four balls in all. The first keeps its own colours
    // and full strength.
    if (fx.m_frame < 20 || fx.m_frame > 32 || fx.m_frame % 4 != 0) return true;
    fx.PlayEffectWave(kMissileFireballWave);
    CEffectPrim* ball = LaunchPointedSprite(fx, 20, 1.3f);
    // Each later ball fainter and more orange.
    if (fx.m_frame > 20)
        TintPointed(ball, 246, 199, 76, fx.m_frame == 24 ? 180.0f : fx.m_frame == 28 ? 130.0f : 80.0f);
    MissileSprite(ball, kMissileFireballSpr, kMissileFireballAct);
    return true;
}

bool ProcessFireTrio(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 5) g_actorSeams.playWave(kMissileFireballWave, Vector3d{}, 250, 40, 1.0f);
    struct Burst {
        int32_t first;
        float turn;
        int32_t red, green, blue;
    };
    // Start frame, turn in degrees off the direct line, and tint. The second and third bursts pass
    // the target on either side.
    constexpr Burst kBursts[] = {{0, 0, 155, 155, 255}, {6, -5, 155, 255, 155}, {12, 5, 255, 155, 155}};
    for (const Burst& burst : kBursts) {
        // A burst lasts four frames and launches a ball on each, with alpha 200, 160, 120 and 80,
        // so it looks like one ball with a fading tail. The start frames are 6 apart, so the
        // bursts don't overlap.
        if (fx.m_frame < burst.first || fx.m_frame > burst.first + 3) continue;
        CEffectPrim* ball = LaunchPointedSprite(fx, 20, 1.0f, burst.turn);
        TintPointed(ball, burst.red, burst.green, burst.blue, float(200 - 40 * (fx.m_frame - burst.first)));
        MissileSprite(ball, kMissileFireballSpr, kMissileFireballAct);
    }
    return true;
}

bool ProcessSpearStream(CQelEffect& fx, const EffectRow&) {
    // Spears leave at frames 0, 4, 8 and 12, the first at its default alpha and the rest at 180,
    // 130 and 80.
    if (fx.m_frame > 12 || fx.m_frame % 4 != 0) return true;
    fx.PlayEffectWave(kMissileFireballWave);
    CEffectPrim* spear = LaunchPointedSprite(fx, 15, 1.0f);
    if (fx.m_frame > 0) spear->m_alpha = fx.m_frame == 4 ? 180.0f : fx.m_frame == 8 ? 130.0f : 80.0f;
    // The effect draws no sprite of its own; its action follows the owner's heading on the screen.
    if (fx.m_owner) fx.SetAction(DirectionOf(fx.m_owner->m_angle, true), 1, 1);
    MissileSprite(spear, "이팩트\\창.spr", "이팩트\\창.act");
    return true;
}

bool ProcessScreenBlasts(CQelEffect& fx, const EffectRow&) {
    // Stands before the early return so that the screen position is still renewed while the last
    // blasts play out.
    fx.ProjectOwnerToScreen();
    if (fx.m_frame > 14) return true;
    if (fx.m_frame == 0) fx.PlayEffectWave("effect\\EF_EmberPulse.wav");
    CEffectPrim* blast = fx.LaunchPrim(kMissileScreenPrim, 0, 0, 0);
    blast->m_duration = 30;
    const float r = float(MissileRand(50) + 10);
    const int32_t a = MissileRand(360);
    // A random spot 10 to 59 from a centre 20 above the owner, with 0 degrees pointing up: r = 40
    // gives (40, -20) at 90 degrees and (0, -60) at 0.
    blast->m_ownerOffset.x = r * SinDeg(a);
    blast->m_ownerOffset.y = -r * CosDeg(a) - 20;
    blast->m_height = float(MissileRand(40) + 20);
    blast->m_width = blast->m_height;
    blast->m_alpha = 0;
    blast->m_alphaSpeed = blast->m_alphaMax / 10;
    fx.SetPrimFadeOut(blast, 3);
    blast->m_loop = 0;
    blast->m_frameDelay = 2;
    fx.SetPrimTextures(blast,
                       {"effect\\폭발1.TGA", "effect\\폭발2.TGA", "effect\\폭발3.TGA", "effect\\폭발4.TGA",
                        "effect\\폭발5.TGA", "effect\\폭발6.TGA", "effect\\폭발7.TGA", "effect\\폭발8.TGA"});
    blast->m_layers[0].state = 0;
    return true;
}

bool ProcessLargeExplosion(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    CEffectPrim* blast = fx.LaunchPrim(kMissileBlastPrim, 0, 0, 0);
    // As long as the effect's own duration in the table; keep the two equal.
    blast->m_duration = 250;
    blast->m_radius = 13.5f;
    blast->m_ownerOffset.y = -10;
    blast->m_angleY = 2;
    blast->m_alpha = 100;
    fx.SetPrimTextures(blast, {"effect\\대폭발.tga"});
    return true;
}

bool ProcessLightningBall(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\fowler_shockwavetrap.wav");
    // The smaller ball is the still core and the larger one the animated shell. Both have the same
    // life and target, so they get the same speed and stay together on the way.
    for (float size : {3.5f, 4.5f}) {
        const bool core = size < 4;
        CEffectPrim* ball = fx.LaunchPrim(kMissileBallPrim, 0, 0, 0);
        ball->m_duration = 20;
        // The core adds to the flags it was launched with, while the shell replaces them.
        ball->m_flags = core ? ball->m_flags | kMissileBallFlags : kMissileBallFlags;
        ball->m_renderFlags |= kMissileBallBlend;
        if (!core) ball->m_loop = 1;
        ball->m_width = size;
        ball->m_height = size;
        AimAtTarget(fx, ball);
        ball->m_ownerOffset.y = -5;
        if (core) {
            ball->m_alpha = 170;
            fx.SetPrimTextures(ball, {"effect\\thunder_center.bmp"});
        } else {
            ball->m_frameDelay = 1;
            fx.SetPrimTextures(ball, {"effect\\thunder_ball_a.bmp", "effect\\thunder_ball_b.bmp",
                                      "effect\\thunder_ball_c.bmp", "effect\\thunder_ball_d.bmp",
                                      "effect\\thunder_ball_e.bmp", "effect\\thunder_ball_f.bmp"});
        }
    }
    return true;
}

bool ProcessSpringingSprites(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) fx.PlayEffectWave("effect\\fowler_removetrap.wav");
    // Two waves of 12 sprites, at frames 0 and 7.
    if (fx.m_frame != 0 && fx.m_frame != 7) return true;
    for (int i = 0; i < 12; ++i) {
        CEffectPrim* bit = fx.LaunchPrim(kMissileSpringPrim, 0, 0, 0);
        bit->m_duration = 50;
        bit->m_radiusSpeed = 0.2f;
        (void)g_actorSeams.rand();  // a draw the sprites have always spent
        bit->m_riseSpeed = -2;
        // Between 0.080 and 0.089 a frame, which stops the climb of -2 after 23 to 25 frames; the
        // rest of the 50 is the way down. The small spread keeps the sprites from moving in step.
        bit->m_riseAccel = float(MissileRand(10)) / 1000 + 0.08f;
        bit->m_angleY = float(MissileRand(360));
        bit->m_scale = 0.8f;
        bit->m_matrix.MakeYRotation(DegToRad(int(bit->m_angleY)));
        bit->m_ownerOffset.Transform({0, 0, bit->m_radius}, bit->m_matrix);
        bit->m_fadeOutFrame = 35;
        MissileSprite(bit, kMissileParticleSpr, kMissileParticleAct);
    }
    return true;
}

bool ProcessFacingRingPulses(CQelEffect& fx, const EffectRow&) {
    // One pulse each 20 frames until the repeat count is used up: a count of 3 gives frames 0, 20
    // and 40, and a count of 0 gives none.
    if (fx.m_frame % 20 != 0 || fx.m_frame >= fx.m_repeatCount * 20) return true;
    const int32_t a = fx.FacingAngle();
    CEffectPrim* ring = fx.LaunchPrim(kMissileFacingRingPrim, 0, 0, 0);
    ring->m_duration = 15;
    ring->m_angleY = float(a);
    ring->m_angleX = -90;
    fx.SetPrimPlane(ring);
    ring->m_ownerOffset = {0, -10, 0};
    ring->m_speed = 0.7f;
    ring->m_speedAccel = ring->m_speed / float(ring->m_duration) * -0.5f;
    // Both radii grow by 2 from pulse to pulse: 11 and 6, then 13 and 8, then 15 and 10.
    ring->m_sizeB = 11 + 0.1f * float(fx.m_frame);
    ring->m_sizeA = 6 + 0.1f * float(fx.m_frame);
    ring->m_height = 2.5f;
    fx.SetPrimFadeOut(ring, 2);
    fx.SetPrimTextures(ring, {"effect\\ring_yellow.tga"});
    // The first pulse is a bare ring. Later ones add four flying sparks and then four falling
    // ones.
    if (fx.m_frame < 20) return true;
    for (bool falling : {false, true})
        for (int i = 0; i < 4; ++i) LaunchPulseSpark(fx, falling, a);
    return true;
}

}  // namespace

// The static table outlives the call, so the returned rows can go on referring to it. The
// durations count frames, like the frame numbers in the scripts, so a later launch frame needs
// room here too.
EffectRows BoltMissileScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 24, .script = ProcessFireballStream, .duration = 100},
        {.id = 26, .script = ProcessIceVolley, .duration = 160},
        {.id = 31, .script = ProcessFireVolley, .duration = 160},
        {.id = 32, .script = ProcessScreenBlasts, .duration = 100},
        {.id = 63, .script = ProcessLargeExplosion, .duration = 250},
        {.id = 80, .script = ProcessSpearStream, .duration = 250},
        {.id = 81, .script = ProcessFacingRingPulses, .duration = 250},
        {.id = 93, .script = ProcessLightningBall, .duration = 250},
        {.id = 100, .script = ProcessSpringingSprites, .duration = 70},
        {.id = 751, .script = ProcessFireTrio, .duration = 100},
    };
    return kRows;
}
