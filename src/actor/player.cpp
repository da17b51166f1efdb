// The local player: built from the client context's character, its per-frame step with the walk
// prediction, its state changes and the deferred walk.
#include "actor/player.h"
#include "actor/actor_message_steps.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/effect_ids.h"
#include "actor/effect_maker_port.h"
#include "actor/ground_port.h"
#include "actor/mode_port.h"
#include "actor/player_orders.h"
#include "actor/status_restore.h"
#include "context/client_context.h"
#include "context/job_rules.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "core/mode_msgs.h"
#include "data/guild_info.h"

namespace player_steps {

// Starts the player's actor from the stored client context and drives it once a tick: a requested
// walk begins locally when half the ping has passed, then the pending order moves on, then the
// state runs. The predicted walk takes the same SendMsg path as a walk record, which clears the
// prediction flag. SetState also sends a walk put off during an attack or while sitting, and has
// to do so before m_state is overwritten.
constexpr int32_t kDeathEffectLife = 300;

}  // namespace player_steps

CPlayer::CPlayer() {
    using namespace player_steps;
    using namespace player_orders;
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    PlaceOnCell(*this, status.GetStartX(), status.GetStartY());
    if (CGroundPort* host = GetGroundPort()) host->WorldToCell(m_pos.x, m_pos.z, &m_cellX, &m_cellY);
    // The double remainder brings a negative direction into 0..7, so -1 becomes 7. Direction 0
    // gives 180 degrees and 7 gives 495; the angle is not folded back under 360.
    m_angle = float((status.GetStartDir() % 8 + 8) % 8 * 45 + 180);
    m_gid = status.m_accountId;
    // The guild handlers keep the player's guild and its emblem version across map changes.
    m_guildId = g_guildInfoObject.Object().m_guildId;
    m_emblemVersion = g_guildInfoObject.Object().m_emblemId;
    const uint32_t now = ActorNow();
    // Backdated by the whole throttle: the tests ask for more than kThrottleMs, so the first order
    // passes once the clock moves on.
    m_lastAttackTime = m_lastChaseTime = m_lastWalkReqTime = now - kThrottleMs;
    m_collectPickRect = 1;
    m_screenX = g_clientContext.m_display.width / 2;
    m_screenY = g_clientContext.m_display.height / 2;
    SetState(kStateStand, 1);
    m_moveSpeed = status.m_walkSpeed;
    m_checkActFrames = 1;
    m_sex = g_clientContext.PlayerName().GetSex() & 1;
    // The look is chosen under the player's own status words; the words then go through their
    // setter, which shows their effects.
    const auto effectState = int32_t(status.m_effectState);
    m_effectState = effectState;
    SetAppearance2(g_clientContext.JobRules().GetEffectiveJob(), m_sex, status.m_head,
                   uint32_t(status.m_weapon), status.m_accessory1, status.m_accessory2, status.m_accessory3,
                   status.m_shield, status.m_headPalette, status.m_bodyPalette, effectState);
    m_effectState = 0;
    SetExtraState(int32_t(status.m_extraLook), 0);
    SetStateWords(0, effectState, 0, 0);
    SendMsg(this, actor_msgs::kRemoveEffect, effect_ids::kMarker, 0, 0, 0);
    m_markerEffect = LaunchEffectObject(effect_ids::kMarker);
    if (g_statusRestoreCount >= 2) RestoreStateEffects(this);
    m_stateSprite = nullptr;
}

bool CPlayer::OnProcess() {
    using namespace player_steps;
    using namespace player_orders;
    FreezeWhenPetrified();
    ProcessAmbientEffects();
    ProcessDelayedMsgs();
    UpdateOverlays();
    FadeTint();
    const uint32_t halfResponse = g_clientContext.PlayerStatus().m_ping / 2;
    // A walk record that arrives first clears the flag, and no prediction is made. With a ping of
    // 120 the walk starts on the first tick more than 60 ms after the request.
    if (m_isPredictingMove && Since(ActorNow(), m_moveReqTime) > int64_t{halfResponse}) {
        MoveRecord predicted;
        predicted.startTime = ActorServerNow();
        FineCellOf(m_pos.x, m_pos.z, predicted.srcX, predicted.srcY, predicted.subX, predicted.subY);
        predicted.dstX = m_moveReqCellX;
        predicted.dstY = m_moveReqCellY;
        SendMsg(this, 0, reinterpret_cast<intptr_t>(&predicted), 0, 0, 0);
    }
    ProcessPendingAction();
    return FinishFrame(ProcessState());
}

void CPlayer::SetState(int32_t state, uint8_t force) {
    using namespace player_steps;
    using namespace player_orders;
    // A dead actor takes no further state here, so the death effect is made once even when death
    // is set again.
    if (m_state == kStateDead) return;
    // Forgetting the cell lets WalkToward ask for the same one again after a stop.
    if (state != kStateWalk) m_moveReqCellX = m_moveReqCellY = -1;
    FlushDeferredWalk();
    if (state == kStateDead) {
        if (CModePort* host = GetModePort()) {
            host->SendMsg(mode_msgs::kHideMousePointer, 0, 0, 0, 0);
            GetEffectMakers()->SpawnDummyEffectLauncher(&m_pos, effect_ids::kDeath, kDeathEffectLife, 0);
            host->SetModeFlag(ActorModeFlag::Countdown, 0);
        }
    }
    CPc::SetState(state, force);
}

void CPlayer::FlushDeferredWalk() {
    using namespace player_steps;
    using namespace player_orders;
    if (!m_hasDeferredWalk) return;
    if (m_state != kStateAttack && m_state != 5 && m_state != kStateSit) return;
    // Cleared before sending, so that a change of state caused by the request can't send the walk
    // twice.
    m_hasDeferredWalk = 0;
    const int32_t x = m_deferredWalkX, y = m_deferredWalkY;
    m_deferredWalkX = m_deferredWalkY = -1;
    SendMsg(this, actor_msgs::kWalkRequest, x, y, 0, 0);
}
