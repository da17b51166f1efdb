// The oldest hit, aura and bolt scripts: weapon-hit rings and sparks, lens flashes, shock rings,
// healing columns, climbing rings, glass walls, the blessing and agility auras and spirit-lash bolts.
#include "effect/scripts/basic_hit_scripts.h"
#include "actor/actor_seams.h"
#include "effect/framework/effect_host.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_clip_table.h"
#include "effect/scripts/effect_rows.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"

namespace {

// Launches the primitives that make up weapon hits, healing columns, auras, walls and orbiting
// bolts. BasicHitScriptRows pairs effect ids with scripts, and a script compares the effect's
// frame counter with set frames or beats to decide what to launch in that call. The small
// launchers give a primitive its heading, start offset, speed, scale and fade, while the scripts
// choose the numbers and play the wave. Where a script follows its owner, it does so before the
// frame test, so this goes on after the launching is over. Random values come from one shared
// generator, so an added or moved draw changes those after it.
constexpr int32_t kGlowPrim = 0, kFlyingSpritePrim = 5, kFallingSpritePrim = 6, kCirclingSpritePrim = 7,
                  kOrbitingSpritePrim = 8, kAuraDiscPrim = 12, kHitRingPrim = 13, kWallPrim = 15,
                  kRisingGlowPrim = 16;
constexpr const char* kParticleOneSpr = "이팩트\\particle1.spr";
constexpr const char* kParticleOneAct = "이팩트\\particle1.act";
constexpr const char* kHealWave = "_heal_effect.wav";
constexpr int32_t kOwnSpriteColours = 0x200;
// The healing scripts write this into the effect's own duration too, so that the effect lasts as
// long as its rings.
constexpr int32_t kHealingFrames = 100;

// Gives 0 to n - 1 as long as the generator returns no negative number, so HitRand(80) ends at 79.
// n must not be 0.
int32_t HitRand(int32_t n) { return g_actorSeams.rand() % n; }

// Degrees into the plane the script wants: yaw, then an optional tilt, whole degrees as the tables.
void TurnTo(CEffectPrim* prim, float yaw) { prim->m_matrix.MakeYRotation(DegToRad(int(yaw))); }
// TurnTo builds the matrix anew, so the yaw has to come first; a tilt appended before it would be
// lost. Fractions of a degree are cut off here, while the primitive's angle fields keep them.
void TurnAndTilt(CEffectPrim* prim, float yaw, float tilt) {
    TurnTo(prim, yaw);
    prim->m_matrix.AppendXRotation(DegToRad(int(tilt)));
}
// Works with the matrix as it is at the moment of the call, so the primitive must have been turned
// before. Only the returned copy is rotated.
Vector3d Turned(const CEffectPrim* prim, Vector3d v) {
    Vector3d out;
    out.Transform(v, prim->m_matrix);
    return out;
}

// A flat ring facing the owner's front: turned up from the ground, then to the facing angle.
CEffectPrim* LaunchFacingRing(CQelEffect& effect, int32_t a, int32_t d, const char* texture) {
    CEffectPrim* ring = effect.LaunchPrim(kHitRingPrim, 0, 0, 0);
    ring->m_duration = d;
    ring->m_angleY = float(a);
    ring->m_angleX = -90;
    // The same two angles again as a matrix: the ring is first stood up about X and then swung to
    // the heading about Y. Swapping the two steps would give another plane.
    ring->m_matrix.MakeXRotation(DegToRad(-90));
    ring->m_matrix.AppendYRotation(DegToRad(a));
    ring->m_ownerOffset = {0, -10, 0};
    ring->m_speed = 0.7f;
    // Over d frames this takes away half of the starting speed: for d = 10 it is 0.7 / 10 * -0.5 =
    // -0.035 a frame, 0.35 in all. d must not be 0.
    ring->m_speedAccel = ring->m_speed / float(d) * -0.5f;
    CQelEffect::SetPrimTextures(ring, {texture});
    return ring;
}

// The weapon hit's flat blue ring, half faded by its end.
void LaunchBlueHitRing(CQelEffect& effect, int32_t a) {
    CEffectPrim* ring = LaunchFacingRing(effect, a, 10, "effect\\ring_blue.tga");
    ring->m_sizeB = 10.0f;
    ring->m_sizeA = 5.0f;
    ring->m_height = 3.5f;
    CQelEffect::SetPrimFadeOut(ring, 2);
}

// The lens ring of the weapon hits: top and base radii, rising by its height speed and acceleration.
void LaunchLensRing(CQelEffect& effect, int32_t a, float top, float base, float heightSpeed,
                    float heightAccel) {
    CEffectPrim* ring = LaunchFacingRing(effect, a, 15, "effect\\lens2.tga");
    CQelEffect::SetPrimFadeOut(ring, 3);
    ring->m_sizeB = top;
    ring->m_sizeA = base;
    ring->m_heightSpeed = heightSpeed;
    ring->m_heightAccel = heightAccel;
}

// Comes last in the launchers: heading, motion, scale and fade are set on the primitive first,
// then the sprite and element count here, and the copy to the elements closes the setup.
void FinishSprite(CEffectPrim* prim, const char* spr, const char* act, int32_t elements) {
    CQelEffect::SetPrimSprite(prim, spr, act);
    prim->m_elementCount = elements;
    prim->CopyParamsToElements();
}

// A sprite thrown out of the owner at yaw and a random tilt, 4 to 7 units out, 10 up.
CEffectPrim* LaunchThrownSprite(CQelEffect& effect, int32_t primId, float yaw) {
    CEffectPrim* prim = effect.LaunchPrim(primId, 0, 0, 0);
    prim->m_angleY = yaw;
    // The tilt runs from -50 to 49 degrees and must be in the matrix before the start point is
    // worked out from it.
    prim->m_angleX = float(HitRand(100) - 50);
    TurnAndTilt(prim, prim->m_angleY, prim->m_angleX);
    // The start point lies on the heading the sprite will fly along, so the fan opens from a small
    // shell around the owner and not from one point. The offset repeats it, raised by 10, since
    // negative y is up.
    prim->m_orbit = Turned(prim, {0, 0, float(4 + HitRand(4))});
    prim->m_ownerOffset = {prim->m_orbit.x, prim->m_orbit.y - 10, prim->m_orbit.z};
    return prim;
}

// The fan of flying sparks at the facing angle a; speeds from speedBase + r(speedRange) hundredths.
void LaunchHitSparkFan(CQelEffect& effect, int32_t a, int count, int32_t speedBase, int32_t speedRange,
                       bool shrink) {
    for (int i = 0; i < count; ++i) {
        // The yaw falls between a - 40 and a + 39, a fan of 80 degrees centred on the facing
        // angle.
        CEffectPrim* prim = LaunchThrownSprite(effect, kFlyingSpritePrim, float(a - 40 + HitRand(80)));
        prim->m_speed = float(speedBase + HitRand(speedRange)) / 100;
        prim->m_duration = 6 + HitRand(24);
        // The life is drawn before this line because the slowdown is spread over it; half of the
        // speed is gone at the end. The lives run from 6 to 29 frames, so the divisor is not 0.
        prim->m_speedAccel = prim->m_speed / float(prim->m_duration) * -0.5f;
        prim->m_scale = float(60 + HitRand(100)) / 100;
        // Brings the scale to 0 just as the life ends: a scale of 1.2 over 24 frames shrinks by
        // 0.05 a frame.
        if (shrink) prim->m_scaleSpeed = -prim->m_scale / float(prim->m_duration);
        prim->m_fadeOutFrame = 0;
        FinishSprite(prim, kParticleOneSpr, kParticleOneAct, 3);
    }
}

// The falling fan behind the owner, the other side of the flying one.
void LaunchFallingFan(CQelEffect& effect, int32_t a, int count) {
    for (int i = 0; i < count; ++i) {
        // Between a + 140 and a + 219, so the fan is centred on a + 180, straight behind the
        // flying one. The sum may pass 360 and is not folded.
        CEffectPrim* prim = LaunchThrownSprite(effect, kFallingSpritePrim, float(a + 140 + HitRand(80)));
        // Turns the plane flat again. The tilt has done its work in placing the start point, and
        // leaving it in the matrix would add to the rise set below.
        TurnTo(prim, prim->m_angleY);
        prim->m_duration = 6 + HitRand(24);
        prim->m_speed = float(60 + HitRand(90)) / 100;
        prim->m_speedAccel = prim->m_speed / float(prim->m_duration) * -0.5f;
        prim->m_riseSpeed = -float(30 + HitRand(90)) / 100;
        // Twice the rise speed, reversed and spread over the life, so the spark goes up, stops
        // about halfway and comes down as fast as it rose. With -0.6 over 24 frames it is 0.05 a
        // frame, ending at +0.6.
        prim->m_riseAccel = -2 * prim->m_riseSpeed / float(prim->m_duration);
        prim->m_scale = float(60 + HitRand(100)) / 100;
        prim->m_fadeOutFrame = 0;
        FinishSprite(prim, kParticleOneSpr, kParticleOneAct, 3);
    }
}

// A sprite circling up around the owner at a random heading, radius out.
CEffectPrim* LaunchCirclingSprite(CQelEffect& effect, float radius, int32_t d) {
    // Leaves the primitive half set up: the heading is drawn, but matrix, offset and sprite are
    // still missing. The caller adds its own motion and then has to call PlaceCircling, which
    // supplies them.
    CEffectPrim* prim = effect.LaunchPrim(kCirclingSpritePrim, 0, 0, 0);
    prim->m_radius = radius;
    prim->m_duration = d;
    prim->m_angleY = float(HitRand(360));
    return prim;
}

// Relies on the heading and radius that LaunchCirclingSprite stored, and puts the sprite on the
// circle at that heading.
void PlaceCircling(CEffectPrim* prim, float scale, const char* spr, const char* act) {
    TurnTo(prim, prim->m_angleY);
    prim->m_ownerOffset = Turned(prim, {0, 0, prim->m_radius});
    prim->m_scale = scale;
    CQelEffect::SetPrimFadeOut(prim, 3);
    FinishSprite(prim, spr, act, 1);
}

void LaunchHealingSprite(CQelEffect& effect, int32_t d, const char* spr, const char* act) {
    CEffectPrim* prim = LaunchCirclingSprite(effect, 3.0f, d);
    prim->m_riseSpeed = -1.2f;
    // The two minus signs cancel, giving a positive brake of 0.8 / d. For d = 50 that is 0.016 a
    // frame, so the rise slows from -1.2 to -0.4 and the sprite is still climbing when it ends.
    prim->m_riseAccel = prim->m_riseSpeed / float(d) / -1.5f;
    PlaceCircling(prim, 0.55f, spr, act);
}

// A healing ring: standing, fading in over 30 frames and out over the last 20.
CEffectPrim* LaunchHealingRing(CQelEffect& effect, float radius, float height, float maxAlpha) {
    CEffectPrim* ring = effect.LaunchPrim(kHitRingPrim, 0, 0, 0);
    ring->m_duration = kHealingFrames;
    ring->m_sizeA = ring->m_sizeB = radius;
    ring->m_height = height;
    ring->m_alpha = 0;
    ring->m_alphaMax = maxAlpha;
    // Reaches the maximum after 30 frames whatever it is: 90 gives 3 a frame. The ring then stays
    // at full strength until frame 80, where its fade begins.
    ring->m_alphaSpeed = maxAlpha / 30;
    ring->m_fadeOutFrame = kHealingFrames - 20;
    CQelEffect::SetPrimTextures(ring, {"effect\\alpha_down.tga"});
    return ring;
}

// Stores where the owner stands on the screen. Without a host, view matrix, owner or renderer it
// returns early and the previous screen position stays in the effect.
void ProjectOwner(CQelEffect& effect) {
    const CEffectHost* host = GetEffectHost();
    const Matrix* view = host ? host->GetViewMatrix() : nullptr;
    if (!view || !effect.m_owner || !g_sceneRendererState.renderer) return;
    float at[4];
    g_sceneRendererState.renderer->ProjectPoint(effect.m_owner->m_pos, *view, at);
    effect.m_screenX = at[0];
    effect.m_screenY = at[1];
}

// Copies the position anew in each call, so the effect keeps up with a walking owner; without an
// owner it stays where it was.
void FollowOwner(CQelEffect& effect) {
    if (effect.m_owner) effect.m_pos = effect.m_owner->m_pos;
}

// One level's volley: how many bolts it has, and the start angle of a bolt as base + step * its
// number, counted from 1.
struct LashLevel {
    int32_t count, base, step;
};
// Indexed by level - 1. Level 3 gives -90 + 90 * 1 = 0, then 90 and 180; level 5 gives -45, 0, 45,
// 90 and 135.
constexpr LashLevel kLashLevels[] = {{1, 0, 1}, {2, -90, 180}, {3, -90, 90}, {4, -90, 60}, {5, -90, 45}};
// The lead puts the first bolt at frame 6 (6 + 5 = 11) and the next ones at 17, 28, 39 and 50. It
// also keeps the sum from being 0 at frame 0, which would pass the beat test and add a bolt
// numbered 0.
constexpr int32_t kLashBeat = 11, kLashLead = 5, kLashFrames = 40;

}  // namespace

// Mirrors the owner's angle into the yaw the scripts use: 0 gives 180, and 270 gives -90, which is
// wrapped to 270. Without an owner the result is 180. One turn is added at most, so the owner's
// angle is expected to be within 0 to 360.
int32_t CQelEffect::FacingAngle() const {
    const int32_t a = int32_t(180 - (m_owner ? m_owner->m_angle : 0));
    return a < 0 ? a + 360 : a;
}

namespace {

bool ProcessHitBurst(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    const int32_t a = fx.FacingAngle();
    LaunchBlueHitRing(fx, a);
    // The ring is launched before this test, so reduced effects still show that a hit happened and
    // lose just the sparks.
    if (AreEffectsReduced()) return true;
    LaunchHitSparkFan(fx, a, 2, 60, 90, false);
    LaunchFallingFan(fx, a, 2);
    return true;
}

}  // namespace

namespace {

// Frame 0 only: the weapon hit's blue ring with dark sparks thrown to both sides, the sparks dark
// whatever the effect level.
void LaunchRingSplash(CQelEffect& fx) {
    if (fx.m_frame != 0) return;
    const int32_t a = fx.FacingAngle();
    LaunchBlueHitRing(fx, a);
    // Marks where the sparks will begin in the primitive list. New primitives are added at its
    // end, so the loop below darkens the sparks and leaves the ring, launched before this line, in
    // its own colour.
    const size_t firstSpark = fx.m_prims.size();
    LaunchHitSparkFan(fx, a, 2, 60, 90, false);
    LaunchFallingFan(fx, a, 2);
    for (size_t i = firstSpark; i < fx.m_prims.size(); ++i)
        fx.m_prims[i]->m_red = fx.m_prims[i]->m_green = fx.m_prims[i]->m_blue = 20;
}

bool ProcessRingSplash(CQelEffect& fx, const EffectRow&) {
    LaunchRingSplash(fx);
    return true;
}

}  // namespace

// Shared with other scripts through the header. It has to be called on later frames as well as on
// frame 0, because the owner's screen position is renewed in each call while the sparks and the
// wave belong to frame 0 alone.
void ProcessHitSparks(CQelEffect& fx, bool blueTint) {
    ProjectOwner(fx);
    if (fx.m_frame != 0) return;
    fx.PlayEffectWave("effect\\EF_hit2.wav");
    for (int i = 0; i < 8; ++i) {
        const int32_t o = 45 * i;
        CEffectPrim* spark = fx.LaunchPrim(kGlowPrim, 0, 0, 0);
        spark->m_flags = 1;
        const int32_t d = 10 + HitRand(20);
        spark->m_duration = d;
        // The eight directions are 45 degrees apart and the jitter is -15 to 14, so neighbouring
        // sparks can't swap places or coincide.
        spark->m_angleZ = float(o - 15 + HitRand(30));
        spark->m_angleY = spark->m_angleZ;
        spark->m_speed = float(5 + HitRand(45)) / 10;
        spark->m_speedAccel = spark->m_speed / float(d) * -0.5f;
        spark->m_width = float(5 + HitRand(15));
        // The width reaches 0 at the end of the life while the height grows faster and faster, so
        // a spark thins out into a long streak.
        spark->m_widthSpeed = -spark->m_width / float(d);
        spark->m_height = float(20 + HitRand(20));
        spark->m_heightSpeed = 1.5f;
        spark->m_heightAccel = 0.25f;
        const float k = float(HitRand(5));
        // Places the spark 0 to 4 units from a centre 20 above the owner, with 0 degrees pointing
        // up: k = 4 gives (0, -24) at o = 0 and (4, -20) at o = 90.
        spark->m_ownerOffset = {k * SinDeg(o), -k * CosDeg(o) - 20, 0};
        if (blueTint) spark->m_red = spark->m_green = 120;
        spark->m_alpha = 0;
        // An eighth of the maximum a frame, so a spark starting at alpha 0 is at full strength
        // after 8 frames, before the shortest life of 10 is over.
        spark->m_alphaSpeed = spark->m_alphaMax * 0.125f;
        spark->m_layers[0].state = 0;
        CQelEffect::SetPrimTextures(spark, {i % 2 == 0 ? "effect\\lens1.tga" : "effect\\lens2.tga"});
    }
}

namespace {

bool ProcessWhiteHitSparks(CQelEffect& fx, const EffectRow&) {
    ProcessHitSparks(fx, false);
    return true;
}

bool ProcessLensRingBurst(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\EF_hit3.wav");
    const int32_t a = fx.FacingAngle();
    // Two rings from the same spot: one with equal radii, a straight tube, and one whose top is
    // wider than its base, a funnel. The sparks that follow fly at 0.80 to 1.99 and shrink to
    // nothing.
    LaunchLensRing(fx, a, 1.5f, 1.5f, 0.5f, 0.2f);
    LaunchLensRing(fx, a, 4.0f, 1.5f, 0.25f, 0.2f);
    LaunchHitSparkFan(fx, a, 8, 80, 120, true);
    return true;
}

bool ProcessWideLensRing(CQelEffect& fx, const EffectRow&) {
    ProjectOwner(fx);
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\EF_hit4.wav");
    const int32_t a = fx.FacingAngle();
    LaunchLensRing(fx, a, 4.0f, 0.5f, 0.25f, 0.15f);
    LaunchHitSparkFan(fx, a, 5, 60, 90, true);
    return true;
}

// Variant 1 is the smaller of the two.
bool ProcessCrossedFlashes(CQelEffect& fx, const EffectRow& row) {
    ProjectOwner(fx);
    if (fx.m_frame != 0) return true;
    const bool small = row.params.variant == 1;
    fx.PlayEffectWave(small ? "effect\\EF_hit6.wav" : "effect\\EF_hit5.wav");
    // One random angle serves both flashes, the second being 90 degrees further on, so they form a
    // cross at any angle drawn.
    const int32_t b = HitRand(360);
    for (int32_t angle : {b, b + 90}) {
        CEffectPrim* flash = fx.LaunchPrim(kGlowPrim, 0, 0, 0);
        const int32_t d = 17;
        flash->m_angleZ = float(angle);
        flash->m_duration = d;
        flash->m_ownerOffset.y = -20;
        flash->m_angleZSpeed = -5.0f;
        // Brakes the spin by two thirds: -5 / 17 / -1.5 is about 0.196 a frame, so over 17 frames
        // -5 slows to about -1.67 without turning back. Both flashes brake alike and remain
        // crossed.
        flash->m_angleZAccel = flash->m_angleZSpeed / float(d) / -1.5f;
        flash->m_width = float(small ? 10 + HitRand(5) : 20 + HitRand(5));
        flash->m_height = float(small ? 15 + HitRand(5) : 30 + HitRand(10));
        flash->m_widthSpeed = -flash->m_width / float(d);
        flash->m_heightSpeed = small ? 1.7f : 2.5f;
        flash->m_heightAccel = 0.5f;
        fx.SetPrimFadeOut(flash, 2);
        flash->m_layers[0].state = 0;
        fx.SetPrimTextures(flash, {"effect\\lens2.tga"});
    }
    return true;
}

bool ProcessBlueShockRings(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    const int32_t d = 55;
    CEffectPrim* outer = fx.LaunchPrim(kHitRingPrim, 0, 0, 0);
    outer->m_duration = d;
    // The two rings turn against each other, 10 degrees a frame each way. Over its 55 frames the
    // outer one sinks from a height of 6.5 to about 1 while its top radius widens from 6 to 10.4.
    outer->m_speedAccel = -0.00007f;
    outer->m_angleYSpeed = -10.0f;
    outer->m_sizeB = 6.0f;
    outer->m_sizeBSpeed = 0.08f;
    outer->m_sizeA = 5.0f;
    outer->m_height = 6.5f;
    outer->m_heightSpeed = -0.1f;
    outer->m_alpha = 5.0f;
    outer->m_alphaMax = 245.0f;
    outer->m_alphaSpeed = 10.0f;
    fx.SetPrimFadeOut(outer, 5);
    fx.SetPrimTextures(outer, {"effect\\ring_blue.tga"});
    CEffectPrim* inner = fx.LaunchPrim(kHitRingPrim, 0, 0, 0);
    inner->m_duration = d;
    inner->m_arcHalfAngle = 45.0f;
    inner->m_angleYSpeed = 10.0f;
    inner->m_sizeB = inner->m_sizeA = 4.5f;
    inner->m_heightSpeed = 2.5f;
    // Twice the growth speed, reversed over the life: the ring grows at 2.5 a frame, stops halfway
    // and has shrunk back by the end.
    inner->m_heightAccel = inner->m_heightSpeed / float(d) * -2;
    inner->m_alpha = 160.0f;
    fx.SetPrimFadeOut(inner, 3);
    fx.SetPrimTextures(inner, {"effect\\ring_blue.tga"});
    return true;
}

bool ProcessHealingColumn(CQelEffect& fx, const EffectRow&) {
    FollowOwner(fx);
    if (fx.m_frame == 0) {
        // Replaces the 50 frames of the table row. With the shorter duration the effect would not
        // last until the ring's fade at frame 80.
        fx.m_duration = kHealingFrames;
        LaunchHealingRing(fx, 4.5f, 35.0f, 90.0f);
        fx.PlayEffectWave(kHealWave);
    }
    // A sprite on frame 0 and each ninth frame after it. Reduced effects drop these sprites and
    // keep the ring.
    if (fx.m_frame % 9 == 0 && !AreEffectsReduced())
        LaunchHealingSprite(fx, 50, kParticleOneSpr, kParticleOneAct);
    return true;
}

bool ProcessClimbingRings(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame % 20 == 0) {
        CEffectPrim* ring = fx.LaunchPrim(kAuraDiscPrim, 0, 0, 0);
        // Each ring gets the effect's whole duration as its life, even one launched late. The
        // duration also divides the slowdown below, so it must not be 0.
        const int32_t d = fx.m_duration;
        ring->m_duration = d;
        ring->m_renderFlags |= kOwnSpriteColours;
        ring->m_radius = 2.0f;
        ring->m_arcHalfAngle = 22.5f;
        ring->m_sizeA = 10.0f;
        ring->m_angleX = 90.0f;
        ring->m_matrix.MakeXRotation(90 * 3.141592f / 180);
        ring->m_radiusSpeed = 1.25f;
        ring->m_radiusAccel = ring->m_radiusSpeed / float(d) * -0.5f;
        ring->m_alpha = 200.0f;
        fx.SetPrimFadeOut(ring, 2);
        fx.SetPrimTextures(ring, {"EFFECT\\RING_YELLOW.TGA"});
        ring->CopyParamsToElements();
    }
    if (fx.m_frame % 2 == 0) {
        // Whole-number division, so k is 0 or 1 and nothing between. That makes two kinds of
        // sparkle: radius 1 turning 3 degrees a frame, or radius 1.7 turning 6.
        const int32_t k = HitRand(200) / 100;
        CEffectPrim* sparkle = LaunchCirclingSprite(fx, 1 + 0.7f * float(k), 40);
        sparkle->m_angleYSpeed = float(3 + 3 * k);
        // Runs from 0.60 down to -1.79. Since negative is up, about three quarters of the sparkles
        // climb and the others start downwards.
        sparkle->m_riseSpeed = float(60 - HitRand(240)) / 100;
        sparkle->m_riseAccel = sparkle->m_riseSpeed / 40 * -0.5f;
        PlaceCircling(sparkle, 0.2f, kParticleOneSpr, kParticleOneAct);
    }
    return true;
}

bool ProcessGlassWalls(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) {
        fx.PlayEffectWave("effect\\EF_GlassWall.wav");
        const int32_t g = fx.FacingAngle();
        Matrix facing;
        facing.MakeYRotation(DegToRad(g));
        // Four walls around the owner: n picks the side and wall picks the pair, one pair across
        // the facing direction and the other along it.
        for (int n : {1, -1}) {
            for (int wall = 0; wall < 2; ++wall) {
                CEffectPrim* prim = fx.LaunchPrim(kWallPrim, 0, 0, 0);
                prim->m_duration = fx.m_duration;
                prim->m_flags = 0x28;
                prim->m_flipPeriod = 50;
                prim->m_height = 40.0f;
                prim->m_heightSpeed = 0.25f;
                prim->m_alpha = 0;
                prim->m_alphaMax = 180.0f;
                prim->m_alphaSpeed = prim->m_alphaMax / 6;
                // Fades over the last 6 frames, matching the 6 it takes to reach alpha 180 at 30 a
                // frame. For the row's 9999 frames the fade starts at 9993.
                prim->m_fadeOutFrame = fx.m_duration - 6;
                const Vector3d side =
                    wall == 0 ? Vector3d{0, 0, 2.6f * float(n)} : Vector3d{3.0f * float(n), 0, 0};
                prim->m_ownerOffset.Transform(side, facing);
                prim->m_angleY = float(wall == 0 ? g + 90 : g);
                // The width of one pair equals the distance of the other pair from the centre, 3.0
                // and 2.6. Change an offset above and the width here must follow, or the corners
                // no longer meet as they do now.
                prim->m_width = wall == 0 ? 3.0f : 2.6f;
                fx.SetPrimTextures(prim, {"effect\\ring_blue.tga"});
            }
        }
    }
    // Outside the frame 0 block, because the clip named in the table row is advanced in each call,
    // unlike the walls, which are launched once.
    fx.ProcessStrClip(0, -80, 0);
    return fx.m_frame != fx.m_duration;
}

bool ProcessTripleHealingColumn(CQelEffect& fx, const EffectRow&) {
    FollowOwner(fx);
    if (fx.m_frame == 0) {
        fx.m_duration = kHealingFrames;
        // Nested from the inside out, with each larger ring also taller and stronger: radius 2.5,
        // height 15, alpha 16 up to radius 4.5, height 35, alpha 64.
        const float radii[] = {2.5f, 3.5f, 4.5f}, heights[] = {15, 25, 35}, alphas[] = {16, 32, 64};
        for (int i = 0; i < 3; ++i) {
            CEffectPrim* ring = LaunchHealingRing(fx, radii[i], heights[i], alphas[i]);
            ring->m_angleYSpeed = 5.0f;
            ring->m_red = 32;
            ring->m_green = 176;
            ring->m_blue = 232;
        }
        fx.PlayEffectWave(kHealWave);
    }
    if (fx.m_frame % 2 == 0) LaunchHealingSprite(fx, 30, "이팩트\\particle2.spr", "이팩트\\particle2.act");
    return true;
}

void ProcessSpiritLash(CQelEffect& fx, bool altSprite) {
    // Without a level from the launcher the bolt is a level-1 one.
    const bool known = fx.m_scriptInt2 >= 1 && fx.m_scriptInt2 <= 5;
    const LashLevel& level = kLashLevels[known ? fx.m_scriptInt2 - 1 : 0];
    const int32_t e = fx.m_frame + kLashLead;
    // The first test passes on one frame in 11 and the second stops after the level's count. At
    // level 2 the sums 11 and 22 launch bolts, and 33 / 11 = 3 is too many.
    if (e % kLashBeat != 0 || e / kLashBeat > level.count) return;
    fx.PlayEffectWave("effect\\EF_SpiritLash.wav");
    CEffectPrim* bolt = fx.LaunchPrim(kOrbitingSpritePrim, 0, 0, 0);
    bolt->m_duration = kLashFrames;
    bolt->m_ownerOffset = {0, -10, 0};
    bolt->m_radius = bolt->DistanceTo(fx.m_targetX, fx.m_targetZ);
    bolt->SetAngleTowards(fx.m_targetX, fx.m_targetZ);
    bolt->m_angleY = -bolt->m_angle;
    // Covers the distance measured at launch in exactly the bolt's life: 60 units over 40 frames
    // is 1.5 a frame. The target point is read again for each bolt, so one launched later uses the
    // point as it is then.
    bolt->m_speed = bolt->m_radius / float(kLashFrames);
    bolt->m_riseSpeed = 3.5f;
    // Dips first and climbs back: the speed goes from 3.5 down to -3.5 over the 40 frames, so the
    // height gained and lost cancel. The tilt below swings from -2 to 2 in the same way.
    bolt->m_riseAccel = bolt->m_riseSpeed / float(kLashFrames) * -2;
    bolt->m_angleXSpeed = -2.0f;
    bolt->m_angleXAccel = bolt->m_angleXSpeed / float(kLashFrames) * -2;
    bolt->m_angleZ = float(level.base + level.step * (e / kLashBeat));
    TurnTo(bolt, bolt->m_angleY);
    bolt->m_orbit = Turned(bolt, {0, 0, 1});
    bolt->m_axis = bolt->m_orbit;
    bolt->m_scale = 2.75f;
    if (altSprite)
        FinishSprite(bolt, "이팩트\\particle5.spr", "이팩트\\particle5.act", 12);
    else
        FinishSprite(bolt, kParticleOneSpr, kParticleOneAct, 12);
}

// Variant 1 is the other sprite.
bool ProcessSpiritLashBolts(CQelEffect& fx, const EffectRow& row) {
    ProcessSpiritLash(fx, row.params.variant == 1);
    return true;
}

bool ProcessBlessingAura(CQelEffect& fx, const EffectRow&) {
    FollowOwner(fx);
    if (fx.m_frame == 0) {
        fx.PlayEffectWave("effect\\EF_Benison.wav");
        CEffectPrim* aura = fx.LaunchPrim(kAuraDiscPrim, 0, 0, 0);
        aura->m_duration = fx.m_duration;
        aura->m_flags |= 0x1;
        aura->m_renderFlags |= kOwnSpriteColours;
        aura->m_radius = 10.0f;
        aura->m_angleX = 90.0f;
        aura->m_red = 32;
        aura->m_green = 176;
        aura->m_blue = 232;
        aura->m_alpha = 0;
        aura->m_alphaMax = 100.0f;
        aura->m_alphaSpeed = aura->m_alphaMax / 30;
        aura->m_fadeOutFrame = fx.m_duration - 30;
        fx.SetPrimTextures(aura, {"effect\\alpha_down.tga"});
        aura->CopyParamsToElements();
    }
    // Four overlaid copies, at frames 0, 3, 6 and 9, with alpha 200, 182, 164 and 146. The later
    // ones trail the first as a fainter echo.
    if (fx.m_frame <= 9 && fx.m_frame % 3 == 0) {
        CEffectPrim* angel = fx.LaunchPrim(kFlyingSpritePrim, 0, 0, 0);
        angel->m_duration = fx.m_duration;
        angel->m_frameDelay = 2;
        angel->m_alpha = float(200 - 6 * fx.m_frame);
        angel->m_ownerOffset = {0, -25, 0};
        FinishSprite(angel, "이팩트\\축복.spr", "이팩트\\축복.act", 1);
    }
    if (fx.m_frame % 4 == 0) {
        CEffectPrim* mote = fx.LaunchPrim(kFlyingSpritePrim, 0, 0, 0);
        const int32_t d = 80;
        mote->m_duration = d;
        mote->m_flags |= 0x80;
        TurnTo(mote, float(HitRand(360)));
        mote->m_ownerOffset = Turned(mote, {0, -25, float(2 + HitRand(7))});
        // Replaces the random heading, which was needed just to place the mote 2 to 8 units out.
        // It has to come after the offset, or the motes would not be spread around the owner.
        mote->m_matrix.MakeXRotation(DegToRad(-90));
        mote->m_speed = float(20 + HitRand(20)) / 100;
        mote->m_speedAccel = mote->m_speed / float(d) * -0.5f;
        mote->m_alpha = 0;
        mote->m_scale = 0.5f;
        fx.SetPrimFadeOut(mote, 5);
        mote->m_alphaSpeed = mote->m_alphaMax / 10;
        FinishSprite(mote, "이팩트\\particle6.spr", "이팩트\\particle6.act", 1);
    }
    return true;
}

bool ProcessAgilityAura(CQelEffect& fx, const EffectRow&) {
    ProjectOwner(fx);
    FollowOwner(fx);
    if (fx.m_frame == 0) {
        fx.PlayEffectWave("effect\\EF_IncAlaDex.wav");
        CEffectPrim* band = fx.LaunchPrim(kGlowPrim, 0, 0, 0);
        const int32_t d = fx.m_duration;
        band->m_duration = d;
        band->m_angleY = 0;
        band->m_speed = 1.5f;
        // Slightly more than the whole speed is taken away: with d = 100 it is -0.018 a frame, so
        // the band stops after about 83 frames and drifts back a little, ending at -0.3.
        band->m_speedAccel = band->m_speed / float(d) * -1.2f;
        band->m_width = 40.0f;
        band->m_height = 20.0f;
        band->m_alpha = 0;
        band->m_alphaMax = 200.0f;
        band->m_alphaSpeed = band->m_alphaMax / 15;
        band->m_fadeOutFrame = d - 15;
        band->m_layers[0].state = 0;
        fx.SetPrimTextures(band, {"effect\\dex_agi_up.bmp"});
    }
    if (fx.m_frame % 2 == 0) {
        CEffectPrim* light = fx.LaunchPrim(kRisingGlowPrim, 0, 0, 0);
        light->m_duration = 50;
        TurnTo(light, float(HitRand(360)));
        light->m_ownerOffset = Turned(light, {0, 0, float(2 + HitRand(7))});
        // As with the blessing motes, the heading that placed the light is dropped here for a
        // plain quarter turn, so this must follow the offset.
        light->m_matrix.MakeXRotation(DegToRad(90));
        light->m_speed = float(20 + HitRand(50)) / 100;
        light->m_width = float(30 + HitRand(60)) / 10;
        light->m_height = 0.18f;
        light->m_alpha = 0;
        light->m_alphaMax = 200.0f;
        light->m_alphaSpeed = light->m_alphaMax / 20;
        // Leaves 20 frames for fading in, 10 at full strength and 20 for fading out.
        light->m_fadeOutFrame = 50 - 20;
        light->m_layers[0].state = 0;
        fx.SetPrimTextures(light, {"effect\\ac_center2.tga"});
    }
    return true;
}

}  // namespace

// The table is static, so the returned rows stay valid after the call. Ids 4 and 5, and 15 and
// 451, share a script and differ by the variant; 180 and 184 differ by duration alone. The healing
// scripts of ids 7 and 14 overwrite the 50 given here.
EffectRows BasicHitScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 0, .script = ProcessHitBurst, .duration = 50},
        {.id = 1, .script = ProcessWhiteHitSparks, .duration = 50},
        {.id = 2, .script = ProcessLensRingBurst, .duration = 50},
        {.id = 3, .script = ProcessWideLensRing, .duration = 50},
        {.id = 4, .script = ProcessCrossedFlashes, .duration = 50},
        {.id = 5, .script = ProcessCrossedFlashes, .duration = 50, .params = {.variant = 1}},
        {.id = 6, .script = ProcessBlueShockRings, .duration = 100},
        {.id = 7, .script = ProcessHealingColumn, .duration = 50},
        {.id = 8, .script = ProcessClimbingRings, .duration = 80},
        {.id = 13, .script = ProcessGlassWalls, .duration = 9999, .clip = {"WardScreen.str"}},
        {.id = 14, .script = ProcessTripleHealingColumn, .duration = 50},
        {.id = 15, .script = ProcessSpiritLashBolts, .duration = 100},
        {.id = 42, .script = ProcessBlessingAura, .duration = 150},
        {.id = 43, .script = ProcessAgilityAura, .duration = 100},
        {.id = 180, .script = ProcessRingSplash, .duration = 50},
        {.id = 184, .script = ProcessRingSplash, .duration = 0},
        {.id = 451, .script = ProcessSpiritLashBolts, .duration = 100, .params = {.variant = 1}},
    };
    return kRows;
}
