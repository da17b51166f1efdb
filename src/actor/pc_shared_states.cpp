// The player characters' shared states: the step of the attack, performance, dead, sit and facing
// states, and entering the stand, walk, attack, sit, performance and facing states.
#include "actor/pc_shared_states.h"

#include "actor/actor_directory_port.h"
#include "actor/actor_message_steps.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/camera_port.h"
#include "actor/effect_maker_port.h"
#include "actor/mode_port.h"
#include "actor/player_orders.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/job_rules.h"

namespace pc_shared_states {

using player_orders::InList;

// Steps and enters the states of a player character, passing the ones not handled here to
// CGameActor. SetPcState first turns away requests that may not take effect, then prepares the new
// state; the cases that break share a tail that refreshes the action index, stores the state and
// restarts the motion clock. ProcessPcState lifts an expired freeze and advances a fade-out before
// it steps the current state, and a finished attack or performance goes back to standing through
// SetState.
constexpr int32_t kPerformanceState = 7, kAttackWithWeaponState = 9, kLongMotionState = 45;
// How often a performing character turns to its target, in animation ticks.
constexpr int32_t kPcFacingTicks = 34;
// The job whose stand brings the camera back within reach; the jobs with the alternate attack.
constexpr int32_t kCameraLimitJob = 4047, kAlternateFirst = 4046, kAlternateLast = 4048;

bool IsPetrified(int32_t bodyState) { return bodyState == 1 || bodyState == 2; }

// The performance's motion plan by job: a range of the action's frames at the pace and length given.
struct PerformancePlan {
    uint8_t first, last;
    uint32_t ms;
};

// Returns null for a job without a plan, and the performance then keeps the plain action. The
// plans are static, so the pointer stays valid after the return. The second short list counts only
// for sex 1: job 15 with sex 0 gets no plan.
const PerformancePlan* PerformancePlanOf(int32_t job, int32_t sex) {
    static constexpr PerformancePlan kDancer{2, 5, 1000}, kBard{0, 3, 1000}, kShort{0, 0, 400};
    if (job == 25) return &kDancer;
    if (job == 24) return &kBard;
    if (InList(job, {4015, 4020, 4021, 4066, 4073})) return &kShort;
    if (sex == 1 && InList(job, {15, 4016, 4038, 4070, 4077})) return &kShort;
    return nullptr;
}

void EnterStand(CGameActor& pc, int32_t headDir, int32_t action, uint8_t force) {
    // Read before the base call changes the state, because the test below needs the one being
    // left.
    const int32_t previous = pc.m_state;
    pc.CGameActor::SetState(kStateStand, force);
    CActorDirectoryPort* host = GetActorDirectory();
    CCameraPort* camera = GetCameraPort();
    CModePort* mode = GetModePort();
    if (host && host->GetPlayer() == &pc && pc.GetEffectiveJob() == kCameraLimitJob)
        camera->LimitCameraDistance();
    pc.m_curMotion = headDir;
    if (InList(previous, {kStateAttack, kStateHitSlide, kStateFacingPose}) || pc.m_stateValue != 0)
        pc.SetAction(action, 4, 0);
    if (host) mode->SetModeFlag(ActorModeFlag::ItemUse, 0);
}

// The attack with or without the weapon's own motion, and the arrow of a bow or gun.
void EnterAttackState(CGameActor& pc, int32_t weapon, int32_t state, uint8_t force) {
    pc.m_stateLatch = 0;
    if (!IsPetrified(pc.m_bodyState)) pc.m_motionFrozen = 0;
    const int32_t job = pc.GetEffectiveJob();
    bool matches = g_clientContext.JobRules().IsJobWeaponMatch(job, pc.m_sex, uint32_t(weapon));
    // For these jobs a roll replaces the job and weapon answer: 0 to 6 out of ten takes the
    // weapon's motion, about 70 percent. A request for kAttackWithWeaponState keeps the answer
    // from the rules.
    if (state == kStateAttack && job >= kAlternateFirst && job <= kAlternateLast)
        matches = g_actorSeams.rand() % 10 < 7;
    pc.CGameActor::SetState(matches ? kAttackWithWeaponState : kStateAttack, force);
    pc.m_attackFrame = CJobRules::GetAttackMotionFactor(job, pc.m_sex, weapon, matches ? 1 : 0);
    bool arrow = false;
    if (state == kStateAttack) {
        // A value above 31 is taken as an item id and mapped to its class; anything lower already
        // is the class.
        const int32_t weaponClass = weapon > 31 ? CIdClasses::GetWeaponClass(weapon) : weapon;
        arrow = InList(weaponClass, {11, 75, 76});
    } else {
        arrow = InList(weapon, {13, 14});
    }
    if (!arrow) return;
    if (CEffectMakerPort* host = GetEffectMakers())
        host->MakeAttackArrowEffect(pc.m_pos, uint32_t(pc.m_targetId), pc.m_attackFrame * pc.m_motionSpeed,
                                    0);
    // Added only after the arrow effect has been given the shorter time. At motion speed 2 the
    // attack frame moves back by 4. The speed must not be 0.
    pc.m_attackFrame = 8 / pc.m_motionSpeed + pc.m_attackFrame;
}

void EnterPerformance(CGameActor& pc, int32_t action) {
    pc.SetAction(action, 6, 1);
    pc.m_attackFrame = 6.0f;
    const PerformancePlan* plan = PerformancePlanOf(pc.GetEffectiveJob(), pc.m_sex);
    if (!plan) return;
    pc.SetMotionStep(4);
    pc.SetAttackInfo(96, plan->first, plan->last, 96, plan->last, 1, plan->ms, 0);
}

}  // namespace pc_shared_states

bool ProcessPcState(CGameActor& pc) {
    using namespace pc_shared_states;
    const uint32_t now = ActorNow();
    // Zero means no freeze is pending, so the end time is cleared once it has passed.
    if (pc.m_busyUntil != 0 && Since(now, pc.m_busyUntil) > 0) {
        pc.m_motionFrozen = 0;
        pc.m_busyUntil = 0;
    }
    // A fade-out that has ended drops the character before its state is stepped.
    if (pc.m_fadeOutEnd != 0 && !pc.UpdateFadeOut()) return false;
    switch (pc.m_state) {
        case kStateAttack:
        case kPerformanceState:
        case kLongMotionState:
            pc.ProcessMotion();
            if (pc.m_motionFinished) pc.SetState(kStateStand, 1);
            return true;
        case kStateDead:
            // Repeated on every tick so that no leftover sequence or freeze can hold up the death
            // motion.
            pc.m_seqRangeMode = pc.m_seqListMode = 0;
            pc.m_motionFrozen = 0;
            pc.ProcessMotion();
            return true;
        case kStateSit: pc.ProcessMotion(); return true;
        case kStateFacingPose:
            pc.ProcessMotion();
            // The tick count is cut to a whole number, so the turn comes at 0, 34, 68 and so on.
            // The target is looked up anew each time because it may be gone.
            if (pc.m_targetId != 0 && int32_t(pc.GetMotionTicks()) % kPcFacingTicks == 0)
                if (CGameActor* target = FindActorOrPlayer(uint32_t(pc.m_targetId)); target && target != &pc)
                    pc.SetAngleTowards(target->m_pos.x, target->m_pos.z);
            return true;
        // The qualified name bypasses overrides. CPc's override calls this function, so
        // dispatching to it would recurse.
        default: return pc.CGameActor::ProcessState();
    }
}

void SetPcState(CGameActor& pc, const PcStateFields& fields, int32_t state, uint8_t force, int32_t action) {
    using namespace pc_shared_states;
    // Even a forced request cannot bring a character out of the dead state here.
    if (pc.m_state == kStateDead || pc.m_stateLocked || state == -1) return;
    // A forced change cuts the slide short, so the character is put at its end point first and
    // does not stay halfway. The height is left alone.
    if (pc.m_state == kStateHitSlide && force == 1) {
        pc.m_pos.x = pc.m_slideToX;
        pc.m_pos.z = pc.m_slideToZ;
    }
    if (state == kPerformanceState && pc.m_state == kStateSit) return;
    switch (state) {
        case kStateStand: EnterStand(pc, fields.headDir, action, force); break;
        case kStateWalk:
            pc.m_stateLatch = 0;
            if (!IsPetrified(pc.m_bodyState)) pc.m_motionFrozen = 0;
            // Clears the head turn, so the next stand begins looking straight ahead.
            fields.headDir = 0;
            pc.CGameActor::SetState(kStateWalk, force);
            break;
        case kStateAttack:
        case kAttackWithWeaponState: EnterAttackState(pc, fields.weapon, state, force); break;
        case kStateSit:
            pc.RegisterPosition();
            pc.SetAction(action, 4, 1);
            pc.m_motionFinished = 1;
            pc.m_curMotion = fields.headDir;
            break;
        case kPerformanceState: EnterPerformance(pc, action); break;
        case kStateFacingPose:
            pc.RegisterPosition();
            pc.SetAction(action, 6, 1);
            pc.m_motionFinished = 1;
            break;
        // Returns past the shared tail, leaving all of the bookkeeping to the base class.
        default: pc.CGameActor::SetState(state, force); return;
    }
    pc.UpdateActionIndex();
    // Stores the state that was asked for, over whatever the base call set: an attack that passed
    // kAttackWithWeaponState to the base is still kept as kStateAttack if that was the request.
    pc.m_state = state;
    pc.m_motionStartTime = ActorNow();
}
