// Scripts that compose other scripts' launchers with fixed textures, kinds and angles, many of them
// several times a frame or over a few angles, after the id's wave.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/call_times.h"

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

}  // namespace

bool CQelEffect::ProcessLaunchSequence() {
    // The ember pulse does all it does on its cue frames.
    if (m_effectId == 401) {
        if (PlaySequenceCues()) ProcessHitSparks(false);
        return true;
    }
    PlaySequenceCues();
    switch (m_effectId) {
        case 374:
            LaunchPrisonColumns("effect\\alpha_down.tga", 0);
            LaunchPrisonColumns("effect\\alpha_down.tga", 1);
            break;
        case 381:
            LaunchSpriteCard("effect\\thunder_center.bmp", 0);
            CallTimes(80, [this] { LaunchWhiteSpark("effect\\white02.bmp"); });
            break;
        case 384: LaunchThinActorLink(); break;
        case 386:
            for (int8_t step = 0; step < 12; ++step)
                LaunchCenterGlowRing("effect\\alpha_center.tga", step, 3);
            break;
        case 388: LaunchShotTrails(); break;
        case 393: LaunchVolleyTrails(); break;
        case 394:
            for (int32_t angle : kSequenceIvyAngles) LaunchIvyBurst(kSequenceIvyTexture, angle, 1);
            break;
        case 395: LaunchWideActorLink(); break;
        case 408:
            for (int32_t angle : kSequenceIvyAngles) LaunchFireIvyBurst(kSequenceIvyTexture, angle, 0);
            break;
        case 411:
            CallTimes(30, [this] { LaunchDodgeSparkle(kSequenceWhiteLight, 0); });
            for (int32_t quarter = 0; quarter < 4; ++quarter)
                for (const char* fan : kSequenceFanPictures) LaunchFanSparks(fan, int16_t(90 * quarter));
            break;
        case 432:
            LaunchLateLightningFan(0, 0);
            LaunchLateLightningFan(0, 180);
            break;
        case 437:
            LaunchWhiteDisc("effect\\white02.bmp");
            LaunchBlueFan("effect\\ring_blue.tga");
            break;
        case 438: LaunchCloudFan("effect\\cloud11.tga"); break;
        case 439:
            CallTimes(4, [this] {
                LaunchLineStreaks(0);
                LaunchLineStreaks(1);
            });
            break;
        case 444:
            LaunchBlueCircleOnce(0);
            LaunchBlueCircleOnce(45);
            break;
        case 462: CallTimes(30, [this] { LaunchDodgeSparkle(kSequenceWhiteLight, 1); }); break;
        default: break;
    }
    return true;
}

bool CQelEffect::ProcessWhirlSequence() {
    PlaySequenceCues();
    for (const WhirlSequence& whirl : kWhirlSequences) {
        if (whirl.id != m_effectId) continue;
        LaunchWhirlDisc("effect\\storm2.tga", whirl.stormKind);
        LaunchCloudRings(2);
        LaunchCloudRings(3);
        if (m_frame <= whirl.lastSpinFrame) SpinOwner(whirl.spin);
    }
    return true;
}
