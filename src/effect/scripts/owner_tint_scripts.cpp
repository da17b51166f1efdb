// Scripts that tint the owner, often in a window of frames with a modifier bit, alongside their
// sound cues, view shakes and the launchers of other scripts.
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

constexpr const char* kTintGlowRing = "effect\\alpha_center.tga";

// Frames first..last: ask for the bit, then tint.
void TintWindow(CQelEffect& effect, int32_t first, int32_t last, uint32_t bit, int32_t red, int32_t green,
                int32_t blue) {
    if (effect.m_frame < first || effect.m_frame > last) return;
    effect.SetOwnerBit(bit);
    effect.TintOwner(red, green, blue);
}

void TintGlowRings(CQelEffect& effect, int8_t count, int8_t kind) {
    for (int8_t i = 0; i < count; ++i) effect.LaunchCenterGlowRing(kTintGlowRing, i, kind);
}

bool OwnerTints(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    switch (fx.m_effectId) {
        case 303:
            fx.LaunchSlashArcs(0);
            fx.LaunchSlashArcs(1);
            if (f == 44) fx.ShakeView();
            fx.CueAt(44, "effect\\타벨로긴.wav");
            TintWindow(fx, 20, 120, kFlagGlow, 255, 255, 150);
            break;
        case 361:
            fx.CueAt(20, "effect\\소르멘.wav");
            TintWindow(fx, 0, 10, kFlagAdditive, 255, 0, 255);
            fx.LaunchSonicSlashes(0);
            break;
        case 366:
            fx.CueAt(22, "effect\\오르데비난.wav");
            TintGlowRings(fx, 5, 0);
            TintWindow(fx, 20, 40, kFlagGlow, 255, 200, 200);
            break;
        case 368:
            fx.SetOwnerBit(kFlagAdditive);
            fx.TintOwner(255, 100, 100);
            break;
        case 369:
            if (f == 0) fx.PlayEffectWave("effect\\gallant_dualgripspur.wav");
            fx.TintOwner(255, 255, 160);
            fx.StepClipAbove();
            break;
        case 377:
            fx.CueAt(5, "effect\\asc_쿠르반토.wav");
            TintGlowRings(fx, 8, 2);
            if (f >= 5 && f <= 35) fx.SetOwnerBit(kFlagAdditive);
            break;
        case 379:
            if (f <= 200) fx.TintOwner(205 - f, 205 - f, 255);
            break;
        case 380:
            fx.CueAt(25, "effect\\루멘 파스톨.wav");
            if (f == 30) fx.ShakeView();
            if (f >= 30 && f <= 60) {
                fx.SetOwnerBit(kFlagAdditive);
                fx.RandomTintOwner();
            }
            break;
        case 385: TintWindow(fx, 40, 70, kFlagAdditive, 200, 150, 50); break;
        case 387:
            if (f == 30) fx.ShakeView();
            if (f >= 30 && f <= 54) fx.SpinOwner(30);
            if (f >= 30 && f <= 50 && f % 10 < 5) fx.SetOwnerBit(kFlagAdditive);
            break;
        case 389:
            fx.LaunchCloudRings(0);
            fx.CueAt(0, "effect\\페로시안.wav");
            TintWindow(fx, 5, 25, kFlagAdditive, 220, 250, 220);
            break;
        case 392: {
            fx.CueAt(0, "effect\\bulwa_guard.wav");
            // Three frames dark grey, three frames light grey.
            const int32_t grey = f % 6 < 3 ? 100 : 250;
            TintWindow(fx, 0, 29, kFlagGlow, grey, grey, grey);
            fx.StepClipAbove();
            break;
        }
        case 396:
            fx.SetOwnerBit(kFlagAdditive);
            fx.SetOwnerBit(kFlagGlow);
            fx.TintOwner(255, 89, 182);
            break;
        case 399:
        case 400: {
            const bool skull = fx.m_effectId == 399;
            if (skull)
                fx.CueAt(0, "effect\\토르 바닐카.wav");
            else
                fx.CueAt(22, "effect\\케스 무라벤.wav");
            TintGlowRings(fx, 6, skull ? 4 : 5);
            TintWindow(fx, 20, 50, kFlagGlow, 255, 255, skull ? 200 : 255);
            break;
        }
        case 402:
            fx.LaunchCloudRings(1);
            TintWindow(fx, 5, 65, kFlagAdditive, 250, 250, 200);
            break;
        case 403:
            fx.CueAt(25, "effect\\sabreman_provoke.wav");
            if (f <= 60) fx.RandomTintOwner();
            break;
        case 409:
            fx.CueAt(0, "effect\\나비엘 코르탄.wav");
            TintWindow(fx, 0, 10, kFlagAdditive, 255, 0, 255);
            for (int16_t angle = 0; angle < 360; angle += 45) fx.LaunchPurpleSlashes(angle);
            break;
        default: break;
    }
    return true;
}

}  // namespace

EffectRows OwnerTintScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 303, .script = OwnerTints, .duration = 300},
        {.id = 361, .script = OwnerTints, .duration = 300},
        {.id = 366, .script = OwnerTints, .duration = 200},
        {.id = 368, .script = OwnerTints, .duration = 99999},
        {.id = 369, .script = OwnerTints, .duration = 99999, .clip = {"DualGrip.str"}},
        {.id = 377, .script = OwnerTints, .duration = 200},
        {.id = 379, .script = OwnerTints, .duration = 200},
        {.id = 380, .script = OwnerTints, .duration = 100},
        {.id = 385, .script = OwnerTints, .duration = 200},
        {.id = 387, .script = OwnerTints, .duration = 200},
        {.id = 389, .script = OwnerTints, .duration = 200},
        {.id = 392, .script = OwnerTints, .duration = 200, .clip = {"sword.str"}},
        {.id = 396, .script = OwnerTints, .duration = 99999999},
        {.id = 399, .script = OwnerTints, .duration = 200},
        {.id = 400, .script = OwnerTints, .duration = 200},
        {.id = 402, .script = OwnerTints, .duration = 200},
        {.id = 403, .script = OwnerTints, .duration = 100},
        {.id = 409, .script = OwnerTints, .duration = 300},
    };
    return kRows;
}
