// CGameActor's state changes: SetState with the action each state plays, the scripted poses and the
// motion-sequence setters.
#include <iterator>

#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "actor/mode_port.h"
#include "core/msg_string_table.h"

namespace {

constexpr int32_t kFrozenBody = 2;
// The job whose attack launches its projectile as the attack starts.
constexpr int32_t kRangedStartJob = 1285;
constexpr int32_t kNoSlideCellJob = 230;

// One sequence of a scripted pose: a range (action, first, last, end action, end motion) or a list of
// five (action, motion) pairs; kBase stands for the state's action base. Every one is timed.
constexpr int16_t kBase = -1;
enum class Shape : uint8_t { Range, List };
// One timed sequence as the table holds it. EnterScriptedPose turns it into bytes and hands it to
// the setter that fits its shape.
struct PoseSequence {
    Shape shape;
    // A range uses the first five values and leaves the rest zero; a list uses all ten.
    int16_t values[10];
    uint32_t ms;
    int32_t loop;
};
constexpr PoseSequence Range(int16_t a, int16_t first, int16_t last, int16_t endA, int16_t endM, uint32_t ms,
                             int32_t loop = 0) {
    return {Shape::Range, {a, first, last, endA, endM}, ms, loop};
}
// A list has exactly five steps, so a shorter movement repeats pairs to fill it: state 19 shows
// motion 0 three times and motion 1 twice. Lists built here do not loop.
constexpr PoseSequence List(int16_t a1, int16_t m1, int16_t a2, int16_t m2, int16_t a3, int16_t m3,
                            int16_t a4, int16_t m4, int16_t a5, int16_t m5, uint32_t ms) {
    return {Shape::List, {a1, m1, a2, m2, a3, m3, a4, m4, a5, m5}, ms, 0};
}

// Which of a row's two sequences plays: the second when the choice answers false.
enum class Choice : uint8_t { First, OddRandom, Job4049 };
// The second sequence is read only when the choice is not First, so most rows leave it empty.
struct PoseRow {
    int32_t state;
    uint8_t stepTicks;
    PoseSequence first;
    Choice choice = Choice::First;
    PoseSequence second = {};
};

constexpr int16_t B = kBase;
// About 27.8 hours in milliseconds, in effect until another state replaces the pose. It stays
// below half the range of the 32-bit clock, so a signed time difference still sees the end as
// ahead.
constexpr uint32_t kHeld = 99999999;
constexpr PoseRow kPoses[] = {
    {16, 10, Range(B, 1, 3, 0, 0, kHeld, 1)},
    {17, 10, Range(B, 1, 3, B, 1, kHeld, 1)},
    {18, 10, Range(B, 0, 0, B, 0, 3000)},
    {19, 10, List(B, 0, B, 0, B, 0, B, 1, B, 1, 3000)},
    {20, 10, List(B, 1, B, 1, B, 1, B, 1, 8, 5, 3000)},
    {21, 10, Range(B, 0, 0, B, 0, 2000)},
    {22, 10, Range(B, 2, 2, B, 2, 2000)},
    {23, 10, Range(B, 3, 3, B, 3, 2000)},
    {24, 10, Range(B, 4, 4, B, 4, 2000)},
    {25, 10, Range(B, 1, 1, B, 1, 2000)},
    {26, 4, List(B, 4, B, 5, B, 6, B, 7, B, 2, 500), Choice::Job4049,
     List(B, 2, B, 3, B, 4, B, 4, B, 4, 500)},
    {27, 10, Range(B, 5, 5, B, 5, 3000)},
    {28, 10, List(B, 0, B, 1, B, 2, B, 3, B, 4, 1000)},
    {30, 10, Range(B, 1, 1, B, 1, 2000)},
    {31, 5, List(80, 3, 80, 5, 80, 7, 80, 8, 80, 2, 500)},
    {32, 5, List(B, 4, B, 5, B, 6, B, 7, B, 2, 500)},
    {33, 10, Range(B, 2, 2, B, 2, 1000)},
    {34, 10, Range(B, 3, 3, B, 3, 1000)},
    {35, 6, Range(B, 0, 1, B, 1, 500)},
    {36, 6, Range(B, 2, 5, B, 5, 1000)},
    {37, 10, Range(B, 3, 3, B, 3, 500), Choice::OddRandom, Range(B, 2, 2, B, 2, 500)},
    {38, 6, List(B, 3, B, 2, B, 1, B, 0, B, 0, 1000), Choice::OddRandom, Range(B, 0, 3, B, 3, 1000)},
    {39, 6, Range(B, 4, 5, B, 5, 500)},
    {40, 6, Range(B, 0, 2, B, 2, 500)},
    {41, 10, Range(B, 2, 2, B, 2, 500), Choice::OddRandom, Range(B, 1, 1, B, 1, 500)},
    {42, 10, Range(B, 0, 0, B, 0, 500)},
    {43, 10, Range(B, 5, 5, B, 5, 500)},
    {44, 10, Range(B, 4, 4, B, 4, 500)},
};

// Pose 19 replaces the sitting effects; poses 21 to 25 show one effect over the pose.
constexpr int32_t kSitPose = 19, kSitEffects[] = {446, 445}, kSitLaunches[] = {445, 411};
constexpr int32_t kFirstMarkedPose = 21, kLastMarkedPose = 25;

// Gives null for a state without a row; 29 is such a gap inside the range 16 to 44.
const PoseRow* FindPose(int32_t state) {
    for (const PoseRow& row : kPoses)
        if (row.state == state) return &row;
    return nullptr;
}

float GroundHeight(float x, float z) {
    const CGroundPort* host = GetGroundPort();
    return host ? host->GetGroundHeight(x, z) : 0;
}

}  // namespace

// Changes state in two steps: EnterState does the work of the new state and may refuse it, and
// only then are the action index, m_state and the motion clock updated. Callers get no answer, so
// one that depends on the change must look at m_state.
void CGameActor::SetState(int32_t state, uint8_t force) {
    // A new walk, or one resumed from elsewhere, starts its line afresh.
    m_headingKnown = false;
    // Comes before the refusals below, so even a rejected change clears the repeat requests.
    if (CModePort* host = GetModePort()) host->ClearRepeatRequests();
    // Death holds against every later state, which is why Revive writes m_state itself before it
    // calls here.
    if (m_state == kStateDead || m_stateLocked || state == -1) return;
    // A forced change during a slide puts the actor at the slide's end at once, on the ground
    // there; otherwise the new state would start from a point part-way along.
    if (m_state == kStateHitSlide && force == 1) {
        m_pos.x = m_slideToX;
        m_pos.z = m_slideToZ;
        m_pos.y = GroundHeight(m_pos.x, m_pos.z);
    }
    const int32_t base = GetDisplayJob() < 1 ? GetActionBase(state) : GetHitMotionBase(state);
    // On a refusal the old state, its action index and its start time all stay.
    if (!EnterState(state, base)) return;
    // Must follow EnterState: an attack may just have turned the actor, and the index is built
    // from the angle and base action as they now stand.
    UpdateActionIndex();
    // Remembers only standing or sitting, at the moment the actor leaves it. After sit, then
    // attack, then hit, it still says sit.
    if (m_state == kStateStand || m_state == kStateSit) m_prevState = m_state;
    m_state = state;
    m_motionStartTime = ActorNow();
}

// m_state still holds the old state in here, and some cases depend on it. False refuses the
// change. A state with neither a case nor a pose row is accepted without a new action.
bool CGameActor::EnterState(int32_t state, int32_t base) {
    switch (state) {
        case kStateStand:
            SetAction(base, 0, 0);
            // A standing actor shows one still frame; an operator's account keeps playing.
            if (!IsOperatorAccount(m_gid)) m_motionFinished = 1;
            RegisterPosition();
            return true;
        case kStateWalk:
            // A knocked-down actor is moved without taking up the walking action.
            if (!m_knockedDown) SetAction(base, 0, 0);
            UnregisterPosition();
            return true;
        case kStateDead:
            // Ends any scripted sequence, so that it does not go on over the dying motion.
            m_seqListMode = m_seqRangeMode = 0;
            // An actor that dies frozen loses its lasting freeze sprite and gets the thaw sprite
            // in its place.
            if (m_bodyState == kFrozenBody) {
                SendMsg(this, actor_msgs::kDropFreezeSprite, 0, 0, 0, 0);
                SendMsg(this, actor_msgs::kFreezeOverSprite, 0, 0, 0, 0);
            }
            m_slopeDepth = 1;
            m_motionFinished = m_motionFrozen = 0;
            SetAction(base, 0, 1);
            return true;
        case kStateHitSlide:
            // A hit does not break into a scripted sequence; SetState then leaves the state as it
            // was.
            if (m_seqListMode || m_seqRangeMode) return false;
            if (CGameActor* target = FindActorOrPlayer(static_cast<uint32_t>(m_targetId)))
                target->SendMsg(this, actor_msgs::kStopHeldEffect, 0, 0, 0, 0);
            SetAction(base, 0, 1);
            if (GetEffectiveJob() != kNoSlideCellJob) RegisterPosition();
            return true;
        case 5:
            m_stateLatch = 0;
            m_motionFrozen = 0;
            SetAction(base, 0, 1);
            return true;
        case 7:
            // A sitting actor refuses state 7, while the two attack states below are taken even
            // from sitting.
            if (m_state == kStateSit) return false;
            EnterAttack(base);
            return true;
        case kStateAttack:
        case 9: EnterAttack(base); return true;
        case 11:
        case 45: SetAction(base, 0, 1); return true;
        case 12:
            SetAction(base, 0, 1);
            RegisterPosition();
            return true;
        case 13:
            // Jobs outside the player classes use action 16 here, whatever base was worked out for
            // the state.
            SetAction(IsPcJob(GetEffectiveJob()) ? base : 16, 0, 1);
            m_motionFrozen = 1;
            return true;
        default:
            // The base is cut to a byte because sequences store their actions as bytes.
            if (IsIdBetween(state, 16, 44)) EnterScriptedPose(state, static_cast<uint8_t>(base));
            return true;
    }
}

void CGameActor::EnterAttack(int32_t base) {
    // Has to come first: SetAction resets m_attackFrame to -1, and GetAttackFrame below reads the
    // action set here.
    SetAction(base, 0, 1);
    CGameActor* target = FindActorOrPlayer(static_cast<uint32_t>(m_targetId));
    // With itself as the target an actor has no direction to turn to, so it keeps its angle.
    if (target && target != this) SetAngleTowards(target->m_pos.x, target->m_pos.z);
    if (GetEffectiveJob() == kRangedStartJob)
        LaunchRangedAttackEffect(static_cast<uint32_t>(m_targetId), 28.0f);
    m_attackFrame = GetAttackFrame();
    RegisterPosition();
}

void CGameActor::EnterScriptedPose(int32_t state, uint8_t base) {
    const PoseRow* row = FindPose(state);
    // The state is still entered when it has no row; only the sequence is missing.
    if (!row) return;
    SetMotionStep(row->stepTicks);
    bool first = true;
    // An odd random number plays the first sequence, an even one the second.
    if (row->choice == Choice::OddRandom) first = g_actorSeams.rand() % 2 == 1;
    if (row->choice == Choice::Job4049) first = GetEffectiveJob() == 4049;
    const PoseSequence& sequence = first ? row->first : row->second;
    uint8_t v[10];
    // Fills in the base: state 17 with base 40 turns -1, 1, 3, -1, 1 into action 40, motions 1 to
    // 3, ending on action 40, motion 1.
    for (size_t i = 0; i < std::size(v); ++i)
        v[i] = sequence.values[i] == kBase ? base : static_cast<uint8_t>(sequence.values[i]);
    if (sequence.shape == Shape::Range)
        SetAttackInfo(v[0], v[1], v[2], v[3], v[4], 1, sequence.ms, sequence.loop);
    else
        SetMotionSequence(v, 1, sequence.ms, sequence.loop);
    if (state == kSitPose) {
        // The stops must run before the launches: 445 is in both lists, and in the other order the
        // new one would be stopped at once.
        for (int32_t id : kSitEffects) StopAttachedEffects(id);
        for (int32_t id : kSitLaunches) LaunchEffect(id, {}, 0);
    }
    if (IsIdBetween(state, kFirstMarkedPose, kLastMarkedPose)) LaunchEffect(effect_ids::kPoseMark, {}, 0);
}

void CGameActor::SetAttackInfo(uint8_t action, uint8_t firstMotion, uint8_t lastMotion, uint8_t endAction,
                               uint8_t endMotion, int32_t timed, uint32_t durationMs, int32_t loop) {
    m_seqAction = action;
    // In range mode the index is the motion number itself and runs from the first to the last; in
    // list mode it is a position from 0 to 4.
    m_seqMotion = m_seqIndex = firstMotion;
    m_seqLast = lastMotion;
    m_seqEndAction = endAction;
    m_seqEndMotion = endMotion;
    StartSequence(false, timed, durationMs, loop);
}

// Copies the pairs, so the caller's array need not outlive the call.
void CGameActor::SetMotionSequence(const uint8_t (&pairs)[10], int32_t timed, uint32_t durationMs,
                                   int32_t loop) {
    for (size_t i = 0; i < 5; ++i) {
        m_seqActions[i] = pairs[2 * i];
        m_seqMotions[i] = pairs[2 * i + 1];
    }
    // The first pair is also made current, so the sequence has a valid picture before its first
    // step.
    m_seqAction = pairs[0];
    m_seqMotion = pairs[1];
    m_seqIndex = 0;
    m_seqLast = 4;
    StartSequence(true, timed, durationMs, loop);
}

// Called last by both setters, once their fields are filled. It turns on exactly one of the two
// modes, so starting one kind of sequence ends the other.
void CGameActor::StartSequence(bool list, int32_t timed, uint32_t durationMs, int32_t loop) {
    m_seqLoop = loop;
    m_seqTimed = timed;
    m_seqEnding = 0;
    m_seqListMode = list;
    m_seqRangeMode = !list;
    m_seqTick = 1;
    // An untimed sequence stores 0 here, so the field means something only while m_seqTimed is
    // set.
    m_seqEndTime = timed ? ActorNow() + durationMs : 0;
}

// Call it after a sequence is started, since StartSequence writes the end time anew. It does not
// make an untimed sequence timed.
void CGameActor::SetMotionDeadline(uint32_t ms) { m_seqEndTime = ActorNow() + ms; }

// Starting a sequence leaves this step length alone, so a value set for one pose carries over
// until it is set again.
void CGameActor::SetMotionStep(uint8_t ticks) { m_seqStepTicks = ticks; }
