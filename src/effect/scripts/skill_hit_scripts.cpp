// Skill-hit and self-cast scripts: glow swirls, ring columns and blasts, screen signs, sprite
// bursts, ice shards and splashes played on an actor as a close-range or self-cast skill lands.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/framework/effect_host.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_clip_table.h"
#include "effect/scripts/effect_rows.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"
#include "render/scene_renderer.h"

namespace {

// These go to LaunchPrim as its first argument, so the numbers must stay in step with the
// primitive kinds it knows.
constexpr int32_t kSkillScreenPrim = 0, kSkillShardPrim = 2, kSkillSwirlPrim = 3, kSkillGlowPrim = 4,
                  kSkillSpritePrim = 5, kSkillBurstSpritePrim = 6, kSkillRingPrim = 12, kSkillColumnPrim = 13,
                  kSkillDiscPrim = 14, kSkillLinerPrim = 15, kSkillStreakPrim = 16;
constexpr const char* kSkillGlowTex = "effect\\alpha_down.tga";
constexpr const char* kSkillSwirlTex = "EFFECT\\alpha_center.tga";
constexpr const char* kSkillYellowRingTex = "effect\\ring_yellow.tga";
constexpr const char* kSkillStreakTex = "effect\\ac_center2.tga";
constexpr const char* kSkillSmiteWave = "effect\\EF_Smite.wav";
constexpr uint32_t kSkillOwnerLockFlag = 0x1, kSkillScreenFlag = 0x2, kSkillOwnColourFlag = 0x200;
constexpr int32_t kSkillAdditiveBlend = 0x200;
// Layer 0 at 99 keeps a primitive running while effects are switched off.
constexpr uint8_t kSkillAlwaysOn = 99;

// Gives 0 to n - 1 for a non-negative draw, so SkillRand(360) is a whole degree from 0 to 359. n
// must not be zero.
int32_t SkillRand(int32_t n) { return g_actorSeams.rand() % n; }

// Without an owner the effect keeps the position it had.
void SkillFollowOwner(CQelEffect& effect) {
    if (effect.m_owner) effect.m_pos = effect.m_owner->m_pos;
}

// Set m_alphaMax before calling, because the speed is worked out from it here and does not follow
// later changes. A maximum of 200 over 20 frames rises by 10 a frame; frames must not be zero.
void SkillFadeIn(CEffectPrim* prim, float frames) {
    prim->m_alpha = 0;
    prim->m_alphaSpeed = prim->m_alphaMax / frames;
}

// Call this last: the copy to the elements has to come after the scale, speeds and fades are set,
// or the elements miss them.
void SkillSprite(CEffectPrim* prim, const char* spr, const char* act) {
    CQelEffect::SetPrimSprite(prim, spr, act);
    prim->CopyParamsToElements();
}

// A spot around the owner at a random heading, reachBase + R(reachRange) out; then stood up.
void SkillPlaceAround(CEffectPrim* prim, int32_t reachRange, int32_t reachBase) {
    // The heading is needed only to turn the offset below. A range of 7 and a base of 2 put the
    // spot 2 to 8 away.
    prim->m_matrix.MakeYRotation(DegToRad(SkillRand(360)));
    const float reach = float(SkillRand(reachRange) + reachBase);
    prim->m_ownerOffset.Transform({0, 0, reach}, prim->m_matrix);
    // This replaces the heading rather than adding to it, so the offset must already have been
    // worked out.
    prim->m_matrix.MakeXRotation(DegToRad(90));
}

// A spark swirling round the owner, heightBase + R(heightRange) up, moving up by (speedBase +
// R(30)) / speedDivisor a frame.
CEffectPrim* SkillLaunchSwirl(CQelEffect& effect, int32_t d, int32_t heightRange, int32_t heightBase,
                              int32_t speedBase, float speedDivisor, float maxAlpha, float fadeInFrames) {
    CEffectPrim* spark = effect.LaunchPrim(kSkillSwirlPrim, 0, 0, 0);
    spark->m_duration = d;
    spark->m_ownerOffset.y = -40;
    spark->m_angleY = float(SkillRand(360));
    spark->m_angleYSpeed = float(SkillRand(60) + 10) / 10;
    // The turning slows to a third of its first speed by the end of the life: 6 degrees over 40
    // frames gives -0.1 a frame, which takes off 4 and leaves 2.
    spark->m_angleYAccel = spark->m_angleYSpeed / float(d) / -1.5f;
    spark->m_arcHalfAngle = float(SkillRand(25) + 5) / 10;
    spark->m_height = float(SkillRand(heightRange) + heightBase);
    // The sign of speedDivisor picks the direction. A base of 20 and a divisor of 10 give 2.0 to
    // 4.9, while 150 and -10 give -15.0 to -17.9, so the spark comes down.
    spark->m_heightSpeed = float(SkillRand(30) + speedBase) / speedDivisor;
    spark->m_alphaMax = maxAlpha;
    SkillFadeIn(spark, fadeInFrames);
    CQelEffect::SetPrimFadeOut(spark, 3);
    CQelEffect::SetPrimTextures(spark, {kSkillSwirlTex});
    return spark;
}

// The glow disc closing on or spreading round the owner.
CEffectPrim* SkillLaunchGlow(CQelEffect& effect, int32_t d, float maxAlpha, float fadeInFrames) {
    // The radius is left to the caller, which sets it to a fixed size or adds a speed to make it
    // close.
    CEffectPrim* glow = effect.LaunchPrim(kSkillGlowPrim, 0, 0, 0);
    glow->m_duration = d;
    glow->m_flags |= kSkillOwnerLockFlag;
    glow->m_ownerOffset.y = -40;
    glow->m_alphaMax = maxAlpha;
    SkillFadeIn(glow, fadeInFrames);
    // Needs a life of more than 10 frames; 40 starts the fade at 30 and 20 starts it at 10.
    glow->m_fadeOutFrame = d - 10;
    CQelEffect::SetPrimTextures(glow, {kSkillGlowTex});
    return glow;
}

// A glow streak rising from a spot around the owner; the sign scripts' kind and the ring column's.
CEffectPrim* SkillLaunchStreak(CQelEffect& effect, int32_t reachRange) {
    // Only the life and the place are set here; speed, size, fades, layer and texture are up to
    // the caller, which may also replace the matrix.
    CEffectPrim* streak = effect.LaunchPrim(kSkillStreakPrim, 0, 0, 0);
    streak->m_duration = 50;
    SkillPlaceAround(streak, reachRange, 2);
    return streak;
}

// The yellow ring spreading from the caster, of the ring blast.
void SkillLaunchBlastRing(CQelEffect& effect, int32_t d) {
    CEffectPrim* ring = effect.LaunchPrim(kSkillRingPrim, 0, 0, 0);
    ring->m_duration = d;
    ring->m_renderFlags |= kSkillAdditiveBlend;
    ring->m_angleX = 90;
    ring->m_radiusSpeed = 1.75f;
    // Takes off half the speed over the life, so the ring still spreads at 0.875 when it ends.
    ring->m_radiusAccel = ring->m_radiusSpeed / float(d) * -0.5f;
    ring->m_sizeA = 12;
    SkillFadeIn(ring, 15);
    // With a life of 30 the fade out starts at frame 15, just as the fade in is complete, so there
    // is no steady stretch between them.
    ring->m_fadeOutFrame = d - 15;
    ring->CopyParamsToElements();
    CQelEffect::SetPrimTextures(ring, {kSkillYellowRingTex});
}

// The sign of the agility scripts, on the screen over the owner.
CEffectPrim* SkillLaunchSign(CQelEffect& effect, const char* texture) {
    // Shared by both agility signs; the caller adds the speed and the layer state, and may
    // override the height set here.
    CEffectPrim* sign = effect.LaunchPrim(kSkillScreenPrim, 0, 0, 0);
    sign->m_duration = effect.m_duration;
    sign->m_width = 40;
    sign->m_height = 20;
    sign->m_alphaMax = 200;
    SkillFadeIn(sign, 15);
    // A life of 100 starts the fade at frame 85. The life has to stay above 30 for the two
    // 15-frame fades not to overlap.
    sign->m_fadeOutFrame = sign->m_duration - 15;
    CQelEffect::SetPrimTextures(sign, {texture});
    return sign;
}

// A streak of the agility scripts: rising with its own speed, or sinking from a lower start.
void SkillLaunchAgilityStreak(CQelEffect& effect, bool sinking) {
    CEffectPrim* streak = SkillLaunchStreak(effect, 7);
    if (sinking) {
        streak->m_ownerOffset.y -= 20;
        // Replaces the upright turn made by SkillPlaceAround with the opposite one, so the same
        // kind of streak runs the other way.
        streak->m_matrix.MakeXRotation(DegToRad(-90));
        // No starting speed is set for a sinking streak; it gathers pace by 0.015 a frame, which
        // is 0.75 over its 50 frames.
        streak->m_speedAccel = 0.015f;
    } else {
        streak->m_speed = float(SkillRand(50) + 20) / 100;
    }
    streak->m_width = float(SkillRand(60) + 30) / 10;
    streak->m_height = 0.18f;
    streak->m_alphaMax = 200;
    SkillFadeIn(streak, 20);
    // Of the 50 frames, 20 go to the fade in, 10 are steady and 20 go to the fade out.
    streak->m_fadeOutFrame = streak->m_duration - 20;
    // The rising script is also the one whose row is marked alwaysRun, so its streaks and its sign
    // go on when effects are off; the sinking one has neither.
    streak->m_layers[0].state = sinking ? 0 : kSkillAlwaysOn;
    CQelEffect::SetPrimTextures(streak, {kSkillStreakTex});
}

// One of the smoke puffs of the ice shards, on the screen.
void SkillLaunchSmoke(CQelEffect& effect) {
    CEffectPrim* smoke = effect.LaunchPrim(kSkillScreenPrim, 0, 0, 0);
    smoke->m_duration = 25;
    smoke->m_speed = 0.85f;
    smoke->m_angleY = float(SkillRand(40) - 20);
    smoke->m_width = 1;
    smoke->m_height = 1;
    // The puff swells by 6 a frame up to m_changeFrame and by these slower speeds after it: about
    // 60 in the first 10 frames, then 7.5 over the other 15.
    smoke->m_nextWidthSpeed = 0.5f;
    smoke->m_nextHeightSpeed = 0.5f;
    smoke->m_heightSpeed = 6;
    smoke->m_widthSpeed = 6;
    smoke->m_changeFrame = 10;
    CQelEffect::SetPrimFadeOut(smoke, 3);
    smoke->m_layers[0].state = 0;
    CQelEffect::SetPrimTextures(smoke, {"effect\\smoke.tga"});
}

}  // namespace

// Turns the owner's world position into m_screenX and m_screenY. The scripts that use it call it
// on every frame, not just at launch, so that the point keeps up with a moving owner or camera.
void CQelEffect::ProjectOwnerToScreen() {
    const CEffectHost* host = GetEffectHost();
    const Matrix* view = host ? host->GetViewMatrix() : nullptr;
    // If the view, the owner or the renderer is absent, the last screen position stays as it was.
    if (!view || !m_owner || !g_sceneRendererState.renderer) return;
    // ProjectPoint is given room for four values, of which only the first two are kept.
    float at[4];
    g_sceneRendererState.renderer->ProjectPoint(m_owner->m_pos, *view, at);
    m_screenX = at[0];
    m_screenY = at[1];
}

namespace {

// Launches the ring and the column once, on frame 0, then adds a streak at a steady interval for
// as long as it is run.
bool ProcessRingColumn(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) {
        CEffectPrim* ring = fx.LaunchPrim(kSkillRingPrim, 0, 0, 0);
        ring->m_duration = fx.m_duration;
        ring->m_arcHalfAngle = 22.5f;
        ring->m_scale = 7;
        ring->m_angleX = 90;
        ring->m_matrix.MakeXRotation(DegToRad(90));
        ring->m_alpha = 128;
        fx.SetPrimFadeOut(ring, 3);
        ring->CopyParamsToElements();
        fx.SetPrimTextures(ring, {kSkillYellowRingTex});
        CEffectPrim* column = fx.LaunchPrim(kSkillColumnPrim, 0, 0, 0);
        column->m_duration = fx.m_duration;
        column->m_sizeB = 6;
        column->m_sizeA = 6;
        column->m_heightSpeed = 2;
        // Over 80 frames the speed falls from 2 to about 0.67, which would add some 107 to the
        // height, so m_heightMax is what ends the growth.
        column->m_heightAccel = column->m_heightSpeed / float(column->m_duration) / -1.5f;
        column->m_heightMax = 50;
        column->m_alpha = 128;
        fx.SetPrimFadeOut(column, 3);
        fx.SetPrimTextures(column, {kSkillGlowTex});
    }
    // Frame 0 passes with either interval, so the first streak comes with the ring. Over 80 frames
    // this makes 16 streaks, or 6 with reduced effects.
    if (fx.m_frame % (AreEffectsReduced() ? 15 : 5) != 0) return true;
    CEffectPrim* speck = SkillLaunchStreak(fx, 5);
    speck->m_speed = 2;
    speck->m_width = 7;
    speck->m_height = 0.25f;
    speck->m_layers[0].state = 0;
    fx.SetPrimTextures(speck, {kSkillGlowTex});
    return true;
}

// A large sign closes in on the owner while specks launched around it, one a frame, run inwards to
// the same centre.
bool ProcessShrinkingSign(CQelEffect& fx, const EffectRow&) {
    fx.ProjectOwnerToScreen();
    if (fx.m_frame == 0) {
        fx.PlayEffectWave("effect\\EF_Harden.wav");
        CEffectPrim* sign = fx.LaunchPrim(kSkillScreenPrim, 0, 0, 0);
        sign->m_duration = fx.m_duration;
        sign->m_flags |= kSkillScreenFlag;
        sign->m_ownerOffset.y = -20;
        sign->m_width = 150;
        sign->m_height = 150;
        sign->m_widthSpeed = -5;
        sign->m_heightSpeed = -5;
        // For a life of 80 this is 45 frames. The speed eases from -5 to 0 over them, taking about
        // 112 off the size of 150 and leaving roughly 38.
        sign->m_period = sign->m_duration - 35;
        // The shrinking eases out over m_period frames; a life of 35 or less keeps its pace rather
        // than dividing by nothing.
        if (sign->m_period > 0) {
            sign->m_widthAccel = -sign->m_widthSpeed / float(sign->m_period);
            sign->m_heightAccel = -sign->m_heightSpeed / float(sign->m_period);
        }
        SkillFadeIn(sign, 20);
        fx.SetPrimFadeOut(sign, 3);
        fx.SetPrimTextures(sign, {"effect\\endure.tga"});
        sign->m_layers[0].state = 0;
    }
    // The specks stop 30 frames before the 80-frame effect ends, so the last part shows the sign
    // with fewer and fewer of them.
    if (fx.m_frame >= 50) return true;
    CEffectPrim* speck = fx.LaunchPrim(kSkillScreenPrim, 0, 0, 0);
    speck->m_duration = 40;
    speck->m_angleZ = float(SkillRand(360));
    speck->m_angleY = speck->m_angleZ;
    speck->m_speed = -4;
    // The speed reaches zero just as the life ends. It averages 2 a frame over 40 frames, so a
    // speck covers about 80 and, from a start 100 to 139 out, stops 20 to 59 short of the centre.
    speck->m_speedAccel = -speck->m_speed / float(speck->m_duration);
    speck->m_width = float(SkillRand(100) + 60) / 100;
    speck->m_height = float(SkillRand(20) + 30);
    SkillFadeIn(speck, 20);
    fx.SetPrimFadeOut(speck, 3);
    const float r = float(SkillRand(40) + 100);
    // The start lies in the direction of the speck's own angle, which is why a negative speed
    // carries it inwards. The extra -20 matches the sign's offset.
    speck->m_ownerOffset.x = r * SinDeg(int(speck->m_angleY));
    speck->m_ownerOffset.y = -r * CosDeg(int(speck->m_angleY)) - 20;
    fx.SetPrimTextures(speck, {kSkillGlowTex});
    speck->m_layers[0].state = 0;
    return true;
}

bool ProcessGlowSwirl(CQelEffect& fx, const EffectRow&) {
    // This comes before the wave and the launches, which happen on frame 0 only, so an effect that
    // begins with reduced effects stays silent and empty.
    if (AreEffectsReduced()) return true;
    fx.ProjectOwnerToScreen();
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave(kSkillSmiteWave);
    CEffectPrim* glow = SkillLaunchGlow(fx, 40, 170, 6);
    glow->m_radius = 100;
    // Each spark lives 40 frames, starts 20 to 59 high, climbs 2.0 to 4.9 a frame and gains 20
    // alpha a frame up to 200.
    for (int i = 0; i < 20; ++i) SkillLaunchSwirl(fx, 40, 40, 20, 20, 10, 200, 10);
    return true;
}

// Two rings and a disc leave together. The disc starts slower than the rings, 1.15 against 1.75,
// and so stays inside them.
bool ProcessYellowRingBlast(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\EF_MightyBurst.wav");
    SkillLaunchBlastRing(fx, fx.m_duration);
    CEffectPrim* disc = fx.LaunchPrim(kSkillDiscPrim, 0, 0, 0);
    disc->m_duration = fx.m_duration;
    disc->m_radiusSpeed = 1.15f;
    disc->m_radiusAccel = disc->m_radiusSpeed / float(disc->m_duration) * -0.5f;
    disc->m_angleYSpeed = 3;
    SkillFadeIn(disc, 15);
    disc->m_fadeOutFrame = disc->m_duration - 15;
    fx.SetPrimTextures(disc, {"effect\\대폭발.tga"});
    // This ring keeps a life of 30 whatever the row says, while the first one follows the effect's
    // duration.
    SkillLaunchBlastRing(fx, 30);
    return true;
}

bool ProcessSpriteBurstOut(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\EF_Pilfer.wav");
    for (int i = 0; i < 10; ++i) {
        CEffectPrim* bit = fx.LaunchPrim(kSkillBurstSpritePrim, 0, 0, 0);
        bit->m_angleY = float(SkillRand(360));
        bit->m_angleX = float(SkillRand(100) - 50);
        bit->m_matrix.MakeYRotation(DegToRad(int(bit->m_angleY)));
        // The tilt of -50 to 49 degrees shapes only the starting offset, 4 to 7 from the centre.
        bit->m_matrix.AppendXRotation(DegToRad(int(bit->m_angleX)));
        bit->m_orbit.Transform({0, 0, float(SkillRand(4) + 4)}, bit->m_matrix);
        bit->m_ownerOffset = {bit->m_orbit.x, bit->m_orbit.y - 10, bit->m_orbit.z};
        // Rebuilt with the heading alone, so the outward motion stays level and the rise is left
        // to m_riseSpeed.
        bit->m_matrix.MakeYRotation(DegToRad(int(bit->m_angleY)));
        bit->m_duration = fx.m_duration;
        const float d = float(bit->m_duration);
        bit->m_speed = float(SkillRand(50) + 50) / 100;
        bit->m_speedAccel = bit->m_speed / d * -0.5f;
        bit->m_riseSpeed = float(SkillRand(90) + 60) / -100;
        // Twice the speed is taken back over the life, so the bit climbs, turns halfway and falls.
        // A rise of -1 over 50 frames gains 0.04 a frame: it is 0 at frame 25 and +1 at 50, back
        // at its starting height.
        bit->m_riseAccel = bit->m_riseSpeed / d * -2;
        bit->m_scale = float(SkillRand(100) + 100) / 100;
        // Shrinks to nothing exactly at the end of the life.
        bit->m_scaleSpeed = -bit->m_scale / d;
        fx.SetPrimFadeOut(bit, 3);
        SkillSprite(bit, "이팩트\\particle7.spr", "이팩트\\particle7.act");
    }
    return true;
}

bool ProcessRisingSprites(CQelEffect& fx, const EffectRow&) {
    // Over 100 frames this lets through 20 sprites, or 7 with reduced effects. Frame 0 passes in
    // both cases, so the wave below is still heard.
    if (fx.m_frame % (AreEffectsReduced() ? 15 : 5) != 0) return true;
    if (fx.m_frame == 0) fx.PlayEffectWave("effect\\EF_Purgication.wav");
    CEffectPrim* bit = fx.LaunchPrim(kSkillSpritePrim, 0, 0, 0);
    bit->m_duration = 40;
    bit->m_alpha = 0;
    SkillPlaceAround(bit, 6, 2);
    bit->m_speed = float(SkillRand(30) + 30) / 100;
    bit->m_speedAccel = bit->m_speed / float(bit->m_duration) * -0.5f;
    bit->m_scale = float(SkillRand(50) + 40) / 100;
    bit->m_angleZSpeed = 3;
    SkillFadeIn(bit, 10);
    fx.SetPrimFadeOut(bit, 5);
    SkillSprite(bit, "이팩트\\particle2.spr", "이팩트\\particle2.act");
    return true;
}

// The sign over the owner with its streaks: rising, or sinking.
void ProcessAgilitySign(CQelEffect& fx, bool sinking) {
    fx.ProjectOwnerToScreen();
    SkillFollowOwner(fx);
    if (fx.m_frame == 0) {
        fx.PlayEffectWave(sinking ? "effect\\EF_DecAlacrity.wav" : "effect\\EF_IncAlacrity.wav");
        CEffectPrim* sign = SkillLaunchSign(fx, sinking ? "effect\\slow.bmp" : "effect\\agi_up.bmp");
        if (sinking) {
            sign->m_ownerOffset.y -= 80;
            sign->m_angleY = 180;
            sign->m_speed = 1;
            // The sinking sign slows by 0.01 a frame and comes to rest as its 100 frames end.
            sign->m_speedAccel = -sign->m_speed / float(sign->m_duration);
            sign->m_height = 10;
            sign->m_layers[0].state = 0;
        } else {
            sign->m_speed = 1.5f;
            // The factor of 1.2 takes off more than the whole speed: 1.5 falls by 0.018 a frame,
            // passes zero near frame 83 and ends at -0.3, so the sign settles back a little.
            sign->m_speedAccel = sign->m_speed / float(sign->m_duration) * -1.2f;
            sign->m_layers[0].state = kSkillAlwaysOn;
        }
    }
    // With a life of 50 frames and one launch every second frame, about 25 streaks are alive at a
    // time.
    if (fx.m_frame % 2 == 0) SkillLaunchAgilityStreak(fx, sinking);
}

bool ProcessRisingSign(CQelEffect& fx, const EffectRow&) {
    ProcessAgilitySign(fx, false);
    return true;
}

bool ProcessSinkingSign(CQelEffect& fx, const EffectRow&) {
    ProcessAgilitySign(fx, true);
    return true;
}

bool ProcessWaterSprite(CQelEffect& fx, const EffectRow&) {
    // Done before the frame test so that the effect follows a walking owner for its whole life,
    // not just at launch.
    SkillFollowOwner(fx);
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\EF_Aqua.wav");
    CEffectPrim* sprite = fx.LaunchPrim(kSkillSpritePrim, 0, 0, 0);
    sprite->m_duration = fx.m_duration;
    sprite->m_ownerOffset.y = -20;
    sprite->m_frameDelay = 2;
    sprite->m_loop = 0;
    SkillSprite(sprite, "이팩트\\이로벨난.spr", "이팩트\\이로벨난.act");
    return true;
}

bool ProcessIceShards(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0)
        for (int k = 0; k < 9; ++k) {
            // Nine shards stand 40 degrees apart, and every third is long, so the long ones are
            // 120 degrees apart.
            const int32_t b = 40 * k;
            const bool longShard = k % 3 == 0;
            CEffectPrim* shard = fx.LaunchPrim(kSkillShardPrim, 0, 0, 0);
            shard->m_duration = 15;
            // Each shard is turned -15 to 44 degrees from its own step, so the one for step 40
            // points anywhere from 25 to 84.
            shard->m_angleZ = float(b - 15 + SkillRand(60));
            shard->m_angleY = shard->m_angleZ;
            shard->m_height = float(longShard ? SkillRand(10) + 100 : SkillRand(5) + 45);
            shard->m_width = longShard ? 10 : 4;
            // The division is between whole numbers, so the random part is 0, 1, 2, 3 or 4. Long
            // shards start at 12.8 to 16.8 and short ones at 4.8 to 8.8.
            shard->m_speed = float(SkillRand(45) / 10) + (longShard ? 12.8f : 4.8f);
            shard->m_speedAccel = shard->m_speed / float(shard->m_duration) / -1.5f;
            const float r = float(SkillRand(5));
            // The offset uses the even step b rather than the random angle, so the feet of the
            // shards stay evenly spread.
            shard->m_ownerOffset.x = r * SinDeg(b);
            shard->m_ownerOffset.y = -r * CosDeg(b) - 20;
            shard->m_matrix.MakeXRotation(DegToRad(int(shard->m_angleX)));
            shard->m_matrix.AppendYRotation(DegToRad(int(shard->m_angleY)));
            // Copied only after both turns are in, so the two matrices start out equal.
            shard->m_matrix2 = shard->m_matrix;
            shard->m_period = 20;
            shard->m_alpha = 200;
            shard->m_fadeOutFrame = shard->m_duration - 10;
            fx.SetPrimTextures(shard, {"effect\\ice.tga"});
        }
    fx.ProjectOwnerToScreen();
    // The second puff starts while the first, which lives 25 frames, is still on the screen.
    if (fx.m_frame == 0 || fx.m_frame == 7) SkillLaunchSmoke(fx);
    return true;
}

bool ProcessPoisonSplash(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    CEffectPrim* splash = fx.LaunchPrim(kSkillSpritePrim, 0, 0, 0);
    splash->m_duration = fx.m_duration;
    splash->m_scale = 1.5f;
    splash->m_frameDelay = 2;
    splash->m_flags |= kSkillOwnColourFlag;
    splash->m_loop = 0;
    SkillSprite(splash, "이팩트\\PoisonHit.spr", "이팩트\\PoisonHit.act");
    return true;
}

// Runs in three steps: a glow and sparks gather on the owner over 20 frames, the wave sounds at
// 37, and a ring spreads from frame 50.
bool ProcessDelayedGlowSwirl(CQelEffect& fx, const EffectRow&) {
    fx.ProjectOwnerToScreen();
    if (fx.m_frame == 0) {
        CEffectPrim* glow = SkillLaunchGlow(fx, 20, 130, 6);
        glow->m_radius = 370;
        // Closes the radius from 370 to 0 in exactly the 20 frames the glow lives, at 18.5 a
        // frame; change the life and this divisor together.
        glow->m_radiusSpeed = -370.0f / 20;
        for (int i = 0; i < 5; ++i) {
            // The sparks start 350 to 379 high and drop 15.0 to 17.9 a frame, which brings them
            // close to the owner's level by frame 20.
            CEffectPrim* spark = SkillLaunchSwirl(fx, 20, 30, 350, 150, -10, 150, 10);
            spark->m_period = -1;
            // Holds the owner's x and z at launch, not a speed; the z goes into the second
            // component. Without an owner the field is left alone.
            if (fx.m_owner) spark->m_velocity = {fx.m_owner->m_pos.x, fx.m_owner->m_pos.z, 0};
        }
    }
    SkillFollowOwner(fx);
    if (fx.m_frame == 37) fx.PlayEffectWave(kSkillSmiteWave);
    if (fx.m_frame != 50) return true;
    CEffectPrim* ring = fx.LaunchPrim(kSkillLinerPrim, 0, 0, 0);
    ring->m_duration = 30;
    ring->m_angleZ = 90;
    ring->m_widthSpeed = 1.5f;
    ring->m_heightSpeed = 1.5f;
    ring->m_ownerOffset.y = -7;
    ring->m_widthAccel = ring->m_widthSpeed / 10;
    ring->m_heightAccel = ring->m_heightSpeed / 10;
    ring->m_alpha = 150;
    ring->m_fadeOutFrame = ring->m_duration - 10;
    ring->m_changeFrame = 15;
    ring->m_nextWidthSpeed = 0.5f;
    // The ring speeds up from 1.5 by 0.15 a frame until frame 15, then drops to 0.5 and loses a
    // thirtieth a frame, which brings it to a stop at frame 30, the end of its life.
    ring->m_nextWidthAccel = -1.0f / 30;
    ring->m_nextHeightSpeed = 0.5f;
    ring->m_nextHeightAccel = -1.0f / 30;
    ring->CopyParamsToElements();
    fx.SetPrimTextures(ring, {"effect\\ring_liner.tga"});
    return true;
}

}  // namespace

// Hands out the rows that tie each effect id to its script and duration. Several scripts take
// their fade starts from the duration, so check those sums before shortening one.
EffectRows SkillHitScriptRows() {
    // Static storage keeps the rows alive after the function returns.
    static constexpr EffectRow kRows[] = {
        {.id = 9, .script = ProcessRingColumn, .duration = 80},
        {.id = 11, .script = ProcessShrinkingSign, .duration = 80},
        {.id = 16, .script = ProcessGlowSwirl, .duration = 40},
        {.id = 17, .script = ProcessYellowRingBlast, .duration = 30},
        {.id = 18, .script = ProcessSpriteBurstOut, .duration = 50},
        {.id = 21, .script = ProcessRisingSprites, .duration = 100},
        {.id = 37, .script = ProcessRisingSign, .duration = 100, .alwaysRun = true},
        {.id = 38, .script = ProcessSinkingSign, .duration = 100},
        {.id = 39, .script = ProcessWaterSprite, .duration = 100},
        {.id = 51, .script = ProcessIceShards, .duration = 50, .alwaysRun = true},
        {.id = 53, .script = ProcessPoisonSplash, .duration = 50, .alwaysRun = true},
        {.id = 82, .script = ProcessDelayedGlowSwirl, .duration = 250},
    };
    return kRows;
}
