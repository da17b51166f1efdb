// High-id scripts that only call launchers, with a cue or two: ring sparks, meteor storms, prison
// walls, hit flashes, item and note bursts, decals and pillars over ripples, spell circles, streaks,
// frost shards, shock halos, the tree glow, dragon strikes and explosion billboards.
#include <cstdint>

#include "effect/qel_effect.h"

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

}  // namespace

bool CQelEffect::ProcessRingSparkRows() {
    for (const RingSparkRow& row : kRingSparkRows)
        if (row.effectId == m_effectId)
            for (int32_t i = 0; i < row.calls; ++i) LaunchRingSparks(row.texture, row.kind);
    return true;
}

bool CQelEffect::ProcessMeteorStorm() {
    for (int32_t frame : kMeteorShakeFrames)
        if (m_frame == frame) ShakeView();
    LaunchMeteorVolley(4);
    for (int i = 0; i < 7; ++i) LaunchHomingRingSparks("effect\\ring_red.tga", 10);
    return true;
}

bool CQelEffect::ProcessPrisonWalls() {
    if (m_frame == 6) PlayListenerWave("effect\\hx_ivorydungeon.wav");
    LaunchPrisonColumns("effect\\alpha_down.tga", 20);
    LaunchPrisonColumns("effect\\alpha_down.tga", 21);
    return true;
}

bool CQelEffect::ProcessHitFlashes() {
    const bool intimidation = m_effectId == 807;
    if (intimidation) {
        CueAt(0, "effect\\EF_Smite.wav");
        if (m_frame == 35) PlayEffectWave("effect\\rav_intimidate.wav");
    } else if (m_frame == 25) {
        PlayEffectWave("effect\\triangle.wav");
    }
    for (int i = 0; i < (intimidation ? 20 : 10); ++i) LaunchHitFlash(intimidation ? 3 : 4);
    return true;
}

bool CQelEffect::ProcessIconBursts() {
    for (int32_t frame : kIconBurstCueFrames) CueAt(frame, "effect\\자르텐.wav");
    if (m_effectId == 820) {
        for (const IconBurstPicture& picture : kTreasurePictures)
            LaunchIconBurst(picture.texture, picture.speed, 1);
        return true;
    }
    for (int i = 0; i < 2; ++i)
        for (const IconBurstPicture& picture : kNotePictures)
            LaunchIconBurst(picture.texture, picture.speed, 1);
    return true;
}

bool CQelEffect::ProcessRippleDecals() {
    switch (m_effectId) {
        case 822:
            LaunchGrowingDecal("effect\\twirl.bmp", 4);
            LaunchRippleRings(0);
            break;
        case 825:
            if (m_frame == 1) PlayListenerWave("effect\\dimension.wav");
            LaunchCloudColumn("effect\\cloud11.tga", 13);
            LaunchGrowingDecal("effect\\구체15.bmp", 4);
            LaunchRippleRings(0);
            break;
        case 827:
            LaunchAnimatedPillar("", 0, 0);
            LaunchRippleRings(1);
            break;
        case 828:
            LaunchGrowingDecal("effect\\bbbb.bmp", 4);
            LaunchRippleRings(2);
            break;
        case 829:
            for (int32_t rotation : {0, 120, 240}) LaunchAnimatedPillar("", 1, rotation);
            LaunchRippleRings(2);
            break;
        default: break;
    }
    return true;
}

bool CQelEffect::ProcessSpellCircleRows() {
    switch (m_effectId) {
        case 830:
            if (m_frame == 1) PlayListenerWave("effect\\EF_BeginSpell.wav");
            LaunchBubbleCircle(45, "", 1);
            LaunchBubbleCircle(25, "", 0);
            break;
        case 831:
            LaunchFireCircle(45, "", 0);
            LaunchDoubleDisc("effect\\cir0002.bmp", 3);
            break;
        case 834:
            LaunchGreenMagicCircle(0);
            LaunchGreenMagicCircle(45);
            break;
        case 880:
            LaunchBubbleRing(45, "", 1);
            LaunchBubbleRing(25, "", 1);
            break;
        default: break;
    }
    return true;
}

bool CQelEffect::ProcessStreakRows() {
    for (int i = 0; i < 4; ++i) {
        if (m_effectId == 893) {
            LaunchLineStorm(0);
            LaunchLineStorm(1);
        } else {
            LaunchThrowStreaks(10, kThrowStreakTexture);
            LaunchThrowStreaks(11, kThrowStreakTexture);
        }
    }
    return true;
}

bool CQelEffect::ProcessFrostShardRain() {
    for (int i = 0; i < 40; ++i) LaunchFrostShards(0, 0);
    return true;
}

bool CQelEffect::ProcessShockHalos() {
    LaunchTwinHaloSized("effect\\emp shock.tga", 2);
    LaunchTwinHaloSized("effect\\cir0002.bmp", 3);
    return true;
}

bool CQelEffect::ProcessTreeGlowWall() {
    LaunchTreeGlow("effect\\ef_soltree.tga", 30);
    LaunchPeriodicRipples();
    LaunchGlassWallWaves("effect\\alpha_down.tga", 1);
    return true;
}

bool CQelEffect::ProcessDragonStrike() {
    CueAt(5, kDragonStrikeWave);
    if (m_effectId == 885) {
        for (int8_t step = 0; step < 8; ++step) LaunchCenterGlowRing("effect\\alpha_center.tga", step, 6);
    } else {
        for (int i = 0; i < 20; ++i) LaunchRisingSparks("effect\\alpha_center.tga", 2);
    }
    return true;
}

bool CQelEffect::ProcessExplosionBillboard() {
    if (m_frame == 3) FollowOwnerPosition();
    LaunchRisingBillboard("effect\\explosive_1_128.bmp", 0, m_effectId == 905 ? 10 : 4);
    return true;
}
