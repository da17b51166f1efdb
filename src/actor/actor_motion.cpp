// CGameActor's motion operations: the direction rule, the action change, the walk and attack frames,
// the path request and the ranged attacker's projectile.
#include <algorithm>
#include <cmath>

#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/effect_maker_port.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "actor/path_port.h"
#include "actor/replay_port.h"
#include "context/job_id_sets.h"
#include "res/action_res.h"

namespace {

// Speeds outside these bounds are planned at the bound: a path's times then always grow, and no
// arrival time wraps the 32-bit clock inside a path.
constexpr int64_t kFastestMsPerCell = 1, kSlowestMsPerCell = 100000;
// A path already over is planned again at this fraction of the speed, so the actor hurries.
constexpr int64_t kHurryNumerator = 10, kHurryDenominator = 13;
constexpr double kWalkFrameFactor = 0.37 * 4.0;

constexpr IdRange kArrowJobs[] = {1016, 1189, 1253,         1258, 1276, 1282, 1285, 1410,        1412,
                                  1420, 1453, 1455,         1473, 1495, 1498, 1500, 1531,        1550,
                                  1555, 1688, {1664, 1667}, 1865, 2021, 2364, 2475, {6017, 6026}};
constexpr IdRange kRootmaulJobs[] = {1020, 1068, 1704, 1709, 1781, 1884, 1886, {1957, 1961}, 1988};

int32_t BoundedSpeed(int64_t msPerCell) {
    return static_cast<int32_t>(std::clamp(msPerCell, kFastestMsPerCell, kSlowestMsPerCell));
}

// The speed on the replay's time scale, truncated; a scale that is no usable factor leaves it.
int32_t ScaledSpeed(int32_t msPerCell, float scale) {
    if (scale == 1.0f || !std::isfinite(scale) || scale <= 0) return BoundedSpeed(msPerCell);
    const double scaled = static_cast<double>(msPerCell) * scale;
    return BoundedSpeed(static_cast<int64_t>(std::clamp(scaled, -1e9, 1e9)));
}

}  // namespace

int32_t CGameActor::GetDirection(float angle) {
    if (!GetModePort()) return 0;
    const int32_t job = GetEffectiveJob();
    const bool groupStart = m_baseAction == 0 || m_baseAction == 8 || m_baseAction == 16;
    const bool round = (IsPcJob(job) && groupStart) || (IsIdBetween(job, 46, 999) && m_baseAction == 0) ||
                       (IsIdBetween(job, 6018, 6052) && groupStart);
    return DirectionOf(angle, round);
}

void CGameActor::SetAction(int32_t action, int32_t ignored, int32_t motionType) {
    CRenderObject::SetAction(action, ignored, motionType);
    m_attackFrame = -1.0f;
    m_keepAngle = 0;
}

void CGameActor::UpdateActionIndex() { m_curAction = GetDirection(m_angle) + m_baseAction; }

void CGameActor::AddWalkDistance(float oldX, float oldZ) { m_walkDistance += DistanceTo(oldX, oldZ); }

// The walk frame count wraps with the distance; fmod keeps a long day's walk from converting a value
// past the integer range.
void CGameActor::CalcMotionFrame() {
    if (!m_actRes || !(m_motionSpeed > 0)) return;
    const int32_t frames = m_actRes->GetMotionCount(m_curAction);
    const double steps = static_cast<double>(m_walkDistance) * kWalkFrameFactor / m_motionSpeed;
    m_curMotion = std::isfinite(steps) && steps >= 0 ? static_cast<int32_t>(std::fmod(steps, frames)) : 0;
}

float CGameActor::GetAttackFrame() {
    if (!m_actRes) return 0;
    const int32_t frames = m_actRes->GetMotionCount(m_curAction);
    for (int32_t m = 0; m < frames; ++m)
        if (m_actRes->GetEventName(m_actRes->GetMotion(m_curAction, m).m_eventId) == "atk")
            return static_cast<float>(m);
    return static_cast<float>(std::max(frames - 2, 0));
}

bool CGameActor::RequestMove(int32_t srcX, int32_t srcY, int32_t subX, int32_t subY, int32_t dstX,
                             int32_t dstY, int32_t msPerCell) {
    CPathPort* host = GetPathPort();
    CReplayPort* replay = GetReplayPort();
    if (!host) return false;
    const int32_t speed = ScaledSpeed(msPerCell, replay->GetReplayTimeScale());
    const bool found = host->FindPath(m_moveStartTime, srcX, srcY, subX, subY, dstX, dstY, speed, m_path);
    const uint32_t now = ActorServerNow();
    if (!found || static_cast<int32_t>(m_path.GetEndTime() - now) > 0) return found;
    m_moveStartTime = now;
    const int32_t hurried = BoundedSpeed(int64_t{speed} * kHurryNumerator / kHurryDenominator);
    return host->FindPath(now, srcX, srcY, subX, subY, dstX, dstY, hurried, m_path);
}

void CGameActor::LaunchRangedAttackEffect(uint32_t targetId, float delay) {
    CEffectMakerPort* host = GetEffectMakers();
    if (!host) return;
    const int32_t job = GetEffectiveJob();
    if (InIdSet(kArrowJobs, job))
        host->MakeAttackArrowEffect(m_pos, targetId, delay, job);
    else if (InIdSet(kRootmaulJobs, job))
        host->MakeRootmaulAttackEffect(targetId, job, 0.0f);
}
