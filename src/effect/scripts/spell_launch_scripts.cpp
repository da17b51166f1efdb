// High-id scripts that only call launchers, with a cue or two: ring sparks, meteor storms, prison
// walls, hit flashes, item and note bursts, decals and pillars over ripples, spell circles, streaks,
// frost shards, shock halos, the tree glow, dragon strikes and explosion billboards.
#include <cstddef>
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/circle_pillar_scripts.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/ground_circle_scripts.h"
#include "effect/scripts/light_mote_scripts.h"
#include "effect/scripts/link_wall_scripts.h"
#include "effect/scripts/ring_scripts.h"
#include "effect/scripts/ring_set_scripts.h"
#include "effect/scripts/spark_puff_scripts.h"
#include "effect/scripts/spiral_spoke_scripts.h"
#include "effect/scripts/thrown_object_scripts.h"
#include "effect/scripts/water_column_scripts.h"

namespace {

// Composes effects by calling shared launchers with fixed textures, kinds and counts, and adds
// sounds or view shakes on set frames. The scripts hold no state of their own: they compare
// m_frame for their cues and call the launchers without testing the frame. The ring spark, streak,
// shard and tree glow launchers do that test themselves, which is why a loop here does not add
// primitives on each run. The rows at the end bind ids to scripts, and several ids share a script
// and differ only in their parameters.
constexpr int32_t kMeteorShakeFrames[] = {0, 40, 80};
// Ten frames apart, and independent of how many pictures a row launches.
constexpr int32_t kIconBurstCueFrames[] = {1, 11, 21, 31};

// Pairs a picture with the speed passed to LaunchIconBurst, so one picture can move differently
// from the rest of its table.
struct IconBurstPicture {
    const char* texture;
    float speed;
};

constexpr IconBurstPicture kTreasurePictures[] = {
    {"유저인터페이스\\item\\토마셀린.bmp", 5.0f},   {"유저인터페이스\\item\\루비아.bmp", 5.0f},
    {"유저인터페이스\\item\\미레온.bmp", 5.0f},     {"유저인터페이스\\item\\하로빈.bmp", 5.0f},
    {"유저인터페이스\\item\\도미르카센.bmp", 5.0f}, {"유저인터페이스\\item\\페리안도크.bmp", 5.0f},
    {"유저인터페이스\\item\\구렌.bmp", 4.0f},       {"유저인터페이스\\item\\마키로벤투.bmp", 5.0f},
};

constexpr IconBurstPicture kNotePictures[] = {
    {"effect\\melody_a.bmp", 6.0f},
    {"effect\\melody_b.bmp", 6.0f},
};

constexpr const char* kThrowStreakTexture = "effect\\throw.bmp";
constexpr const char* kDragonStrikeWave = "effect\\asc_쿠르반토.wav";

// Each call launches four sparks on frame 0, so id 800 with count 3 gives 12. Id 899 gives 24
// giants, and each group of four draws its own scale.
bool ProcessRingSparks(CQelEffect& fx, const EffectRow& row) {
    for (int32_t i = 0; i < row.params.count; ++i)
        LaunchRingSparks(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

// Ids 804 and 970 to 973 run this same code; their looks differ because LaunchMeteorVolley picks a
// scheme from m_effectId. The seven homing calls add 28 sparks on frame 0, while meteors keep
// coming until frame 75.
bool ProcessMeteorStorm(CQelEffect& fx, const EffectRow&) {
    for (int32_t frame : kMeteorShakeFrames)
        if (fx.m_frame == frame) fx.ShakeView();
    LaunchMeteorVolley(fx, 4);
    for (int i = 0; i < 7; ++i) LaunchHomingRingSparks(fx, "effect\\ring_red.tga", 10);
    return true;
}

bool ProcessPrisonWalls(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 6) fx.PlayListenerWave("effect\\hx_ivorydungeon.wav");
    LaunchPrisonColumns(fx, "effect\\alpha_down.tga", 20);
    LaunchPrisonColumns(fx, "effect\\alpha_down.tga", 21);
    return true;
}

// The row's count of flashes of its variant's kind.
bool LaunchHitFlashes(CQelEffect& fx, const EffectRow& row) {
    // Id 807 makes 20 calls of kind 3 and id 810 makes 10 of kind 4.
    for (int i = 0; i < row.params.count; ++i) LaunchHitFlash(fx, int8_t(row.params.variant));
    return true;
}

// The flashes do not wait for the sounds: LaunchHitFlashes is called on each run, whatever the
// frame.
bool ProcessIntimidationFlashes(CQelEffect& fx, const EffectRow& row) {
    fx.CueAt(0, "effect\\EF_Smite.wav");
    if (fx.m_frame == 35) fx.PlayEffectWave("effect\\rav_intimidate.wav");
    return LaunchHitFlashes(fx, row);
}

bool ProcessTriangleFlashes(CQelEffect& fx, const EffectRow& row) {
    if (fx.m_frame == 25) fx.PlayEffectWave("effect\\triangle.wav");
    return LaunchHitFlashes(fx, row);
}

// The row's count of rounds of its pictures, after the cues.
template <size_t N>
bool LaunchIconBursts(CQelEffect& fx, const EffectRow& row, const IconBurstPicture (&pictures)[N]) {
    // Played once per cue frame and outside the loops, so a higher count does not repeat the
    // sound.
    for (int32_t frame : kIconBurstCueFrames) fx.CueAt(frame, "effect\\자르텐.wav");
    // N comes from the table passed in. Id 820 makes 1 x 8 calls for the treasures, id 869 makes 2
    // x 2 for the notes.
    for (int32_t i = 0; i < row.params.count; ++i)
        for (const IconBurstPicture& picture : pictures)
            LaunchIconBurst(fx, picture.texture, picture.speed, 1);
    return true;
}

bool ProcessTreasureBursts(CQelEffect& fx, const EffectRow& row) {
    return LaunchIconBursts(fx, row, kTreasurePictures);
}

bool ProcessNoteBursts(CQelEffect& fx, const EffectRow& row) {
    return LaunchIconBursts(fx, row, kNotePictures);
}

// A growing decal of the row's texture over the ripple rings of its variant.
bool ProcessRippleDecal(CQelEffect& fx, const EffectRow& row) {
    // Of the rows using this, only id 828 sets a ripple variant; the others keep the default.
    LaunchGrowingDecal(fx, row.params.texture, 4);
    LaunchRippleRings(fx, int8_t(row.params.variant));
    return true;
}

// Adds a sound and a cloud column, then passes the same row on, so its texture and variant still
// choose the decal and ripples.
bool ProcessCloudRippleDecal(CQelEffect& fx, const EffectRow& row) {
    if (fx.m_frame == 1) fx.PlayListenerWave("effect\\dimension.wav");
    LaunchCloudColumn(fx, "effect\\cloud11.tga", 13);
    return ProcessRippleDecal(fx, row);
}

bool ProcessRipplePillar(CQelEffect& fx, const EffectRow&) {
    LaunchAnimatedPillar(fx, "", 0, 0);
    LaunchRippleRings(fx, 1);
    return true;
}

// Three pillars a third of a turn apart, using pillar kind 1 and ripple kind 2 where
// ProcessRipplePillar uses 0 and 1.
bool ProcessRipplePillars(CQelEffect& fx, const EffectRow&) {
    for (int32_t rotation : {0, 120, 240}) LaunchAnimatedPillar(fx, "", 1, rotation);
    LaunchRippleRings(fx, 2);
    return true;
}

bool ProcessBubbleCircles(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 1) fx.PlayListenerWave("effect\\EF_BeginSpell.wav");
    LaunchBubbleCircle(fx, 45, "", 1);
    LaunchBubbleCircle(fx, 25, "", 0);
    return true;
}

bool ProcessFireDiscCircle(CQelEffect& fx, const EffectRow&) {
    LaunchFireCircle(fx, 45, "", 0);
    LaunchDoubleDisc(fx, "effect\\cir0002.bmp", 3);
    return true;
}

bool ProcessGreenMagicCircles(CQelEffect& fx, const EffectRow&) {
    LaunchGreenMagicCircle(fx, 0);
    LaunchGreenMagicCircle(fx, 45);
    return true;
}

bool ProcessBubbleRings(CQelEffect& fx, const EffectRow&) {
    LaunchBubbleRing(fx, 45, "", 1);
    LaunchBubbleRing(fx, 25, "", 1);
    return true;
}

// Kinds 0 and 1 give the streaks' first value opposite signs, so each pair covers both sides. Four
// pairs make 32 streaks, launched on frame 0.
bool ProcessLineStorms(CQelEffect& fx, const EffectRow&) {
    for (int i = 0; i < 4; ++i) {
        LaunchLineStorm(fx, 0);
        LaunchLineStorm(fx, 1);
    }
    return true;
}

bool ProcessThrowStreaks(CQelEffect& fx, const EffectRow&) {
    for (int i = 0; i < 4; ++i) {
        LaunchThrowStreaks(fx, 10, kThrowStreakTexture);
        LaunchThrowStreaks(fx, 11, kThrowStreakTexture);
    }
    return true;
}

// Forty calls of sixteen shards give 640, launched on frame 0 despite the very long duration. Each
// call rolls its own one in ten chance of water, so both looks can mix.
bool ProcessFrostShardRain(CQelEffect& fx, const EffectRow&) {
    for (int i = 0; i < 40; ++i) LaunchFrostShards(fx, 0, 0);
    return true;
}

bool ProcessShockHalos(CQelEffect& fx, const EffectRow&) {
    LaunchTwinHaloSized(fx, "effect\\emp shock.tga", 2);
    LaunchTwinHaloSized(fx, "effect\\cir0002.bmp", 3);
    return true;
}

// Kind 30 selects the tall form in LaunchTreeGlow, with radius 36 and its base at the owner's
// height.
bool ProcessTreeGlowWall(CQelEffect& fx, const EffectRow&) {
    LaunchTreeGlow(fx, "effect\\ef_soltree.tga", 30);
    LaunchPeriodicRipples(fx);
    LaunchGlassWallWaves(fx, "effect\\alpha_down.tga", 1);
    return true;
}

// Eight rings, with step 0 to 7 telling them apart; the other arguments are the same.
bool ProcessDragonGlowRings(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(5, kDragonStrikeWave);
    for (int8_t step = 0; step < 8; ++step) LaunchCenterGlowRing(fx, "effect\\alpha_center.tga", step, 6);
    return true;
}

bool ProcessDragonSparks(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(5, kDragonStrikeWave);
    for (int i = 0; i < 20; ++i) LaunchRisingSparks(fx, "effect\\alpha_center.tga", 2);
    return true;
}

bool ProcessExplosionBillboard(CQelEffect& fx, const EffectRow& row) {
    // The owner's position is taken on frame 3 alone here, unlike launchers that follow the owner
    // on each call.
    if (fx.m_frame == 3) fx.FollowOwnerPosition();
    LaunchRisingBillboard(fx, "effect\\explosive_1_128.bmp", 0, int8_t(row.params.variant));
    return true;
}

}  // namespace

// The table is static, so the returned rows do not depend on the call. An id that needs no
// parameters leaves them at their defaults.
EffectRows SpellLaunchScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 800,
         .script = ProcessRingSparks,
         .duration = 999,
         .params = {.texture = "effect\\ring_red.tga", .variant = 3, .count = 3}},
        {.id = 802, .script = ProcessPrisonWalls, .duration = 2999},
        {.id = 804, .script = ProcessMeteorStorm, .duration = 600},
        {.id = 807,
         .script = ProcessIntimidationFlashes,
         .duration = 999,
         .params = {.variant = 3, .count = 20}},
        {.id = 810, .script = ProcessTriangleFlashes, .duration = 999, .params = {.variant = 4, .count = 10}},
        {.id = 820, .script = ProcessTreasureBursts, .duration = 300, .params = {.count = 1}},
        {.id = 822,
         .script = ProcessRippleDecal,
         .duration = 29999,
         .params = {.texture = "effect\\twirl.bmp"}},
        {.id = 825,
         .script = ProcessCloudRippleDecal,
         .duration = 29999,
         .params = {.texture = "effect\\구체15.bmp"}},
        {.id = 827, .script = ProcessRipplePillar, .duration = 29999},
        {.id = 828,
         .script = ProcessRippleDecal,
         .duration = 29999,
         .params = {.texture = "effect\\bbbb.bmp", .variant = 2}},
        {.id = 829, .script = ProcessRipplePillars, .duration = 29999},
        {.id = 830, .script = ProcessBubbleCircles, .duration = 100},
        {.id = 831, .script = ProcessFireDiscCircle, .duration = 100},
        {.id = 834, .script = ProcessGreenMagicCircles, .duration = 200},
        {.id = 836, .script = ProcessThrowStreaks, .duration = 300},
        {.id = 846, .script = ProcessFrostShardRain, .duration = 99999999},
        {.id = 869, .script = ProcessNoteBursts, .duration = 300, .params = {.count = 2}},
        {.id = 880, .script = ProcessBubbleRings, .duration = 99999999},
        {.id = 881, .script = ProcessShockHalos, .duration = 99999999, .alwaysRun = true},
        {.id = 883, .script = ProcessTreeGlowWall, .duration = 9999},
        {.id = 885, .script = ProcessDragonGlowRings, .duration = 200},
        {.id = 889, .script = ProcessDragonSparks, .duration = 300},
        {.id = 893, .script = ProcessLineStorms, .duration = 300},
        {.id = 894, .script = ProcessExplosionBillboard, .duration = 200, .params = {.variant = 4}},
        {.id = 899,
         .script = ProcessRingSparks,
         .duration = 999,
         .params = {.texture = "effect\\ring_blue.tga", .variant = 12, .count = 6}},
        {.id = 904, .script = ProcessThrowStreaks, .duration = 300},
        {.id = 905, .script = ProcessExplosionBillboard, .duration = 200, .params = {.variant = 10}},
        {.id = 970, .script = ProcessMeteorStorm, .duration = 600},
        {.id = 971, .script = ProcessMeteorStorm, .duration = 600},
        {.id = 972, .script = ProcessMeteorStorm, .duration = 600},
        {.id = 973, .script = ProcessMeteorStorm, .duration = 600},
    };
    return kRows;
}
