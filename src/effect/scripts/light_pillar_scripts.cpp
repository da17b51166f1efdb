// Clip scripts that add primitives of their own, and the columns of light: the blessing burst, ice
// shards, holy sparkles, the double blast, shaking hit sparks and the concentration auras.
#include <cstdint>

#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/basic_hit_scripts.h"
#include "effect/scripts/effect_clip_table.h"
#include "effect/scripts/effect_rows.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"

namespace {

// Runs scripts that play a clip and add primitives on chosen frames, alongside sounds, view shakes
// and a tint on the owner. Each Process function is called with the effect's current m_frame,
// launches what belongs to that frame and, in nearly all cases, then advances the clip. Some
// return the clip's own result, so the clip decides when they finish. Others ignore it and end on
// a frame of their own, so that their primitives or the closing tint message are not cut off by a
// shorter clip.
constexpr int32_t kPillarGlowPrim = 3, kPillarRingPrim = 4, kPillarOrbitPrim = 7, kPillarShardPrim = 9,
                  kPillarDiscPrim = 12, kPillarColumnPrim = 13, kPillarFirePrim = 14, kPillarStreakPrim = 16;
constexpr float kPillarClipY = -80;
constexpr int32_t kConcentrationLastFrame = 150;
constexpr const char* kSteadyAimWave = "effect\\bw_steadyaim.wav";

// Gives 0 to n - 1 for a non-negative rand; n must not be 0.
int32_t PillarRand(int32_t n) { return g_actorSeams.rand() % n; }

// Heard where the player stands, wherever the effect is.
void PlayAtListener(const char* name) { g_actorSeams.playWave(name, Vector3d{0, 0, 0}, 250, 40, 1.0f); }

Vector3d PillarTurned(const Matrix& m, Vector3d v) {
    Vector3d out;
    out.Transform(v, m);
    return out;
}

// Creates one ring and twenty pillars in a single call, so the caller must restrict it to one
// frame.
void LaunchBlessingPillars(CQelEffect& effect) {
    CEffectPrim* ring = effect.LaunchPrim(kPillarRingPrim, 0, 0, 0);
    ring->m_duration = 40;
    ring->m_flags |= 1;
    ring->m_ownerOffset.y = -40;
    ring->m_radius = 100.0f;
    ring->m_alpha = 0;
    ring->m_alphaMax = 170.0f;
    // Alpha starts at 0 and six steps of this speed make up the maximum of 170.
    ring->m_alphaSpeed = ring->m_alphaMax / 6;
    CQelEffect::SetPrimFadeOut(ring, 3);
    CQelEffect::SetPrimTextures(ring, {"effect\\alpha_down.tga"});
    for (int i = 0; i < 20; ++i) {
        CEffectPrim* pillar = effect.LaunchPrim(kPillarGlowPrim, 0, 0, 0);
        pillar->m_duration = 35;
        pillar->m_ownerOffset.y = -40;
        pillar->m_alpha = 0;
        pillar->m_angleY = float(PillarRand(360));
        pillar->m_angleYSpeed = float(10 + PillarRand(60)) / 10;
        // Needs speed and duration set first. It opposes the speed, and 35 steps of it take away
        // two thirds: a speed of 3.5 gives about -0.067 and is down to about 1.17 at the end, so
        // the turn slows without reversing.
        pillar->m_angleYAccel = pillar->m_angleYSpeed / float(pillar->m_duration) / -1.5f;
        pillar->m_arcHalfAngle = float(15 + PillarRand(25)) / 10;
        pillar->m_height = float(30 + PillarRand(60));
        pillar->m_heightSpeed = float(95 + PillarRand(35)) / 10;
        pillar->m_alphaMax = 200.0f;
        pillar->m_alphaSpeed = pillar->m_alphaMax / 10;
        CQelEffect::SetPrimTextures(pillar, {"EFFECT\\alpha_center.tga"});
    }
}

void LaunchIceShard(CQelEffect& effect) {
    CEffectPrim* shard = effect.LaunchPrim(kPillarShardPrim, 0, 0, 0);
    const int32_t e = 3 + PillarRand(25);
    const int32_t g = PillarRand(360);
    // The life shrinks with the launch frame so that all shards end together at effect frame 215.
    // A shard launched on frame 58 lives 157 frames, one launched on frame 145 lives 70. The
    // launch frame must stay well below 215.
    shard->m_duration = 215 - effect.m_frame;
    shard->m_flags |= 1;
    // The same angle in sine and cosine places the shard on a circle around the owner, at a
    // distance from 3 to 27.
    shard->m_ownerOffset = {float(e) * SinDeg(g), 20, -float(e) * CosDeg(g)};
    shard->m_scale = float(400 + PillarRand(100)) / 100;
    shard->m_height = 20.0f;
    shard->m_angleY = float(PillarRand(360));
    shard->m_angleX = 100.0f;
    CQelEffect::SetPrimPlane(shard);
    // Copied after SetPrimPlane so that both matrices start out equal.
    shard->m_matrix2 = shard->m_matrix;
    shard->m_speed = 1.5f;
    shard->m_speedAccel = 0;
    shard->m_alpha = 250.0f;
    shard->m_period = 3;
    // Fades over the last 10 frames whatever the life, for example from 147 of 157.
    shard->m_fadeOutFrame = shard->m_duration - 10;
    CQelEffect::SetPrimTextures(shard, {"effect\\ice.tga"});
}

void LaunchHolySparkle(CQelEffect& effect) {
    CEffectPrim* sparkle = effect.LaunchPrim(kPillarOrbitPrim, 0, 0, 0);
    sparkle->m_duration = 40;
    sparkle->m_radius = 1.5f;
    sparkle->m_riseSpeed = 0.19f;
    sparkle->m_riseAccel = 0.01f;
    sparkle->m_angleY = float(PillarRand(360));
    sparkle->m_scale = 1.2f;
    sparkle->m_matrix.MakeYRotation(DegToRad(int(sparkle->m_angleY)));
    // The matrix must be built first. Turning about y leaves the height at -30 and moves the
    // sparkle around a circle of radius 1.5.
    sparkle->m_ownerOffset = PillarTurned(sparkle->m_matrix, {0, -30, sparkle->m_radius});
    sparkle->m_fadeOutFrame = 30;
    CQelEffect::SetPrimSprite(sparkle, "이팩트\\particle1.spr", "이팩트\\particle1.act");
    sparkle->CopyParamsToElements();
}

void LaunchBlast(CQelEffect& effect) {
    CEffectPrim* ring = effect.LaunchPrim(kPillarDiscPrim, 0, 0, 0);
    ring->m_duration = 20;
    ring->m_renderFlags |= 0x200;
    ring->m_alphaMax = 180.0f;
    ring->m_angleX = 90.0f;
    ring->m_radiusSpeed = 1.75f;
    // Half the speed spread over the life with the sign turned: 1.75 / 20 * -0.5 is -0.04375, so
    // 20 steps slow the ring to half its speed and it still grows at the end.
    ring->m_radiusAccel = ring->m_radiusSpeed / float(ring->m_duration) * -0.5f;
    ring->m_sizeA = 5.0f;
    ring->m_alpha = 0;
    ring->m_alphaSpeed = ring->m_alphaMax / 15;
    // With a duration of 20 the fade begins at frame 5. A duration below 15 would make this
    // negative.
    ring->m_fadeOutFrame = ring->m_duration - 15;
    ring->CopyParamsToElements();
    CQelEffect::SetPrimTextures(ring, {"effect\\ring_yellow.tga"});
    CEffectPrim* disc = effect.LaunchPrim(kPillarFirePrim, 0, 0, 0);
    disc->m_duration = 20;
    disc->m_radiusSpeed = 1.35f;
    // The same halving as for the ring, here from 1.35.
    disc->m_radiusAccel = disc->m_radiusSpeed / float(disc->m_duration) * -0.5f;
    disc->m_angleYSpeed = 3.0f;
    disc->m_alpha = 0;
    disc->m_alphaMax = 240.0f;
    disc->m_alphaSpeed = disc->m_alphaMax / 7;
    disc->m_fadeOutFrame = disc->m_duration - 15;
    CQelEffect::SetPrimTextures(disc, {"effect\\대폭발.tga"});
}

// Tint is the colour sent to the owner, spark colours the streaks, and aimWave tells whether the
// sound plays on frame 18.
struct ConcentrationLook {
    int32_t tint[3];
    int32_t spark[3];
    bool aimWave;
};
// By the row's variant: red, yellow.
constexpr ConcentrationLook kConcentrationLooks[] = {{{250, 120, 120}, {240, 0, 0}, true},
                                                     {{250, 250, 200}, {240, 240, 120}, false}};

void LaunchConcentrationSpark(CQelEffect& effect, const int32_t (&colour)[3]) {
    CEffectPrim* spark = effect.LaunchPrim(kPillarStreakPrim, 0, 0, 0);
    spark->m_duration = 40;
    spark->m_matrix.MakeYRotation(DegToRad(PillarRand(360)));
    // Uses the y rotation to put the spark 2 to 8 units from the owner in a random direction. It
    // has to come before MakeXRotation, which reuses the same matrix for the spark itself.
    spark->m_ownerOffset = PillarTurned(spark->m_matrix, {0, 0, float(2 + PillarRand(7))});
    spark->m_matrix.MakeXRotation(DegToRad(90));
    // Between about 0.33 and 1.15.
    spark->m_speed = float(20 + PillarRand(50)) / 60;
    spark->m_width = float(30 + PillarRand(60)) / 10;
    spark->m_height = 0.2f;
    spark->m_red = colour[0];
    spark->m_green = colour[1];
    spark->m_blue = colour[2];
    spark->m_alpha = 0;
    spark->m_alphaMax = 180.0f;
    spark->m_alphaSpeed = spark->m_alphaMax / 20;
    spark->m_fadeOutFrame = spark->m_duration - 20;
    CQelEffect::SetPrimTextures(spark, {"effect\\ac_center2.tga"});
    spark->m_layers[0].state = 0;
}

// A column of light rising by heightSpeed, life frames long.
void LaunchLightPillar(CQelEffect& fx, float heightSpeed, int32_t life) {
    CEffectPrim* column = fx.LaunchPrim(kPillarColumnPrim, 0, 0, 0);
    column->m_duration = life;
    column->m_sizeB = column->m_sizeA = 4.5f;
    column->m_height = 10.0f;
    column->m_heightSpeed = heightSpeed;
    column->m_heightAccel = 0.01f;
    column->m_alpha = 0;
    column->m_alphaMax = 90.0f;
    column->m_alphaSpeed = column->m_alphaMax / 20;
    // The fade starts 10 frames before the end, so life should be above 10. Lives of 50 and 30
    // give 40 and 20.
    column->m_fadeOutFrame = life - 10;
    CQelEffect::SetPrimTextures(column, {"effect\\alpha_down.tga"});
}

bool ProcessBlessingPillars(CQelEffect& fx, const EffectRow&) {
    fx.ProjectOwnerToScreen();
    if (fx.m_frame == 30) {
        fx.PlayEffectWave("effect\\EF_Sigilo.wav");
        fx.PlayEffectWave("effect\\EF_Smite.wav");
        LaunchBlessingPillars(fx);
    }
    // The clip runs from frame 0, while the pillars join once at frame 30; the clip's result
    // becomes the script's.
    return fx.ProcessStrClip(0, kPillarClipY, 0);
}

bool ProcessPillarShards(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) fx.PlayEffectWave("effect\\vizrel_sleetgale.wav");
    // Launches a pair of shards on frames 58, 87, 116 and 145; 29 is too early. With reduced
    // effects only the shards are dropped, and the sound and clip go on.
    if (!AreEffectsReduced() && fx.m_frame > 30 && fx.m_frame <= 150 && fx.m_frame % 29 == 0) {
        LaunchIceShard(fx);
        LaunchIceShard(fx);
    }
    return fx.ProcessStrClip(0, kPillarClipY, 0);
}

bool ProcessHolySparkles(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 70) fx.PlayEffectWave("effect\\orisan_sprinkla.wav");
    // Launches on frames 65 to 135 in steps of five, 15 sparkles in all.
    if (fx.m_frame > 60 && fx.m_frame < 140 && fx.m_frame % 5 == 0) {
        // Replaces the row's duration of 999 from the first sparkle on, so the end test below
        // fires at frame 400.
        fx.m_duration = 400;
        LaunchHolySparkle(fx);
    }
    if (fx.m_frame == fx.m_duration) return false;
    // The result is ignored: the script ends by its frame, not by the clip.
    fx.ProcessStrClip(0, kPillarClipY, 0);
    return true;
}

bool ProcessDoubleBlast(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 7 || fx.m_frame == 20) {
        fx.PlayEffectWave("effect\\EF_MightyBurst.wav");
        LaunchBlast(fx);
    }
    // Stays alive through frame 299, long after both blasts of 20 frames, whatever the clip
    // reports.
    if (fx.m_frame > 299) return false;
    fx.ProcessStrClip(0, kPillarClipY, 0);
    return true;
}

bool ProcessShakingHitSparks(CQelEffect& fx, const EffectRow&) {
    // The sparks are started only once, while the shakes follow on three separate frames during
    // the clip.
    if (fx.m_frame == 0) ProcessHitSparks(fx, true);
    if (fx.m_frame == 3 || fx.m_frame == 7 || fx.m_frame == 9) fx.ShakeView(1);
    return fx.ProcessStrClip(0, kPillarClipY, 0);
}

// The height argument is passed on as the column's rising speed, and frames as its life. Sound and
// column start together on the given frame.
bool LightColumn(CQelEffect& fx, int32_t frame, float height, int32_t frames) {
    fx.FollowOwnerPosition();
    if (fx.m_frame == frame) {
        PlayAtListener(kSteadyAimWave);
        LaunchLightPillar(fx, height, frames);
    }
    return fx.ProcessStrClip(0, kPillarClipY, 0);
}

bool ProcessLightColumn(CQelEffect& fx, const EffectRow&) { return LightColumn(fx, 0, 2.0f, 50); }

// Starts on frame 30 and lives 30 frames, so its column is gone around frame 60.
bool ProcessLateLightColumn(CQelEffect& fx, const EffectRow&) { return LightColumn(fx, 30, 1.9f, 30); }

bool Concentration(CQelEffect& fx, const EffectRow& row) {
    // The variant indexes the table unchecked, so it must be 0 or 1. A new look needs a table
    // entry before a row refers to it.
    const ConcentrationLook& look = kConcentrationLooks[row.params.variant];
    if (fx.m_frame == 0) {
        // The tint stays paired with kEndTint at the end of this function; without an owner both
        // messages are skipped.
        if (fx.m_owner)
            fx.m_owner->SendMsg(nullptr, actor_msgs::kTint, look.tint[0], look.tint[1], look.tint[2], 0);
        LaunchLightPillar(fx, 1.0f, 50);
    }
    if (fx.m_frame == 18) {
        fx.ShakeView(1);
        if (look.aimWave) PlayAtListener(kSteadyAimWave);
    }
    fx.FollowOwnerPosition();
    // The multiples of four in this range are 16 to 108, which gives 24 sparks.
    if (fx.m_frame >= 13 && fx.m_frame <= 109 && fx.m_frame % 4 == 0)
        LaunchConcentrationSpark(fx, look.spark);
    fx.ProcessStrClip(0, kPillarClipY, 0);
    // The clip's result is ignored on purpose of this test: the script has to live until frame 151
    // to take the tint off again. An earlier return of false would leave the owner tinted, so a
    // new exit must send kEndTint as well.
    if (fx.m_frame <= kConcentrationLastFrame) return true;
    if (fx.m_owner) fx.m_owner->SendMsg(nullptr, actor_msgs::kEndTint, 0, 0, 0, 0);
    return false;
}

bool ProcessLightColumnStream(CQelEffect& fx, const EffectRow&) {
    // Has no frame test, so each call adds another column and they overlap into a stream. The
    // position is not refreshed here either.
    LaunchLightPillar(fx, 1.0f, 50);
    return true;
}

}  // namespace

EffectRows LightPillarScriptRows() {
    // Ids 220 and 756 share script and clip, and variant 1 gives 756 the second look. Id 221 names
    // no clip because its script does not play one.
    static constexpr EffectRow kRows[] = {
        {.id = 40, .script = ProcessBlessingPillars, .duration = 999, .clip = {"Cross.str"}},
        {.id = 86, .script = ProcessHolySparkles, .duration = 999, .clip = {"Sprinkla.str"}},
        {.id = 89, .script = ProcessPillarShards, .duration = 9999, .clip = {"SleetGale.str"}},
        {.id = 170, .script = ProcessDoubleBlast, .duration = 999, .clip = {"BarrowCyclone.str"}},
        {.id = 183, .script = ProcessShakingHitSparks, .duration = 9999, .clip = {"sui_explosion.str"}},
        {.id = 218, .script = ProcessLightColumn, .duration = 199, .clip = {"집중.str"}},
        {.id = 219, .script = ProcessLateLightColumn, .duration = 199, .clip = {"도란.str"}},
        {.id = 220, .script = Concentration, .duration = 199, .clip = {"카렌투.str"}},
        {.id = 221, .script = ProcessLightColumnStream, .duration = 150},
        {.id = 756,
         .script = Concentration,
         .duration = 199,
         .clip = {"카렌투.str"},
         .params = {.variant = 1}},
    };
    return kRows;
}
