// The projectiles' sprites by job, their flight and their one play.
#include "actor/projectiles.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "actor/actor_seams.h"
#include "actor/projectile_msgs.h"
#include "res/action_res.h"

namespace {

// Sprite and action file pairs by the shooter's or attacker's job: the name without its extension.
struct JobSprite {
    // Rows with fewer than five jobs are filled up with zeros, so 0 in this array is no job.
    int32_t jobs[5];
    const char* name;
};

constexpr JobSprite kArrowSprites[] = {
    {{1410, 1550}, "몬스터\\PEACH_TREE_BULLET"},
    {{1412, 1531}, "몬스터\\ROOT_PELLET"},
    {{1495}, "몬스터\\PEBBLE_LOBBER_BULLET"},
    {{1498}, "몬스터\\KESHAN_LOBBER_BULLET"},
    {{1500, 1555}, "몬스터\\PARASITE_BULLET"},
    {{1664}, "몬스터\\CANON_BULLET"},
    {{1665}, "몬스터\\CANON_BULLET_1"},
    {{1666}, "몬스터\\CANON_BULLET_2"},
    {{1667}, "몬스터\\CANON_BULLET_3"},
    {{1688, 2021}, "몬스터\\DAME_VORELA_BULLET"},
    {{1865}, "몬스터\\RAGGED_ZOMBIE_BULLET"},
    {{2364}, "몬스터\\PETAL_BULLET"},
    {{2475}, "몬스터\\MG_ROTTING_TENDRIL_BULLET"},
};
constexpr const char* kPlainArrow = "몬스터\\skel_archer_arrow";

constexpr int32_t kHydraJob = 1068;
constexpr float kHydraSpeed = 2.0f;
constexpr JobSprite kAttackSprites[] = {
    {{kHydraJob}, "몬스터\\hydra_atk"},
    {{1704, 1709}, "몬스터\\vel_rancor_ef"},
    {{1781}, "몬스터\\drosera_bullet"},
    {{1884, 1886}, "몬스터\\LUMKA_BULLET"},
    {{1957, 1958, 1959, 1960, 1961}, "몬스터\\ZERFALLEN_BULLET"},
    {{1988}, "몬스터\\PITCHERLY_BULLET"},
};
constexpr const char* kPlainAttack = "몬스터\\mandragora_atk";

// Returns the name in the first row that lists the job, or the fallback. Job 0 is kept out of the
// search because it would match the zero filling: the first row would then give it the peach tree
// bullet instead of the plain arrow.
template <size_t N>
const char* SpriteOf(const JobSprite (&table)[N], int32_t job, const char* otherwise) {
    for (const JobSprite& row : table)
        if (job != 0 && std::ranges::find(row.jobs, job) != std::end(row.jobs)) return row.name;
    return otherwise;
}

// Both setters let go of the resource held before. A missing file leaves its pointer null, so
// m_actRes is tested before each use below.
void LoadPair(CRenderObject& object, const char* name) {
    const std::string base(name);
    object.SetSprite((base + ".spr").c_str());
    object.SetAct((base + ".act").c_str());
}

// Frames fly 8 ticks; a target nearer than 40 units is reached at 5 units a tick.
constexpr float kFlightTicks = 8, kShortFlight = 40;
// Below this the arrow is already there.
constexpr float kNoFlight = 1e-3f;
constexpr float kDropBelowHand = 10;

}  // namespace

// Places the projectile at its start, hidden, and starts the clock that OnProcess measures the
// delay and the flight by. The flight factor goes back to 1 because TakeAim writes it only for
// near targets. With a null delay, m_delay keeps its value.
void CArrowEffect::Launch(const char* sprite, const Vector3d& start, const float* delay) {
    LoadPair(*this, sprite);
    m_flightFactor = 1;
    m_startPos = {start.x, start.y - kDropBelowHand, start.z};
    m_pos = m_startPos;
    m_isVisible = 0;
    m_motionStartTime = ActorNow();
    if (delay) m_delay = *delay;
}

// The pointers are read only after the message number is matched, and what they point to is
// copied, so a sender may pass locals. An aim message without its start or its point goes to the
// base class.
void CArrowEffect::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                           intptr_t a4) {
    const auto* start = reinterpret_cast<const Vector3d*>(a1);
    const auto* delay = reinterpret_cast<const float*>(a3);
    if (message == MsgNo(ProjectileMsg::kAimAtActor) && start) {
        Launch(SpriteOf(kArrowSprites, int32_t(a4), kPlainArrow), *start, delay);
        m_targetId = int32_t(a2);
        // Must follow Launch, as a failed look-up works from m_pos. The result can be ignored:
        // GetTargetPos fills in a point either way.
        GetTargetPos(uint32_t(m_targetId), m_targetPos);
    } else if (message == MsgNo(ProjectileMsg::kAimAtPoint) && start && a2) {
        Launch(kPlainArrow, *start, delay);
        const auto& point = *reinterpret_cast<const Vector3d*>(a2);
        m_targetPos = {point.x, point.y - kDropBelowHand, point.z};
        // Id 0 tells TakeAim to keep the fixed point and look up no actor.
        m_targetId = 0;
    } else {
        CRenderObject::SendMsg(sender, message, a1, a2, a3, a4);
    }
}

bool CArrowEffect::TakeAim() {
    // Also marks the aim as taken: OnProcess calls this only while the arrow is hidden, so the
    // velocity is set once and the arrow does not follow a target that moves later.
    m_isVisible = 1;
    Vector3d target = m_targetPos;
    // The actor may have moved during the delay, so it is looked up again. The answer goes to its
    // own variable because a failed look-up writes a point too, which must not replace the one
    // stored at launch.
    if (Vector3d found; m_targetId != 0 && GetTargetPos(uint32_t(m_targetId), found)) target = found;
    target.y -= kDropBelowHand;
    const Vector3d way{target.x - m_pos.x, target.y - m_pos.y, target.z - m_pos.z};
    const float d = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
    // A target at the start, or one that is no point, leaves nothing to fly.
    if (!(d >= kNoFlight) || !std::isfinite(d)) return false;
    // At 20 units the factor is 40 / 20 = 2 and k is 0.25, giving 5 units a tick for 4 ticks. At
    // 80 units the factor stays 1, giving 10 units a tick for 8 ticks.
    if (d < kShortFlight) m_flightFactor = kShortFlight / d;
    const float k = m_flightFactor / kFlightTicks;
    m_velocity = {way.x * k, way.y * k, way.z * k};
    SetAngleTowards(target.x, target.z);
    return true;
}

bool CArrowEffect::OnProcess() {
    const float t = GetMotionTicks();
    if (t < m_delay) return true;
    if (!m_isVisible && !TakeAim()) return false;
    ++m_frameCounter;
    m_curAction = m_baseAction;
    // The counter counts calls, not ticks: the motion holds for eight flying frames, then moves on
    // by one per call and stays on the last. The inner max keeps the upper bound from dropping
    // below 0, as std::clamp needs ordered bounds.
    if (m_frameCounter > kFlightTicks) {
        const int32_t last = m_actRes ? m_actRes->GetMotionCount(m_curAction) - 1 : 0;
        m_curMotion = std::clamp(m_curMotion + 1, 0, std::max(last, 0));
    }
    m_angleOffset = GetScreenAngle(m_angle);
    const float flown = t - m_delay;
    // Worked out from the start and the elapsed ticks, not added up per frame, so the frame rate
    // does not change the path.
    m_pos = {m_startPos.x + m_velocity.x * flown, m_startPos.y + m_velocity.y * flown,
             m_startPos.z + m_velocity.z * flown};
    return flown <= kFlightTicks / m_flightFactor;
}

CRootmaulAttackEffect::CRootmaulAttackEffect() { LoadPair(*this, kPlainAttack); }

void CRootmaulAttackEffect::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2,
                                    intptr_t a3, intptr_t a4) {
    if (message != MsgNo(ProjectileMsg::kAimAtActor))
        return CRenderObject::SendMsg(sender, message, a1, a2, a3, a4);
    const auto job = int32_t(a3);
    LoadPair(*this, SpriteOf(kAttackSprites, job, kPlainAttack));
    Vector3d at;
    // Unlike the arrow, this drops the point that a failed look-up writes and uses a default
    // position.
    m_pos = GetTargetPos(uint32_t(a1), at) ? at : Vector3d{};
    m_isVisible = 1;
    m_motionStartTime = ActorNow();
    // Ticks per motion, so a larger value plays slower. It must follow LoadPair, as the delay
    // comes from the newly loaded action. Set directly, it passes by the replay factor and the
    // positive test of SetMotionSpeed.
    m_motionSpeed = job == kHydraJob ? kHydraSpeed : m_actRes ? m_actRes->GetDelay(0) : 1.0f;
    if (const auto* delay = reinterpret_cast<const float*>(a2)) m_delay = *delay;
}

bool CRootmaulAttackEffect::OnProcess() {
    const float t = GetMotionTicks();
    if (t < m_delay) {
        m_isVisible = 0;
        return true;
    }
    m_isVisible = 1;
    if (m_motionFinished) return false;
    const int32_t n = std::max(m_actRes ? m_actRes->GetMotionCount(m_curAction) : 1, 1);
    // A speed of no length plays nothing: the sprite is over at once.
    const float f = m_motionSpeed > 0 ? (t - m_delay) / m_motionSpeed : INFINITY;
    // The negated test also ends the play for infinity and NaN, which must not reach the integer
    // conversion below. With 6 motions of 2 ticks, 7 ticks give f = 3.5 and motion 3; 12 ticks
    // give f = 6 and the end, on motion 5.
    if (!(f / float(n) < 1)) {
        m_curMotion = n - 1;
        m_motionFinished = 1;
        return false;
    }
    m_curMotion = int32_t(f) % n;
    return true;
}
