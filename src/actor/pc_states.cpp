// The player character's per-frame step, the action groups of its states and its creature mark;
// the states themselves are shared with the skeletal character.
#include "actor/actor_message_steps.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/pc_shared_states.h"
#include "actor/player.h"
#include "actor/player_orders.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/job_rules.h"

namespace pc_states {

using player_orders::InList;

// Advances a CPc by one frame and picks the action group for each state. OnProcess does the upkeep
// of effects, delayed messages, gauges and tint, then steps the state, and FinishFrame plays
// sounds and updates the creature mark. SetState only chooses the action; the change itself
// happens in SetPcState.
constexpr int32_t kPerformanceState = 7;
constexpr int32_t kStateSpriteKind = 44;
constexpr int32_t kColorOverrideMs = 100;
constexpr uint32_t kNoOverride = 0xFFFF0000, kPcWhite = 0xFFFFFFFF;

bool IsHidden(int32_t effectState) {
    const auto s = uint32_t(effectState);
    return CJobRules::IsStateBit1(s) || CJobRules::IsStateBit2(s) || CJobRules::IsStateBit6(s);
}

}  // namespace pc_states

int32_t CPc::GetStateAction(int32_t state) const {
    using namespace pc_states;
    switch (state) {
        case kStateStand: return 32;
        case kStateSit: return 16;
        case kStateFacingPose: return 96;
        case kPerformanceState: {
            const int32_t job = GetEffectiveJob();
            if (InList(job, {14, 19, 20, 4037, 4042, 4043, 24, 4046, 4047, 4048})) return 32;
            // These jobs differ by sex: job 4016 performs with group 96 for sex 1 and with 32
            // otherwise.
            if (InList(job, {15, 4016, 4038, 4070, 4077})) return m_sex == 1 ? 96 : 32;
            return 96;
        }
        default: return 0;
    }
}

bool CPc::OnProcess() {
    using namespace pc_states;
    ProcessAmbientEffects();
    ProcessDelayedMsgs();
    UpdateOverlays();
    PlaceHpGauge();
    UpdateGagePos();
    FadeTint();
    // The state is stepped first, as the argument, so the motion events belong to this frame's
    // motion. They play even when the result is false.
    return FinishFrame(ProcessState());
}

bool CPc::FinishFrame(bool stays) {
    using namespace pc_states;
    PlayMotionEvents();
    if (m_extraFlag) {
        PlayWaveFromPlayer(m_soundFileName, m_pos);
        // Cleared after playing, so one request gives one sound.
        m_extraFlag = 0;
    }
    UpdateStateSprite(GetDisplayJob() > 0);
    return stays;
}

void CPc::FadeTint() {
    using namespace pc_states;
    // The override still holds at exactly 100 ms and ends after that.
    if (m_useOverrideColor && Since(ActorNow(), m_createTime) > kColorOverrideMs) {
        m_overrideColor = kNoOverride;
        m_useOverrideColor = 0;
    }
    if (m_color != kPcWhite) AddColor(8, 8, 8, 8);
}

void CPc::UpdateStateSprite(bool shownAsCreature) {
    using namespace pc_states;
    if (shownAsCreature && !IsHidden(m_effectState)) {
        if (!m_stateSprite) m_stateSprite = MakeSprite(*this, kStateSpriteKind, 1);
        return;
    }
    if (!m_stateSprite) return;
    CGameObject* sprite = m_stateSprite;
    // The member is cleared before the removal message goes out, so nothing reached through that
    // message finds the outgoing sprite here.
    m_stateSprite = nullptr;
    sprite->SendMsg(this, actor_msgs::kRemove, 0, 0, 0, 0);
}

bool CPc::ProcessState() { return ProcessPcState(*this); }

void CPc::SetState(int32_t state, uint8_t force) {
    // A character shown as a creature takes its action from the creature's motions, not from the
    // job table.
    const int32_t action = GetDisplayJob() > 0 ? GetHitMotionBase(state) : GetStateAction(state);
    SetPcState(*this, {m_headDir, m_weapon}, state, force, action);
}
