// High-id scripts that only call launchers, with a cue or two: ring sparks, meteor storms, prison
// walls, hit flashes, item and note bursts, decals and pillars over ripples, spell circles, streaks,
// frost shards, shock halos, the tree glow, dragon strikes and explosion billboards.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

struct RingSparkRow {
    int32_t effectId;
    const char* texture;
    int8_t kind;
    int32_t calls;
};

constexpr RingSparkRow kRingSparkRows[] = {
    {800, "effect\\ring_red.tga", 3, 3},
    {899, "effect\\ring_blue.tga", 12, 6},
};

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

bool ProcessRingSparkRows(CQelEffect& fx, const EffectRow&) {
    for (const RingSparkRow& row : kRingSparkRows)
        if (row.effectId == fx.m_effectId)
            for (int32_t i = 0; i < row.calls; ++i) fx.LaunchRingSparks(row.texture, row.kind);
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

bool ProcessHitFlashes(CQelEffect& fx, const EffectRow&) {
    const bool intimidation = fx.m_effectId == 807;
    if (intimidation) {
        fx.CueAt(0, "effect\\EF_Smite.wav");
        if (fx.m_frame == 35) fx.PlayEffectWave("effect\\rav_intimidate.wav");
    } else if (fx.m_frame == 25) {
        fx.PlayEffectWave("effect\\triangle.wav");
    }
    for (int i = 0; i < (intimidation ? 20 : 10); ++i) fx.LaunchHitFlash(intimidation ? 3 : 4);
    return true;
}

bool ProcessIconBursts(CQelEffect& fx, const EffectRow&) {
    for (int32_t frame : kIconBurstCueFrames) fx.CueAt(frame, "effect\\자르텐.wav");
    if (fx.m_effectId == 820) {
        for (const IconBurstPicture& picture : kTreasurePictures)
            fx.LaunchIconBurst(picture.texture, picture.speed, 1);
        return true;
    }
    for (int i = 0; i < 2; ++i)
        for (const IconBurstPicture& picture : kNotePictures)
            fx.LaunchIconBurst(picture.texture, picture.speed, 1);
    return true;
}

bool ProcessRippleDecals(CQelEffect& fx, const EffectRow&) {
    switch (fx.m_effectId) {
        case 822:
            fx.LaunchGrowingDecal("effect\\twirl.bmp", 4);
            fx.LaunchRippleRings(0);
            break;
        case 825:
            if (fx.m_frame == 1) fx.PlayListenerWave("effect\\dimension.wav");
            fx.LaunchCloudColumn("effect\\cloud11.tga", 13);
            fx.LaunchGrowingDecal("effect\\구체15.bmp", 4);
            fx.LaunchRippleRings(0);
            break;
        case 827:
            fx.LaunchAnimatedPillar("", 0, 0);
            fx.LaunchRippleRings(1);
            break;
        case 828:
            fx.LaunchGrowingDecal("effect\\bbbb.bmp", 4);
            fx.LaunchRippleRings(2);
            break;
        case 829:
            for (int32_t rotation : {0, 120, 240}) fx.LaunchAnimatedPillar("", 1, rotation);
            fx.LaunchRippleRings(2);
            break;
        default: break;
    }
    return true;
}

bool ProcessSpellCircleRows(CQelEffect& fx, const EffectRow&) {
    switch (fx.m_effectId) {
        case 830:
            if (fx.m_frame == 1) fx.PlayListenerWave("effect\\EF_BeginSpell.wav");
            fx.LaunchBubbleCircle(45, "", 1);
            fx.LaunchBubbleCircle(25, "", 0);
            break;
        case 831:
            fx.LaunchFireCircle(45, "", 0);
            fx.LaunchDoubleDisc("effect\\cir0002.bmp", 3);
            break;
        case 834:
            fx.LaunchGreenMagicCircle(0);
            fx.LaunchGreenMagicCircle(45);
            break;
        case 880:
            fx.LaunchBubbleRing(45, "", 1);
            fx.LaunchBubbleRing(25, "", 1);
            break;
        default: break;
    }
    return true;
}

bool ProcessStreakRows(CQelEffect& fx, const EffectRow&) {
    for (int i = 0; i < 4; ++i) {
        if (fx.m_effectId == 893) {
            fx.LaunchLineStorm(0);
            fx.LaunchLineStorm(1);
        } else {
            fx.LaunchThrowStreaks(10, kThrowStreakTexture);
            fx.LaunchThrowStreaks(11, kThrowStreakTexture);
        }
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

bool ProcessDragonStrike(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(5, kDragonStrikeWave);
    if (fx.m_effectId == 885) {
        for (int8_t step = 0; step < 8; ++step) fx.LaunchCenterGlowRing("effect\\alpha_center.tga", step, 6);
    } else {
        for (int i = 0; i < 20; ++i) fx.LaunchRisingSparks("effect\\alpha_center.tga", 2);
    }
    return true;
}

bool ProcessExplosionBillboard(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 3) fx.FollowOwnerPosition();
    fx.LaunchRisingBillboard("effect\\explosive_1_128.bmp", 0, fx.m_effectId == 905 ? 10 : 4);
    return true;
}

}  // namespace

EffectRows SpellLaunchScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 800, .script = ProcessRingSparkRows, .duration = 999},
        {.id = 802, .script = ProcessPrisonWalls, .duration = 2999},
        {.id = 804, .script = ProcessMeteorStorm, .duration = 600},
        {.id = 807, .script = ProcessHitFlashes, .duration = 999},
        {.id = 810, .script = ProcessHitFlashes, .duration = 999},
        {.id = 820, .script = ProcessIconBursts, .duration = 300},
        {.id = 822, .script = ProcessRippleDecals, .duration = 29999},
        {.id = 825, .script = ProcessRippleDecals, .duration = 29999},
        {.id = 827, .script = ProcessRippleDecals, .duration = 29999},
        {.id = 828, .script = ProcessRippleDecals, .duration = 29999},
        {.id = 829, .script = ProcessRippleDecals, .duration = 29999},
        {.id = 830, .script = ProcessSpellCircleRows, .duration = 100},
        {.id = 831, .script = ProcessSpellCircleRows, .duration = 100},
        {.id = 834, .script = ProcessSpellCircleRows, .duration = 200},
        {.id = 836, .script = ProcessStreakRows, .duration = 300},
        {.id = 846, .script = ProcessFrostShardRain, .duration = 99999999},
        {.id = 869, .script = ProcessIconBursts, .duration = 300},
        {.id = 880, .script = ProcessSpellCircleRows, .duration = 99999999},
        {.id = 881, .script = ProcessShockHalos, .duration = 99999999, .alwaysRun = true},
        {.id = 883, .script = ProcessTreeGlowWall, .duration = 9999},
        {.id = 885, .script = ProcessDragonStrike, .duration = 200},
        {.id = 889, .script = ProcessDragonStrike, .duration = 300},
        {.id = 893, .script = ProcessStreakRows, .duration = 300},
        {.id = 894, .script = ProcessExplosionBillboard, .duration = 200},
        {.id = 899, .script = ProcessRingSparkRows, .duration = 999},
        {.id = 904, .script = ProcessStreakRows, .duration = 300},
        {.id = 905, .script = ProcessExplosionBillboard, .duration = 200},
        {.id = 970, .script = ProcessMeteorStorm, .duration = 600},
        {.id = 971, .script = ProcessMeteorStorm, .duration = 600},
        {.id = 972, .script = ProcessMeteorStorm, .duration = 600},
        {.id = 973, .script = ProcessMeteorStorm, .duration = 600},
    };
    return kRows;
}
