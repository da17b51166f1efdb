// Ids 491-599 that run shared launchers with their cues: thrown and falling items, bursts, a soul
// light, and layers scattered eighty at a time.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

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

bool SoulLightLetters(CQelEffect& fx, const EffectRow&) {
    if (fx.m_owner) fx.m_pos = fx.m_owner->m_pos;
    if (fx.m_frame == 0) fx.PlayEffectWave("effect\\T_캐스팅.wav");
    if (fx.m_frame == kCuedSoulFrame) PlayWaveFromPlayer("effect\\T_영혼.wav", fx.m_pos, kCuedSoulHeight);
    fx.LaunchSoulLight("effect\\whitelight.tga");
    fx.LaunchLetterRow(0);
    return true;
}

bool ScatterLayers(CQelEffect& fx, const EffectRow&) {
    // 573-575 scatter items of kinds 0-2; 515, 516 and 592 lay weather of kinds 3-5.
    const bool items = fx.m_effectId >= 573 && fx.m_effectId <= 575;
    const auto kind = int8_t(items                  ? fx.m_effectId - 573
                             : fx.m_effectId == 515 ? 3
                             : fx.m_effectId == 516 ? 4
                                                    : 5);
    for (int i = 0; i < kCuedScatterCalls; ++i) {
        if (items)
            fx.LaunchScatteredItems(kind);
        else
            fx.LaunchWeatherLayer(kind);
    }
    return true;
}

bool CueAndLaunch(CQelEffect& fx, const EffectRow&) {
    switch (fx.m_effectId) {
        case 494: fx.ThrowSpinningWeapon("effect\\카샤.bmp"); break;
        case 495:
            if (fx.m_frame == 1 || fx.m_frame == 11 || fx.m_frame == 21 || fx.m_frame == 31)
                fx.PlayOwnerWave("effect\\자르텐.wav");
            for (int i = 0; i < kCuedBurstCalls; ++i) {
                fx.LaunchIconBurst("effect\\shield.bmp", 5.0f, 0);
                fx.LaunchIconBurst("effect\\sword.bmp", 9.0f, 0);
            }
            break;
        case 496:
            fx.LaunchBlessingShield("effect\\a01.bmp");
            fx.FlickerOwner(250, 250, 250, 10, 30);
            break;
        case 497:
        case 498:
        case 499: {
            const CuedPotionRow& potion = kCuedPotions[fx.m_effectId - 497];
            fx.LaunchFallingItem(potion.bottle, potion.fallKind);
            fx.LaunchRisingBillboard("effect\\bbbb.bmp", -16, potion.sparkleKind);
            break;
        }
        case 512:
            // The heavy blow shakes the view at frame 44; its sound follows.
            fx.LaunchHeavyBlow();
            fx.CueAt(44, "effect\\타벨로긴.wav");
            break;
        case 518:
            fx.CueAt(30, "effect\\vizrel_flame_spire_b.wav");
            for (int i = 0; i < kCuedBurstCalls; ++i) fx.LaunchLightOrbs("effect\\whitelight.tga", 0);
            break;
        case 537:
            if (fx.m_frame == 5) fx.ShakeView();
            fx.LaunchFireArcHalo("effect\\ring_black.tga", 33);
            break;
        case 547:
            fx.CueAt(10, "effect\\T_바람마법.wav");
            fx.LaunchWindSlashes("effect\\270바람.tga");
            break;
        case 555:
            fx.CueAt(0, "effect\\T_에너지방출.wav");
            fx.LaunchEnergyBursts(1);
            break;
        case 572:
            fx.CueAt(10, "effect\\T_누레시아벤.wav");
            fx.LaunchSparkleShower("effect\\white02.bmp", 3);
            break;
        case 582:
            fx.LaunchAngelSprite(11, 0);
            fx.LaunchAngelSprite(10, 0);
            break;
        case 584:
            fx.CueAt(5, "effect\\하코비렌.wav");
            fx.LaunchSpriteAnim(8);
            break;
        case 590:
            if (fx.m_frame == 15) {
                fx.LaunchBlueMagicCircle(0);
                fx.LaunchBlueMagicCircle(45);
            }
            break;
        default: break;
    }
    return true;
}

}  // namespace

EffectRows CuedLauncherScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 495, .script = CueAndLaunch, .duration = 300},
        {.id = 496, .script = CueAndLaunch, .duration = 200},
        {.id = 497, .script = CueAndLaunch, .duration = 250},
        {.id = 498, .script = CueAndLaunch, .duration = 250},
        {.id = 499, .script = CueAndLaunch, .duration = 250},
        {.id = 503, .script = SoulLightLetters, .duration = 500, .alwaysRun = true},
        {.id = 512, .script = CueAndLaunch, .duration = 300},
        {.id = 515, .script = ScatterLayers, .duration = 99999999},
        {.id = 516, .script = ScatterLayers, .duration = 99999999},
        {.id = 518, .script = CueAndLaunch, .duration = 200},
        {.id = 537, .script = CueAndLaunch, .duration = 200},
        {.id = 547, .script = CueAndLaunch, .duration = 200},
        {.id = 555, .script = CueAndLaunch, .duration = 200},
        {.id = 572, .script = CueAndLaunch, .duration = 300},
        {.id = 573, .script = ScatterLayers, .duration = 300},
        {.id = 574, .script = ScatterLayers, .duration = 300},
        {.id = 575, .script = ScatterLayers, .duration = 300},
        {.id = 582, .script = CueAndLaunch, .duration = 200},
        {.id = 584, .script = CueAndLaunch, .duration = 100},
        {.id = 590, .script = CueAndLaunch, .duration = 200, .alwaysRun = true},
        {.id = 592, .script = ScatterLayers, .duration = 99999999},
    };
    return kRows;
}
