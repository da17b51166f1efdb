// CPlayer::SendMsg: the user's orders (walk, attack, pick up, skills, sit, turn), the accepted or
// predicted move and the walk request.
#include <cmath>

#include "actor/actor_directory_port.h"
#include "actor/actor_message_steps.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/ground_port.h"
#include "actor/mode_port.h"
#include "actor/player.h"
#include "actor/player_orders.h"
#include "context/client_context.h"
#include "context/job_rules.h"
#include "context/navigation.h"
#include "context/player_status.h"
#include "context/skill_use_record.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/talkbox_trap_input_msgs.h"

namespace player_messages {

// Takes the messages sent to the player. Orders against a target or cell are only stored in
// fields; ProcessPendingAction works on them tick by tick and sends the act back here once it is
// in range. Acts and walk requests then go on to the mode, while a walk record starts the
// movement. Cases send further messages through the same method, so one handler may run inside
// another and change the fields it is using.
constexpr uint32_t kWalkRequestMs = 1000;
// Action kinds of mode message 137.
constexpr intptr_t kAttackOnce = 0, kSitDown = 2, kStandUp = 3, kAttackOn = 7;
// The ground skills whose text a window asks for first, and those windows.
constexpr int32_t kTrapTextSkill = 125, kGraffitiSkill = 220;

// Answers 0 while there is no mode, so callers need no test of their own.
intptr_t Mode(int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0) {
    CModePort* host = GetModePort();
    return host ? host->SendMsg(message, a1, a2, a3, 0) : 0;
}

// The direction 0..7 the server knows a facing angle by.
intptr_t DirectionOfAngle(float angle) { return (int64_t(angle) + 180) / 45 % 8; }

}  // namespace player_messages

// Checked as an order arrives; one already pending is not stopped by it.
bool CPlayer::IgnoresOrders() const {
    using namespace player_messages;
    using namespace player_orders;
    return m_state == kStateSit || CJobRules::IsStateBit1(uint32_t(m_effectState));
}

void CPlayer::MoveByRecord(const MoveRecord& r) {
    using namespace player_messages;
    using namespace player_orders;
    // The record settles the outstanding request, so the next one may leave at once, and it takes
    // the place of a prediction not yet made.
    m_walkReqOutstanding = 0;
    m_isPredictingMove = 0;
    m_moveStartTime = r.startTime;
    const int32_t speed = g_clientContext.PlayerStatus().m_walkSpeed;
    if (RequestMove(r.srcX, r.srcY, r.subX, r.subY, r.dstX, r.dstY, speed)) {
        m_cellX = r.dstX;
        m_cellY = r.dstY;
        SetState(kStateWalk, 1);
        m_pathSegment = 0;
    } else {
        int32_t x = 0, y = 0, subX = 8, subY = 8;
        FineCellOf(m_pos.x, m_pos.z, x, y, subX, subY);
        // The record's start was refused, so the walk is tried from where the actor stands now. If
        // this fails too, cell and state stay as they were.
        if (RequestMove(x, y, subX, subY, r.dstX, r.dstY, speed)) {
            m_cellX = r.dstX;
            m_cellY = r.dstY;
            SetState(kStateWalk, 1);
        }
    }
    if (CNavigation* navigation = GetNavigation()) navigation->CheckArrival(m_cellX, m_cellY);
}

void CPlayer::TurnTowardCell(int32_t cellX, int32_t cellY) {
    using namespace player_messages;
    using namespace player_orders;
    CGroundPort* host = GetGroundPort();
    CModePort* mode = GetModePort();
    if (!host) return;
    float x = 0, z = 0;
    host->CellToWorld(cellX, cellY, x, z);
    const float a = AngleBetween(m_pos.x, m_pos.z, x, z);
    int32_t d = int32_t(m_angle - a);
    if (d < 0) d += 360;
    // Rounds to the nearest of eight sectors: facing 180 with the cell at 90 leaves 90, and 112.5
    // / 45 gives sector 2. A difference of 338 or more gives 8, which is sector 0 again.
    int32_t sector = int32_t((float(d) + 22.5f) / 45);
    if (sector < 0) sector += 8;
    if (sector >= 8) sector -= 8;
    int32_t h = m_headDir;
    float body = m_angle;
    // Small turns are left to the head: in sectors 1 and 7 it looks to that side first, and the
    // body follows only if the head was there already. In 2, 3, 5 and 6 the body stops 45 degrees
    // short with the head turned. Straight ahead or behind, the body turns fully.
    switch (sector) {
        case 0:
        case 4: body = a, h = 0; break;
        case 1: h == 1 ? (body = a, h = 0) : (h = 1); break;
        case 2:
        case 3:
            h = 1;
            // Wrapped to stay below 360: an angle of 340 gives 25.
            body = a + 45 >= 360 ? a + 45 - 360 : a + 45;
            break;
        case 5:
        case 6:
            h = 2;
            body = a - 45 < 0 ? a - 45 + 360 : a - 45;
            break;
        default: h == 2 ? (body = a, h = 0) : (h = 2); break;
    }
    m_angle = body;
    // The head direction also serves as the motion shown.
    m_headDir = m_curMotion = h;
    mode->SendMsg(mode_msgs::kTurnRequest, DirectionOfAngle(body), h, 0, 0);
}

void CPlayer::CastGroundSkill() {
    using namespace player_messages;
    using namespace player_orders;
    // The window that takes the record keeps its own copy.
    const SkillUseRecord order{uint32_t(m_skillId), uint32_t(m_skillCellX), uint32_t(m_skillCellY),
                               uint32_t(m_skillLevel)};
    const int window = m_skillId == kTrapTextSkill   ? window_ids::kTalkboxTrapInputWnd
                       : m_skillId == kGraffitiSkill ? window_ids::kGraffiStrboxWnd
                                                     : 0;
    if (window == 0) {
        // The record lives on the stack, so its address holds only during this call.
        Mode(mode_msgs::kUseGroundSkill, reinterpret_cast<intptr_t>(&order));
        return;
    }
    if (UIWindow* wnd = g_windowMgr.MakeWindow(window)) SendTrapSkill(*wnd, order);
}

void CPlayer::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                      intptr_t a4) {
    using namespace player_messages;
    using namespace player_orders;
    const bool hidden = CJobRules::IsStateBit1(uint32_t(m_effectState));
    switch (message) {
        case actor_msgs::kWalkByRecord:
            if (a1) MoveByRecord(*reinterpret_cast<const MoveRecord*>(a1));
            return;
        case actor_msgs::kStand: SetState(kStateStand, 1); return;
        case actor_msgs::kPredictWalk:
            // Only notes the request; OnProcess starts the walk after half the ping.
            m_isPredictingMove = 1;
            m_moveReqTime = ActorNow();
            m_moveReqCellX = int32_t(a1);
            m_moveReqCellY = int32_t(a2);
            return;
        case actor_msgs::kAttackOrder: {
            const CActorDirectoryPort* host = GetActorDirectory();
            const CGameActor* target = host ? host->FindActor(uint32_t(a1)) : nullptr;
            if (IgnoresOrders() || !target) return;
            m_attackSent = m_attackCount = 0;
            m_actionTargetId = int32_t(a1);
            m_attackMode = int32_t(a2);
            const int64_t ownSpeed = g_clientContext.PlayerStatus().m_walkSpeed;
            // A larger speed value means a slower actor. With 150 for the player the limit is 200,
            // so a target at 201 gets action 5 and one at 200 gets action 1.
            m_pendingAction = ownSpeed * 4 / 3 < target->m_moveSpeed ? 5 : 1;
            return;
        }
        case actor_msgs::kCancelOrder:
            // Target and skill are kept, because AttackTarget may cancel first and then send the
            // attack on that same target.
            m_attackSent = 0;
            m_pendingAction = 0;
            Mode(mode_msgs::kAttackLock);
            return;
        case actor_msgs::kEndContinuousOrder:
            // A continuing attack becomes a single one. If an attack was already asked for it
            // stops now; if not, the chase goes on and one is still made.
            if ((m_pendingAction == 1 || m_pendingAction == 5) && m_attackMode != 0) {
                m_attackMode = 2;
                if (m_attackCount != 0) {
                    SendMsg(this, actor_msgs::kCancelOrder, 0, 0, 0, 0);
                    Mode(mode_msgs::kStopAttack);
                }
            } else if (m_pendingAction == 3) {
                Mode(mode_msgs::kAttackLock);
            }
            return;
        case actor_msgs::kTurnToCell:
            if (InList(m_state, {kStateStand, kStateHitSlide, kStateSit}))
                TurnTowardCell(int32_t(a1), int32_t(a2));
            return;
        case actor_msgs::kWalkOrder:
            SendMsg(this, actor_msgs::kCancelOrder, 0, 0, 0, 0);
            // In these states the walk waits for FlushDeferredWalk at the next change of state,
            // and a later order overwrites the cell.
            if (InList(m_state, {kStateAttack, 5, kStateSit})) {
                m_hasDeferredWalk = 1;
                m_deferredWalkX = int32_t(a1);
                m_deferredWalkY = int32_t(a2);
                return;
            }
            // Drops an older walk that was put off, which could otherwise be sent after this newer
            // one.
            m_hasDeferredWalk = 0;
            m_deferredWalkX = m_deferredWalkY = -1;
            SendMsg(this, actor_msgs::kWalkRequest, a1, a2, 0, 0);
            return;
        case actor_msgs::kPickUpOrder:
            if (IgnoresOrders()) return;
            m_pendingAction = 2;
            m_actionTargetId = int32_t(a1);
            return;
        case actor_msgs::kAttackOnce:
            Mode(mode_msgs::kPlayerAction, kAttackOnce,
                 IsAttackableUnitKind(int32_t(a2)) ? a1 : m_actionTargetId);
            return;
        case actor_msgs::kSitOrStand:
        case actor_msgs::kSitOrStand2:
            if (hidden) return;
            // Only a request goes out; the state is not changed here.
            if (m_state == kStateStand) Mode(mode_msgs::kPlayerAction, kSitDown, m_actionTargetId);
            if (m_state == kStateSit) Mode(mode_msgs::kPlayerAction, kStandUp, m_actionTargetId);
            return;
        case actor_msgs::kAttackOn: {
            if (IsAttackableUnitKind(int32_t(a2))) {
                Mode(mode_msgs::kPlayerAction, kAttackOn, a1);
                return;
            }
            const CActorDirectoryPort* host = GetActorDirectory();
            const CGameActor* target = host ? host->FindActor(uint32_t(m_actionTargetId)) : nullptr;
            // A target found to be a pet is left alone, while an id the directory does not know is
            // still sent.
            if (!target || target->m_objectType != kPetObjectType)
                Mode(mode_msgs::kPlayerAction, kAttackOn, m_actionTargetId);
            return;
        }
        case actor_msgs::kSkillOnActorOrder:
            // Hidden players may still use the listed skills, so IgnoresOrders would be too
            // strict. The level is not part of this order and comes by kSetSkillLevel.
            if (m_state == kStateSit || (hidden && !InList(int32_t(a2), {137, 212, 529, 530, 592}))) return;
            m_pendingAction = 3;
            m_actionTargetId = int32_t(a1);
            m_skillId = int32_t(a2);
            return;
        case actor_msgs::kCastNow:
            Mode(mode_msgs::kUseSkillOnActor, m_skillId, m_actionTargetId, m_skillLevel);
            return;
        case actor_msgs::kReattackOrder:
            if (IgnoresOrders()) return;
            // Changes the way of chasing with each repeat: 1 becomes 5, anything else becomes 1.
            m_pendingAction = m_pendingAction == 1 ? 5 : 1;
            m_lastChaseTime = ActorNow() - kThrottleMs;
            // The refused attack was no blow: the one asked for on arrival is not held back by it.
            m_lastAttackTime = ActorNow() - kThrottleMs - 1;
            m_actionTargetId = int32_t(a1);
            m_attackSent = m_attackCount = 0;
            // Without this a cell already asked for would be taken as a repeat and no new walk
            // would be sent.
            m_moveReqCellX = m_moveReqCellY = -1;
            return;
        case actor_msgs::kGroundSkillOrder:
            // Skill 592 is missing from this list: when hidden it passes only as an order on an
            // actor.
            if (m_state == kStateSit || (hidden && !InList(int32_t(a1), {137, 212, 529, 530}))) return;
            m_skillId = int32_t(a1);
            m_pendingAction = 4;
            m_skillCellX = int32_t(a2);
            m_skillCellY = int32_t(a3);
            m_actionTargetId = 0;
            return;
        case actor_msgs::kCastGroundSkillNow: CastGroundSkill(); return;
        case actor_msgs::kSetSkillLevel: m_skillLevel = int32_t(a1); return;
        case actor_msgs::kWalkRequest: {
            CModePort* host = GetModePort();
            if (host) host->SetModeFlag(ActorModeFlag::Countdown, 0);
            const uint32_t now = ActorNow();
            // An unanswered request blocks others for a second: after one at 0 ms, one at 600 is
            // dropped and one at 1001 goes out. MoveByRecord lifts the block early.
            if (m_walkReqOutstanding && Since(now, m_lastWalkReqTime) <= int32_t(kWalkRequestMs)) return;
            m_walkReqOutstanding = 1;
            m_lastWalkReqTime = now;
            Mode(mode_msgs::kWalkRequest, a1, a2);
            return;
        }
        case actor_msgs::kSkillOnUnitOrder: {
            const auto* record = reinterpret_cast<const int32_t*>(a2);
            if (IgnoresOrders() || !record) return;
            m_pendingAction = 6;
            // This order brings its own level, in word 3 of the record, so no kSetSkillLevel is
            // needed.
            m_skillId = record[1];
            m_skillLevel = record[3];
            m_actionTargetId = int32_t(a1);
            return;
        }
        default: CPc::SendMsg(sender, message, a1, a2, a3, a4);
    }
}
