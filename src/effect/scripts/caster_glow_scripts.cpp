// Casts of ids 491-599 that work on the caster itself: glow windows, a spin, tinted copies and
// overlays with their parameters, and a quake.
#include <cstdint>

#include "actor/game_actor.h"
#include "actor/render_flags.h"
#include "effect/qel_effect.h"

namespace {

struct CasterFlickerRow {
    int16_t id;
    int16_t first, last;  // the glow window
    uint8_t red, green, blue;
    bool pulse;  // the pulsing copy on every frame of the window
    int16_t cueFrame;
    const char* cue;  // none when null
    bool cueFollows;  // else heard where the effect stands
};

constexpr CasterFlickerRow kCasterFlickerRows[] = {
    {500, 0, 30, 0, 0, 255, true, 0, nullptr, false},
    {502, 0, 140, 250, 250, 100, true, 0, "effect\\EF_BeginSpell.wav", true},
    {505, 10, 35, 250, 250, 100, false, 0, "effect\\orisan_velocitium.wav", false},
    {521, 10, 50, 255, 0, 0, true, 0, nullptr, false},
    {538, 0, 30, 0, 255, 0, true, 0, nullptr, false},
    {599, 5, 25, 250, 250, 100, false, 5, "effect\\EF_BeginSpell.wav", false},
};

// 543's blue copies grow in over 25 frames and fade out over 151..175; between, the age stays.
bool CasterShowerAge(int32_t frame, int32_t* age) {
    if (frame <= 25) {
        *age = frame;
        return true;
    }
    if (frame >= 151 && frame <= 175) {
        *age = 175 - frame;
        return true;
    }
    return false;
}

constexpr int32_t kCasterQuakeLast = 95, kCasterQuakeEvery = 5;

}  // namespace

bool CQelEffect::FlickerWithCue() {
    for (const CasterFlickerRow& row : kCasterFlickerRows) {
        if (row.id != m_effectId) continue;
        if (row.cue && m_frame == row.cueFrame) {
            if (row.cueFollows)
                PlayOwnerWave(row.cue);
            else
                PlayEffectWave(row.cue);
        }
        if (row.pulse && m_frame >= row.first && m_frame <= row.last) SetOwnerBit(kFlagGlow);
        FlickerOwner(row.red, row.green, row.blue, row.first, row.last);
    }
    return true;
}

bool CQelEffect::FadeOwnerCopies() {
    const int32_t f = m_frame;
    switch (m_effectId) {
        case 540:
            if (f <= 15) SetOwnerBitWith(kFlagShrink, (15 - f) * 3);
            break;
        case 542:
            if (f <= 150) SetOwnerBitWith(kFlagBlueFlash, f / 3);
            break;
        case 543:
            if (f <= 199) {
                int32_t age = 0;
                if (CasterShowerAge(f, &age))
                    SetOwnerBitWith(kFlagBlueFlash, age);
                else
                    SetOwnerBit(kFlagBlueFlash);
            }
            LaunchSparkleShower("effect\\white02.bmp", 1);
            break;
        case 544: SetOwnerBitWith(kFlagRedFlash, f <= 200 ? int32_t(float(f) * 0.125f) : 25); break;
        case 548:
        case 549:
            // These store on every frame, whether the bit was set or not.
            if (f <= 16) {
                const uint32_t bit = m_effectId == 548 ? kFlagRedFlash : kFlagBlueFlash;
                m_owner->m_renderFlags |= bit;
                StoreOwnerParam(*m_owner, bit, 3 * f);
            }
            break;
        case 550:
            if (f >= 31 && f <= 50) {
                m_owner->m_renderFlags |= kFlagJitter;
                StoreOwnerParam(*m_owner, kFlagJitter, f);
            }
            break;
        default: break;
    }
    return true;
}

bool CQelEffect::QuakeView() {
    if (m_frame <= kCasterQuakeLast && m_frame % kCasterQuakeEvery == 0) ShakeView();
    return true;
}
