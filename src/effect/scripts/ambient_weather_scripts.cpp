// Ambient, weather and coin scripts: chimney smoke, sand blowing over the screen, a torch, a pond,
// snow around the player, a festive sprite, and coins bouncing out of their clip.
#include <cstdint>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ambient_weather_scripts.h"
#include "effect/scripts/clip_steps.h"
#include "effect/scripts/effect_clip_table.h"
#include "effect/scripts/effect_rows.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"

namespace {

// Launches and sets up primitives for small scenery and weather effects, with the motion worked
// out at launch and then left to the primitive. The row table at the end ties effect ids to
// scripts; a script first brings the effect's position up to date where it needs one, then uses
// m_frame to choose when to launch. Launch helpers set the duration before the speeds derived from
// it, and build a matrix before turning an offset with it. Random draws go through AmbientRand.
constexpr int32_t kAmbientSandPrim = 0, kAmbientSpritePrim = 5, kAmbientCoinPrim = 6, kAmbientRingPrim = 12,
                  kAmbientPlanePrim = 15, kAmbientFlakePrim = 21;
constexpr uint32_t kAmbientAdditive = 0x2, kAmbientScreenSpace = 0x8, kAmbientOwnColours = 0x200;
// Coins leave on this frame; the clip they go with ends the effect by this one.
constexpr int32_t kCoinLaunchFrame = 20, kCoinLastFrame = 100;
// No flake starts this close to the end, so those falling can land.
constexpr int32_t kSnowLastFrames = 161;

// Gives 0 to n - 1; n must be above zero.
int32_t AmbientRand(int32_t n) { return g_actorSeams.rand() % n; }

// The eight directions of the pond, 45 degrees apart.
constexpr int32_t kPondDirections = 8, kPondStep = 45;
// Fractional angles are taken in whole degrees: 22.5 turns by 22, 112.5 by 112.
constexpr int32_t kPondSideTurn = 22, kPondAcrossTurn = 112;

// Comes last in a launch, once scale and alpha are set, because it passes the primitive's
// parameters on to its elements.
void SpriteFiles(CEffectPrim* prim, const char* spr, const char* act) {
    CQelEffect::SetPrimSprite(prim, spr, act);
    prim->CopyParamsToElements();
}

// Leaves v as it is and returns the turned vector, so an offset can be written in a simple
// direction and turned in one expression.
Vector3d Turned(const Matrix& turn, const Vector3d& v) {
    Vector3d out;
    out.Transform(v, turn);
    return out;
}

// The pond's quads lie on a ring around the owner, each turned across its radius.
CEffectPrim* LaunchPondQuad(CQelEffect& effect, int32_t a, int32_t d, float radius) {
    CEffectPrim* quad = effect.LaunchPrim(kAmbientPlanePrim, 0, 0, 0);
    quad->m_duration = d;
    // This matrix turns the offset, which puts the eight quads at 22, 67, 112 and so on up to 337
    // degrees. The quad's own facing goes into m_matrix2, which the caller sets.
    quad->m_matrix.MakeYRotation(DegToRad(a + kPondSideTurn));
    quad->m_ownerOffset = Turned(quad->m_matrix, {0, 0, radius});
    return quad;
}

void LaunchStillWater(CQelEffect& effect) {
    for (int32_t a = 0; a < kPondDirections * kPondStep; a += kPondStep) {
        // Lives for 130 frames, the same as the pond's row, so one launch on frame 0 covers the
        // whole effect.
        CEffectPrim* quad = LaunchPondQuad(effect, a, 130, 12.2f);
        quad->m_flags = kAmbientAdditive;
        quad->m_ownerOffset.y -= 2;
        // 112 is 22 + 90, a quarter turn from the direction in which the quad was moved out.
        quad->m_matrix2.MakeYRotation(DegToRad(a + kPondAcrossTurn));
        quad->m_alpha = 120;
        quad->m_width = 5;
        quad->m_height = 2.7f;
        CQelEffect::SetPrimTextures(quad, {"effect\\pond_water.bmp"});
    }
}

void LaunchPondRipples(CQelEffect& effect) {
    for (int32_t a = 0; a < kPondDirections * kPondStep; a += kPondStep) {
        CEffectPrim* quad = LaunchPondQuad(effect, a, 30, 13.8f);
        // The order matters: MakeZRotation starts the matrix afresh, and the turn around y is then
        // added to it. Swapped, the z rotation would wipe out the other.
        quad->m_matrix2.MakeZRotation(DegToRad(90));
        quad->m_matrix2.AppendYRotation(DegToRad(a + kPondAcrossTurn));
        quad->m_alpha = 100;
        quad->m_fadeOutFrame = 0;
        quad->m_width = 5.5f;
        quad->m_height = 1;
        CQelEffect::SetPrimTextures(quad, {"effect\\alpha_down.tga"});
    }
}

void LaunchPondRing(CQelEffect& effect) {
    CEffectPrim* ring = effect.LaunchPrim(kAmbientRingPrim, 0, 0, 0);
    ring->m_duration = 25;
    ring->m_radius = 13;
    ring->m_arcHalfAngle = 10;
    ring->m_scale = 1.25f;
    ring->m_angleX = 90;
    ring->m_matrix.MakeXRotation(DegToRad(90));
    ring->m_radiusSpeed = 0.25f;
    // Derived from the duration so that the growth speed runs down to zero over the ring's life:
    // 0.25 / 25 takes off 0.01 per frame. The duration and the speed must be set first.
    ring->m_radiusAccel = -(ring->m_radiusSpeed / float(ring->m_duration));
    ring->m_alpha = 100;
    ring->m_fadeOutFrame = 0;
    ring->CopyParamsToElements();
    CQelEffect::SetPrimTextures(ring, {"effect\\alpha_center.tga"});
}

void LaunchSnowFlake(CQelEffect& effect) {
    CEffectPrim* flake = effect.LaunchPrim(kAmbientFlakePrim, 0, 0, 0);
    flake->m_anchor = effect.m_pos;
    flake->m_duration = 320;
    // The matrix is used twice. Here it holds a random heading that turns the offset; once the
    // offset is taken, it is overwritten with the flake's own rotation.
    flake->m_matrix.MakeYRotation(DegToRad(AmbientRand(360)));
    const int32_t away = AmbientRand(300);
    const CGroundPort* host = GetGroundPort();
    const float ground = host ? host->GetGroundHeight(effect.m_pos.x, effect.m_pos.z) : 0.0f;
    // The flake starts 1 to 300 units out along the heading. Its height is 100 units above the
    // ground at the effect's position, not at the flake's own spot.
    flake->m_ownerOffset = Turned(flake->m_matrix, {0, ground - 100, float(away - 300)});
    flake->m_matrix.MakeXRotation(DegToRad(90));
    flake->m_speed = -0.5f;
    flake->m_speedAccel = 0;
    flake->m_scale = float(AmbientRand(15) + 25) / 50;
    flake->m_angleZSpeed = 0;
    flake->m_alpha = 0;
    // A tenth of the maximum per step takes the flake from invisible to full alpha in ten steps.
    flake->m_alphaSpeed = flake->m_alphaMax / 10;
    CQelEffect::SetPrimFadeOut(flake, 5);
    SpriteFiles(flake, "이팩트\\ef_snow.spr", "이팩트\\ef_snow.act");
}

void LaunchSandQuad(CQelEffect& effect) {
    CEffectPrim* sand = effect.LaunchPrim(kAmbientSandPrim, 0, 0, 0);
    sand->m_flags = kAmbientScreenSpace;
    // Ends up to 99 frames before the effect's full duration, so quads launched together would not
    // all vanish together. At the row's 180 frames a quad lives 81 to 180, and the duration has to
    // stay above 99 for the result to be positive.
    sand->m_duration = effect.m_duration - AmbientRand(100);
    sand->m_speed = float(AmbientRand(300) + 260) / 100;
    sand->m_angleY = float(AmbientRand(15) + 130);
    sand->m_width = 30;
    sand->m_height = 30;
    // Offsets here are on the screen, as the flag above asks for. They run from -500 to 139 across
    // and from -240 to -191 down.
    sand->m_ownerOffset.x = float(AmbientRand(640) - 500);
    sand->m_ownerOffset.y = float(AmbientRand(50) - 240);
    sand->m_period = AmbientRand(10) + 10;
    sand->m_alpha = 128;
    CQelEffect::SetPrimFadeOut(sand, 3);
    sand->m_motionCount = 1;
    CQelEffect::SetPrimTextures(sand, {"effect\\sand1.bmp"});
    sand->m_layers[0].state = 0;
}

void LaunchCoin(CQelEffect& effect) {
    CEffectPrim* coin = effect.LaunchPrim(kAmbientCoinPrim, 0, 0, 0);
    coin->m_duration = AmbientRand(30) + 40;
    // Picks one of twelve headings, 30 degrees apart. The value is a whole number, so the cast to
    // int32_t below loses nothing.
    coin->m_angleY = float(AmbientRand(12) * 30);
    coin->m_matrix.MakeYRotation(DegToRad(int32_t(coin->m_angleY)));
    const int32_t step = AmbientRand(2);
    coin->m_ownerOffset = Turned(coin->m_matrix, {0, 0, float(step + 2)});
    coin->m_ownerOffset.y -= 10;
    const float d = float(coin->m_duration);
    coin->m_speed = float(AmbientRand(50) + 50) / 100;
    // Takes 1 / 3.5 of the starting speed away over the coin's life, so it slows down but does not
    // stop.
    coin->m_speedAccel = coin->m_speed / d / -3.5f;
    coin->m_riseSpeed = float(AmbientRand(100) + 50) / -25;
    // Negative rise speed is upwards, and this pulls against it so that it reaches zero after a
    // quarter of the life. With a speed of -4 and 40 frames it is 0.4 per frame: the coin peaks
    // after 10 frames and falls for the other 30.
    coin->m_riseAccel = -(coin->m_riseSpeed / d * 4);
    coin->m_scale = 2;
    CQelEffect::SetPrimFadeOut(coin, 3);
    coin->m_playSound = 1;
    coin->m_frameDelay = 1;
    CQelEffect::SetPrimSprite(coin, "이팩트\\동전.spr", "이팩트\\동전.act");
    // Set before CopyParamsToElements so that the copy covers both elements.
    coin->m_elementCount = 2;
    coin->CopyParamsToElements();
}

}  // namespace

void LaunchSmokeColumn(CQelEffect& fx, float x, float y, float z) {
    CEffectPrim* smoke = fx.LaunchPrim(kAmbientSpritePrim, x, y, z);
    smoke->m_duration = fx.m_duration;
    smoke->m_angleZSpeed = 0.75f;
    // Tilts the column 75 to 104 degrees around x, then swings it to a random heading.
    // MakeXRotation must come first because it replaces the matrix.
    smoke->m_matrix.MakeXRotation(DegToRad(75 + AmbientRand(30)));
    smoke->m_matrix.AppendYRotation(DegToRad(AmbientRand(360)));
    smoke->m_ownerOffset.y = -9;
    smoke->m_speed = float(3 + AmbientRand(3)) / 10;
    smoke->m_scale = 1.5f;
    CQelEffect::SetPrimFadeOut(smoke, 3);
    SpriteFiles(smoke, "이팩트\\굴뚝연기.spr", "이팩트\\굴뚝연기.act");
}

namespace {

// A sprite over the owner sized and paced by its creator (m_scriptFloat, m_scriptFloat3), both
// raised to their minimum of 1 first; the caller sets the sprite.
CEffectPrim* LaunchPlacedSprite(CQelEffect& fx, int32_t duration) {
    CEffectPrim* sprite = fx.LaunchPrim(kAmbientSpritePrim, 0, 0, 0);
    sprite->m_flags |= kAmbientOwnColours;
    sprite->m_duration = duration;
    sprite->m_ownerOffset.y = -10;
    // The creator may leave size and frame delay unset: size 1, one frame a step.
    if (fx.m_scriptFloat <= 0) fx.m_scriptFloat = 1;
    if (fx.m_scriptFloat3 < 1) fx.m_scriptFloat3 = 1;
    // The cast drops the fraction, so 2.9 becomes 2. Raising the value to 1 beforehand keeps the
    // delay from becoming 0.
    sprite->m_frameDelay = int32_t(fx.m_scriptFloat3);
    return sprite;
}

// Launches one to four columns on frame 0 from the same spot; their random tilt and heading spread
// them apart. The position is still followed on later frames.
bool ProcessChimneyColumns(CQelEffect& fx, const EffectRow&) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return true;
    const int32_t columns = AmbientRand(4) + 1;
    for (int32_t i = 0; i < columns; ++i) LaunchSmokeColumn(fx, 0, 0, 0);
    return true;
}

bool ProcessBlowingSand(CQelEffect& fx, const EffectRow&) {
    // Comes before the launch because the sand quads are placed in screen space.
    fx.ProjectOwnerToScreen();
    // Even frames from 0 to 58 give 30 quads in all.
    if (fx.m_frame <= 58 && fx.m_frame % 2 == 0) LaunchSandQuad(fx);
    return true;
}

bool ProcessTorchFlame(CQelEffect& fx, const EffectRow&) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return true;
    CEffectPrim* torch = LaunchPlacedSprite(fx, fx.m_duration);
    // Reads the size after LaunchPlacedSprite has replaced an unset one, and before SpriteFiles
    // passes it on to the elements.
    torch->m_scale = fx.m_scriptFloat;
    SpriteFiles(torch, "이팩트\\torch_01.spr", "이팩트\\torch_01.act");
    return true;
}

bool ProcessFestiveSprite(CQelEffect& fx, const EffectRow&) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return true;
    CEffectPrim* sprite = LaunchPlacedSprite(fx, 125);
    fx.SetPrimSprite(sprite, "이팩트\\크리스마스.spr", "이팩트\\크리스마스.act");
    const int32_t pick = AmbientRand(10);
    // Picks 1, 4 and 7 shrink the sprite to a hundredth, which all but hides it in three cases out
    // of ten.
    sprite->m_scale = pick % 3 == 1 ? 0.01f : 1.0f;
    // Halving the pick gives actions 0 to 4, each from two picks. SetAction needs the sprite set
    // above, and the copy to the elements follows it.
    sprite->SetAction(pick / 2, 1, 1);
    sprite->CopyParamsToElements();
    return true;
}

bool ProcessPond(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) LaunchStillWater(fx);
    // Ripples live for 30 frames, so about three sets overlap at a time. Rings live for 25 and
    // come every 20, so a new one starts before the last has gone.
    if (fx.m_frame % 10 == 0) LaunchPondRipples(fx);
    if (fx.m_frame % 20 == 0) LaunchPondRing(fx);
    return true;
}

bool ProcessSnowAroundPlayer(CQelEffect& fx, const EffectRow&) {
    const CActorDirectoryPort* host = GetActorDirectory();
    // If there is no player the effect stays at its last position and goes on snowing there.
    if (const CGameActor* player = host ? host->GetPlayer() : nullptr) fx.m_pos = player->m_pos;
    if (fx.m_duration - fx.m_frame < kSnowLastFrames) return true;
    LaunchSnowFlake(fx);
    LaunchSnowFlake(fx);
    return true;
}

bool ProcessCoinShower(CQelEffect& fx, const EffectRow&) {
    // Reduced effects drop just the five coins; the clip plays either way.
    if (!AreEffectsReduced() && fx.m_frame == kCoinLaunchFrame)
        for (int i = 0; i < 5; ++i) LaunchCoin(fx);
    PlayClip(fx);
    // Returns false from frame 100 on, whereas the other scripts here return true throughout.
    return fx.m_frame < kCoinLastFrame;
}

}  // namespace

// The coin shower is the one row with a clip, the one its script plays through PlayClip. The table
// is static so that the returned rows can refer to it after the call.
EffectRows AmbientWeatherScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 10, .script = ProcessCoinShower, .duration = 100, .clip = {"Mindor.str", "mindor_min.str"}},
        {.id = 44, .script = ProcessChimneyColumns, .duration = 50},
        {.id = 46, .script = ProcessBlowingSand, .duration = 180},
        {.id = 47, .script = ProcessTorchFlame, .duration = 250},
        {.id = 48, .script = ProcessPond, .duration = 130},
        {.id = 162, .script = ProcessSnowAroundPlayer, .duration = 99999999},
        {.id = 165, .script = ProcessFestiveSprite, .duration = 1000},
    };
    return kRows;
}
