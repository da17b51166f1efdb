// Primitives whose four layers are four small objects of their own: slashes and cuts, lens flecks,
// thunder sparks, sparkle showers and the spheres orbiting the owner.
#include <cstdint>
#include <initializer_list>

#include "actor/actor_seams.h"
#include "context/actor_id_param.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/slash_spark_scripts.h"
#include "effect/scripts/spark_layer.h"
#include "math/vector3d.h"

namespace {

// Each launcher starts one or more primitives for an effect and writes the starting numbers of
// their layers: start count, speed, place, angles and the bytes that pick a look. A launcher is
// meant to be called on every frame and tests m_frame itself; most act on frame 0 alone, while
// wind blasts and sparkle showers launch over several frames. Where the owner is followed, that
// happens before m_pos is copied into a primitive or its layers. The effect's m_targetX,
// m_launchParam and m_targetZ are shared inputs whose meaning depends on the launcher: a point, an
// actor id or a number of spheres. The rows at the end bind effect ids to thin scripts that call
// these launchers with a fixed or per-row kind.
constexpr int32_t kSlashLensPrim = 44, kSlashSonicPrim = 86, kSlashThunderPrim = 45, kSlashPurplePrim = 92,
                  kSlashWindPrim = 119, kSlashBlastPrim = 126, kSlashCrossPrim = 122, kSlashSwirlPrim = 125,
                  kSlashEnergyPrim = 120, kSlashSparklePrim = 59, kSlashSpherePrim = 32;
// Tied to the 72 degree step in LaunchOrbitingSpheres: five spheres times 72 fill the 360 degree
// circle, so a change here needs a new step there.
constexpr int32_t kSlashMostSpheres = 5;
constexpr const char* kSlashThunderTexture = "effect\\thunder_center.bmp";
constexpr const char* kSlashPurpleTexture = "effect\\purpleslash.tga";

// Gives 0 to n - 1 as long as the seam returns no negative number; n must not be zero.
int32_t SlashRand(int32_t n) { return g_actorSeams.rand() % n; }
// Keeps the low four bits, so the result is 0 to 15.
int32_t SlashRand16() { return g_actorSeams.rand() & 0xF; }

// Runs from the effect towards the target point.
void SlashAtTarget(CQelEffect& effect, CEffectPrim* prim) {
    // The target point goes in as it stands, with no subtraction of the effect's position, and
    // m_launchParam supplies its height.
    prim->m_offset = {effect.m_targetX, effect.m_launchParam, effect.m_targetZ};
    prim->m_pos = effect.m_pos;
}

// Homes on the actor whose id the launcher carried in the target's height.
void SlashAtTargetActor(CQelEffect& effect, CEffectPrim* prim) {
    SlashAtTarget(effect, prim);
    // m_launchParam is used twice: SlashAtTarget has copied it unchanged into m_offset.y, and here
    // it is decoded into an actor id. Callers must therefore be effects launched with an id in
    // that field.
    prim->SetTargetId(ActorIdFromLaunchParam(effect.m_launchParam));
}

// A slash starting a little below the effect, from frame start.
PrimLayer& SlashLayer(CEffectPrim* prim, int k, const Vector3d& at, int32_t start, float speed) {
    PrimLayer& layer = prim->m_layers[k];
    layer.state = 1;
    // The slash launchers pass a start that grows by one with k, which staggers the four layers by
    // one count each.
    layer.counter = start;
    layer.radius = speed;
    layer.alpha = 0;
    // Each layer draws its own height, a whole step from y - 10 to y - 6; x and z are taken over
    // unchanged.
    layer.corners[0] = {at.x, at.y - 10 + float(SlashRand(5)), at.z};
    return layer;
}

// Four sparkles falling from random points around at, at 1.2 or 2 units a frame and more.
void SlashSparkles(CQelEffect& effect, std::initializer_list<const char*> textures, const Vector3d& at,
                   int32_t spread, float speedBase, float speedStep, uint8_t look) {
    CEffectPrim* prim = effect.LaunchListedPrim(kSlashSparklePrim, textures, 0);
    prim->m_pos = effect.m_pos;
    for (PrimLayer& layer : prim->m_layers) {
        // The draw adds 0 to 9 steps: base 2 with step 0.1 gives 2 to 2.9, base 1.2 with step 0.08
        // gives 1.2 to 1.92.
        const float speed = speedBase + speedStep * float(SlashRand(10));
        // The odd count 2 * spread + 1 makes the range even on both sides and includes both ends:
        // spread 5 draws 0 to 10 and shifts it to -5 to 5.
        const float x = at.x + float(SlashRand(2 * spread + 1) - spread);
        const float z = at.z + float(SlashRand(2 * spread + 1) - spread);
        const float rise = 0.1f + 0.01f * float(SlashRand(20));
        FillSparkLayer(layer, {0, speed, {x, at.y - 6, z}, 0, rise, 1, look});
    }
}

// The sphere's texture: the kinds 10 to 13 are the four elements.
const char* SphereTexture(int8_t kind) {
    // Kinds without a case of their own, such as 1 and 3 from the row table, share the thunder
    // texture.
    switch (kind) {
        case 10: return "effect\\fire-1.bmp";
        case 11: return "effect\\lightning-1.bmp";
        case 12: return "effect\\water-1.bmp";
        case 13: return "effect\\stone-1.bmp";
        default: return kSlashThunderTexture;
    }
}

}  // namespace

void LaunchLensFlecks(CQelEffect& fx, const char* texture, uint8_t style) {
    if (fx.m_frame != 0) return;
    // Here the frame test comes first, so this launcher takes the owner's position on frame 0
    // only.
    fx.FollowOwnerPosition();
    CEffectPrim* prim = fx.LaunchStandardPrim(kSlashLensPrim, texture);
    // This changes the effect's own m_pos, not just the primitive's, and comes after the launch.
    // The frame test above keeps it from being repeated on later frames.
    fx.m_pos.y -= 9;
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        // Each fleck draws its own start count from -20 to -29, so the four are not in step.
        layer.counter = -20 - SlashRand(10);
        layer.radius = -10;
        layer.values[0] = 2.0f;
        layer.angle3 = int16_t(SlashRand(360));
        layer.angle2 = int16_t(SlashRand(360));
        layer.values[1] = 1.0f;
        layer.alpha = 0;
        layer.bytes[0] = style;
        layer.bytes[1] = 16;
    }
}

void LaunchSonicSlashes(CQelEffect& fx, int8_t kind) {
    // Placed before the frame test so that the effect keeps to its owner on every call, although
    // the layers take their place from m_pos on frame 0 only.
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    // Kind 1 uses the four wave pictures; every other kind uses the single purple one. The kind is
    // also stored in bytes[1] of each layer below.
    CEffectPrim* prim = kind == 1
                            ? fx.LaunchListedPrim(kSlashSonicPrim,
                                                  {"effect\\sonic_wave1.tga", "effect\\sonic_wave2.tga",
                                                   "effect\\sonic_wave3.tga", "effect\\sonic_wave4.tga"},
                                                  0)
                            : fx.LaunchListedPrim(kSlashSonicPrim, {kSlashPurpleTexture}, 0);
    SlashAtTarget(fx, prim);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        // The four layers start at -28, -27, -26 and -25.
        PrimLayer& layer = SlashLayer(prim, k, fx.m_pos, k - 28, 20);
        layer.turn = 0;
        layer.values[1] = 0.8f;
        layer.bytes[0] = 0;
        layer.bytes[1] = uint8_t(kind);
    }
}

void LaunchThunderSparks(CQelEffect& fx) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kSlashThunderPrim, {kSlashThunderTexture}, 0);
    SlashAtTarget(fx, prim);
    for (PrimLayer& layer : prim->m_layers) {
        // Start counts run from -40 to -31, drawn separately for each spark.
        const int32_t start = SlashRand(10) - 40;
        const float speed = 0.1f + 0.05f * float(SlashRand16());
        const float drift = 0.75f + 0.01f * float(SlashRand(50));
        // Runs from -1 to 0.99, so the sparks of one launch can have rises of either sign.
        const float rise = 0.01f * float(SlashRand(200)) - 1;
        // The sparks are placed at the target point, 8 off its height, while SlashAtTarget has set
        // the primitive's own m_pos to the effect.
        FillSparkLayer(layer,
                       {start, speed, {fx.m_targetX, fx.m_launchParam - 8, fx.m_targetZ}, drift, rise, 0, 2});
    }
}

void LaunchPurpleSlashes(CQelEffect& fx, int16_t angle) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    // Drawn once for the whole primitive, so the layers shift together and stay one count apart: a
    // lag of 0 starts them at -28 to -25, a lag of 5 at -33 to -30.
    const int32_t lag = SlashRand(6);
    CEffectPrim* prim = fx.LaunchListedPrim(kSlashPurplePrim, {kSlashPurpleTexture}, 0);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = SlashLayer(prim, k, fx.m_pos, -28 - lag + k, 20);
        // No target is set for this primitive; the caller's angle, the same in all four layers,
        // takes the place of SlashAtTarget.
        layer.turn = angle;
        layer.values[1] = 0.8f;
        layer.bytes[0] = 0;
        layer.bytes[1] = 0;
    }
}

void LaunchWindSlashes(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kSlashWindPrim, {texture}, 0);
    SlashAtTarget(fx, prim);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        // Starts run from -3 to 0, far shorter than the -28 of the sonic slashes.
        PrimLayer& layer = SlashLayer(prim, k, fx.m_pos, k - 3, 20);
        layer.turn = 0;
        // Holds the layer's index, 0 to 3, not an angle in degrees.
        layer.angle3 = int16_t(k);
        layer.values[1] = 0.8f;
        layer.bytes[0] = 0;
        layer.bytes[3] = 0;
    }
}

void LaunchWindBlasts(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    // This test also guards the table below: m_frame is its index, so a frame outside 0 to 4 would
    // read past its ends.
    if (fx.m_frame < 0 || fx.m_frame >= 5) return;
    // Each later frame's blasts stand 5 units to one side of the first ones.
    static constexpr float kShifts[5][2] = {{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}};
    CEffectPrim* prim = fx.LaunchListedPrim(kSlashBlastPrim, {texture}, 0);
    SlashAtTarget(fx, prim);
    // The pairs shift x and z: on frame 2, an effect at x 100 places its blasts at x 95 with z
    // unchanged. Only the layers move; the primitive's m_pos stays at the effect.
    const Vector3d at{fx.m_pos.x + kShifts[fx.m_frame][0], fx.m_pos.y, fx.m_pos.z + kShifts[fx.m_frame][1]};
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = SlashLayer(prim, k, at, k - 3, 20);
        layer.turn = int16_t(SlashRand(360));
        layer.angle3 = int16_t(k);
        layer.values[1] = 1.5f;
        layer.bytes[0] = 0;
        layer.bytes[3] = 1;
    }
}

void LaunchCrossCuts(CQelEffect& fx, const char* texture, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    // The kind combines two choices: 2 and 3 are slow, 1 and 3 set bytes[2]. Kind 0 has neither
    // and 3 has both; any other value behaves like 0.
    const bool slow = kind == 2 || kind == 3;
    CEffectPrim* prim = fx.LaunchListedPrim(kSlashCrossPrim, {texture}, 0);
    SlashAtTargetActor(fx, prim);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        // Filled by hand instead of through SlashLayer, because all four cuts start on the same
        // count and at exactly y - 10, without the random height.
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.counter = 0;
        layer.radius = slow ? 6.0f : 25.0f;
        layer.bytes[3] = slow ? 2 : 0;
        layer.alpha = 0;
        layer.corners[0] = {fx.m_pos.x, fx.m_pos.y - 10, fx.m_pos.z};
        layer.turn = 0;
        layer.angle3 = int16_t(k);
        layer.values[1] = 2.0f;
        layer.bytes[0] = 0;
        layer.bytes[1] = 0;
        layer.bytes[2] = kind == 1 || kind == 3 ? 1 : 0;
        layer.bytes[4] = slow ? 1 : 0;
    }
}

void LaunchWindSwirls(CQelEffect& fx, const char* texture, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kSlashSwirlPrim, {texture}, 0);
    SlashAtTargetActor(fx, prim);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.counter = 0;
        // Speeds run from 10 to 15 in halves, one draw for each layer.
        layer.radius = 10 + 0.5f * float(SlashRand(11));
        layer.alpha = 0;
        layer.corners[0] = {fx.m_pos.x, fx.m_pos.y - 10, fx.m_pos.z};
        layer.turn = 0;
        layer.angle3 = int16_t(k);
        // Runs from 1 to 3 in tenths.
        layer.values[1] = 1 + 0.1f * float(SlashRand(21));
        layer.bytes[0] = 0;
        layer.bytes[1] = 0;
        layer.bytes[2] = uint8_t(kind);
        layer.bytes[3] = 1;
    }
}

void LaunchEnergyBursts(CQelEffect& fx, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    // Untextured: the primitive draws its bursts without a texture list.
    CEffectPrim* prim = fx.LaunchPrim(kSlashEnergyPrim, 0, 0, 0);
    // LaunchPrim is called directly here, so the bookkeeping is done by hand: the primitive is
    // recorded as the effect's last one, takes over its duration and has its texture list emptied.
    fx.m_lastPrim = prim;
    prim->m_duration = fx.m_duration;
    prim->m_motionCount = 0;
    prim->m_textures.clear();
    prim->m_scale = 0;
    SlashAtTarget(fx, prim);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        // A speed of 0 is passed, unlike the 20 of the slashes; the starts still run from -3 to 0.
        PrimLayer& layer = SlashLayer(prim, k, fx.m_pos, k - 3, 0);
        layer.turn = 0;
        layer.values[1] = 0.8f;
        layer.bytes[0] = uint8_t(kind);
    }
}

void LaunchThunderSpray(CQelEffect& fx) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kSlashSparklePrim, {kSlashThunderTexture}, 0);
    prim->m_pos = fx.m_pos;
    for (PrimLayer& layer : prim->m_layers) {
        // Start counts run from -10 to -1, and the speed below from 0.1 to 0.55.
        const int32_t start = SlashRand(10) - 10;
        const float speed = 0.1f + 0.03f * float(SlashRand16());
        const float x = fx.m_pos.x + float(SlashRand(9) - 4);
        const float z = fx.m_pos.z + float(SlashRand(9) - 4);
        const float drift = 0.01f * float(SlashRand(10));
        const float rise = 0.2f + 0.01f * float(SlashRand(40));
        FillSparkLayer(layer, {start, speed, {x, fx.m_pos.y, z}, drift, rise, 0, 10});
    }
}

void LaunchSparkleShower(CQelEffect& fx, const char*, int8_t kind) {
    fx.FollowOwnerPosition();
    const int32_t first = kind == 2 ? 40 : 0;
    // Both ends count: kind 0 launches on frames 0, 4 and so on up to 80, which is 21 primitives
    // of four sparkles. Kind 2 does the same from 40 to 120; its start must stay a multiple of 4
    // to launch on the first frame of the window.
    if (fx.m_frame < first || fx.m_frame > first + 80 || fx.m_frame % 4 != 0) return;
    const uint8_t look = kind == 0 ? 11 : kind == 3 ? 13 : 1;
    SlashSparkles(fx, {"effect\\pok1.tga", "effect\\pok3.tga"}, fx.m_pos, 5, 2, 0.1f, look);
}

namespace {

void LaunchTargetSparkles(CQelEffect& fx, const char*, int8_t kind) {
    // The owner is not followed: the sparkles stand at the target, and only the primitive's m_pos
    // comes from the effect. The kinds differ in textures and look alone.
    if (fx.m_frame != 0) return;
    const Vector3d target{fx.m_targetX, fx.m_launchParam, fx.m_targetZ};
    if (kind == 1)
        SlashSparkles(fx, {"effect\\thunder_ball_0002.bmp", "effect\\thunder_ball_0003.bmp"}, target, 4, 1.2f,
                      0.08f, 1);
    else if (kind == 2)
        SlashSparkles(fx, {"effect\\meteo_comet_b.bmp", "effect\\meteo_comet_c.bmp"}, target, 4, 1.2f, 0.08f,
                      7);
    else
        SlashSparkles(fx, {"effect\\pok1.tga", "effect\\pok3.tga"}, target, 4, 1.2f, 0.08f, 11);
}

}  // namespace

void LaunchOrbitingSpheres(CQelEffect& fx, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    // The launch value counts the spheres; those past the fifth only mark the first ones.
    const float wanted = fx.m_targetX;
    // Written as a negated test so that a NaN is turned away as well as values below 1. It also
    // keeps the division by wanted further down from meeting zero.
    if (!(wanted >= 1)) return;
    // The limit is compared as a float first, so a huge value is never converted to int32_t, which
    // would be undefined. A fraction is cut off: 3.7 gives 3 spheres.
    const int32_t count = wanted >= kSlashMostSpheres ? kSlashMostSpheres : int32_t(wanted);
    for (int32_t i = 0; i < count; ++i) {
        CEffectPrim* prim = fx.LaunchStandardPrim(kSlashSpherePrim, SphereTexture(kind));
        // Each sphere is a primitive of its own and sets up only the first layer.
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        for (int a = 0; a < 6; ++a) layer.values[a] = float(SlashRand(360));
        // What remains of the wanted number from this sphere on; the tests below use it to mark
        // the first spheres. With 7 wanted it runs 7, 6, 5, 4, 3, so two spheres reach 6 and are
        // marked: five shown plus two marks.
        const float left = wanted - float(i);
        layer.values[6] = float(72 * i);
        layer.values[7] = -15;
        layer.radius = 2.0f;
        layer.values[10] = 0;
        layer.bytes[0] = 0;
        if (kind == 1) {
            layer.values[7] = -14;
            layer.radius = 1.3f;
            layer.values[10] = 1.0f;
        } else if (kind == 3) {
            // Up to five spheres are spread evenly over the circle: 3 wanted gives 0, 120 and 240
            // degrees instead of steps of 72.
            if (wanted <= 5) layer.values[6] = 360 * float(i) / wanted;
            // For kind 3 the mark is size: with 7 wanted the first two have radius 2, the others
            // 1.
            layer.radius = wanted > 5 && left >= 6 ? 2.0f : 1.0f;
            layer.bytes[0] = 1;
        } else if (wanted > 10) {
            // A second round of marks: with 12 wanted, left is 12 and 11 for the first two, which
            // get 21, and the other three get 20. With exactly 10, the next branch gives all five
            // 20.
            layer.bytes[0] = left >= 11 ? 21 : 20;
        } else if (wanted > 5 && left >= 6) {
            layer.bytes[0] = 20;
        }
        // Runs after the chain above on purpose, as it overwrites the marks and radius set there;
        // element spheres do not show a number beyond five.
        if (kind >= 10) {
            layer.values[6] += float(SlashRand(360));
            // One subtraction is enough: the largest sum is 288 + 359 = 647, which becomes 287.
            if (layer.values[6] >= 360) layer.values[6] -= 360;
            layer.bytes[0] = uint8_t(kind);
            layer.radius = 6.0f;
        }
        layer.values[8] = float(SlashRand(360));
        layer.alpha = 0;
        layer.counter = 0;
    }
}

namespace {

bool ProcessOrbitingSpheres(CQelEffect& fx, const EffectRow& row) {
    // The row's variant becomes the kind, so one script serves all the sphere rows. It is called
    // on each frame, and the launcher ignores all but frame 0.
    LaunchOrbitingSpheres(fx, int8_t(row.params.variant));
    return true;
}

bool ProcessLateSparkleShower(CQelEffect& fx, const EffectRow&) {
    // Kind 2 picks the window of frames 40 to 120, which fits in the row's duration of 200. The
    // texture name has no effect.
    LaunchSparkleShower(fx, "effect\\white02.bmp", 2);
    return true;
}

bool ProcessEnergyBursts(CQelEffect& fx, const EffectRow&) {
    LaunchEnergyBursts(fx, 0);
    return true;
}

bool ProcessTargetSparkles(CQelEffect& fx, const EffectRow&) {
    LaunchTargetSparkles(fx, "effect\\thunder_ball_0001.bmp", 1);
    return true;
}

}  // namespace

EffectRows SlashSparkScriptRows() {
    // Static storage keeps the table alive after the call, even if EffectRows only refers to it.
    // Rows 735 to 738 carry the element kinds 10 to 13 that SphereTexture tells apart.
    static constexpr EffectRow kRows[] = {
        {.id = 228, .script = ProcessOrbitingSpheres, .duration = 999999, .alwaysRun = true},
        {.id = 504,
         .script = ProcessOrbitingSpheres,
         .duration = 999999,
         .alwaysRun = true,
         .params = {.variant = 1}},
        {.id = 546, .script = ProcessLateSparkleShower, .duration = 200},
        {.id = 551, .script = ProcessEnergyBursts, .duration = 100},
        {.id = 556, .script = ProcessTargetSparkles, .duration = 50},
        {.id = 629,
         .script = ProcessOrbitingSpheres,
         .duration = 999999,
         .alwaysRun = true,
         .params = {.variant = 3}},
        {.id = 735, .script = ProcessOrbitingSpheres, .duration = 999999, .params = {.variant = 10}},
        {.id = 736, .script = ProcessOrbitingSpheres, .duration = 999999, .params = {.variant = 11}},
        {.id = 737, .script = ProcessOrbitingSpheres, .duration = 999999, .params = {.variant = 12}},
        {.id = 738, .script = ProcessOrbitingSpheres, .duration = 999999, .params = {.variant = 13}},
    };
    return kRows;
}
