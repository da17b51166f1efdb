// CGameActor's frame: the state machine's step of each state, the walk along the timed path and
// the hit slide.
#include <algorithm>

#include "actor/actor_directory_port.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "actor/mode_port.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/id_classes.h"
#include "context/job_rules.h"
#include "context/talk_tables.h"
#include "core/mode_msgs.h"

namespace {

constexpr uint32_t kSlideMs = 200, kPetTalkPauseMs = 3000;
constexpr int32_t kPetSituation = 4;
// The facing pose turns to its target on every 34th animation tick.
constexpr int32_t kFacingTicks = 34;

// The share of the way left that a step covers: its time over the time that was left at the last
// step, and never more than the whole way, however late the frame.
float StepFraction(int32_t elapsed, int32_t left) {
    return elapsed >= left ? 1.0f : static_cast<float>(elapsed) / static_cast<float>(left);
}

void TalkAsPet(CModePort& host) {
    const CCompanions& pet = g_clientContext.Companions();
    const CTalkTables& tables = g_clientContext.TalkTables();
    const int hunger = CTalkTables::GetPetHungerLevel(static_cast<unsigned>(pet.m_petHunger));
    const int intimacy = CTalkTables::GetPetIntimacyLevel(pet.m_petIntimacy);
    const int emotion = tables.GetPetEmotion(hunger, intimacy, kPetSituation);
    host.SendMsg(mode_msgs::kPetTalk, tables.MakePetTalkId(pet.m_petJob, kPetSituation, hunger), 0, 0, 0);
    host.SendMsg(mode_msgs::kPetTalk, emotion, 0, 0, 0);
}

}  // namespace

bool CGameActor::ProcessState() {
    const uint32_t now = ActorNow();
    if (m_busyUntil != 0 && Since(now, m_busyUntil) > 0) {
        m_motionFrozen = 0;
        m_busyUntil = 0;
    }
    if (m_fadeOutEnd != 0 && !UpdateFadeOut()) return false;
    const uint32_t serverNow = ActorServerNow();
    switch (m_state) {
        case kStateStand: StepStanding(); break;
        case kStateWalk: StepWalking(serverNow); break;
        case 5:
        case 7:
        case 45: m_stateLatch = 0; [[fallthrough]];
        case 2:
        case 9:
        case 12:
            ProcessMotion();
            if (m_motionFinished) SetState(kStateStand, 1);
            break;
        case kStateDead:
            if (!StepDead()) return false;
            break;
        case kStateHitSlide: StepHitSlide(now); break;
        case kStateFacingPose: StepFacingTarget(); break;
        case kStateCasting: StepCasting(now); break;
        default:
            if (m_state == 10 || IsIdBetween(m_state, 16, 28) || IsIdBetween(m_state, 30, 44)) {
                m_stateLatch = 0;
                ProcessMotion();
            }
            break;
    }
    m_lastProcessTime = now;
    m_lastServerTime = serverNow;
    return true;
}

void CGameActor::SetOnGround(const CGroundPort* ground) {
    if (ground) m_pos.y = ground->GetGroundHeight(m_pos.x, m_pos.z);
}

void CGameActor::StepStanding() {
    if (m_motionType == 1 && m_motionFinished) {
        SetState(kStateStand, 1);
        ProcessMotion();
        return;
    }
    const uint32_t now = ActorNow();
    CModePort* host = GetModePort();
    if (host && IsIdBetween(GetEffectiveJob(), 1000, 3998) && m_objectType == kPetObjectType &&
        static_cast<int32_t>(m_gid) == g_clientContext.Companions().m_petActorId && m_petTalkTime != 0 &&
        Since(now, m_petTalkTime) > static_cast<int32_t>(kPetTalkPauseMs)) {
        if (g_actorSeams.rand() % 100 < 25) TalkAsPet(*host);
        m_petTalkTime = 0;
    }
    ProcessMotion();
}

// The host found for the path's cells also gives the ground's height: one lookup a frame.
void CGameActor::StepWalking(uint32_t serverNow) {
    CGroundPort* host = GetGroundPort();
    const float x0 = m_pos.x, z0 = m_pos.z;
    // A path that cannot be walked ends the walk where the actor stands.
    uint32_t endTime = serverNow;
    int32_t column = 0, row = 0;
    float tx = x0, tz = z0;
    m_pathSegment = m_path.GetSegment(serverNow, endTime, column, row);
    if (m_path.IsUsable() && host) host->CellToWorld(column, row, tx, tz);
    const int32_t left = std::max(0, Since(endTime, m_lastServerTime));
    const int32_t elapsed = std::max(0, Since(serverNow, m_lastServerTime));
    bool moved = false;
    if (left > 0 && elapsed > 0) {
        const float f = StepFraction(elapsed, left);
        m_pos.x = x0 + (tx - x0) * f;
        m_pos.z = z0 + (tz - z0) * f;
        moved = true;
    }
    if (!m_keepAngle) {
        if (m_pos.x != x0 || m_pos.z != z0) m_angle = SegmentHeading(x0, z0, {endTime, column, row});
        UpdateActionIndex();
    }
    AddWalkDistance(x0, z0);
    if (!m_keepAngle) CalcMotionFrame();
    if (m_pathSegment != -1 || Since(serverNow, endTime) < 0) {
        if (moved) SetOnGround(host);
        return;
    }
    m_pos.x = tx;
    m_pos.z = tz;
    SetState(kStateStand, 1);
    m_keepAngle = 0;
    m_motionFrozen = 0;
    if (m_knockedDown) {
        m_knockedDown = 0;
        SetAttackInfo(96, 2, 2, 96, 2, 1, 3000, 0);  // getting up
    }
    if (CModePort* mode = GetModePort()) mode->SetFollowTimes(0, 0);
    SetOnGround(host);
}

// Each frame of a segment moves the actor a share of the way left toward the same cell, so it stays
// on the line its first move took: that move's arc tangent holds for the rest of the segment.
float CGameActor::SegmentHeading(float x0, float z0, const WalkHeading& next) {
    if (!m_headingKnown || !(m_headingStep == next)) {
        m_heading = AngleBetween(x0, z0, m_pos.x, m_pos.z);
        m_headingStep = next;
        m_headingKnown = true;
    }
    return m_heading;
}

bool CGameActor::StepDead() {
    m_seqListMode = m_seqRangeMode = 0;
    m_motionFrozen = 0;
    m_stateLatch = 0;
    ProcessMotion();
    if (!m_motionFinished || !m_delayedMsgs.empty()) return true;
    if (CModePort* host = GetModePort()) host->SendMsg(mode_msgs::kRemoveActorCell, m_gid, 0, 0, 0);
    const int32_t job = GetEffectiveJob();
    if (!IsIdBetween(job, 30, 3999) && m_actorKind != 9 && !CIdClasses::IsHomunOrMercenaryJob(job))
        return true;
    SpawnImageCopy();
    return false;
}

// The slide's share is taken of the time left at the last step, not from now: a frame that comes
// later than the time left would otherwise carry the actor past its target.
void CGameActor::StepHitSlide(uint32_t now) {
    m_stateLatch = 0;
    ProcessMotion();
    bool moved = false;
    const int32_t left = Since(m_motionStartTime + kSlideMs, m_lastProcessTime);
    const int32_t elapsed = std::max(0, Since(now, m_lastProcessTime));
    if (left > 0 && elapsed > 0) {
        const float f = StepFraction(elapsed, left);
        m_pos.x += (m_slideToX - m_pos.x) * f;
        m_pos.z += (m_slideToZ - m_pos.z) * f;
        moved = true;
    }
    if (!m_motionFinished) {
        if (moved) SetOnGround(GetGroundPort());
        return;
    }
    m_pos.x = m_slideToX;
    m_pos.z = m_slideToZ;
    SetState(kStateStand, 1);
    SetOnGround(GetGroundPort());
}

void CGameActor::StepFacingTarget() {
    m_stateLatch = 0;
    ProcessMotion();
    const CActorDirectoryPort* host = GetActorDirectory();
    if (m_targetId == 0 || !host || static_cast<int32_t>(GetMotionTicks()) % kFacingTicks != 0) return;
    if (const CGameActor* target = host->FindActor(static_cast<uint32_t>(m_targetId)))
        SetAngleTowards(target->m_pos.x, target->m_pos.z);
}

void CGameActor::StepCasting(uint32_t now) {
    if (!m_stateLatch) {
        m_stateLatch = 1;
        const int32_t job = GetEffectiveJob();
        const int32_t action = !IsPcJob(job)                                                          ? 16
                               : g_clientContext.JobRules().IsJobWeaponMatch(job, m_sex, GetWeapon()) ? 88
                                                                                                      : 80;
        SetAction(action, 0, 1);
        m_motionFrozen = 1;
    }
    if (Since(now, m_castEndTime) >= 0) {
        m_stateLatch = 0;
        m_motionFrozen = 0;
        SetState(kStateStand, 1);
        SendMsg(this, actor_msgs::kDropCastBar, 0, 0, 0, 0);
    }
    ProcessMotion();
}
