// High-id scripts that only call launchers, with a cue or two: ring sparks, meteor storms, prison
// walls, hit flashes, item and note bursts, decals and pillars over ripples, spell circles, streaks,
// frost shards, shock halos, the tree glow, dragon strikes and explosion billboards.
#include <cstddef>
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

constexpr int32_t kMeteorShakeFrames[] = {0, 40, 80};
constexpr int32_t kIconBurstCueFrames[] = {1, 11, 21, 31};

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

bool ProcessRingSparks(CQelEffect& fx, const EffectRow& row) {
    for (int32_t i = 0; i < row.params.count; ++i)
        fx.LaunchRingSparks(row.params.texture, int8_t(row.params.variant));
    return true;
}

bool ProcessMeteorStorm(CQelEffect& fx, const EffectRow&) {
    for (int32_t frame : kMeteorShakeFrames)
        if (fx.m_frame == frame) fx.ShakeView();
    fx.LaunchMeteorVolley(4);
    for (int i = 0; i < 7; ++i) fx.LaunchHomingRingSparks("effect\\ring_red.tga", 10);
    return true;
}

bool ProcessPrisonWalls(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 6) fx.PlayListenerWave("effect\\hx_ivorydungeon.wav");
    fx.LaunchPrisonColumns("effect\\alpha_down.tga", 20);
    fx.LaunchPrisonColumns("effect\\alpha_down.tga", 21);
    return true;
}

// The row's count of flashes of its variant's kind.
bool LaunchHitFlashes(CQelEffect& fx, const EffectRow& row) {
    for (int i = 0; i < row.params.count; ++i) fx.LaunchHitFlash(int8_t(row.params.variant));
    return true;
}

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
    for (int32_t frame : kIconBurstCueFrames) fx.CueAt(frame, "effect\\자르텐.wav");
    for (int32_t i = 0; i < row.params.count; ++i)
        for (const IconBurstPicture& picture : pictures)
            fx.LaunchIconBurst(picture.texture, picture.speed, 1);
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
    fx.LaunchGrowingDecal(row.params.texture, 4);
    fx.LaunchRippleRings(int8_t(row.params.variant));
    return true;
}

bool ProcessCloudRippleDecal(CQelEffect& fx, const EffectRow& row) {
    if (fx.m_frame == 1) fx.PlayListenerWave("effect\\dimension.wav");
    fx.LaunchCloudColumn("effect\\cloud11.tga", 13);
    return ProcessRippleDecal(fx, row);
}

bool ProcessRipplePillar(CQelEffect& fx, const EffectRow&) {
    fx.LaunchAnimatedPillar("", 0, 0);
    fx.LaunchRippleRings(1);
    return true;
}

bool ProcessRipplePillars(CQelEffect& fx, const EffectRow&) {
    for (int32_t rotation : {0, 120, 240}) fx.LaunchAnimatedPillar("", 1, rotation);
    fx.LaunchRippleRings(2);
    return true;
}

bool ProcessBubbleCircles(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 1) fx.PlayListenerWave("effect\\EF_BeginSpell.wav");
    fx.LaunchBubbleCircle(45, "", 1);
    fx.LaunchBubbleCircle(25, "", 0);
    return true;
}

bool ProcessFireDiscCircle(CQelEffect& fx, const EffectRow&) {
    fx.LaunchFireCircle(45, "", 0);
    fx.LaunchDoubleDisc("effect\\cir0002.bmp", 3);
    return true;
}

bool ProcessGreenMagicCircles(CQelEffect& fx, const EffectRow&) {
    fx.LaunchGreenMagicCircle(0);
    fx.LaunchGreenMagicCircle(45);
    return true;
}

bool ProcessBubbleRings(CQelEffect& fx, const EffectRow&) {
    fx.LaunchBubbleRing(45, "", 1);
    fx.LaunchBubbleRing(25, "", 1);
    return true;
}

bool ProcessLineStorms(CQelEffect& fx, const EffectRow&) {
    for (int i = 0; i < 4; ++i) {
        fx.LaunchLineStorm(0);
        fx.LaunchLineStorm(1);
    }
    return true;
}

bool ProcessThrowStreaks(CQelEffect& fx, const EffectRow&) {
    for (int i = 0; i < 4; ++i) {
        fx.LaunchThrowStreaks(10, kThrowStreakTexture);
        fx.LaunchThrowStreaks(11, kThrowStreakTexture);
    }
    return true;
}

bool ProcessFrostShardRain(CQelEffect& fx, const EffectRow&) {
    for (int i = 0; i < 40; ++i) fx.LaunchFrostShards(0, 0);
    return true;
}

bool ProcessShockHalos(CQelEffect& fx, const EffectRow&) {
    fx.LaunchTwinHaloSized("effect\\emp shock.tga", 2);
    fx.LaunchTwinHaloSized("effect\\cir0002.bmp", 3);
    return true;
}

bool ProcessTreeGlowWall(CQelEffect& fx, const EffectRow&) {
    fx.LaunchTreeGlow("effect\\ef_soltree.tga", 30);
    fx.LaunchPeriodicRipples();
    fx.LaunchGlassWallWaves("effect\\alpha_down.tga", 1);
    return true;
}

bool ProcessDragonGlowRings(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(5, kDragonStrikeWave);
    for (int8_t step = 0; step < 8; ++step) fx.LaunchCenterGlowRing("effect\\alpha_center.tga", step, 6);
    return true;
}

bool ProcessDragonSparks(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(5, kDragonStrikeWave);
    for (int i = 0; i < 20; ++i) fx.LaunchRisingSparks("effect\\alpha_center.tga", 2);
    return true;
}

bool ProcessExplosionBillboard(CQelEffect& fx, const EffectRow& row) {
    if (fx.m_frame == 3) fx.FollowOwnerPosition();
    fx.LaunchRisingBillboard("effect\\explosive_1_128.bmp", 0, int8_t(row.params.variant));
    return true;
}

}  // namespace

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
