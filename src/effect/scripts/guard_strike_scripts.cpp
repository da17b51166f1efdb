// High-id scripts of the guard's shield and spear strikes and the needle thrust, with two sprite
// animations, light shafts, pulsing rings, falling stones and the endless weather layers.
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/qel_effect.h"

namespace {

constexpr const char* kStrikeDropWave = "effect\\게른달.wav";
constexpr const char* kStrikeBillboard = "effect\\explosive_1_128.bmp";
constexpr const char* kSpearPictures[] = {
    "유저인터페이스\\item\\라운티.bmp",
    "유저인터페이스\\item\\베르숀.bmp",
    "유저인터페이스\\item\\오단쿠.bmp",
};

}  // namespace

bool CQelEffect::ProcessFallingStrike() {
    CueAt(3, kStrikeDropWave);
    if (m_effectId == 930) {
        CueAt(22, "effect\\S노키멘다루센.wav");
        for (const char* picture : kSpearPictures) LaunchFallingItem(picture, 4);
    } else {
        CueAt(25, "effect\\VG_BUCKLERSLAM.wav");
        LaunchFallingItem("effect\\shield.bmp", 0);
    }
    LaunchRisingBillboard(kStrikeBillboard, -28, 0);
    return true;
}

bool CQelEffect::ProcessNeedleThruster() {
    CueAt(26, "effect\\VG_NEEDLETHRUSTER.wav");
    if (m_frame % 4 <= 1) SetOwnerBit(kFlagRedCopies);
    for (int i = 0; i < 4; ++i) {
        LaunchIconBurst("effect\\shield.bmp", 5.0f, 7);
        LaunchIconBurst("effect\\sword.bmp", 9.0f, 7);
    }
    return true;
}

bool CQelEffect::ProcessTwinSpriteAnims() {
    LaunchSpriteAnim(64);
    LaunchSpriteAnim(65);
    return true;
}

bool CQelEffect::ProcessTwinLightShafts() {
    LaunchLightShaft("effect\\whitelight.tga", 2);
    LaunchLightShaft("effect\\whitelight.tga", 1);
    return true;
}

bool CQelEffect::ProcessPulsingBlueRings() {
    LaunchPulsingRings("effect\\ring_blue.tga", 0, 0, 0);
    return true;
}

bool CQelEffect::ProcessArcaneStones() {
    if (m_frame == 1) PlayListenerWave("effect\\루멘 파스톨.wav");
    LaunchFallingBolts("effect\\stone_part.bmp", 0);
    return true;
}

bool CQelEffect::ProcessEndlessWeather() {
    const bool dense = m_effectId == 945;
    for (int i = 0; i < (dense ? 65 : 30); ++i) LaunchWeatherLayer(dense ? 9 : 5);
    return true;
}
