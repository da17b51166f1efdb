// The player character's per-frame step and its own handling of the stand, walk, attack, sit and
// performance states.
#include "actor/actor_host.h"
#include "actor/actor_message_steps.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/player.h"
#include "actor/player_orders.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/job_rules.h"

namespace pc_states {

using player_orders::InList;

constexpr int32_t kPerformanceState = 7, kAttackWithWeaponState = 9, kLongMotionState = 45;
constexpr int32_t kStateSpriteKind = 44;
constexpr int32_t kColorOverrideMs = 100;
constexpr uint32_t kNoOverride = 0xFFFF0000, kPcWhite = 0xFFFFFFFF;
// How often a performing character turns to its target, in animation ticks.
constexpr int32_t kPcFacingTicks = 34;
// The job whose stand brings the camera back within reach; the jobs with the alternate attack.
constexpr int32_t kCameraLimitJob = 4047, kAlternateFirst = 4046, kAlternateLast = 4048;

bool IsPetrified(int32_t bodyState) { return bodyState == 1 || bodyState == 2; }

bool IsHidden(int32_t effectState) {
    const auto s = uint32_t(effectState);
    return CJobRules::IsStateBit1(s) || CJobRules::IsStateBit2(s) || CJobRules::IsStateBit6(s);
}

// The performance's motion plan by job: a range of the action's frames at the pace and length given.
struct PerformancePlan {
    uint8_t first, last;
    uint32_t ms;
};

const PerformancePlan* PerformancePlanOf(int32_t job, int32_t sex) {
    static constexpr PerformancePlan kDancer{2, 5, 1000}, kBard{0, 3, 1000}, kShort{0, 0, 400};
    if (job == 25) return &kDancer;
    if (job == 24) return &kBard;
    if (InList(job, {4015, 4020, 4021, 4066, 4073})) return &kShort;
    if (sex == 1 && InList(job, {15, 4016, 4038, 4070, 4077})) return &kShort;
    return nullptr;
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
    return FinishFrame(ProcessState());
}

bool CPc::FinishFrame(bool stays) {
    using namespace pc_states;
    PlayMotionEvents();
    if (m_extraFlag) {
        PlayWaveFromPlayer(m_soundFileName, m_pos);
        m_extraFlag = 0;
    }
    UpdateStateSprite(GetDisplayJob() > 0);
    return stays;
}

void CPc::FadeTint() {
    using namespace pc_states;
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
    m_stateSprite = nullptr;
    sprite->SendMsg(this, kRemoveMsg, 0, 0, 0, 0);
}

bool CPc::ProcessState() {
    using namespace pc_states;
    const uint32_t now = ActorNow();
    if (m_busyUntil != 0 && Since(now, m_busyUntil) > 0) {
        m_motionFrozen = 0;
        m_busyUntil = 0;
    }
    if (m_fadeOutEnd != 0 && !UpdateFadeOut()) return false;
    switch (m_state) {
        case kStateAttack:
        case kPerformanceState:
        case kLongMotionState:
            ProcessMotion();
            if (m_motionFinished) SetState(kStateStand, 1);
            return true;
        case kStateDead:
            m_seqRangeMode = m_seqListMode = 0;
            m_motionFrozen = 0;
            ProcessMotion();
            return true;
        case kStateSit: ProcessMotion(); return true;
        case kStateFacingPose:
            ProcessMotion();
            if (m_targetId != 0 && int32_t(GetMotionTicks()) % kPcFacingTicks == 0)
                if (CGameActor* target = FindActorOrPlayer(uint32_t(m_targetId)); target && target != this)
                    SetAngleTowards(target->m_pos.x, target->m_pos.z);
            return true;
        default: return CGameActor::ProcessState();
    }
}

void CPc::SetState(int32_t state, uint8_t force) {
    using namespace pc_states;
    if (m_state == kStateDead || m_stateLocked || state == -1) return;
    if (m_state == kStateHitSlide && force == 1) {
        m_pos.x = m_slideToX;
        m_pos.z = m_slideToZ;
    }
    if (state == kPerformanceState && m_state == kStateSit) return;
    const int32_t action = GetDisplayJob() > 0 ? GetHitMotionBase(state) : GetStateAction(state);
    switch (state) {
        case kStateStand: EnterStand(action, force); break;
        case kStateWalk:
            m_stateLatch = 0;
            if (!IsPetrified(m_bodyState)) m_motionFrozen = 0;
            m_headDir = 0;
            CGameActor::SetState(kStateWalk, force);
            break;
        case kStateAttack:
        case kAttackWithWeaponState: EnterAttackState(state, force); break;
        case kStateSit:
            RegisterPosition();
            SetAction(action, 4, 1);
            m_motionFinished = 1;
            m_curMotion = m_headDir;
            break;
        case kPerformanceState: EnterPerformance(action); break;
        case kStateFacingPose:
            RegisterPosition();
            SetAction(action, 6, 1);
            m_motionFinished = 1;
            break;
        default: CGameActor::SetState(state, force); return;
    }
    UpdateActionIndex();
    m_state = state;
    m_motionStartTime = ActorNow();
}

void CPc::EnterStand(int32_t action, uint8_t force) {
    using namespace pc_states;
    const int32_t previous = m_state;
    CGameActor::SetState(kStateStand, force);
    CActorHost* host = GetActorHost();
    if (host && host->GetPlayer() == this && GetEffectiveJob() == kCameraLimitJob)
        host->LimitCameraDistance();
    m_curMotion = m_headDir;
    if (InList(previous, {kStateAttack, kStateHitSlide, kStateFacingPose}) || m_stateValue != 0)
        SetAction(action, 4, 0);
    if (host) host->SetModeFlag(ActorModeFlag::ItemUse, 0);
}

// The attack with or without the weapon's own motion, and the arrow of a bow or gun.
void CPc::EnterAttackState(int32_t state, uint8_t force) {
    using namespace pc_states;
    m_stateLatch = 0;
    if (!IsPetrified(m_bodyState)) m_motionFrozen = 0;
    const int32_t job = GetEffectiveJob();
    bool matches = g_clientContext.JobRules().IsJobWeaponMatch(job, m_sex, uint32_t(m_weapon));
    if (state == kStateAttack && job >= kAlternateFirst && job <= kAlternateLast)
        matches = g_actorSeams.rand() % 10 < 7;
    CGameActor::SetState(matches ? kAttackWithWeaponState : kStateAttack, force);
    m_attackFrame = CJobRules::GetAttackMotionFactor(job, m_sex, m_weapon, matches ? 1 : 0);
    bool arrow = false;
    if (state == kStateAttack) {
        const int32_t weaponClass = m_weapon > 31 ? CIdClasses::GetWeaponClass(m_weapon) : m_weapon;
        arrow = InList(weaponClass, {11, 75, 76});
    } else {
        arrow = InList(m_weapon, {13, 14});
    }
    if (!arrow) return;
    if (CActorHost* host = GetActorHost())
        host->MakeAttackArrowEffect(m_pos, uint32_t(m_targetId), m_attackFrame * m_motionSpeed, 0);
    m_attackFrame = 8 / m_motionSpeed + m_attackFrame;
}

void CPc::EnterPerformance(int32_t action) {
    using namespace pc_states;
    SetAction(action, 6, 1);
    m_attackFrame = 6.0f;
    const PerformancePlan* plan = PerformancePlanOf(GetEffectiveJob(), m_sex);
    if (!plan) return;
    SetMotionStep(4);
    SetAttackInfo(96, plan->first, plan->last, 96, plan->last, 1, plan->ms, 0);
}
