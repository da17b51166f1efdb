// Scripts made of a wave on a fixed frame, a step of the effect's clip and other scripts' launchers
// called with fixed arguments, some of them many times a frame.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/call_times.h"
#include "effect/scripts/effect_rows.h"

namespace {

constexpr float kCueClipHighY = -20;

bool PlayCuedClip(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    switch (fx.m_effectId) {
        // A fixed length: these run to their duration whatever the clip does.
        case 136:
        case 390:
        case 391:
        case 406:
        case 407:
        case 440: return fx.StepClipAbove();
        case 251: return fx.ProcessStrClip(0, kCueClipHighY, 0);
        default: return fx.PlayClip();
    }
}

bool ProcessCuedLaunches(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    switch (fx.m_effectId) {
        case 226:
        case 450: {
            const int8_t black = fx.m_effectId == 450 ? 1 : 0;
            fx.LaunchGreatRood(0, black);
            fx.LaunchCrossRings(black);
            break;
        }
        case 227: CallTimes(20, [&fx] { fx.LaunchHitFlash(0); }); break;
        case 229: CallTimes(40, [&fx] { fx.LaunchWeatherLayer(0); }); break;
        case 230: CallTimes(60, [&fx] { fx.LaunchWeatherLayer(1); }); break;
        case 233: CallTimes(40, [&fx] { fx.LaunchWeatherLayer(2); }); break;
        case 239: fx.LaunchSpinningRing("effect\\ring_red.tga", 0, 0.0f, 0.0f); break;
        case 240: fx.LaunchSpinningRing("effect\\ring_blue.tga", 0, 0.0f, 0.0f); break;
        case 241: fx.LaunchSpinningRing("effect\\magic_green.tga", 0, 0.0f, 0.0f); break;
        case 244:
            fx.StepClipAbove();
            fx.PlayMagicRodSound();
            break;
        case 248: fx.LaunchRisingRings("effect\\ring_yellow.tga", 0); return fx.PlayClip();
        case 253: fx.LaunchHealRings("effect\\ring_blue.tga", 2); break;
        case 254: fx.LaunchStarBurst(4, 0); break;
        case 262: CallTimes(20, [&fx] { fx.LaunchRisingSparks("effect\\alpha_center.tga", 0); }); break;
        case 264: CallTimes(5, [&fx] { fx.LaunchThunderSparks(); }); break;
        case 266: CallTimes(24, [&fx] { fx.LaunchRisingSparks("effect\\lens1.tga", 1); }); break;
        case 274: CallTimes(30, [&fx] { fx.LaunchCoinBurst("effect\\coin_a.bmp"); }); break;
        case 275: CallTimes(20, [&fx] { fx.LaunchThunderSparks(); }); break;
        case 276: CallTimes(20, [&fx] { fx.LaunchLensFlecks("effect\\lens2.tga", 2); }); break;
        default: break;
    }
    return true;
}

}  // namespace

EffectRows CueClipScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 136, .script = PlayCuedClip, .duration = 80, .clip = {"slowp.str"}},
        {.id = 204, .script = PlayCuedClip, .duration = 100, .clip = {"빨간리케.str"}},
        {.id = 205, .script = PlayCuedClip, .duration = 100, .clip = {"주홍리케.str"}},
        {.id = 206, .script = PlayCuedClip, .duration = 100, .clip = {"노란리케.str"}},
        {.id = 207, .script = PlayCuedClip, .duration = 100, .clip = {"하얀리케.str"}},
        {.id = 208, .script = PlayCuedClip, .duration = 100, .clip = {"파란리케.str"}},
        {.id = 209, .script = PlayCuedClip, .duration = 100, .clip = {"초록리케.str"}},
        {.id = 210, .script = PlayCuedClip, .duration = 100, .clip = {"fruit.str"}},
        {.id = 211, .script = PlayCuedClip, .duration = 100, .clip = {"fruit_.str"}},
        {.id = 226, .script = ProcessCuedLaunches, .duration = 999},
        {.id = 227, .script = ProcessCuedLaunches, .duration = 999},
        {.id = 229, .script = ProcessCuedLaunches, .duration = 99999999},
        {.id = 230, .script = ProcessCuedLaunches, .duration = 99999999},
        {.id = 233, .script = ProcessCuedLaunches, .duration = 99999999},
        {.id = 234, .script = PlayCuedClip, .duration = 999, .clip = {"spell.str"}},
        {.id = 239, .script = ProcessCuedLaunches, .duration = 29999},
        {.id = 240, .script = ProcessCuedLaunches, .duration = 29999},
        {.id = 241, .script = ProcessCuedLaunches, .duration = 29999},
        {.id = 244, .script = ProcessCuedLaunches, .duration = 499, .clip = {"루벤다크.str"}},
        {.id = 245, .script = PlayCuedClip, .duration = 499, .clip = {"holy_cross.str"}},
        {.id = 248, .script = ProcessCuedLaunches, .duration = 200, .clip = {"providence.str"}},
        {.id = 251, .script = PlayCuedClip, .duration = 150, .clip = {"devotion.str"}},
        {.id = 253, .script = ProcessCuedLaunches, .duration = 100},
        {.id = 254, .script = ProcessCuedLaunches, .duration = 99999999, .alwaysRun = true},
        {.id = 255, .script = PlayCuedClip, .duration = 999, .clip = {"enc_fire.str"}},
        {.id = 256, .script = PlayCuedClip, .duration = 999, .clip = {"enc_ice.str"}},
        {.id = 257, .script = PlayCuedClip, .duration = 999, .clip = {"enc_wind.str"}},
        {.id = 258, .script = PlayCuedClip, .duration = 999, .clip = {"enc_earth.str"}},
        {.id = 262, .script = ProcessCuedLaunches, .duration = 300},
        {.id = 264, .script = ProcessCuedLaunches, .duration = 300},
        {.id = 266, .script = ProcessCuedLaunches, .duration = 300},
        {.id = 269, .script = PlayCuedClip, .duration = 300, .clip = {"strip_weapon.str"}},
        {.id = 270, .script = PlayCuedClip, .duration = 300, .clip = {"strip_shield.str"}},
        {.id = 271, .script = PlayCuedClip, .duration = 300, .clip = {"strip_armor.str"}},
        {.id = 272, .script = PlayCuedClip, .duration = 300, .clip = {"strip_helm.str"}},
        {.id = 273, .script = PlayCuedClip, .duration = 300, .clip = {"피룬.str"}},
        {.id = 274, .script = ProcessCuedLaunches, .duration = 300},
        {.id = 275, .script = ProcessCuedLaunches, .duration = 300},
        {.id = 276, .script = ProcessCuedLaunches, .duration = 300},
        {.id = 390, .script = PlayCuedClip, .duration = 250, .clip = {"melt.str"}},
        {.id = 391, .script = PlayCuedClip, .duration = 150, .clip = {"cart.str"}},
        {.id = 406, .script = PlayCuedClip, .duration = 200, .clip = {"벨라칸.str"}},
        {.id = 407, .script = PlayCuedClip, .duration = 200, .clip = {"사람효과.str"}},
        {.id = 440, .script = PlayCuedClip, .duration = 300, .clip = {"levo.str"}},
        {.id = 450, .script = ProcessCuedLaunches, .duration = 999},
    };
    return kRows;
}
