// High-id scripts that work on their owner: a caster's spin, a flying kick's rising cues, tints and pulses,
// and the ids that run another id's script.
#include <cstdint>

#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/slash_spark_scripts.h"

namespace {

// The spin quickens with the frames: degrees a frame up to each frame, then 48.
constexpr struct {
    int32_t lastFrame;
    float degrees;
} kCasterSpinSteps[] = {{15, 12}, {30, 18}, {40, 24}};
constexpr float kCasterSpinFastest = 48;

// The kick's cues rise with the frames; the last one stops short of the frame rule.
constexpr struct {
    int32_t frame;
    float height;
} kKickCues[] = {{5, 0}, {20, -15}, {35, -30}, {50, -45}, {65, -50}};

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

bool ProcessCasterSpin(CQelEffect& fx, const EffectRow& row) {
    fx.CueAt(0, "effect\\EF_BeginSpell.wav");
    // Only an actor owner turns, and only in its casting states; variant 1 also turns it in state 2.
    const auto* actor = dynamic_cast<const CGameActor*>(fx.m_owner);
    if (!actor || !(actor->m_state == 0 || (actor->m_state == 2 && row.params.variant == 1))) return true;
    float degrees = kCasterSpinFastest;
    for (const auto& step : kCasterSpinSteps)
        if (fx.m_frame <= step.lastFrame) {
            degrees = step.degrees;
            break;
        }
    fx.SpinOwner(degrees);
    return true;
}

// The row's texture is the blade; its variant the kind of the first cuts, the next kind after.
bool ProcessFlyingKick(CQelEffect& fx, const EffectRow& row) {
    for (const auto& cue : kKickCues)
        if (fx.m_frame == cue.frame) {
            fx.FollowOwnerPosition();
            g_actorSeams.playWave("effect\\T_카도루민.wav", Vector3d{0, cue.height, 0}, 250, 40, 1.0f);
        }
    const auto firstKind = int8_t(row.params.variant);
    LaunchCrossCuts(fx, row.params.texture, firstKind);
    LaunchCrossCuts(fx, row.params.texture, int8_t(firstKind + 1));
    return true;
}

// Tinted on odd frames too; only the even ones add the glow.
bool ConcentrationPulse(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame >= 10 && fx.m_frame <= 40) {
        fx.TintOwner(155, 155, 255);
        if (fx.m_frame % 2 == 0) fx.SetOwnerBit(kFlagAdditive);
    }
    return fx.RunScriptOf(kConcentrationId);
}

bool MagentaPulse(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame <= 30) fx.SetOwnerBit(kFlagGlow);
    fx.FlickerOwner(255, 0, 255, 0, 30);
    return true;
}

bool PoisonWaves(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 1) {
        fx.PlayListenerWave("effect\\shivman_enchantpoison.wav");
        fx.PlayListenerWave("effect\\EF_PoisonAttack.wav");
    }
    return true;
}

bool LateHowl(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 45) fx.PlayListenerWave("effect\\오카미랜도.wav");
    return true;
}

bool SnowBoltPulse(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) fx.PlayListenerWave("rime_hulk_attack.wav");
    return fx.RunScriptOf(kSnowBoltPulseId);
}

}  // namespace

EffectRows HighIdOwnerScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 501, .script = ProcessCasterSpin, .duration = 100},
        {.id = 553,
         .script = ProcessFlyingKick,
         .duration = 200,
         .params = {.texture = "effect\\270바람.tga"}},
        {.id = 750, .script = ConcentrationPulse, .duration = 999, .clip = {"Concentration.str"}},
        {.id = 768, .script = MagentaPulse, .duration = 120},
        {.id = 769,
         .script = ProcessFlyingKick,
         .duration = 200,
         .params = {.texture = "유저인터페이스\\item\\키요하단.bmp", .variant = 2}},
        {.id = 771, .script = PoisonWaves, .duration = 300},
        {.id = 775, .script = ProcessCasterSpin, .duration = 100, .params = {.variant = 1}},
        {.id = 776, .script = LateHowl, .duration = 100},
        {.id = 791, .script = SnowBoltPulse, .duration = 200},
    };
    return kRows;
}
