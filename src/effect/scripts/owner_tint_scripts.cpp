// Scripts that tint the owner, often in a window of frames with a modifier bit, alongside their
// sound cues, view shakes and the launchers of other scripts.
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/qel_effect.h"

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

}  // namespace

bool CQelEffect::OwnerTints() {
    const int32_t f = m_frame;
    switch (m_effectId) {
        case 303:
            LaunchSlashArcs(0);
            LaunchSlashArcs(1);
            if (f == 44) ShakeView();
            CueAt(44, "effect\\타벨로긴.wav");
            TintWindow(*this, 20, 120, kFlagGlow, 255, 255, 150);
            break;
        case 361:
            CueAt(20, "effect\\소르멘.wav");
            TintWindow(*this, 0, 10, kFlagAdditive, 255, 0, 255);
            LaunchSonicSlashes(0);
            break;
        case 366:
            CueAt(22, "effect\\오르데비난.wav");
            TintGlowRings(*this, 5, 0);
            TintWindow(*this, 20, 40, kFlagGlow, 255, 200, 200);
            break;
        case 368:
            SetOwnerBit(kFlagAdditive);
            TintOwner(255, 100, 100);
            break;
        case 369:
            if (f == 0) PlayEffectWave("effect\\gallant_dualgripspur.wav");
            TintOwner(255, 255, 160);
            StepClipAbove();
            break;
        case 377:
            CueAt(5, "effect\\asc_쿠르반토.wav");
            TintGlowRings(*this, 8, 2);
            if (f >= 5 && f <= 35) SetOwnerBit(kFlagAdditive);
            break;
        case 379:
            if (f <= 200) TintOwner(205 - f, 205 - f, 255);
            break;
        case 380:
            CueAt(25, "effect\\루멘 파스톨.wav");
            if (f == 30) ShakeView();
            if (f >= 30 && f <= 60) {
                SetOwnerBit(kFlagAdditive);
                RandomTintOwner();
            }
            break;
        case 385: TintWindow(*this, 40, 70, kFlagAdditive, 200, 150, 50); break;
        case 387:
            if (f == 30) ShakeView();
            if (f >= 30 && f <= 54) SpinOwner(30);
            if (f >= 30 && f <= 50 && f % 10 < 5) SetOwnerBit(kFlagAdditive);
            break;
        case 389:
            LaunchCloudRings(0);
            CueAt(0, "effect\\페로시안.wav");
            TintWindow(*this, 5, 25, kFlagAdditive, 220, 250, 220);
            break;
        case 392: {
            CueAt(0, "effect\\bulwa_guard.wav");
            // Three frames dark grey, three frames light grey.
            const int32_t grey = f % 6 < 3 ? 100 : 250;
            TintWindow(*this, 0, 29, kFlagGlow, grey, grey, grey);
            StepClipAbove();
            break;
        }
        case 396:
            SetOwnerBit(kFlagAdditive);
            SetOwnerBit(kFlagGlow);
            TintOwner(255, 89, 182);
            break;
        case 399:
        case 400: {
            const bool skull = m_effectId == 399;
            if (skull)
                CueAt(0, "effect\\토르 바닐카.wav");
            else
                CueAt(22, "effect\\케스 무라벤.wav");
            TintGlowRings(*this, 6, skull ? 4 : 5);
            TintWindow(*this, 20, 50, kFlagGlow, 255, 255, skull ? 200 : 255);
            break;
        }
        case 402:
            LaunchCloudRings(1);
            TintWindow(*this, 5, 65, kFlagAdditive, 250, 250, 200);
            break;
        case 403:
            CueAt(25, "effect\\sabreman_provoke.wav");
            if (f <= 60) RandomTintOwner();
            break;
        case 409:
            CueAt(0, "effect\\나비엘 코르탄.wav");
            TintWindow(*this, 0, 10, kFlagAdditive, 255, 0, 255);
            for (int16_t angle = 0; angle < 360; angle += 45) LaunchPurpleSlashes(angle);
            break;
        default: break;
    }
    return true;
}
