// High-id scripts that work on their owner: a caster's spin, a flying kick's rising cues, tints and pulses,
// and the ids that run another id's script.
#include <cstdint>

#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

// The spin quickens with the frames: degrees a frame up to each frame, then 48.
constexpr struct {
    int32_t lastFrame;
    float degrees;
} kCasterSpinSteps[] = {{15, 12}, {30, 18}, {40, 24}};
constexpr float kCasterSpinFastest = 48;
// The caster spin that also turns its owner in state 2.
constexpr int32_t kWideSpinId = 775;

// The kick's cues rise with the frames; the last one stops short of the frame rule.
constexpr struct {
    int32_t frame;
    float height;
} kKickCues[] = {{5, 0}, {20, -15}, {35, -30}, {50, -45}, {65, -50}};

struct FlyingKickRow {
    int16_t id;
    const char* blade;
    int8_t firstKind;  // the cuts of this kind, then of the next
};

constexpr FlyingKickRow kFlyingKickRows[] = {
    {553, "effect\\270바람.tga", 0},
    {769, "유저인터페이스\\item\\키요하단.bmp", 2},
};

constexpr int32_t kConcentrationId = 153, kSnowBoltPulseId = 928;

}  // namespace

bool CQelEffect::RunScriptOf(int32_t effectId) {
    const EffectRow* row = FindEffectRow(effectId);
    if (!row || !row->script) return true;
    const int32_t ownId = m_effectId;
    m_effectId = effectId;
    const bool goOn = row->script(*this, *row);
    m_effectId = ownId;
    return goOn;
}

namespace {

bool ProcessCasterSpin(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(0, "effect\\EF_BeginSpell.wav");
    // Only an actor owner turns, and only in its casting states.
    const auto* actor = dynamic_cast<const CGameActor*>(fx.m_owner);
    if (!actor || !(actor->m_state == 0 || (actor->m_state == 2 && fx.m_effectId == kWideSpinId)))
        return true;
    float degrees = kCasterSpinFastest;
    for (const auto& step : kCasterSpinSteps)
        if (fx.m_frame <= step.lastFrame) {
            degrees = step.degrees;
            break;
        }
    fx.SpinOwner(degrees);
    return true;
}

bool ProcessFlyingKick(CQelEffect& fx, const EffectRow&) {
    for (const auto& cue : kKickCues)
        if (fx.m_frame == cue.frame) {
            fx.FollowOwnerPosition();
            g_actorSeams.playWave("effect\\T_카도루민.wav", Vector3d{0, cue.height, 0}, 250, 40, 1.0f);
        }
    for (const FlyingKickRow& row : kFlyingKickRows)
        if (row.id == fx.m_effectId) {
            fx.LaunchCrossCuts(row.blade, row.firstKind);
            fx.LaunchCrossCuts(row.blade, int8_t(row.firstKind + 1));
        }
    return true;
}

bool ProcessOwnerPulses(CQelEffect& fx, const EffectRow&) {
    switch (fx.m_effectId) {
        case 750:
            // Tinted on odd frames too; only the even ones add the glow.
            if (fx.m_frame >= 10 && fx.m_frame <= 40) {
                fx.TintOwner(155, 155, 255);
                if (fx.m_frame % 2 == 0) fx.SetOwnerBit(kFlagAdditive);
            }
            return fx.RunScriptOf(kConcentrationId);
        case 768:
            if (fx.m_frame <= 30) fx.SetOwnerBit(kFlagGlow);
            fx.FlickerOwner(255, 0, 255, 0, 30);
            break;
        case 771:
            if (fx.m_frame == 1) {
                fx.PlayListenerWave("effect\\shivman_enchantpoison.wav");
                fx.PlayListenerWave("effect\\EF_PoisonAttack.wav");
            }
            break;
        case 776:
            if (fx.m_frame == 45) fx.PlayListenerWave("effect\\오카미랜도.wav");
            break;
        case 791:
            if (fx.m_frame == 0) fx.PlayListenerWave("rime_hulk_attack.wav");
            return fx.RunScriptOf(kSnowBoltPulseId);
        default: break;
    }
    return true;
}

}  // namespace

EffectRows HighIdOwnerScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 501, .script = ProcessCasterSpin, .duration = 100},
        {.id = 553, .script = ProcessFlyingKick, .duration = 200},
        {.id = 750, .script = ProcessOwnerPulses, .duration = 999, .clip = {"Concentration.str"}},
        {.id = 768, .script = ProcessOwnerPulses, .duration = 120},
        {.id = 769, .script = ProcessFlyingKick, .duration = 200},
        {.id = 771, .script = ProcessOwnerPulses, .duration = 300},
        {.id = 775, .script = ProcessCasterSpin, .duration = 100},
        {.id = 776, .script = ProcessOwnerPulses, .duration = 100},
        {.id = 791, .script = ProcessOwnerPulses, .duration = 200},
    };
    return kRows;
}
