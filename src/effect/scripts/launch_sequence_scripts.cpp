// Scripts that compose other scripts' launchers with fixed textures, kinds and angles, many of them
// several times a frame or over a few angles, after the id's wave.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/basic_hit_scripts.h"
#include "effect/scripts/call_times.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/flame_bolt_scripts.h"
#include "effect/scripts/glow_layer_scripts.h"
#include "effect/scripts/layered_halo_scripts.h"
#include "effect/scripts/light_mote_scripts.h"
#include "effect/scripts/link_wall_scripts.h"
#include "effect/scripts/ray_lightning_scripts.h"
#include "effect/scripts/ring_scripts.h"
#include "effect/scripts/sprite_card_scripts.h"
#include "effect/scripts/target_trail_scripts.h"
#include "effect/scripts/thrown_object_scripts.h"

namespace {

constexpr const char* kSequenceIvyTexture = "effect\\fire_ivy.bmp";
constexpr const char* kSequenceWhiteLight = "effect\\whitelight.tga";
// Five angles in steps of 9, shared by both ivy scripts.
constexpr int32_t kSequenceIvyAngles[] = {0, 9, 18, 27, 36};
// Each quarter's fans, in the order they are laid.
constexpr const char* kSequenceFanPictures[] = {"effect\\peong1.tga", "effect\\peong2.tga",
                                                "effect\\peong3.tga", "effect\\peong2.tga"};

// Indexed by the row's variant.
struct WhirlSequence {
    // Handed to LaunchWhirlDisc as the kind of the disc.
    uint8_t stormKind;
    int16_t lastSpinFrame;  // -1: the owner keeps its heading
    // Degrees added to the owner's heading on each run up to and including lastSpinFrame.
    float spin;
};

// Run once a frame, the first entry turns the owner 30 degrees on frames 0 to 47, which is 48 * 30
// = 1440 degrees or four full turns, so it ends on the heading it began with. The second makes 51
// * 14 = 714 degrees, just short of two turns.
constexpr WhirlSequence kWhirlSequences[] = {
    {0, 47, 30}, {1, 50, 14}, {6, -1, 0}, {3, -1, 0}, {11, -1, 0}, {2, -1, 0},
};

// The ember pulse does all it does on its cue frames.
bool ProcessEmberPulse(CQelEffect& fx, const EffectRow&) {
    // The result of PlaySequenceCues is the gate here. The other scripts in this group ignore it
    // and call their launchers on every run.
    if (fx.PlaySequenceCues()) ProcessHitSparks(fx, false);
    return true;
}

bool ProcessPrisonColumns(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // Both calls use the same picture and differ only in the last argument, 0 and 1, giving two
    // sets of columns.
    LaunchPrisonColumns(fx, "effect\\alpha_down.tga", 0);
    LaunchPrisonColumns(fx, "effect\\alpha_down.tga", 1);
    return true;
}

bool ProcessThunderCard(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchSpriteCard(fx, "effect\\thunder_center.bmp", 0);
    // One card is followed by 80 spark calls in the same run. The lambda holds fx by reference, so
    // it must not be kept beyond this function.
    CallTimes(80, [&fx] { LaunchWhiteSpark(fx, "effect\\white02.bmp"); });
    return true;
}

bool ProcessThinActorLink(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchThinActorLink(fx);
    return true;
}

bool ProcessGlowRingSteps(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // Twelve calls, with steps 0 to 11; the step is the only thing that differs between the rings.
    for (int8_t step = 0; step < 12; ++step) LaunchCenterGlowRing(fx, "effect\\alpha_center.tga", step, 3);
    return true;
}

bool ProcessShotTrails(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchShotTrails(fx);
    return true;
}

bool ProcessVolleyTrails(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchVolleyTrails(fx);
    return true;
}

bool ProcessIvyBursts(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // The last argument is 1 here, while ProcessFireIvyBursts passes 0 with the same picture and
    // angles to its own launcher.
    for (int32_t angle : kSequenceIvyAngles) LaunchIvyBurst(fx, kSequenceIvyTexture, angle, 1);
    return true;
}

bool ProcessWideActorLink(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchWideActorLink(fx);
    return true;
}

bool ProcessFireIvyBursts(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    for (int32_t angle : kSequenceIvyAngles) LaunchFireIvyBurst(fx, kSequenceIvyTexture, angle, 0);
    return true;
}

bool ProcessSparkleFans(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // Mode 0 of the sparkle; ProcessDodgeSparkles makes the same 30 calls with mode 1.
    CallTimes(30, [&fx] { LaunchDodgeSparkle(fx, kSequenceWhiteLight, 0); });
    // Lays 4 * 4 = 16 fans, at 0, 90, 180 and 270 degrees. The second picture appears twice in the
    // list, so it is laid twice in each quarter.
    for (int32_t quarter = 0; quarter < 4; ++quarter)
        for (const char* fan : kSequenceFanPictures) LaunchFanSparks(fx, fan, int16_t(90 * quarter));
    return true;
}

bool ProcessLateLightningFans(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // Two fans half a turn apart, alike in everything else.
    LaunchLateLightningFan(fx, 0, 0);
    LaunchLateLightningFan(fx, 0, 180);
    return true;
}

bool ProcessDiscAndBlueFan(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchWhiteDisc(fx, "effect\\white02.bmp");
    LaunchBlueFan(fx, "effect\\ring_blue.tga");
    return true;
}

bool ProcessCloudFan(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchCloudFan(fx, "effect\\cloud11.tga");
    return true;
}

bool ProcessLineStreaks(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // Alternates the two kinds, making eight calls a run: 0, 1, 0, 1 and so on.
    CallTimes(4, [&fx] {
        LaunchLineStreaks(fx, 0);
        LaunchLineStreaks(fx, 1);
    });
    return true;
}

bool ProcessBlueCircles(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // The second circle differs from the first only by its argument of 45.
    LaunchBlueCircleOnce(fx, 0);
    LaunchBlueCircleOnce(fx, 45);
    return true;
}

bool ProcessDodgeSparkles(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    CallTimes(30, [&fx] { LaunchDodgeSparkle(fx, kSequenceWhiteLight, 1); });
    return true;
}

// Shared by six rows, which differ in the disc's kind and in whether and how fast the owner turns;
// the cloud rings are the same for all.
bool ProcessWhirlSequence(CQelEffect& fx, const EffectRow& row) {
    fx.PlaySequenceCues();
    // The variant indexes the table unchecked, so it must lie between 0 and 5. A new variant needs
    // its entry in kWhirlSequences first.
    const WhirlSequence& whirl = kWhirlSequences[row.params.variant];
    LaunchWhirlDisc(fx, "effect\\storm2.tga", whirl.stormKind);
    LaunchCloudRings(fx, 2);
    LaunchCloudRings(fx, 3);
    // With lastSpinFrame at -1 the test fails for each frame from 0 on, so SpinOwner, which needs
    // an owner, is reached only by the two turning variants.
    if (fx.m_frame <= whirl.lastSpinFrame) fx.SpinOwner(whirl.spin);
    return true;
}

}  // namespace

EffectRows LaunchSequenceScriptRows() {
    // The whirl rows use each of the variants 0 to 5 once; 465 lasts 1000 where the others last
    // 100.
    static constexpr EffectRow kRows[] = {
        {.id = 374, .script = ProcessPrisonColumns, .duration = 29999},
        {.id = 381, .script = ProcessThunderCard, .duration = 99999999},
        {.id = 384, .script = ProcessThinActorLink, .duration = 200},
        {.id = 386, .script = ProcessGlowRingSteps, .duration = 250},
        {.id = 388, .script = ProcessShotTrails, .duration = 200},
        {.id = 393, .script = ProcessVolleyTrails, .duration = 200},
        {.id = 394, .script = ProcessIvyBursts, .duration = 99999},
        {.id = 395, .script = ProcessWideActorLink, .duration = 99999999},
        {.id = 401, .script = ProcessEmberPulse, .duration = 200},
        {.id = 408, .script = ProcessFireIvyBursts, .duration = 200},
        {.id = 411, .script = ProcessSparkleFans, .duration = 300},
        {.id = 432, .script = ProcessLateLightningFans, .duration = 300},
        {.id = 435, .script = ProcessWhirlSequence, .duration = 100},
        {.id = 437, .script = ProcessDiscAndBlueFan, .duration = 3000, .alwaysRun = true},
        {.id = 438, .script = ProcessCloudFan, .duration = 100, .alwaysRun = true},
        {.id = 439, .script = ProcessLineStreaks, .duration = 300},
        {.id = 444, .script = ProcessBlueCircles, .duration = 100},
        {.id = 459, .script = ProcessWhirlSequence, .duration = 100, .params = {.variant = 1}},
        {.id = 460, .script = ProcessWhirlSequence, .duration = 100, .params = {.variant = 2}},
        {.id = 461, .script = ProcessWhirlSequence, .duration = 100, .params = {.variant = 3}},
        {.id = 462, .script = ProcessDodgeSparkles, .duration = 200},
        {.id = 464, .script = ProcessWhirlSequence, .duration = 100, .params = {.variant = 4}},
        {.id = 465, .script = ProcessWhirlSequence, .duration = 1000, .params = {.variant = 5}},
    };
    return kRows;
}
