// Ids 491-599 that run shared launchers with their cues: thrown and falling items, bursts, a soul
// light, and layers scattered eighty at a time.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ambient_scatter_scripts.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/glow_layer_scripts.h"
#include "effect/scripts/layered_halo_scripts.h"
#include "effect/scripts/light_mote_scripts.h"
#include "effect/scripts/owner_pulse_scripts.h"
#include "effect/scripts/ring_scripts.h"
#include "effect/scripts/ring_set_scripts.h"
#include "effect/scripts/slash_spark_scripts.h"
#include "effect/scripts/thrown_object_scripts.h"

namespace {

// Frame scripts that the rows at the bottom bind to effect ids. A script gets its effect and its
// row, starts sounds on set frames, either through the effect's cue call or by testing m_frame
// itself, and leaves the drawing to shared launchers. Every script here returns true, so none ends
// its effect early and the length is left to the row's duration. Rows that share a script differ
// by params.variant, which picks the item, weather layer or potion.
constexpr int32_t kCuedSoulFrame = 145;
constexpr float kCuedSoulHeight = -50;

// The potions by the row's variant: the bottle and the kind of its fall, then the sparkle's kind.
struct CuedPotionRow {
    const char* bottle;
    // The two kinds go to different launchers and do not share a numbering: the third potion falls
    // as kind 3 but sparkles as kind 0.
    int8_t fallKind, sparkleKind;
};
// Indexed directly by params.variant, so the rows must keep to variants 0 to 2 and this order must
// match ids 497, 498 and 499.
constexpr CuedPotionRow kCuedPotions[] = {
    {"유저인터페이스\\레드미네리케.bmp", 1, 1},
    {"유저인터페이스\\옐로우미네리케.bmp", 2, 2},
    {"유저인터페이스\\화이트미네리케.bmp", 3, 0},
};

constexpr int kCuedScatterCalls = 80, kCuedBurstCalls = 4;

// The position is copied from the owner first because the sounds and launchers below work from the
// effect. Without an owner the effect stays where it last was.
bool SoulLightLetters(CQelEffect& fx, const EffectRow&) {
    if (fx.m_owner) fx.m_pos = fx.m_owner->m_pos;
    if (fx.m_frame == 0) fx.PlayEffectWave("effect\\T_캐스팅.wav");
    if (fx.m_frame == kCuedSoulFrame) PlayWaveFromPlayer("effect\\T_영혼.wav", fx.m_pos, kCuedSoulHeight);
    LaunchSoulLight(fx, "effect\\whitelight.tga");
    LaunchLetterRow(fx, 0);
    return true;
}

// Items, or weather layers, of the row's variant.
bool ScatterItems(CQelEffect& fx, const EffectRow& row) {
    // There is no frame test, so each run of the script makes all eighty calls. The variant is
    // narrowed to int8_t, which holds the 0 to 2 used by the rows.
    for (int i = 0; i < kCuedScatterCalls; ++i) LaunchScatteredItems(fx, int8_t(row.params.variant));
    return true;
}

// Ids 515, 516 and 592 come here with variants 3, 4 and 5. Their duration of 99999999 frames is no
// practical limit, so the weather goes on until something else ends it.
bool ScatterWeather(CQelEffect& fx, const EffectRow& row) {
    for (int i = 0; i < kCuedScatterCalls; ++i) LaunchWeatherLayer(fx, int8_t(row.params.variant));
    return true;
}

bool IconBursts(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 1 || fx.m_frame == 11 || fx.m_frame == 21 || fx.m_frame == 31)
        fx.PlayOwnerWave("effect\\자르텐.wav");
    // Each run makes eight launches, four of each icon in turn, whatever the frame; only the sound
    // above is tied to its four frames, ten apart.
    for (int i = 0; i < kCuedBurstCalls; ++i) {
        LaunchIconBurst(fx, "effect\\shield.bmp", 5.0f, 0);
        LaunchIconBurst(fx, "effect\\sword.bmp", 9.0f, 0);
    }
    return true;
}

bool BlessingShield(CQelEffect& fx, const EffectRow&) {
    LaunchBlessingShield(fx, "effect\\a01.bmp");
    fx.FlickerOwner(250, 250, 250, 10, 30);
    return true;
}

// One table row feeds both launchers, which keeps bottle and sparkle matched. Id 498 has variant
// 1, so it takes the second row and uses kind 2 for both.
bool FallingPotion(CQelEffect& fx, const EffectRow& row) {
    const CuedPotionRow& potion = kCuedPotions[row.params.variant];
    LaunchFallingItem(fx, potion.bottle, potion.fallKind);
    LaunchRisingBillboard(fx, "effect\\bbbb.bmp", -16, potion.sparkleKind);
    return true;
}

bool HeavyBlow(CQelEffect& fx, const EffectRow&) {
    // The heavy blow shakes the view at frame 44; its sound follows.
    LaunchHeavyBlow(fx);
    fx.CueAt(44, "effect\\타벨로긴.wav");
    return true;
}

bool LightOrbs(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(30, "effect\\vizrel_flame_spire_b.wav");
    for (int i = 0; i < kCuedBurstCalls; ++i) LaunchLightOrbs(fx, "effect\\whitelight.tga", 0);
    return true;
}

bool FireArcHalo(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 5) fx.ShakeView();
    LaunchFireArcHalo(fx, "effect\\ring_black.tga", 33);
    return true;
}

bool WindSlashes(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(10, "effect\\T_바람마법.wav");
    LaunchWindSlashes(fx, "effect\\270바람.tga");
    return true;
}

bool EnergyBursts(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(0, "effect\\T_에너지방출.wav");
    LaunchEnergyBursts(fx, 1);
    return true;
}

bool SparkleShower(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(10, "effect\\T_누레시아벤.wav");
    LaunchSparkleShower(fx, "effect\\white02.bmp", 3);
    return true;
}

bool TwinAngelSprites(CQelEffect& fx, const EffectRow&) {
    LaunchAngelSprite(fx, 11, 0);
    LaunchAngelSprite(fx, 10, 0);
    return true;
}

bool CuedSpriteAnim(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(5, "effect\\하코비렌.wav");
    fx.LaunchSpriteAnim(8);
    return true;
}

bool BlueMagicCircles(CQelEffect& fx, const EffectRow&) {
    // Both circles are asked for on frame 15 and differ only in their last argument, 0 and 45. On
    // other frames the script just returns true to keep the effect alive.
    if (fx.m_frame == 15) {
        LaunchBlueMagicCircle(fx, 0);
        LaunchBlueMagicCircle(fx, 45);
    }
    return true;
}

}  // namespace

// The array is static because the joined table keeps pointers to these rows. An id may appear once
// across all script files, or building that table throws. A row without params has variant 0, so
// id 497 drops the first potion and id 573 scatters variant 0.
EffectRows CuedLauncherScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 495, .script = IconBursts, .duration = 300},
        {.id = 496, .script = BlessingShield, .duration = 200},
        {.id = 497, .script = FallingPotion, .duration = 250},
        {.id = 498, .script = FallingPotion, .duration = 250, .params = {.variant = 1}},
        {.id = 499, .script = FallingPotion, .duration = 250, .params = {.variant = 2}},
        {.id = 503, .script = SoulLightLetters, .duration = 500, .alwaysRun = true},
        {.id = 512, .script = HeavyBlow, .duration = 300},
        {.id = 515, .script = ScatterWeather, .duration = 99999999, .params = {.variant = 3}},
        {.id = 516, .script = ScatterWeather, .duration = 99999999, .params = {.variant = 4}},
        {.id = 518, .script = LightOrbs, .duration = 200},
        {.id = 537, .script = FireArcHalo, .duration = 200},
        {.id = 547, .script = WindSlashes, .duration = 200},
        {.id = 555, .script = EnergyBursts, .duration = 200},
        {.id = 572, .script = SparkleShower, .duration = 300},
        {.id = 573, .script = ScatterItems, .duration = 300},
        {.id = 574, .script = ScatterItems, .duration = 300, .params = {.variant = 1}},
        {.id = 575, .script = ScatterItems, .duration = 300, .params = {.variant = 2}},
        {.id = 582, .script = TwinAngelSprites, .duration = 200},
        {.id = 584, .script = CuedSpriteAnim, .duration = 100},
        {.id = 590, .script = BlueMagicCircles, .duration = 200, .alwaysRun = true},
        {.id = 592, .script = ScatterWeather, .duration = 99999999, .params = {.variant = 5}},
    };
    return kRows;
}
