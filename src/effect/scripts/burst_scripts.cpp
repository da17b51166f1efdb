// Burst and spray scripts: thunder balls, pillar rings, the hawk strike, slash rings, poison
// bubbles, steam puffs, chimney smoke and the dark breath.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_values.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ambient_weather_scripts.h"
#include "effect/scripts/effect_rows.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"
#include "render/scene_renderer.h"

namespace {

constexpr int32_t kBurstRingPrim = 4, kBurstPillarPrim = 3, kBurstSpritePrim = 5, kBurstOrbitPrim = 7,
                  kBurstSlashPrim = 13, kBurstPlanePrim = 15, kBurstStreakPrim = 16;
// This bit goes into m_flags, while the two below go into m_renderFlags. The fields hold separate
// bit sets, so the constants must not be swapped between them.
constexpr uint32_t kBurstFacesCamera = 0x40;
constexpr int32_t kBurstScriptAdditive = 0x2, kBurstOwnColours = 0x200;
constexpr const char* kBurstPoisonWave = "effect\\shivman_enchantpoison.wav";
constexpr const char* kBurstHexWave = "effect\\EF_GraniteHex.wav";
constexpr const char* kBurstPillarTexture = "EFFECT\\alpha_center.tga";
// An alias of the count held in the shared effect values, not a field of one effect.
// ProcessHawkStrike zeroes it on frame 0 and raises it with each spark.
constinit int32_t& g_hawkSparkCount = g_effectValuesObject.Object().hawkSparkCount;

// Gives 0 to n - 1 for a non-negative draw, so n must not be zero. Callers add their own base: 2 +
// BurstRand(6) gives 2 to 7.
int32_t BurstRand(int32_t n) { return g_actorSeams.rand() % n; }

Vector3d BurstTurned(const Matrix& m, Vector3d v) {
    Vector3d out;
    out.Transform(v, m);
    return out;
}

// Every caller does this last, after setting the other fields, because CopyParamsToElements hands
// the primitive's parameters on to its elements. A field set afterwards would miss that copy.
void BurstSprite(CEffectPrim* prim, const char* spr, const char* act) {
    CQelEffect::SetPrimSprite(prim, spr, act);
    prim->CopyParamsToElements();
}

void BurstParticleThree(CEffectPrim* prim) {
    BurstSprite(prim, "이팩트\\particle3.spr", "이팩트\\particle3.act");
}

// A flat plane facing the camera over the owner's head.
CEffectPrim* LaunchBurstPlane(CQelEffect& effect, int32_t d) {
    CEffectPrim* plane = effect.LaunchPrim(kBurstPlanePrim, 0, 0, 0);
    plane->m_duration = d;
    plane->m_flags |= kBurstFacesCamera;
    // Both flag fields are extended with |=, so bits already set by LaunchPrim survive.
    plane->m_renderFlags |= kBurstScriptAdditive | kBurstOwnColours;
    plane->m_ownerOffset.y = -5;
    return plane;
}

// A bubble rising from 2 to 7 units around the owner; speed and size from their draws.
void LaunchBubble(CQelEffect& effect, int32_t speedRange, int32_t sizeBase, int32_t sizeRange,
                  float sizeDivisor) {
    CEffectPrim* bubble = effect.LaunchPrim(kBurstSpritePrim, 0, 0, 0);
    bubble->m_duration = 40;
    // The matrix serves twice. First it holds a random yaw that swings the offset around the
    // owner, then it is rebuilt as the 90 degree X rotation the bubble keeps. The offset has to be
    // taken between the two steps.
    bubble->m_matrix.MakeYRotation(DegToRad(BurstRand(360)));
    bubble->m_ownerOffset = BurstTurned(bubble->m_matrix, {0, 0, float(2 + BurstRand(6))});
    bubble->m_matrix.MakeXRotation(DegToRad(90));
    bubble->m_speed = float(30 + BurstRand(speedRange)) / 100;
    // Scaled so that m_duration frames of it take off half the starting speed: a bubble starting
    // at 0.4 gets 0.4 / 40 * -0.5 = -0.005, or -0.2 over its 40 frames. Duration and speed must
    // both be set before this line.
    bubble->m_speedAccel = bubble->m_speed / float(bubble->m_duration) * -0.5f;
    // With a base of 40 and a range of 50, the divisor 100 gives scales of 0.40 to 0.89, and 170
    // gives about 0.24 to 0.52.
    bubble->m_scale = float(sizeBase + BurstRand(sizeRange)) / sizeDivisor;
    bubble->m_angleZSpeed = 3.0f;
    bubble->m_alpha = 0;
    // Starts invisible and gains a tenth of the maximum per step, so the fade-in takes ten steps
    // whatever m_alphaMax LaunchPrim has left there.
    bubble->m_alphaSpeed = bubble->m_alphaMax / 10;
    CQelEffect::SetPrimFadeOut(bubble, 5);
    BurstParticleThree(bubble);
}

// Twenty light pillars turning around the owner, slowing to a stop.
CEffectPrim* LaunchTurningPillar(CQelEffect& effect, int32_t d) {
    // Launches one pillar only; the callers loop to get their twenty and then set height and alpha
    // themselves. Each gets its own random yaw, turning rate of 1.0 to 6.9 and arc half angle of
    // 0.5 to 2.9.
    CEffectPrim* pillar = effect.LaunchPrim(kBurstPillarPrim, 0, 0, 0);
    pillar->m_duration = d;
    pillar->m_ownerOffset.y = -40;
    pillar->m_angleY = float(BurstRand(360));
    pillar->m_angleYSpeed = float(10 + BurstRand(60)) / 10;
    // Over d frames this removes two thirds of the starting rate: with d = 40 and a rate of 6, it
    // is 6 / 40 / -1.5 = -0.1, or -4 in all. d must not be zero.
    pillar->m_angleYAccel = pillar->m_angleYSpeed / float(d) / -1.5f;
    pillar->m_arcHalfAngle = float(5 + BurstRand(25)) / 10;
    CQelEffect::SetPrimTextures(pillar, {kBurstPillarTexture});
    return pillar;
}

void LaunchRisingRingPrim(CQelEffect& effect, int32_t d) {
    CEffectPrim* ring = effect.LaunchPrim(kBurstRingPrim, 0, 0, 0);
    ring->m_duration = d;
    ring->m_fadeOutFrame = 0;
    ring->m_ownerOffset.y = -20;
    ring->m_arcHalfAngle = 10.0f;
    ring->m_sizeA = 10.0f;
    ring->m_radiusSpeed = 7.0f;
    // Brings the radius speed to zero after (d + 40) / 2 frames. With d = 40 that is 7 / 80 * -2 =
    // -0.175 per frame, which uses up the whole 7 just as the ring ends; a longer ring would reach
    // zero before its end.
    ring->m_radiusAccel = ring->m_radiusSpeed / float(d + 40) * -2;
    CQelEffect::SetPrimTextures(ring, {"effect\\alpha_center.tga"});
}

// A slash ring at yaw, stood up from the ground and pushed along its plane.
CEffectPrim* LaunchSlash(CQelEffect& effect, int32_t yaw, Vector3d push) {
    CEffectPrim* slash = effect.LaunchPrim(kBurstSlashPrim, 0, 0, 0);
    slash->m_duration = 12;
    slash->m_angleY = float(yaw);
    slash->m_angleX = -90;
    // The yaw and the tilt must be set before this call, and m_matrix is read only after it, since
    // the push below is turned by the slash's own plane.
    CQelEffect::SetPrimPlane(slash);
    slash->m_velocity = BurstTurned(slash->m_matrix, push);
    // Applies one step of the velocity at once, so the slash starts already displaced along its
    // push.
    slash->m_offset.Add(slash->m_velocity);
    return slash;
}

// Completes a slash from LaunchSlash. It divides by m_duration, so the duration has to be set
// first; with 12 frames the deceleration takes the speed from 0.4 towards 0.2.
void FinishSlash(CEffectPrim* slash, float top, float base, const char* texture) {
    slash->m_speed = 0.4f;
    slash->m_speedAccel = slash->m_speed / float(slash->m_duration) * -0.5f;
    slash->m_sizeB = top;
    slash->m_sizeA = base;
    slash->m_height = 3.5f;
    CQelEffect::SetPrimFadeOut(slash, 2);
    CQelEffect::SetPrimTextures(slash, {texture});
}

int32_t OwnerHeading(const CQelEffect& effect) {
    // Cuts the angle to whole degrees and falls back to 0 when the effect has no owner.
    return effect.m_owner ? int32_t(effect.m_owner->m_angle) : 0;
}

void LaunchHawkStreak(CQelEffect& effect) {
    CEffectPrim* streak = effect.LaunchPrim(kBurstStreakPrim, 0, 0, 0);
    streak->m_duration = 20;
    streak->m_renderFlags |= kBurstOwnColours;
    streak->m_angleY = effect.m_owner ? effect.m_owner->m_angle : 0;
    // The matrix takes whole degrees while m_angleY keeps the fraction, so the two can differ by
    // less than one degree.
    streak->m_matrix.MakeYRotation(DegToRad(int(streak->m_angleY)));
    const int32_t s = BurstRand(360);
    streak->m_velocity = BurstTurned(streak->m_matrix, {0, 0, 15});
    streak->m_offset.Add(streak->m_velocity);
    // Places the streak at a random point on a circle of radius 3.5, at height offset -7. The
    // angle s affects only the position; the flight direction comes from the owner's heading.
    streak->m_ownerOffset = {3.5f * SinDeg(s), -7, -3.5f * CosDeg(s)};
    streak->m_speed = -1.2f;
    streak->m_speedAccel = -0.1f;
    streak->m_width = float(BurstRand(40) + 20) / 10;
    streak->m_height = 0.2f;
    streak->m_widthSpeed = 0.1f;
    streak->m_widthAccel = -0.01f;
    streak->m_alpha = 0;
    streak->m_alphaMax = 250.0f;
    // The m_next fields hold a second, slower set of motion values that belongs to this change
    // frame, halfway through the 20 frame life.
    streak->m_changeFrame = 10;
    streak->m_nextSpeed = -0.3f;
    streak->m_nextSpeedAccel = 0.001f;
    // Half the maximum per step, so full alpha of 250 is reached in two steps. m_alphaMax must
    // already hold its new value here.
    streak->m_alphaSpeed = streak->m_alphaMax * 0.5f;
    streak->m_fadeOutFrame = streak->m_duration - 2;
    CQelEffect::SetPrimTextures(streak, {"effect\\ac_center2.tga"});
    streak->m_layers[0].state = 0;
}

void LaunchHawkSpark(CQelEffect& effect) {
    CEffectPrim* spark = LaunchSlash(effect, OwnerHeading(effect), {0, -2, 1});
    const int32_t b = 1 + BurstRand(10);
    const int32_t c = BurstRand(20);
    // Both divisions are on integers before the cast, so sparks land on a coarse grid: across is
    // 0, 1 or 2 and height runs from -12 to -2. For example, b = 7 and c = 9 give 7 / 5 = 1 and 10
    // / 2 - 12 = -7.
    spark->m_ownerOffset = {float(b / 5), float((c + 1) / 2 - 12), 0};
    FinishSlash(spark, 1.5f, 0.5f, "effect\\magic_green.tga");
}

// One texture set per style: a single texture for the repeated flash and five that the looping
// ball runs through.
struct ThunderLook {
    const char* flash;
    const char* ball[5];
};
constexpr ThunderLook kThunderLooks[] = {
    {"effect\\thunder_pang.bmp",
     {"effect\\thunder_plazma_blast_a.bmp", "effect\\thunder_plazma_blast_b.bmp",
      "effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp", "effect\\thunder_ball_f.bmp"}},
    {"effect\\pangsu_d.bmp",
     {"effect\\twirl_soft.bmp", "effect\\thunder_ball_b.bmp", "effect\\twirl_soft.bmp",
      "effect\\thunder_ball_c.bmp", "effect\\twirl_soft.bmp"}},
};

// Frames on which PurpleBubbles repeats the poison sound; the gaps widen from 5 frames to 14.
constexpr int32_t kPurpleWaveFrames[] = {0, 5, 11, 18, 26, 40};
constexpr int32_t kPurpleFlashFrames = 80;

}  // namespace

// Without an owner the effect keeps its last position. The unnamed namespace is closed around this
// definition because a member of a class declared outside cannot be defined inside it.
void CQelEffect::FollowOwnerPosition() {
    if (m_owner) m_pos = m_owner->m_pos;
}

namespace {

// Style 0 the thunder ball, 1 the soft twirl ball; a flash every 20 frames.
void LaunchThunderBurst(CQelEffect& fx, uint8_t style) {
    // Any style other than 1 falls back to the first look, so the index stays within the table.
    const ThunderLook& look = kThunderLooks[style == 1 ? 1 : 0];
    fx.FollowOwnerPosition();
    // Flashes start on frames 0, 20, 40 and so on and last 10 frames each, leaving ten frames
    // between them.
    if (fx.m_frame % 20 == 0) {
        CEffectPrim* flash = LaunchBurstPlane(fx, 10);
        flash->m_widthSpeed = flash->m_heightSpeed = 2.5f;
        flash->m_changeFrame = 10;
        flash->m_nextWidthSpeed = flash->m_nextHeightSpeed = 0;
        flash->m_nextWidthAccel = flash->m_nextHeightAccel = 0;
        flash->m_fadeOutFrame = 1;
        CQelEffect::SetPrimTextures(flash, {look.flash});
    }
    if (fx.m_frame == 10) {
        // Launched once, as the first flash runs out. Its 300 frames exceed the 250 given to both
        // thunder rows.
        CEffectPrim* ball = LaunchBurstPlane(fx, 300);
        ball->m_loop = 1;
        ball->m_width = ball->m_height = 7.5f;
        ball->m_frameDelay = 1;
        CQelEffect::SetPrimTextures(ball,
                                    {look.ball[0], look.ball[1], look.ball[2], look.ball[3], look.ball[4]});
    }
}

// Style 1 small silent bubbles every 9 frames; any other a bubble every 5, with sounds.
void SprayPoisonBubbles(CQelEffect& fx, uint8_t style) {
    // Both sounds belong to style 0 and play once, on the first frame; the bubble test below runs
    // on every frame.
    if (style == 0 && fx.m_frame == 0) {
        fx.PlayEffectWave(kBurstPoisonWave);
        fx.PlayEffectWave("effect\\EF_PoisonAttack.wav");
    }
    const bool small = style == 1;
    if (fx.m_frame % (small ? 9 : 5) == 0) LaunchBubble(fx, 30, 40, 50, small ? 170.0f : 100.0f);
}

// Smoke at the launch offset (m_targetX, m_launchParam, m_targetZ).
void LaunchChimneySmoke(CQelEffect& fx) {
    fx.FollowOwnerPosition();
    if (fx.m_frame == 0) LaunchSmokeColumn(fx, fx.m_targetX, fx.m_launchParam, fx.m_targetZ);
}

bool ProcessThunderBurst(CQelEffect& fx, const EffectRow& row) {
    // The row's variant picks the look: id 452 sets 1, while id 94 leaves the default.
    LaunchThunderBurst(fx, uint8_t(row.params.variant));
    return true;
}

bool ProcessPoisonBubbles(CQelEffect& fx, const EffectRow&) {
    SprayPoisonBubbles(fx, 0);
    return true;
}

bool SmallBubbles(CQelEffect& fx, const EffectRow&) {
    SprayPoisonBubbles(fx, 1);
    return true;
}

bool ChimneySmoke(CQelEffect& fx, const EffectRow&) {
    LaunchChimneySmoke(fx);
    return true;
}

bool ProcessPillarAura(CQelEffect& fx, const EffectRow&) {
    // Replaces the row's duration of 250 as soon as the effect starts.
    if (fx.m_frame == 0) fx.m_duration = 300;
    fx.ProjectOwnerToScreen();
    if (fx.m_frame == 0) fx.PlayEffectWave("effect\\anvil_vigourswelling_a.wav");
    if (fx.m_frame == 30) fx.PlayEffectWave("effect\\anvil_vigourswelling_b.wav");
    // The sound cues have to stay above this return, since the second one is due on frame 30 and
    // everything below runs on frame 0 only.
    if (fx.m_frame != 0) return true;
    for (int i = 0; i < 20; ++i) {
        CEffectPrim* pillar = LaunchTurningPillar(fx, 80);
        pillar->m_height = 0;
        // Growth of about 3.8 to 5.3 per frame up to the change frame at 40, where the next height
        // speed of 0 holds the pillar at its height.
        pillar->m_heightSpeed = float(50 + BurstRand(20)) / 13;
        pillar->m_changeFrame = 40;
        pillar->m_nextSpeed = float(15 + BurstRand(10)) / 10;
        pillar->m_nextSpeedAccel = 0;
        pillar->m_nextHeightSpeed = 0;
    }
    // Four sparks a quarter turn apart, at 0, 90, 180 and 270 degrees. The same angle goes into
    // m_angleY and the matrix so that both start out agreeing.
    for (int32_t o = 0; o < 360; o += 90) {
        CEffectPrim* spark = fx.LaunchPrim(kBurstOrbitPrim, 0, 0, 0);
        spark->m_duration = 100;
        spark->m_radius = 7.0f;
        spark->m_riseSpeed = -0.1f;
        spark->m_riseAccel = -0.002f;
        spark->m_angleY = float(o);
        spark->m_angleYAccel = 0.2f;
        spark->m_angleYSpeed = 0.3f;
        spark->m_scale = 1.2f;
        spark->m_matrix.MakeYRotation(DegToRad(o));
        fx.SetPrimFadeOut(spark, 10);
        BurstSprite(spark, "이팩트\\particle1.spr", "이팩트\\particle1.act");
    }
    return true;
}

bool ProcessHawkStrike(CQelEffect& fx, const EffectRow&) {
    fx.FollowOwnerPosition();
    if (fx.m_frame == 5) fx.PlayEffectWave("effect\\fowler_hawkvolley_1st.wav");
    if (fx.m_frame == 30) fx.PlayEffectWave("effect\\fowler_hawkvolley.wav");
    if (fx.m_frame == 0) {
        g_hawkSparkCount = 0;
        for (int i = 0; i < 10; ++i) LaunchHawkStreak(fx);
    }
    // One spark every third frame from 36 on, until m_scriptInt2 have been launched. A value of 4
    // gives frames 36, 39, 42 and 45; zero or less gives none.
    if (fx.m_frame >= 36 && fx.m_frame % 3 == 0 && g_hawkSparkCount < fx.m_scriptInt2) {
        LaunchHawkSpark(fx);
        ++g_hawkSparkCount;
    }
    return true;
}

bool ProcessRisingRing(CQelEffect& fx, const EffectRow&) {
    fx.ProjectOwnerToScreen();
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave(kBurstHexWave);
    // The ring lives as long as the effect, so a change to the effect's duration also changes how
    // the ring slows down.
    LaunchRisingRingPrim(fx, fx.m_duration);
    return true;
}

// The ring of its own 40 frames, while the effect lasts on.
bool ProcessLastingRisingRing(CQelEffect& fx, const EffectRow&) {
    fx.ProjectOwnerToScreen();
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\anvil_overforce.wav");
    // Overrides the row's 250, and is why the ring below gets a fixed 40 instead of m_duration.
    fx.m_duration = 9999;
    fx.PlayEffectWave(kBurstHexWave);
    LaunchRisingRingPrim(fx, 40);
    return true;
}

bool ProcessSlashRing(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\shivman_bladegale.wav");
    CEffectPrim* slash = LaunchSlash(fx, fx.FacingAngle(), {0, -2, 0});
    // Integer division again: across is 0, 1 or 2 and up runs from -11 to -1. Draws of 6 and 12
    // give 7 / 4 = 1 and 13 / 2 - 11 = -5.
    const int32_t across = (1 + BurstRand(10)) / 4;
    const int32_t up = (1 + BurstRand(20)) / 2 - 11;
    slash->m_ownerOffset = {float(across), float(up), 0};
    FinishSlash(slash, 7.0f, 4.0f, "effect\\magic_red.tga");
    return true;
}

bool PurpleBubbles(CQelEffect& fx, const EffectRow&) {
    for (int32_t f : kPurpleWaveFrames)
        if (fx.m_frame == f) fx.PlayEffectWave(kBurstPoisonWave);
    if (fx.m_frame % 3 == 0) LaunchBubble(fx, 50, 20, 20, 100.0f);
    // The comparison is inclusive, so the owner is tinted from frame 0 through 80, magenta on even
    // frames and white on odd ones. Bubbles go on after that.
    if (fx.m_owner && fx.m_frame <= kPurpleFlashFrames) {
        if (fx.m_frame % 2 == 0) {
            fx.m_owner->m_renderFlags |= 0x1;
            fx.m_owner->SetArgb(-1, 255, 0, 255);
        } else {
            fx.m_owner->SetArgb(-1, 255, 255, 255);
        }
    }
    return true;
}

bool ProcessSteamPuff(CQelEffect& fx, const EffectRow&) {
    // A puff lives 10 frames and a new one comes every 5, so two overlap once the effect is under
    // way.
    if (fx.m_frame % 5 != 0) return true;
    CEffectPrim* puff = fx.LaunchPrim(kBurstSpritePrim, 0, 0, 0);
    puff->m_duration = 10;
    puff->m_matrix.MakeXRotation(DegToRad(90));
    puff->m_speed = float(20 + BurstRand(20)) / 80;
    puff->m_speedAccel = puff->m_speed / float(puff->m_duration) * -0.5f;
    puff->m_scale = 0.8f;
    puff->m_angleZSpeed = 3.0f;
    // Starts partly visible instead of at 0 as the bubbles do, because ten frames leave little
    // room for a fade-in.
    puff->m_alpha = 70.0f;
    puff->m_alphaSpeed = puff->m_alphaMax / 10;
    fx.SetPrimFadeOut(puff, 5);
    BurstParticleThree(puff);
    return true;
}

bool ProcessDarkBreath(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    CEffectPrim* breath = fx.LaunchPrim(kBurstSpritePrim, 0, 0, 0);
    breath->m_duration = 65;
    breath->m_renderFlags |= kBurstOwnColours;
    breath->m_ownerOffset.y = -20;
    breath->m_scale = 0.8f;
    breath->m_frameDelay = 1;
    // Clearing green and blue leaves only the red channel; the own-colours bit is set above along
    // with it.
    breath->m_green = breath->m_blue = 0;
    breath->m_fadeOutFrame = 60;
    BurstSprite(breath, "이팩트\\MurkBreath.spr", "이팩트\\MurkBreath.act");
    return true;
}

bool ProcessPillarBurst(CQelEffect& fx, const EffectRow&) {
    fx.ProjectOwnerToScreen();
    if (fx.m_frame == 0)
        for (int i = 0; i < 20; ++i) {
            CEffectPrim* pillar = LaunchTurningPillar(fx, 40);
            // Unlike the pillars of ProcessPillarAura, these start at a height of 20 to 59 and
            // keep growing by 2.0 to 4.9 per frame, with alpha rising by 20 per step to 200.
            pillar->m_height = float(20 + BurstRand(40));
            pillar->m_heightSpeed = float(20 + BurstRand(30)) / 10;
            pillar->m_alpha = 0;
            pillar->m_alphaMax = 200.0f;
            pillar->m_alphaSpeed = pillar->m_alphaMax / 10;
            fx.SetPrimFadeOut(pillar, 3);
        }
    // The message goes out once, five frames before the 40 frame pillars end, and is skipped when
    // there is no owner.
    if (fx.m_frame == 35 && fx.m_owner) fx.m_owner->SendMsg(nullptr, 63, 0, 0, 0, 0);
    return true;
}

}  // namespace

EffectRows BurstScriptRows() {
    // Static, so the table outlives the call. Ids may share a script and differ only in duration
    // or variant, and some scripts replace the duration on their first frame.
    static constexpr EffectRow kRows[] = {
        {.id = 20, .script = ProcessPoisonBubbles, .duration = 100},
        {.id = 94, .script = ProcessThunderBurst, .duration = 250},
        {.id = 98, .script = ProcessPillarAura, .duration = 250},
        {.id = 115, .script = ProcessHawkStrike, .duration = 250},
        {.id = 121, .script = ProcessRisingRing, .duration = 40},
        {.id = 122, .script = ProcessSlashRing, .duration = 250},
        {.id = 125, .script = ProcessPoisonBubbles, .duration = 250},
        {.id = 128, .script = ProcessLastingRisingRing, .duration = 250},
        {.id = 171, .script = ProcessSteamPuff, .duration = 9999},
        {.id = 212, .script = ProcessDarkBreath, .duration = 500},
        {.id = 215, .script = ProcessPillarBurst, .duration = 500},
        {.id = 373, .script = ChimneySmoke, .duration = 50},
        {.id = 452, .script = ProcessThunderBurst, .duration = 250, .params = {.variant = 1}},
        {.id = 493, .script = PurpleBubbles, .duration = 120},
        {.id = 772, .script = SmallBubbles, .duration = 100},
        {.id = 924, .script = SmallBubbles, .duration = 400},
    };
    return kRows;
}
