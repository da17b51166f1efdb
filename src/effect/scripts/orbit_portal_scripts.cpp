// Orbiting light, portal and marker scripts: lights circling the owner and the burst that throws
// them outwards, teleport and portal rings, and the target marker lying on the ground.
#include <cstdint>

#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/effect_ids.h"
#include "actor/ground_port.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"

namespace {

// Launches sprites, rings, cylinders and squares at chosen frames of an effect and gives each its
// starting values, speeds and fade times. Scripts derive angles and launch times from the effect's
// frame counter, so what appears depends on that counter starting at 0 and not skipping launch
// frames. Circular layouts place x at the sine and z at minus the cosine of a falling angle.
// Sprites and rings have their values set first and CopyParamsToElements called afterwards.
// Smaller y is higher, so negative offsets lift things.
constexpr int32_t kOrbitSpritePrim = 5, kOrbitRingPrim = 12, kOrbitCylinderPrim = 13, kOrbitSquarePrim = 15;
constexpr const char* kOrbitLightSpr = "이팩트\\Sight.spr";
constexpr const char* kOrbitLightAct = "이팩트\\Sight.act";
constexpr const char* kOrbitShadowSpr = "Shadow.spr";
constexpr const char* kOrbitShadowAct = "Shadow.act";
constexpr const char* kOrbitBlueRingTex = "effect\\ring_blue.tga";
constexpr uint32_t kOrbitTargetFlag = 0x400, kOrbitOwnerLock = 0x1, kOrbitLyingFlag = 0x800;
constexpr float kOrbitRadius = 15;

// Without an owner the effect keeps the position it already has.
void OrbitFollow(CQelEffect& effect) {
    if (effect.m_owner) effect.m_pos = effect.m_owner->m_pos;
}

// Returns a sprite that is not finished: the caller may still change its acceleration, frame delay
// or fade, and must then pass it to FinishOrbitSprite.
CEffectPrim* LaunchOrbitSprite(CQelEffect& effect, int32_t d, Vector3d offset, float scale, float scaleSpeed,
                               float alpha, float alphaSpeed) {
    CEffectPrim* sprite = effect.LaunchPrim(kOrbitSpritePrim, 0, 0, 0);
    sprite->m_duration = d;
    sprite->m_ownerOffset = offset;
    sprite->m_scale = scale;
    sprite->m_scaleSpeed = scaleSpeed;
    sprite->m_alpha = alpha;
    sprite->m_alphaSpeed = alphaSpeed;
    return sprite;
}

// Must come after the last change to the sprite's values, since it hands them on to the elements.
void FinishOrbitSprite(CEffectPrim* sprite, const char* spr, const char* act) {
    CQelEffect::SetPrimSprite(sprite, spr, act);
    sprite->CopyParamsToElements();
}

// The ground ring of the portals, spreading from 8 units out.
void LaunchPortalRing(CQelEffect& effect) {
    CEffectPrim* ring = effect.LaunchPrim(kOrbitRingPrim, 0, 0, 0);
    ring->m_duration = 30;
    ring->m_ownerOffset.y = -1;
    ring->m_sizeA = 8;
    ring->m_angleX = 90;
    ring->m_matrix.MakeXRotation(DegToRad(90));
    ring->m_radiusSpeed = 1;
    // Needs the duration and speed set above. Here it is 1 / 30 * -0.5, about -0.017 a frame, so
    // over 30 frames the speed falls from 1 to 0.5 and the ring is still spreading when it ends.
    ring->m_radiusAccel = ring->m_radiusSpeed / float(ring->m_duration) * -0.5f;
    CQelEffect::SetPrimFadeOut(ring, 2);
    ring->CopyParamsToElements();
    CQelEffect::SetPrimTextures(ring, {kOrbitBlueRingTex});
}

// One wave of the burst: eight lights or their shadows flying out, launched at frame c.
void LaunchBurstWave(CQelEffect& effect, int32_t c, bool shadows) {
    for (int32_t j = 0; j < 8; ++j) {
        // Eight steps of 45 degrees close the circle. For j = 2 the angle is -90, so the sine is
        // -1, the cosine 0, and the light starts at x = -r and flies on along -x.
        const int32_t a = -45 * j;
        const float s = SinDeg(a), co = CosDeg(a);
        // Whole-number division: waves at frames 0, 5, 10 and 15 start 5, 6, 7 and 8 units out.
        const float r = float(c / 5 + 5);
        CEffectPrim* light = effect.LaunchPrim(kOrbitSpritePrim, 0, 0, 0);
        // Subtracting c makes all waves act together: whatever the launch frame, they change speed
        // at effect frame 35, start fading at 65 and end at 85. Altering one of these numbers
        // without c would pull the waves apart.
        light->m_duration = 85 - c;
        light->m_flags |= kOrbitTargetFlag;
        // Lights start at heights -20, -19, -17 and -15 for the four waves, as c / 3 drops the
        // remainder; shadows stay at 0.
        light->m_ownerOffset = {r * s, shadows ? 0 : float(c / 3 - 20), -r * co};
        light->m_velocity = {s, 0, -co};
        light->m_frameDelay = shadows ? 3 : g_actorSeams.rand() % 2 + 3;
        // Later waves are smaller: lights go 2.5, 2.0, 1.5, 1.0 and shadows from 1 down to 0.5. A
        // c of 25 or more would bring a light's scale to zero or below.
        light->m_scale = shadows ? 1 - float(c) / 30 : 2.5f - float(c) / 10;
        light->m_alpha = float(150 - 2 * c);
        light->m_accel = {};
        // Same direction at half the speed, taking over at the change frame.
        light->m_nextVelocity = {0.5f * s, 0, -0.5f * co};
        light->m_changeFrame = 35 - c;
        light->m_nextAccel = {-0.004f, 0, 0.004f};
        light->m_fadeOutFrame = 65 - c;
        if (shadows)
            FinishOrbitSprite(light, kOrbitShadowSpr, kOrbitShadowAct);
        else
            FinishOrbitSprite(light, kOrbitLightSpr, kOrbitLightAct);
    }
}

// A turning blue cylinder of the standing portal, as long as the effect.
void LaunchPortalCylinder(CQelEffect& effect, float radius, float turn, float height) {
    CEffectPrim* cylinder = effect.LaunchPrim(kOrbitCylinderPrim, 0, 0, 0);
    cylinder->m_duration = effect.m_duration;
    cylinder->m_arcHalfAngle = 36;
    cylinder->m_sizeB = radius;
    cylinder->m_sizeA = radius;
    cylinder->m_angleYSpeed = turn;
    cylinder->m_height = height;
    cylinder->m_alphaMax = 128;
    cylinder->m_alpha = 0;
    // Reads the maximum set above, and brings the cylinder from invisible to about full strength
    // in six frames, matching the six-frame fade at the end.
    cylinder->m_alphaSpeed = cylinder->m_alphaMax / 6;
    cylinder->m_fadeOutFrame = cylinder->m_duration - 6;
    CQelEffect::SetPrimTextures(cylinder, {kOrbitBlueRingTex});
}

// A crossed square of the target marker, turned by angleY, shrinking to frame 20 and shifting colour.
void LaunchMarkerSquare(CQelEffect& effect, float angleY) {
    CEffectPrim* square = effect.LaunchPrim(kOrbitSquarePrim, 0, 0, 0);
    square->m_duration = effect.m_duration;
    square->m_flags |= kOrbitLyingFlag;
    square->m_angleY = angleY;
    square->m_angleYSpeed = 4.5f;
    square->m_angleZ = 90;
    square->m_nextWidthAccel = 0;
    square->m_nextHeightAccel = 0;
    square->m_width = 30;
    square->m_height = 30;
    square->m_widthSpeed = -1;
    square->m_heightSpeed = -1;
    // Losing 1 a frame, the square goes from 30 to 10 by frame 20; the zero next speeds then hold
    // it at that size.
    square->m_changeFrame = 20;
    square->m_nextWidthSpeed = 0;
    square->m_nextHeightSpeed = 0;
    square->m_colourHoldSteps = 20;
    square->m_red = 250;
    square->m_blue = 150;
    square->m_blueSpeed = -15;
    square->m_green = 150;
    square->m_greenSpeed = -15;
    CQelEffect::SetPrimTextures(square, {"effect\\LockOn128.tga"});
}

// A light turning 5 degrees a frame round the owner, a sprite every second frame.
void ProcessCirclingLight(CQelEffect& fx, float alpha, bool shadow) {
    OrbitFollow(fx);
    fx.ProjectOwnerToScreen();
    // Odd frames launch nothing, so neighbouring lights are 10 degrees apart. The owner has
    // already been followed and projected by then, which is needed on every frame.
    if (fx.m_frame % 2 != 0) return;
    // A full circle takes 72 frames. At frame 18 the angle is -90, which puts the light at x =
    // -15, z = 0.
    const int32_t a = -5 * fx.m_frame;
    const float s = SinDeg(a), c = CosDeg(a);
    // Over its 20 frames the light shrinks from 2.5 to 0.5 and loses 3 alpha a frame. With a start
    // of 150 it still has 90 left; with 50 it runs out after about 17 frames.
    CEffectPrim* light =
        LaunchOrbitSprite(fx, 20, {kOrbitRadius * s, -20, -kOrbitRadius * c}, 2.5f, -0.1f, alpha, -3);
    light->m_accel.y = 0.1f;
    light->m_frameDelay = 3;
    FinishOrbitSprite(light, kOrbitLightSpr, kOrbitLightAct);
    if (!shadow) return;
    // Uses the same x and z as the light but height 0, so it lies straight below where the light
    // starts.
    CEffectPrim* below =
        LaunchOrbitSprite(fx, 20, {kOrbitRadius * s, 0, -kOrbitRadius * c}, 1.5f, -0.06f, 120, -1);
    below->m_frameDelay = 2;
    FinishOrbitSprite(below, kOrbitShadowSpr, kOrbitShadowAct);
}

bool ProcessLightOrbit(CQelEffect& fx, const EffectRow&) {
    ProcessCirclingLight(fx, 150, true);
    return true;
}

bool ProcessDimOrbit(CQelEffect& fx, const EffectRow&) {
    ProcessCirclingLight(fx, 50, false);
    return true;
}

bool ProcessGlowOrbit(CQelEffect& fx, const EffectRow&) {
    OrbitFollow(fx);
    // About 3.85 degrees a frame, cut towards zero: frame 3 gives -11 and frame 6 gives -23.
    const int32_t a = int32_t(float(-5 * fx.m_frame) / 1.3f);
    if (fx.m_frame % 3 != 0) return true;
    const float s = SinDeg(a), c = CosDeg(a);
    CEffectPrim* glow =
        LaunchOrbitSprite(fx, 25, {kOrbitRadius * s, -10, -kOrbitRadius * c}, 3, -0.1f, 250, -3);
    // The last 6 of the 25 frames are the fade, which therefore starts at 19.
    glow->m_fadeOutFrame = glow->m_duration - 6;
    FinishOrbitSprite(glow, "이팩트\\particle2.spr", "이팩트\\particle2.act");
    CEffectPrim* below =
        LaunchOrbitSprite(fx, 25, {kOrbitRadius * s, 0, -kOrbitRadius * c}, 1.5f, -0.06f, 150, -2.5f);
    below->m_frameDelay = 2;
    below->m_fadeOutFrame = below->m_duration - 6;
    FinishOrbitSprite(below, kOrbitShadowSpr, kOrbitShadowAct);
    return true;
}

bool ProcessLightBurst(CQelEffect& fx, const EffectRow&) {
    fx.ProjectOwnerToScreen();
    if (fx.m_frame == 0) {
        // Takes the kSight effect off the owner as the burst begins. Sent on the first frame only,
        // and skipped when there is no owner.
        if (fx.m_owner) fx.m_owner->SendMsg(&fx, actor_msgs::kRemoveEffect, effect_ids::kSight, 0, 0, 0);
        fx.PlayEffectWave("effect\\vizrel_glarescythe.wav");
    }
    // Passes frames 0, 5, 10 and 15 only: four waves, each with eight lights and eight shadows.
    // LaunchBurstWave relies on this limit for its sizes and lifetimes.
    if (fx.m_frame > 15 || fx.m_frame % 5 != 0) return true;
    LaunchBurstWave(fx, fx.m_frame, false);
    LaunchBurstWave(fx, fx.m_frame, true);
    if (fx.m_frame != 10) return true;
    CEffectPrim* ring = fx.LaunchPrim(kOrbitRingPrim, 0, 0, 0);
    ring->m_duration = 30;
    ring->m_angleX = 90;
    ring->m_radiusSpeed = 2.5f;
    // 2.5 / 30 / -1.5 is about -0.056 a frame, so the speed falls to roughly 0.83 by the end and
    // does not turn negative.
    ring->m_radiusAccel = ring->m_radiusSpeed / float(ring->m_duration) / -1.5f;
    ring->m_sizeA = -10;
    ring->m_alpha = 150;
    ring->m_fadeOutFrame = ring->m_duration - 10;
    ring->CopyParamsToElements();
    fx.SetPrimTextures(ring, {"effect\\ring_yellow.tga"});
    return true;
}

bool ProcessTeleportColumn(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\EF_Teleportation.wav");
    CEffectPrim* column = fx.LaunchPrim(kOrbitCylinderPrim, 0, 0, 0);
    column->m_duration = 60;
    column->m_flags |= kOrbitOwnerLock;
    column->m_sizeB = 4;
    column->m_sizeA = 4;
    column->m_heightSpeed = 5;
    column->m_heightAccel = 0.25f;
    column->m_angleYSpeed = 2;
    // Fading starts at once, while the height keeps growing ever faster, from 5 a frame towards 20
    // at frame 60.
    column->m_fadeOutFrame = 0;
    fx.SetPrimTextures(column, {kOrbitBlueRingTex});
    return true;
}

bool ProcessPortalRings(CQelEffect& fx, const EffectRow&) {
    // A ring lives 30 frames and a new one comes every 14, so up to three overlap.
    if (fx.m_frame % 14 != 0) return true;
    fx.PlayEffectWave("effect\\EF_ReadyPortal.wav");
    LaunchPortalRing(fx);
    return true;
}

bool ProcessStandingPortal(CQelEffect& fx, const EffectRow&) {
    // The cylinders take the effect's own duration and so are launched once, while the short-lived
    // rings have to be renewed.
    if (fx.m_frame == 0) {
        LaunchPortalCylinder(fx, 3.5f, 4, 40);
        LaunchPortalCylinder(fx, 4, 5, 50);
    }
    if (fx.m_frame % 14 == 0) LaunchPortalRing(fx);
    return true;
}

bool ProcessGroundMarker(CQelEffect& fx, const EffectRow&) {
    OrbitFollow(fx);
    // Replaces the owner's height with that of the ground, 2 units up; without a ground port the
    // followed height stays. Runs before the frame test so the marker keeps to the ground as the
    // owner moves.
    if (const CGroundPort* host = GetGroundPort())
        fx.m_pos.y = host->GetGroundHeight(fx.m_pos.x, fx.m_pos.z) - 2;
    if (fx.m_frame != 0) return true;
    LaunchMarkerSquare(fx, 0);
    // Both squares turn at the same speed, so they stay 45 degrees apart.
    LaunchMarkerSquare(fx, 45);
    return true;
}

}  // namespace

EffectRows OrbitPortalScriptRows() {
    // Durations bound the frame tests above: the burst needs more than 85 frames to play out, and
    // the standing portal's cylinders take theirs from this table.
    static constexpr EffectRow kRows[] = {
        {.id = 22, .script = ProcessLightOrbit, .duration = 270},
        {.id = 33, .script = ProcessGlowOrbit, .duration = 200},
        {.id = 34, .script = ProcessTeleportColumn, .duration = 100},
        {.id = 35, .script = ProcessPortalRings, .duration = 100},
        {.id = 36, .script = ProcessStandingPortal, .duration = 100},
        {.id = 60, .script = ProcessGroundMarker, .duration = 200},
        {.id = 62, .script = ProcessLightBurst, .duration = 250},
        {.id = 601, .script = ProcessDimOrbit, .duration = 999999},
    };
    return kRows;
}
