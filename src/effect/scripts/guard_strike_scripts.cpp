// High-id scripts of the guard's shield and spear strikes and the needle thrust, with two sprite
// animations, light shafts, pulsing rings, falling stones and the endless weather layers.
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ambient_scatter_scripts.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/light_mote_scripts.h"
#include "effect/scripts/ring_scripts.h"
#include "effect/scripts/spark_puff_scripts.h"
#include "effect/scripts/thrown_object_scripts.h"

namespace {

// Composes effects by calling launchers and sound cues that live elsewhere, keeping no state of
// its own. The scripts pass their launchers fixed textures and numbers on each call and do not
// test the frame around them; the frame tests here guard only a sound and an owner flag. The two
// strike scripts end in the same rising billboard, and the weather script takes its kind and count
// from its row. Each script returns true.
constexpr const char* kStrikeDropWave = "effect\\게른달.wav";
constexpr const char* kStrikeBillboard = "effect\\explosive_1_128.bmp";
constexpr const char* kSpearPictures[] = {
    "유저인터페이스\\item\\라운티.bmp",
    "유저인터페이스\\item\\베르숀.bmp",
    "유저인터페이스\\item\\오단쿠.bmp",
};

// Returns true so that both strike scripts can end by returning this call.
bool LaunchStrikeBillboard(CQelEffect& fx) {
    LaunchRisingBillboard(fx, kStrikeBillboard, -28, 0);
    return true;
}

bool ProcessFallingSpears(CQelEffect& fx, const EffectRow&) {
    // The drop sound at frame 3 is shared with the shield script; the impact sounds differ, at
    // frame 22 here and 25 there.
    fx.CueAt(3, kStrikeDropWave);
    fx.CueAt(22, "effect\\S노키멘다루센.wav");
    // The three spears get the same arguments apart from their picture.
    for (const char* picture : kSpearPictures) LaunchFallingItem(fx, picture, 4);
    return LaunchStrikeBillboard(fx);
}

bool ProcessFallingShield(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(3, kStrikeDropWave);
    fx.CueAt(25, "effect\\VG_BUCKLERSLAM.wav");
    LaunchFallingItem(fx, "effect\\shield.bmp", 0);
    return LaunchStrikeBillboard(fx);
}

bool ProcessNeedleThruster(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(26, "effect\\VG_NEEDLETHRUSTER.wav");
    // Sets the flag on two frames out of four: 0 and 1, then 4 and 5, and so on, which makes the
    // owner flicker.
    if (fx.m_frame % 4 <= 1) fx.SetOwnerBit(kFlagRedCopies);
    // Makes eight calls per frame, four with the shield and four with the sword, which differ in
    // texture and in the third argument.
    for (int i = 0; i < 4; ++i) {
        LaunchIconBurst(fx, "effect\\shield.bmp", 5.0f, 7);
        LaunchIconBurst(fx, "effect\\sword.bmp", 9.0f, 7);
    }
    return true;
}

bool ProcessTwinSpriteAnims(CQelEffect& fx, const EffectRow&) {
    fx.LaunchSpriteAnim(64);
    fx.LaunchSpriteAnim(65);
    return true;
}

bool ProcessTwinLightShafts(CQelEffect& fx, const EffectRow&) {
    // The two calls share a texture and differ only in the last argument, 2 and then 1.
    LaunchLightShaft(fx, "effect\\whitelight.tga", 2);
    LaunchLightShaft(fx, "effect\\whitelight.tga", 1);
    return true;
}

bool ProcessPulsingBlueRings(CQelEffect& fx, const EffectRow&) {
    LaunchPulsingRings(fx, "effect\\ring_blue.tga", 0, 0, 0);
    return true;
}

bool ProcessArcaneStones(CQelEffect& fx, const EffectRow&) {
    // Tests the frame itself, so the sound starts once, on frame 1.
    if (fx.m_frame == 1) fx.PlayListenerWave("effect\\루멘 파스톨.wav");
    LaunchFallingBolts(fx, "effect\\stone_part.bmp", 0);
    return true;
}

// The row's count of layers of its variant's kind.
bool ProcessEndlessWeather(CQelEffect& fx, const EffectRow& row) {
    // Row 945 makes 65 calls with variant 9 and row 1045 makes 30 with variant 5. A count of 0 or
    // less launches nothing. The variant is narrowed to 8 bits, so a row must keep it between -128
    // and 127.
    for (int i = 0; i < row.params.count; ++i) LaunchWeatherLayer(fx, int8_t(row.params.variant));
    return true;
}

}  // namespace

EffectRows GuardStrikeScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 906, .script = ProcessFallingShield, .duration = 300},
        {.id = 907, .script = ProcessNeedleThruster, .duration = 300},
        {.id = 921, .script = ProcessTwinSpriteAnims, .duration = 1000},
        {.id = 930, .script = ProcessFallingSpears, .duration = 300},
        {.id = 931, .script = ProcessTwinLightShafts, .duration = 500},
        {.id = 939, .script = ProcessPulsingBlueRings, .duration = 29999},
        {.id = 944, .script = ProcessArcaneStones, .duration = 100},
        {.id = 945,
         .script = ProcessEndlessWeather,
         .duration = 99999999,
         .params = {.variant = 9, .count = 65}},
        {.id = 1045,
         .script = ProcessEndlessWeather,
         .duration = 99999999,
         .params = {.variant = 5, .count = 30}},
    };
    return kRows;
}
