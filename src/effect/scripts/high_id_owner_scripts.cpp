// High-id scripts that work on their owner: a caster's spin, a flying kick's rising cues, tints and pulses,
// and the ids that run another id's script.
#include <cstdint>

#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/render_flags.h"
#include "effect/qel_effect.h"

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
// Where the mid-range and high-id dispatches take over from the main one.
constexpr int32_t kRunMidFirst = 300, kRunMidLast = 373, kRunHighFirst = 491;

}  // namespace

bool CQelEffect::RunScriptOf(int32_t effectId) {
    const Script script = effectId >= kRunHighFirst                             ? HighScript(effectId)
                          : effectId >= kRunMidFirst && effectId <= kRunMidLast ? MidScript(effectId)
                                                                                : MainScript(effectId);
    if (!script) return true;
    const int32_t ownId = m_effectId;
    m_effectId = effectId;
    const bool goOn = (this->*script)();
    m_effectId = ownId;
    return goOn;
}

bool CQelEffect::ProcessCasterSpin() {
    CueAt(0, "effect\\EF_BeginSpell.wav");
    // Only an actor owner turns, and only in its casting states.
    const auto* actor = dynamic_cast<const CGameActor*>(m_owner);
    if (!actor || !(actor->m_state == 0 || (actor->m_state == 2 && m_effectId == kWideSpinId))) return true;
    float degrees = kCasterSpinFastest;
    for (const auto& step : kCasterSpinSteps)
        if (m_frame <= step.lastFrame) {
            degrees = step.degrees;
            break;
        }
    SpinOwner(degrees);
    return true;
}

bool CQelEffect::ProcessFlyingKick() {
    for (const auto& cue : kKickCues)
        if (m_frame == cue.frame) {
            FollowOwnerPosition();
            g_actorSeams.playWave("effect\\T_카도루민.wav", Vector3d{0, cue.height, 0}, 250, 40, 1.0f);
        }
    for (const FlyingKickRow& row : kFlyingKickRows)
        if (row.id == m_effectId) {
            LaunchCrossCuts(row.blade, row.firstKind);
            LaunchCrossCuts(row.blade, int8_t(row.firstKind + 1));
        }
    return true;
}

bool CQelEffect::ProcessOwnerPulses() {
    switch (m_effectId) {
        case 750:
            // Tinted on odd frames too; only the even ones add the glow.
            if (m_frame >= 10 && m_frame <= 40) {
                TintOwner(155, 155, 255);
                if (m_frame % 2 == 0) SetOwnerBit(kFlagAdditive);
            }
            return RunScriptOf(kConcentrationId);
        case 768:
            if (m_frame <= 30) SetOwnerBit(kFlagGlow);
            FlickerOwner(255, 0, 255, 0, 30);
            break;
        case 771:
            if (m_frame == 1) {
                PlayListenerWave("effect\\shivman_enchantpoison.wav");
                PlayListenerWave("effect\\EF_PoisonAttack.wav");
            }
            break;
        case 776:
            if (m_frame == 45) PlayListenerWave("effect\\오카미랜도.wav");
            break;
        case 791:
            if (m_frame == 0) PlayListenerWave("rime_hulk_attack.wav");
            return RunScriptOf(kSnowBoltPulseId);
        default: break;
    }
    return true;
}
