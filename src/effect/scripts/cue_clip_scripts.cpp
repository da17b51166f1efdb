// Scripts made of a wave on a fixed frame, a step of the effect's clip and other scripts' launchers
// called with fixed arguments, some of them many times a frame.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/call_times.h"

namespace {

constexpr float kCueClipHighY = -20;

}  // namespace

bool CQelEffect::PlayCuedClip() {
    PlaySequenceCues();
    switch (m_effectId) {
        // A fixed length: these run to their duration whatever the clip does.
        case 136:
        case 390:
        case 391:
        case 406:
        case 407:
        case 440: return StepClipAbove();
        case 251: return ProcessStrClip(0, kCueClipHighY, 0);
        default: return PlayClip();
    }
}

bool CQelEffect::ProcessCuedLaunches() {
    PlaySequenceCues();
    switch (m_effectId) {
        case 226:
        case 450: {
            const int8_t black = m_effectId == 450 ? 1 : 0;
            LaunchGreatRood(0, black);
            LaunchCrossRings(black);
            break;
        }
        case 227: CallTimes(20, [this] { LaunchHitFlash(0); }); break;
        case 229: CallTimes(40, [this] { LaunchWeatherLayer(0); }); break;
        case 230: CallTimes(60, [this] { LaunchWeatherLayer(1); }); break;
        case 233: CallTimes(40, [this] { LaunchWeatherLayer(2); }); break;
        case 239: LaunchSpinningRing("effect\\ring_red.tga", 0, 0.0f, 0.0f); break;
        case 240: LaunchSpinningRing("effect\\ring_blue.tga", 0, 0.0f, 0.0f); break;
        case 241: LaunchSpinningRing("effect\\magic_green.tga", 0, 0.0f, 0.0f); break;
        case 244:
            StepClipAbove();
            PlayMagicRodSound();
            break;
        case 248: LaunchRisingRings("effect\\ring_yellow.tga", 0); return PlayClip();
        case 253: LaunchHealRings("effect\\ring_blue.tga", 2); break;
        case 254: LaunchStarBurst(4, 0); break;
        case 262: CallTimes(20, [this] { LaunchRisingSparks("effect\\alpha_center.tga", 0); }); break;
        case 264: CallTimes(5, [this] { LaunchThunderSparks(); }); break;
        case 266: CallTimes(24, [this] { LaunchRisingSparks("effect\\lens1.tga", 1); }); break;
        case 274: CallTimes(30, [this] { LaunchCoinBurst("effect\\coin_a.bmp"); }); break;
        case 275: CallTimes(20, [this] { LaunchThunderSparks(); }); break;
        case 276: CallTimes(20, [this] { LaunchLensFlecks("effect\\lens2.tga", 2); }); break;
        default: break;
    }
    return true;
}
