// Ids 491-599 that run shared launchers with their cues: thrown and falling items, bursts, a soul
// light, and layers scattered eighty at a time.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/qel_effect.h"

namespace {

constexpr int32_t kCuedSoulFrame = 145;
constexpr float kCuedSoulHeight = -50;

// The potions 497-499: the bottle and the kind of its fall, then the sparkle's kind.
struct CuedPotionRow {
    const char* bottle;
    int8_t fallKind, sparkleKind;
};
constexpr CuedPotionRow kCuedPotions[] = {
    {"유저인터페이스\\레드미네리케.bmp", 1, 1},
    {"유저인터페이스\\옐로우미네리케.bmp", 2, 2},
    {"유저인터페이스\\화이트미네리케.bmp", 3, 0},
};

constexpr int kCuedScatterCalls = 80, kCuedBurstCalls = 4;

}  // namespace

bool CQelEffect::SoulLightLetters() {
    if (m_owner) m_pos = m_owner->m_pos;
    if (m_frame == 0) PlayEffectWave("effect\\T_캐스팅.wav");
    if (m_frame == kCuedSoulFrame) PlayWaveFromPlayer("effect\\T_영혼.wav", m_pos, kCuedSoulHeight);
    LaunchSoulLight("effect\\whitelight.tga");
    LaunchLetterRow(0);
    return true;
}

bool CQelEffect::ScatterLayers() {
    // 573-575 scatter items of kinds 0-2; 515, 516 and 592 lay weather of kinds 3-5.
    const bool items = m_effectId >= 573 && m_effectId <= 575;
    const auto kind = int8_t(items ? m_effectId - 573 : m_effectId == 515 ? 3 : m_effectId == 516 ? 4 : 5);
    for (int i = 0; i < kCuedScatterCalls; ++i) {
        if (items)
            LaunchScatteredItems(kind);
        else
            LaunchWeatherLayer(kind);
    }
    return true;
}

bool CQelEffect::CueAndLaunch() {
    switch (m_effectId) {
        case 494: ThrowSpinningWeapon("effect\\카샤.bmp"); break;
        case 495:
            if (m_frame == 1 || m_frame == 11 || m_frame == 21 || m_frame == 31)
                PlayOwnerWave("effect\\자르텐.wav");
            for (int i = 0; i < kCuedBurstCalls; ++i) {
                LaunchIconBurst("effect\\shield.bmp", 5.0f, 0);
                LaunchIconBurst("effect\\sword.bmp", 9.0f, 0);
            }
            break;
        case 496:
            LaunchBlessingShield("effect\\a01.bmp");
            FlickerOwner(250, 250, 250, 10, 30);
            break;
        case 497:
        case 498:
        case 499: {
            const CuedPotionRow& potion = kCuedPotions[m_effectId - 497];
            LaunchFallingItem(potion.bottle, potion.fallKind);
            LaunchRisingBillboard("effect\\bbbb.bmp", -16, potion.sparkleKind);
            break;
        }
        case 512:
            // The heavy blow shakes the view at frame 44; its sound follows.
            LaunchHeavyBlow();
            CueAt(44, "effect\\타벨로긴.wav");
            break;
        case 518:
            CueAt(30, "effect\\vizrel_flame_spire_b.wav");
            for (int i = 0; i < kCuedBurstCalls; ++i) LaunchLightOrbs("effect\\whitelight.tga", 0);
            break;
        case 537:
            if (m_frame == 5) ShakeView();
            LaunchFireArcHalo("effect\\ring_black.tga", 33);
            break;
        case 547:
            CueAt(10, "effect\\T_바람마법.wav");
            LaunchWindSlashes("effect\\270바람.tga");
            break;
        case 555:
            CueAt(0, "effect\\T_에너지방출.wav");
            LaunchEnergyBursts(1);
            break;
        case 572:
            CueAt(10, "effect\\T_누레시아벤.wav");
            LaunchSparkleShower("effect\\white02.bmp", 3);
            break;
        case 582:
            LaunchAngelSprite(11, 0);
            LaunchAngelSprite(10, 0);
            break;
        case 584:
            CueAt(5, "effect\\하코비렌.wav");
            LaunchSpriteAnim(8);
            break;
        case 590:
            if (m_frame == 15) {
                LaunchBlueMagicCircle(0);
                LaunchBlueMagicCircle(45);
            }
            break;
        default: break;
    }
    return true;
}
