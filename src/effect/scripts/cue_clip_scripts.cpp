// Scripts made of a wave on a fixed frame, a step of the effect's clip and other scripts' launchers
// called with fixed arguments, some of them many times a frame.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/ambient_scatter_scripts.h"
#include "effect/scripts/call_times.h"
#include "effect/scripts/clip_steps.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/ground_circle_scripts.h"
#include "effect/scripts/light_mote_scripts.h"
#include "effect/scripts/ring_scripts.h"
#include "effect/scripts/ring_set_scripts.h"
#include "effect/scripts/slash_spark_scripts.h"
#include "effect/scripts/target_trail_scripts.h"
#include "effect/scripts/thrown_object_scripts.h"

namespace {

// Combines sequence cues with a clip step, launchers from other scripts, or both, and binds each
// mix to effect ids in a table. Each script plays the cues first and then does its own work on
// every run; there are no frame tests here, so a launcher is called again each time. The return
// value carries the ending: scripts that return PlayClip's result stop when the clip has played
// out, while those that return true leave the end to the row's duration. Textures, kinds and
// counts come from the row or are fixed in the script.
constexpr float kCueClipHighY = -20;

// Passes on PlayClip's false, so a clip shorter than the row's duration ends the effect early.
bool PlayCuedClip(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    return PlayClip(fx);
}

// A fixed length: these run to their duration whatever the clip does.
bool StepCuedClip(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    return StepClipAbove(fx);
}

bool PlayHighCuedClip(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // Steps the clip directly because PlayClip has its own fixed height and takes no other. The
    // result is returned, so the clip step decides whether the effect goes on.
    return fx.ProcessStrClip(0, kCueClipHighY, 0);
}

// The row's variant 1 is the black rood.
bool CuedRood(CQelEffect& fx, const EffectRow& row) {
    fx.PlaySequenceCues();
    const auto black = int8_t(row.params.variant);
    LaunchGreatRood(fx, 0, black);
    LaunchCrossRings(fx, black);
    return true;
}

// Asks for 20 flashes on each run, not 20 over the whole effect.
bool CuedHitFlashes(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    CallTimes(20, [&fx] { LaunchHitFlash(fx, 0); });
    return true;
}

// The row's count of layers of its variant's kind.
bool CuedWeather(CQelEffect& fx, const EffectRow& row) {
    fx.PlaySequenceCues();
    CallTimes(row.params.count, [&fx, &row] { LaunchWeatherLayer(fx, int8_t(row.params.variant)); });
    return true;
}

// The row supplies just the texture; the other arguments are the same for rows 239 to 241, which
// is why one script serves all three.
bool CuedSpinningRing(CQelEffect& fx, const EffectRow& row) {
    fx.PlaySequenceCues();
    LaunchSpinningRing(fx, row.params.texture, 0, 0.0f, 0.0f);
    return true;
}

bool CuedMagicRod(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // The result is dropped on purpose of the fixed length: the script returns true whatever the
    // clip step says, and the rod's sound call still follows.
    StepClipAbove(fx);
    PlayMagicRodSound(fx);
    return true;
}

bool CuedRisingRingsClip(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // Comes before the clip step, so the rings are launched even on the run where PlayClip returns
    // false and ends the effect.
    LaunchRisingRings(fx, "effect\\ring_yellow.tga", 0);
    return PlayClip(fx);
}

// Returns true on each run, so the row's 100 frames set its length.
bool CuedHealRings(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchHealRings(fx, "effect\\ring_blue.tga", 2);
    return true;
}

bool CuedStarBurst(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // The arguments are fixed, so the row needs no params. Its script does not end by itself, and
    // the length is left to the row's very large duration.
    LaunchStarBurst(fx, 4, 0);
    return true;
}

// The row's count of sparks of its texture and variant's kind.
bool CuedRisingSparks(CQelEffect& fx, const EffectRow& row) {
    fx.PlaySequenceCues();
    // Texture, kind and count all come from the row: row 262 asks for 20 sparks with the default
    // variant, row 266 for 24 of kind 1 with another texture.
    CallTimes(row.params.count,
              [&fx, &row] { LaunchRisingSparks(fx, row.params.texture, int8_t(row.params.variant)); });
    return true;
}

bool CuedThunderSparks(CQelEffect& fx, const EffectRow& row) {
    fx.PlaySequenceCues();
    // Reads the count and nothing else from the params: row 264 asks for 5 calls a run, row 275
    // for 20.
    CallTimes(row.params.count, [&fx] { LaunchThunderSparks(fx); });
    return true;
}

bool CuedCoinBurst(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // The number and the picture are fixed here, so changing row 274 can alter the length but not
    // the burst.
    CallTimes(30, [&fx] { LaunchCoinBurst(fx, "effect\\coin_a.bmp"); });
    return true;
}

bool CuedLensFlecks(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // The 20 is the number of calls; the 2 is handed to each call along with the texture.
    CallTimes(20, [&fx] { LaunchLensFlecks(fx, "effect\\lens2.tga", 2); });
    return true;
}

}  // namespace

// Rows whose script steps a clip must name one in clip, and the others leave it out. Within params
// the designators have to keep the order texture, variant, count. The Korean clip names become
// bytes in the compiler's execution character set, so changing that setting changes the names that
// are looked up.
EffectRows CueClipScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 136, .script = StepCuedClip, .duration = 80, .clip = {"slowp.str"}},
        {.id = 204, .script = PlayCuedClip, .duration = 100, .clip = {"빨간리케.str"}},
        {.id = 205, .script = PlayCuedClip, .duration = 100, .clip = {"주홍리케.str"}},
        {.id = 206, .script = PlayCuedClip, .duration = 100, .clip = {"노란리케.str"}},
        {.id = 207, .script = PlayCuedClip, .duration = 100, .clip = {"하얀리케.str"}},
        {.id = 208, .script = PlayCuedClip, .duration = 100, .clip = {"파란리케.str"}},
        {.id = 209, .script = PlayCuedClip, .duration = 100, .clip = {"초록리케.str"}},
        {.id = 210, .script = PlayCuedClip, .duration = 100, .clip = {"fruit.str"}},
        {.id = 211, .script = PlayCuedClip, .duration = 100, .clip = {"fruit_.str"}},
        {.id = 226, .script = CuedRood, .duration = 999},
        {.id = 227, .script = CuedHitFlashes, .duration = 999},
        {.id = 229, .script = CuedWeather, .duration = 99999999, .params = {.count = 40}},
        {.id = 230, .script = CuedWeather, .duration = 99999999, .params = {.variant = 1, .count = 60}},
        {.id = 233, .script = CuedWeather, .duration = 99999999, .params = {.variant = 2, .count = 40}},
        {.id = 234, .script = PlayCuedClip, .duration = 999, .clip = {"spell.str"}},
        {.id = 239,
         .script = CuedSpinningRing,
         .duration = 29999,
         .params = {.texture = "effect\\ring_red.tga"}},
        {.id = 240,
         .script = CuedSpinningRing,
         .duration = 29999,
         .params = {.texture = "effect\\ring_blue.tga"}},
        {.id = 241,
         .script = CuedSpinningRing,
         .duration = 29999,
         .params = {.texture = "effect\\magic_green.tga"}},
        {.id = 244, .script = CuedMagicRod, .duration = 499, .clip = {"루벤다크.str"}},
        {.id = 245, .script = PlayCuedClip, .duration = 499, .clip = {"holy_cross.str"}},
        {.id = 248, .script = CuedRisingRingsClip, .duration = 200, .clip = {"providence.str"}},
        {.id = 251, .script = PlayHighCuedClip, .duration = 150, .clip = {"devotion.str"}},
        {.id = 253, .script = CuedHealRings, .duration = 100},
        {.id = 254, .script = CuedStarBurst, .duration = 99999999, .alwaysRun = true},
        {.id = 255, .script = PlayCuedClip, .duration = 999, .clip = {"enc_fire.str"}},
        {.id = 256, .script = PlayCuedClip, .duration = 999, .clip = {"enc_ice.str"}},
        {.id = 257, .script = PlayCuedClip, .duration = 999, .clip = {"enc_wind.str"}},
        {.id = 258, .script = PlayCuedClip, .duration = 999, .clip = {"enc_earth.str"}},
        {.id = 262,
         .script = CuedRisingSparks,
         .duration = 300,
         .params = {.texture = "effect\\alpha_center.tga", .count = 20}},
        {.id = 264, .script = CuedThunderSparks, .duration = 300, .params = {.count = 5}},
        {.id = 266,
         .script = CuedRisingSparks,
         .duration = 300,
         .params = {.texture = "effect\\lens1.tga", .variant = 1, .count = 24}},
        {.id = 269, .script = PlayCuedClip, .duration = 300, .clip = {"strip_weapon.str"}},
        {.id = 270, .script = PlayCuedClip, .duration = 300, .clip = {"strip_shield.str"}},
        {.id = 271, .script = PlayCuedClip, .duration = 300, .clip = {"strip_armor.str"}},
        {.id = 272, .script = PlayCuedClip, .duration = 300, .clip = {"strip_helm.str"}},
        {.id = 273, .script = PlayCuedClip, .duration = 300, .clip = {"피룬.str"}},
        {.id = 274, .script = CuedCoinBurst, .duration = 300},
        {.id = 275, .script = CuedThunderSparks, .duration = 300, .params = {.count = 20}},
        {.id = 276, .script = CuedLensFlecks, .duration = 300},
        {.id = 390, .script = StepCuedClip, .duration = 250, .clip = {"melt.str"}},
        {.id = 391, .script = StepCuedClip, .duration = 150, .clip = {"cart.str"}},
        {.id = 406, .script = StepCuedClip, .duration = 200, .clip = {"벨라칸.str"}},
        {.id = 407, .script = StepCuedClip, .duration = 200, .clip = {"사람효과.str"}},
        {.id = 440, .script = StepCuedClip, .duration = 300, .clip = {"levo.str"}},
        {.id = 450, .script = CuedRood, .duration = 999, .params = {.variant = 1}},
    };
    return kRows;
}
