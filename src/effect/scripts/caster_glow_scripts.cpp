// Casts of ids 491-599 that work on the caster itself: glow windows, a spin, tinted copies and
// overlays with their parameters, and a quake.
#include <cstdint>

#include "actor/game_actor.h"
#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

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

bool FlickerWithCue(CQelEffect& fx, const EffectRow&) {
    for (const CasterFlickerRow& row : kCasterFlickerRows) {
        if (row.id != fx.m_effectId) continue;
        if (row.cue && fx.m_frame == row.cueFrame) {
            if (row.cueFollows)
                fx.PlayOwnerWave(row.cue);
            else
                fx.PlayEffectWave(row.cue);
        }
        if (row.pulse && fx.m_frame >= row.first && fx.m_frame <= row.last) fx.SetOwnerBit(kFlagGlow);
        fx.FlickerOwner(row.red, row.green, row.blue, row.first, row.last);
    }
    return true;
}

bool FadeOwnerCopies(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    switch (fx.m_effectId) {
        case 540:
            if (f <= 15) fx.SetOwnerBitWith(kFlagShrink, (15 - f) * 3);
            break;
        case 542:
            if (f <= 150) fx.SetOwnerBitWith(kFlagBlueFlash, f / 3);
            break;
        case 543:
            if (f <= 199) {
                int32_t age = 0;
                if (CasterShowerAge(f, &age))
                    fx.SetOwnerBitWith(kFlagBlueFlash, age);
                else
                    fx.SetOwnerBit(kFlagBlueFlash);
            }
            fx.LaunchSparkleShower("effect\\white02.bmp", 1);
            break;
        case 544: fx.SetOwnerBitWith(kFlagRedFlash, f <= 200 ? int32_t(float(f) * 0.125f) : 25); break;
        case 548:
        case 549:
            // These store on every frame, whether the bit was set or not.
            if (f <= 16) {
                const uint32_t bit = fx.m_effectId == 548 ? kFlagRedFlash : kFlagBlueFlash;
                fx.m_owner->m_renderFlags |= bit;
                fx.StoreOwnerParam(*fx.m_owner, bit, 3 * f);
            }
            break;
        case 550:
            if (f >= 31 && f <= 50) {
                fx.m_owner->m_renderFlags |= kFlagJitter;
                fx.StoreOwnerParam(*fx.m_owner, kFlagJitter, f);
            }
            break;
        default: break;
    }
    return true;
}

bool QuakeView(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame <= kCasterQuakeLast && fx.m_frame % kCasterQuakeEvery == 0) fx.ShakeView();
    return true;
}

}  // namespace

EffectRows CasterGlowScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 500, .script = FlickerWithCue, .duration = 120},
        {.id = 502, .script = FlickerWithCue, .duration = 200},
        {.id = 505, .script = FlickerWithCue, .duration = 200},
        {.id = 521, .script = FlickerWithCue, .duration = 120},
        {.id = 538, .script = FlickerWithCue, .duration = 120},
        {.id = 540, .script = FadeOwnerCopies, .duration = 50},
        {.id = 542, .script = FadeOwnerCopies, .duration = 200},
        {.id = 543, .script = FadeOwnerCopies, .duration = 500},
        {.id = 544, .script = FadeOwnerCopies, .duration = 99999999},
        {.id = 548, .script = FadeOwnerCopies, .duration = 60},
        {.id = 549, .script = FadeOwnerCopies, .duration = 60},
        {.id = 550, .script = FadeOwnerCopies, .duration = 60},
        {.id = 563, .script = QuakeView, .duration = 200},
        {.id = 599, .script = FlickerWithCue, .duration = 200},
    };
    return kRows;
}
