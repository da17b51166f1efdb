// Scripts that compose other scripts' launchers with fixed textures, kinds and angles, many of them
// several times a frame or over a few angles, after the id's wave.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/call_times.h"
#include "effect/scripts/effect_rows.h"

namespace {

constexpr const char* kSequenceIvyTexture = "effect\\fire_ivy.bmp";
constexpr const char* kSequenceWhiteLight = "effect\\whitelight.tga";
constexpr int32_t kSequenceIvyAngles[] = {0, 9, 18, 27, 36};
// Each quarter's fans, in the order they are laid.
constexpr const char* kSequenceFanPictures[] = {"effect\\peong1.tga", "effect\\peong2.tga",
                                                "effect\\peong3.tga", "effect\\peong2.tga"};

struct WhirlSequence {
    int16_t id;
    uint8_t stormKind;
    int16_t lastSpinFrame;  // -1: the owner keeps its heading
    float spin;
};

constexpr WhirlSequence kWhirlSequences[] = {
    {435, 0, 47, 30}, {459, 1, 50, 14}, {460, 6, -1, 0}, {461, 3, -1, 0}, {464, 11, -1, 0}, {465, 2, -1, 0},
};

bool ProcessLaunchSequence(CQelEffect& fx, const EffectRow&) {
    // The ember pulse does all it does on its cue frames.
    if (fx.m_effectId == 401) {
        if (fx.PlaySequenceCues()) fx.ProcessHitSparks(false);
        return true;
    }
    fx.PlaySequenceCues();
    switch (fx.m_effectId) {
        case 374:
            fx.LaunchPrisonColumns("effect\\alpha_down.tga", 0);
            fx.LaunchPrisonColumns("effect\\alpha_down.tga", 1);
            break;
        case 381:
            fx.LaunchSpriteCard("effect\\thunder_center.bmp", 0);
            CallTimes(80, [&fx] { fx.LaunchWhiteSpark("effect\\white02.bmp"); });
            break;
        case 384: fx.LaunchThinActorLink(); break;
        case 386:
            for (int8_t step = 0; step < 12; ++step)
                fx.LaunchCenterGlowRing("effect\\alpha_center.tga", step, 3);
            break;
        case 388: fx.LaunchShotTrails(); break;
        case 393: fx.LaunchVolleyTrails(); break;
        case 394:
            for (int32_t angle : kSequenceIvyAngles) fx.LaunchIvyBurst(kSequenceIvyTexture, angle, 1);
            break;
        case 395: fx.LaunchWideActorLink(); break;
        case 408:
            for (int32_t angle : kSequenceIvyAngles) fx.LaunchFireIvyBurst(kSequenceIvyTexture, angle, 0);
            break;
        case 411:
            CallTimes(30, [&fx] { fx.LaunchDodgeSparkle(kSequenceWhiteLight, 0); });
            for (int32_t quarter = 0; quarter < 4; ++quarter)
                for (const char* fan : kSequenceFanPictures) fx.LaunchFanSparks(fan, int16_t(90 * quarter));
            break;
        case 432:
            fx.LaunchLateLightningFan(0, 0);
            fx.LaunchLateLightningFan(0, 180);
            break;
        case 437:
            fx.LaunchWhiteDisc("effect\\white02.bmp");
            fx.LaunchBlueFan("effect\\ring_blue.tga");
            break;
        case 438: fx.LaunchCloudFan("effect\\cloud11.tga"); break;
        case 439:
            CallTimes(4, [&fx] {
                fx.LaunchLineStreaks(0);
                fx.LaunchLineStreaks(1);
            });
            break;
        case 444:
            fx.LaunchBlueCircleOnce(0);
            fx.LaunchBlueCircleOnce(45);
            break;
        case 462: CallTimes(30, [&fx] { fx.LaunchDodgeSparkle(kSequenceWhiteLight, 1); }); break;
        default: break;
    }
    return true;
}

bool ProcessWhirlSequence(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    for (const WhirlSequence& whirl : kWhirlSequences) {
        if (whirl.id != fx.m_effectId) continue;
        fx.LaunchWhirlDisc("effect\\storm2.tga", whirl.stormKind);
        fx.LaunchCloudRings(2);
        fx.LaunchCloudRings(3);
        if (fx.m_frame <= whirl.lastSpinFrame) fx.SpinOwner(whirl.spin);
    }
    return true;
}

}  // namespace

EffectRows LaunchSequenceScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 374, .script = ProcessLaunchSequence, .duration = 29999},
        {.id = 381, .script = ProcessLaunchSequence, .duration = 99999999},
        {.id = 384, .script = ProcessLaunchSequence, .duration = 200},
        {.id = 386, .script = ProcessLaunchSequence, .duration = 250},
        {.id = 388, .script = ProcessLaunchSequence, .duration = 200},
        {.id = 393, .script = ProcessLaunchSequence, .duration = 200},
        {.id = 394, .script = ProcessLaunchSequence, .duration = 99999},
        {.id = 395, .script = ProcessLaunchSequence, .duration = 99999999},
        {.id = 401, .script = ProcessLaunchSequence, .duration = 200},
        {.id = 408, .script = ProcessLaunchSequence, .duration = 200},
        {.id = 411, .script = ProcessLaunchSequence, .duration = 300},
        {.id = 432, .script = ProcessLaunchSequence, .duration = 300},
        {.id = 435, .script = ProcessWhirlSequence, .duration = 100},
        {.id = 437, .script = ProcessLaunchSequence, .duration = 3000, .alwaysRun = true},
        {.id = 438, .script = ProcessLaunchSequence, .duration = 100, .alwaysRun = true},
        {.id = 439, .script = ProcessLaunchSequence, .duration = 300},
        {.id = 444, .script = ProcessLaunchSequence, .duration = 100},
        {.id = 459, .script = ProcessWhirlSequence, .duration = 100},
        {.id = 460, .script = ProcessWhirlSequence, .duration = 100},
        {.id = 461, .script = ProcessWhirlSequence, .duration = 100},
        {.id = 462, .script = ProcessLaunchSequence, .duration = 200},
        {.id = 464, .script = ProcessWhirlSequence, .duration = 100},
        {.id = 465, .script = ProcessWhirlSequence, .duration = 1000},
    };
    return kRows;
}
