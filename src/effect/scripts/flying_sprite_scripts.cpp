// Flying and monster sprite effects: fireball volleys and rocket punches that fly to the target
// point, swarms of lumka spirits, summoned monsters around the owner and rings of monster sprites.
#include <cstdint>

#include "actor/actor_seams.h"
#include "actor/ground_port.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "math/trig_tables.h"

namespace {

// The rows at the end tie effect ids to small script functions, and the effect's driver calls the
// row's script once a step. Each script passes its row's variant to a launcher and returns true,
// so these effects end by their duration and not by the script. A launcher uses m_frame as its
// only progress counter: it adds at most one primitive per call, and none outside its launch
// frames. It sets the primitive's life before anything derived from it and finishes with
// CopyParamsToElements. The launchers share the effect's m_lastPrim, which is left at the newest
// primitive.
constexpr int32_t kFlyingSpriteDrawPrim = 5, kLumkaPrim = 152, kSummonPrim = 153, kSpriteRingPrim = 167,
                  kCharacterSpritePrim = 168;
// AimFlight divides the distance by this life, so a change here alters the speed of the flight and
// not how far it reaches.
constexpr int32_t kFlightFrames = 20;
// 0x100 ends a flying sprite at the target point; 0x20 is the fireball's own drawing bit.
constexpr uint32_t kFlyToTarget = 0x100, kFireballFlags = 0x120, kFlyingOwnColours = 0x200;
// The two are applied differently to m_renderFlags: the blend bit is or-ed in, while the additive
// value replaces whatever was there. kFlyingOwnColours has the same number as the blend bit but
// belongs in m_flags, so they can't be swapped.
constexpr int32_t kFlyingBlendBit = 0x200, kFlyingAdditive = 5;

// Gives 0 to n - 1 for a non-negative draw, and n must not be zero. Each call uses up one draw of
// the shared generator, so adding, dropping or reordering calls changes what later draws return.
int32_t FlyRand(int32_t n) { return g_actorSeams.rand() % n; }

void FlySprite(CEffectPrim* prim, const char* sprite, const char* act) {
    CQelEffect::SetPrimSprite(prim, sprite, act);
}

// The primitive's heading towards the target point, turned by turn and kept in 0..360.
float FlightHeading(CEffectPrim* prim, const CQelEffect& effect, float turn) {
    prim->SetAngleTowards(effect.m_targetX, effect.m_targetZ);
    float heading = prim->m_angle + turn;
    // One correction is enough because the turns in use are 0, -5 and 5. A bearing of 3 turned by
    // -5 gives -2 and becomes 358; one of 358 turned by 5 gives 363 and becomes 3.
    if (heading < 0) heading += 360;
    if (heading >= 360) heading -= 360;
    return heading;
}

// Pointed along minus the heading at a speed that covers the distance in the primitive's life.
void AimFlight(CEffectPrim* prim, const CQelEffect& effect, float heading) {
    prim->m_angleY = -heading;
    // m_duration must be set, and not zero, before this call. A distance of 100 with a life of 20
    // gives a speed of -5. The distance is the straight one, even when the heading has been turned
    // aside.
    prim->m_speed = -(prim->DistanceTo(effect.m_targetX, effect.m_targetZ) / float(prim->m_duration));
    // The cast drops the fraction, so the matrix turns by whole degrees while m_angleY keeps the
    // exact value: -47.8 builds a rotation of -47.
    prim->m_matrix.MakeYRotation(DegToRad(int(prim->m_angleY)));
    prim->m_scale = 1.0f;
    prim->m_frameDelay = 1;
}

CEffectPrim* LaunchFlyingSprite(CQelEffect& effect) {
    CEffectPrim* prim = effect.LaunchPrim(kFlyingSpriteDrawPrim, 0, 0, 0);
    effect.m_lastPrim = prim;
    return prim;
}

struct FlightColour {
    int32_t red, green, blue;
};
// Indexed by flight number, as are the two tables below, so the limit of three flights in
// LaunchFireballVolley and the length of these tables have to change together.
constexpr FlightColour kBlueFlights[3] = {{55, 55, 255}, {30, 30, 255}, {5, 5, 255}};
constexpr FlightColour kPaleFlights[3] = {{155, 155, 255}, {130, 130, 255}, {105, 105, 255}};
constexpr float kFireballFlightTurns[3] = {0, -5, 5};

// Action by the quarter of the heading: 0 to 89, 90 to 179, 180 to 269, 270 to 359.
constexpr int32_t kPunchActions[4] = {0, 6, 4, 2};

// Angle step, radii and sizes of the summoned sprites by kind; a size step adds step * r(11).
struct SummonLayout {
    // Degrees between sprites launched on successive frames. Zero selects a random angle and
    // radius instead, and then the radius and cycle entries are not read.
    int32_t angleStep;
    int32_t cycle;  // the frame picks ring frame % cycle
    // Radius and size are indexed by ring, so only the first cycle entries matter; entries left
    // out of an initialiser are zero.
    float radius[3], size[3], sizeStep;
};

// For the ring kinds, the angle step times the count from SummonFrameLimit is 360, so the launches
// close exactly one circle: 36 by 10, 18 by 20 or 12 by 30. With a cycle of 2 or 3, successive
// sprites move between the radii, which leaves ten on each ring, 36 degrees apart. Changing the
// step or the count alone leaves a gap or an overlap.
SummonLayout SummonLayoutOf(int8_t kind) {
    switch (kind) {
        case 2: return {36, 1, {40}, {0.6f}, 0};
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8: return {36, 1, {40}, {1.0f}, 0};
        case 9: return {18, 2, {12, 24}, {0.85f, 0.95f}, 0};
        case 10:
        case 11:
        // The size step spreads the sizes by 0 to 0.3: on ring 1, which starts from 0.5, a draw of
        // 10 gives 0.8.
        case 12: return {18, 2, {6, 12}, {0.4f, 0.5f}, 0.03f};
        case 13: return {12, 3, {8, 15, 22}, {0.9f, 1.0f, 1.1f}, 0};
        case 14: return {12, 3, {8, 14, 20}, {0.5f, 0.65f, 0.8f}, 0};
        case 15: return {18, 2, {4, 10}, {1.5f, 2.0f}, 0.05f};
        default: return {0, 1, {0}, {0.7f}, 0};  // 0 and 1: a random place
    }
}

// The count of launch frames, one sprite each. Kinds 2 to 8 take the final 10, as does a kind that
// is not listed, although SummonLayoutOf would place the latter at random.
int32_t SummonFrameLimit(int8_t kind) {
    if (kind == 13 || kind == 14) return 30;
    if ((kind >= 9 && kind <= 12) || kind == 15) return 20;
    if (kind == 0 || kind == 1) return 50;
    return 10;
}

// The result goes into byte 0 of layer 0. Kinds 10, 11 and 12 use the same sprite files and the
// same action range, so the values 4, 6 and 8 given here help tell them apart. A kind without a
// case passes through as itself: 13 gives 13.
uint8_t SummonLook(int8_t kind) {
    switch (kind) {
        case 5:
        case 10: return 4;
        case 11: return 6;
        case 12:
        case 14:
        case 15: return 8;
        default: return uint8_t(kind);
    }
}

struct SummonSprite {
    const char* sprite;
    const char* act;
};

SummonSprite SummonSpriteOf(int8_t kind) {
    switch (kind) {
        case 2: return {"몬스터\\카륵.spr", "몬스터\\카륵.act"};
        case 3: return {"몬스터\\lyrel.spr", "몬스터\\lyrel.act"};
        case 4: return {"몬스터\\nocturna.spr", "몬스터\\nocturna.act"};
        case 5: return {"몬스터\\oreling.spr", "몬스터\\oreling.act"};
        case 6: return {"몬스터\\frostmawx.spr", "몬스터\\frostmawx.act"};
        case 7: return {"몬스터\\hrok.spr", "몬스터\\hrok.act"};
        case 8: return {"몬스터\\kimono_puppet.spr", "몬스터\\kimono_puppet.act"};
        case 9: return {"몬스터\\arbor_watcher.spr", "몬스터\\arbor_watcher.act"};
        case 10:
        case 11:
        case 12: return {"몬스터\\pyrel.spr", "몬스터\\pyrel.act"};
        case 13: return {"몬스터\\taproot_bullet.spr", "몬스터\\taproot_bullet.act"};
        case 14: return {"몬스터\\pitcherly2_bullet.spr", "몬스터\\pitcherly2_bullet.act"};
        case 15: return {"몬스터\\pix.spr", "몬스터\\pix.act"};
        default: return {"몬스터\\petalgeist.spr", "몬스터\\petalgeist.act"};
    }
}

// The summoned sprite's frame delay, then its action (the draws in that order).
void SummonMotion(CEffectPrim* prim, int8_t kind) {
    int32_t action = 0;
    if (kind >= 2 && kind <= 8) {
        // A delay of 6 to 8, drawn afresh for each sprite, so sprites of one summon need not
        // animate in step.
        prim->m_frameDelay = 6 + FlyRand(3);
        if (kind == 4) {
            constexpr int32_t kNocturnaBases[3] = {56, 48, 40};
            // Drawn in a statement of its own so that it comes before the offset draw. Together
            // they cover actions 40 to 63: base 48 with offset 5 is 53.
            const int32_t base = kNocturnaBases[FlyRand(3)];
            action = FlyRand(8) + base;
        } else {
            // Kind 8 lands in 48 to 55, and the others of this branch in 0 to 7.
            action = FlyRand(8) + (kind == 8 ? 48 : 0);
        }
    } else {
        prim->m_frameDelay = kind == 13 ? 3 : 4;
        // Kind 9 lands in 16 to 23, kinds 10 to 12 in 32 to 39, and kinds 13 and 15 in 0 to 7.
        // Kinds 0, 1 and 14 make no draw here and keep action 0.
        if (kind == 9) action = FlyRand(8) + 16;
        if (kind >= 10 && kind <= 12) action = FlyRand(8) + 32;
        if (kind == 13 || kind == 15) action = FlyRand(8);
    }
    prim->SetAction(action, 16, 1);
}

// Twelve fireballs in three flights of four, each flying to the target point in 20 frames.
void LaunchFireballVolley(CQelEffect& fx, bool pale) {
    // Tested ahead of the launch window because frame 5 falls in the gap between two flights,
    // where the function returns without launching.
    if (fx.m_frame == 5) CQelEffect::PlayListenerWave("effect\\EF_FireBall.wav");
    const int32_t flight = fx.m_frame / 6;
    // Launches happen on frames 0 to 3, 6 to 9 and 12 to 15. The limit on flight also keeps the
    // table indexes in range. The negative test is needed because -1 / 6 is 0 and -1 % 6 is -1,
    // which the other two tests would let through.
    if (fx.m_frame < 0 || flight > 2 || fx.m_frame % 6 > 3) return;
    CEffectPrim* prim = LaunchFlyingSprite(fx);
    prim->m_renderFlags = kFlyingAdditive;
    prim->m_duration = kFlightFrames;
    prim->m_flags |= kFireballFlags;
    prim->m_ownerOffset = Vector3d{0, -15, 0};
    const float heading = FlightHeading(prim, fx, kFireballFlightTurns[flight]);
    AimFlight(prim, fx, heading);
    // Replaces the bearing that FlightHeading left in m_angle, and so has to follow it. A heading
    // of 90 gives 90; one of 270 gives -90, which wraps to 270.
    prim->m_angle = 180 - heading;
    if (prim->m_angle < 0) prim->m_angle += 360;
    const FlightColour& colour = (pale ? kPaleFlights : kBlueFlights)[flight];
    prim->m_red = colour.red;
    prim->m_green = colour.green;
    prim->m_blue = colour.blue;
    // Each flight fades from 200 down to 80.
    prim->m_alpha = float((5 + 6 * flight - fx.m_frame) * 40);
    FlySprite(prim, "이팩트\\fireball.spr", "이팩트\\fireball.act");
    prim->CopyParamsToElements();
}

// Four punches on frames 0, 2, 4 and 6, the first in its own colours; green the additive twin.
void LaunchRocketPunch(CQelEffect& fx, bool green) {
    if (fx.m_frame < 0 || fx.m_frame > 6 || fx.m_frame % 2 != 0) return;
    CEffectPrim* prim = LaunchFlyingSprite(fx);
    if (green) prim->m_renderFlags = kFlyingAdditive;
    prim->m_duration = kFlightFrames;
    prim->m_flags |= kFlyToTarget;
    prim->m_ownerOffset = Vector3d{0, -15, 0};
    const float heading = FlightHeading(prim, fx, 0);
    AimFlight(prim, fx, heading);
    prim->m_angle = heading;
    // The first punch in its own colours, then fading after-images.
    if (fx.m_frame == 0)
        prim->m_flags |= kFlyingOwnColours;
    else
        prim->m_alpha = float((8 - fx.m_frame) * 10);
    FlySprite(prim, "이팩트\\남_로켓트펀치.spr", "이팩트\\남_로켓트펀치.act");
    // Comes after the fade above because it replaces that alpha: green copies get 200, 120, 40 and
    // -40, where the plain after-images get 60, 40 and 20.
    if (green) {
        prim->m_red = 105;
        prim->m_green = 255;
        prim->m_blue = 105;
        // The last copy's -40 is packed as no alpha at all.
        prim->m_alpha = float((5 - fx.m_frame) * 40);
    }
    // Integer division picks the quarter, so a heading of 200 gives index 2 and action 4. The
    // heading has to be within 0 to 359, since 360 would index one past the table.
    prim->SetAction(kPunchActions[fx.TargetHeading() / 90], 16, 1);
    prim->CopyParamsToElements();
}

// Adds one primitive on each of frames 0 to 9. The owner is followed before the frame test, so
// that goes on after the last launch.
void LaunchLumkaSprites(CQelEffect& fx, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame < 0 || fx.m_frame > 9) return;
    CEffectPrim* prim = fx.LaunchPrim(kLumkaPrim, 0, 0, 0);
    fx.m_lastPrim = prim;
    // Each primitive gets the effect's full duration whatever frame it starts on, so later ones
    // are due to outlast the effect. The effect's destructor tells those still in its list that
    // their owner is gone.
    prim->m_duration = fx.m_duration;
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.counter = 0;
        layer.turn = 0;
        layer.angle3 = 0;
        layer.radius = 2.0f;
        layer.corners[0].x = layer.corners[0].y = 0;
        layer.corners[2].x = layer.corners[2].y = 0;
        layer.corners[3].x = layer.corners[3].y = 0;
        // Random tumbling angles.
        for (int v = 0; v < 12; ++v) layer.values[v] = float(FlyRand(360));
        layer.bytes[0] = uint8_t(kind);
    }
    prim->m_scale = 0.3f;
    prim->m_alpha = 0;
    FlySprite(prim, "몬스터\\lumka.spr", "몬스터\\lumka.act");
    prim->m_frameDelay = 8;
    prim->m_renderFlags |= kFlyingBlendBit;
    prim->SetAction(0, 16, 1);
    prim->CopyParamsToElements();
}

// One monster sprite a frame around the owner, each standing on the ground under its own place.
void LaunchSummonSprite(CQelEffect& fx, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame < 0 || fx.m_frame >= SummonFrameLimit(kind)) return;
    CEffectPrim* prim = fx.LaunchPrim(kSummonPrim, 0, 0, 0);
    fx.m_lastPrim = prim;
    // Shortened by the launch frame so that the sprites of one summon end together: with a
    // duration of 400, one launched on frame 10 gets 390.
    prim->m_duration = fx.m_duration - fx.m_frame;
    CQelEffect::OnlyLayerZero(prim);
    const SummonLayout layout = SummonLayoutOf(kind);
    int32_t angle = 0;
    float radius = 0;
    if (layout.angleStep == 0) {
        angle = FlyRand(360);
        // A radius of 5 to 49, drawn after the angle.
        radius = float(FlyRand(45) + 5);
        prim->m_scale = layout.size[0];
    } else {
        // For kind 13, frame 7 gives ring 1, an angle of 84 and a radius of 15.
        const int32_t ring = fx.m_frame % layout.cycle;
        angle = fx.m_frame * layout.angleStep;
        radius = layout.radius[ring];
        // No draw is made when the size step is zero, so the kinds differ in how many random
        // numbers a launch uses.
        prim->m_scale = layout.size[ring] + (layout.sizeStep > 0 ? layout.sizeStep * float(FlyRand(11)) : 0);
    }
    // Angle 0 lies along positive z and 90 along positive x. The effect's own height stays in
    // place only when there is no ground port to ask.
    prim->m_pos =
        Vector3d{fx.m_pos.x + radius * SinDeg(angle), fx.m_pos.y, fx.m_pos.z + radius * CosDeg(angle)};
    // Each sprite stands on the ground under its own place, not at the owner's height.
    if (const CGroundPort* host = GetGroundPort())
        prim->m_pos.y = host->GetGroundHeight(prim->m_pos.x, prim->m_pos.z);
    prim->m_layers[0].bytes[0] = SummonLook(kind);
    prim->m_layers[0].bytes[2] = kind == 15 ? 1 : 0;
    prim->m_alpha = 0;
    prim->m_layers[1].bytes[1] = uint8_t(FlyRand(3));
    const SummonSprite sprite = SummonSpriteOf(kind);
    FlySprite(prim, sprite.sprite, sprite.act);
    SummonMotion(prim, kind);
    prim->CopyParamsToElements();
}

// Launches once, on frame 0, and ignores the variant. The position is copied from the effect at
// that moment and is not refreshed here afterwards.
void LaunchCharacterSprite(CQelEffect& fx, int32_t) {
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchPrim(kCharacterSpritePrim, 0, 0, 0);
    fx.m_lastPrim = prim;
    prim->m_duration = fx.m_duration - fx.m_frame;
    prim->m_renderFlags = kFlyingAdditive;
    prim->m_flags |= kFlyingOwnColours;
    CQelEffect::OnlyLayerZero(prim);
    prim->m_scale = 1.0f;
    prim->m_pos = fx.m_pos;
    prim->m_layers[0].bytes[0] = prim->m_layers[0].bytes[2] = 0;
    prim->m_alpha = 0;
    prim->m_layers[1].bytes[1] = uint8_t(FlyRand(3));
    FlySprite(prim, "이팩트\\charEffect.spr", "이팩트\\charEffect.act");
    prim->m_frameDelay = 4;
    prim->SetAction(0, 16, 1);
    prim->CopyParamsToElements();
}

void LaunchMonsterSpriteRing(CQelEffect& fx, int8_t kind) {
    // Both frames are needed for a whole ring, since each launch covers only half of it.
    if (fx.m_frame != 0 && fx.m_frame != 1) return;
    CEffectPrim* prim = fx.LaunchPrim(kSpriteRingPrim, 0, 0, 0);
    fx.m_lastPrim = prim;
    prim->m_duration = fx.m_duration;
    prim->m_ownerOffset.y = 0;
    prim->m_renderFlags = kFlyingAdditive;
    prim->m_flags |= kFlyingOwnColours;
    prim->m_frameDelay = 4;
    prim->m_loop = 0;
    if (kind == 20)
        FlySprite(prim, "이팩트\\m_ef05.spr", "이팩트\\m_ef05.act");
    else
        FlySprite(prim, "이팩트\\m_ef03.spr", "이팩트\\m_ef03.act");
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        // Two frames of four copies make a ring of eight, 45 degrees apart.
        layer.turn = int16_t(k * 45 + fx.m_frame * 180);
        layer.values[0] = 0.3f;
        // Places the copy 5 units out and at -5 in y. Layer 1 on frame 1 has a turn of 225, which
        // gives about -3.5 in both x and z.
        layer.corners[0] = Vector3d{5 * CosDeg(layer.turn), -5, 5 * SinDeg(layer.turn)};
        layer.bytes[0] = kind == 9 ? 0 : kind == 10 ? 1 : 4;
    }
    prim->CopyParamsToElements();
}

// Variant 1 is the pale fireballs, the green punch.
bool ProcessFireballVolley(CQelEffect& fx, const EffectRow& row) {
    LaunchFireballVolley(fx, row.params.variant == 1);
    return true;
}

bool ProcessRocketPunch(CQelEffect& fx, const EffectRow& row) {
    LaunchRocketPunch(fx, row.params.variant == 1);
    return true;
}

// The monster sprites of the row's variant's kind, by their launcher.
bool ProcessLumkaSprites(CQelEffect& fx, const EffectRow& row) {
    LaunchLumkaSprites(fx, int8_t(row.params.variant));
    return true;
}

bool ProcessSummonSprite(CQelEffect& fx, const EffectRow& row) {
    // The narrowing to int8_t holds values up to 127; the largest variant in the table is 20.
    LaunchSummonSprite(fx, int8_t(row.params.variant));
    return true;
}

bool ProcessCharacterSprite(CQelEffect& fx, const EffectRow& row) {
    LaunchCharacterSprite(fx, row.params.variant);
    return true;
}

bool ProcessMonsterSpriteRing(CQelEffect& fx, const EffectRow& row) {
    LaunchMonsterSpriteRing(fx, int8_t(row.params.variant));
    return true;
}

}  // namespace

EffectRows FlyingSpriteScriptRows() {
    // The array is static, so it outlives the call that returns it. A row's duration has to leave
    // room for its launches: id 915 lasts 140 frames and its last sprite starts on frame 19, with
    // 121 frames to live.
    static constexpr EffectRow kRows[] = {
        {.id = 806, .script = ProcessRocketPunch, .duration = 100},
        {.id = 851, .script = ProcessLumkaSprites, .duration = 300},
        {.id = 852, .script = ProcessLumkaSprites, .duration = 300, .params = {.variant = 2}},
        {.id = 853, .script = ProcessSummonSprite, .duration = 400},
        {.id = 866, .script = ProcessSummonSprite, .duration = 400, .params = {.variant = 2}},
        {.id = 868, .script = ProcessSummonSprite, .duration = 400, .params = {.variant = 3}},
        {.id = 870, .script = ProcessSummonSprite, .duration = 400, .params = {.variant = 4}},
        {.id = 872, .script = ProcessSummonSprite, .duration = 400, .params = {.variant = 5}},
        {.id = 874, .script = ProcessSummonSprite, .duration = 400, .params = {.variant = 6}},
        {.id = 876, .script = ProcessSummonSprite, .duration = 400, .params = {.variant = 7}},
        {.id = 878, .script = ProcessSummonSprite, .duration = 400, .params = {.variant = 8}},
        {.id = 891, .script = ProcessFireballVolley, .duration = 100},
        {.id = 901, .script = ProcessMonsterSpriteRing, .duration = 500, .params = {.variant = 9}},
        {.id = 913, .script = ProcessFireballVolley, .duration = 100, .params = {.variant = 1}},
        {.id = 915, .script = ProcessSummonSprite, .duration = 140, .params = {.variant = 9}},
        {.id = 916, .script = ProcessSummonSprite, .duration = 2000, .params = {.variant = 10}},
        {.id = 917, .script = ProcessSummonSprite, .duration = 2000, .params = {.variant = 11}},
        {.id = 918, .script = ProcessSummonSprite, .duration = 2000, .params = {.variant = 12}},
        {.id = 922, .script = ProcessSummonSprite, .duration = 140, .params = {.variant = 13}},
        {.id = 923, .script = ProcessMonsterSpriteRing, .duration = 500, .params = {.variant = 10}},
        {.id = 927, .script = ProcessSummonSprite, .duration = 140, .params = {.variant = 14}},
        {.id = 929, .script = ProcessSummonSprite, .duration = 9999, .params = {.variant = 15}},
        {.id = 933, .script = ProcessCharacterSprite, .duration = 99999999},
        {.id = 935, .script = ProcessRocketPunch, .duration = 100, .params = {.variant = 1}},
        {.id = 941, .script = ProcessMonsterSpriteRing, .duration = 500, .params = {.variant = 20}},
    };
    return kRows;
}
