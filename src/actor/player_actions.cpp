// CPlayer::ProcessPendingAction: the pending attack, pick-up or skill carried toward its target until
// it is in range, and the target's size that shortens the way.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actor/actor_directory_port.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/ground_port.h"
#include "actor/mode_port.h"
#include "actor/path_port.h"
#include "actor/player.h"
#include "actor/player_orders.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "core/mode_msgs.h"

namespace player_actions {

// Carries one pending order a step further each tick: it looks up the target if there is one,
// works out the reach, then either sends the act as a message to the player itself or asks for a
// walk toward an approach cell. The last cell asked for is remembered, which keeps the same
// request from going out every tick. For attacks and skills on actors, the target's size shortens
// the measured distance and shifts the approach cell.
constexpr uint32_t kChaseMs = 450;
constexpr int32_t kLargeTargetRadius = 5, kLargeTargetReach = 20;
constexpr int32_t kMinUnitRange = 5, kUnitRangeExceptSkill = 124;

// A range in cells as a world distance.
float Reach(int32_t range) { return float(range) * 5 + 5.5f; }

float Distance(const Vector3d& a, const Vector3d& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The cell offsets of the eight sectors around a target, from straight ahead clockwise.
struct SectorStep {
    float below;
    int32_t dx, dy;
};
// The bounds must rise, since the first one above the angle is taken. Angles from 340 up match no
// row and keep the caller's default step, which equals the first row's because that sector runs
// across zero.
constexpr SectorStep kSectorSteps[] = {{25, 0, 1},   {70, 1, 1},    {115, 1, 0},  {160, 1, -1},
                                       {205, 0, -1}, {250, -1, -1}, {295, -1, 0}, {340, -1, 1}};

}  // namespace player_actions

// Takes off 20 world units when m_granny is 1, otherwise (radius + 1) * 4: radius 2 shortens a
// distance of 30 to 18. Radius 0 takes off nothing.
float CPlayer::AdjustTargetDistance(const CGameActor& target, float distance) {
    using namespace player_actions;
    using namespace player_orders;
    if (target.m_granny == 1) {
        distance -= kLargeTargetReach;
    } else {
        const int32_t radius = const_cast<CGameActor&>(target).GetLocationRadius();
        if (radius > 0) distance -= float(radius + 1) * 4;
    }
    return std::max(distance, 0.0f);
}

// cellY comes before cellX, so callers pass ay, ax. With a radius of 2 and an angle of 90, the row
// bounded by 115 is chosen and cellX grows by 2.
void CPlayer::OffsetCellByTargetSize(CGameActor& target, float targetX, float targetZ, int32_t& cellY,
                                     int32_t& cellX) {
    using namespace player_actions;
    using namespace player_orders;
    const int32_t c = target.m_granny == 1 ? kLargeTargetRadius : target.GetLocationRadius();
    if (c == 0) return;
    const float angle = AngleBetween(m_pos.x, m_pos.z, targetX, targetZ);
    SectorStep step{360, 0, 1};
    for (const SectorStep& s : kSectorSteps) {
        if (angle < s.below) {
            step = s;
            break;
        }
    }
    cellX += step.dx * c;
    cellY += step.dy * c;
}

// States from 16 up count as free, as do standing, walking and the hit slide. In the others an
// order waits for a later tick and is not dropped.
bool CPlayer::IsBusy() const {
    using namespace player_actions;
    using namespace player_orders;
    return m_state != kStateStand && m_state != kStateWalk && m_state != kStateHitSlide && m_state < 16;
}

// Lets an act go ahead although the distance test fails. MoveByRecord sets the player's cell to
// the destination when a walk begins, so this can hold before arrival.
bool CPlayer::OnLastRequestedCell() const { return m_cellX == m_moveReqCellX && m_cellY == m_moveReqCellY; }

void CPlayer::WalkToward(int32_t cellX, int32_t cellY) {
    using namespace player_actions;
    using namespace player_orders;
    // The callers come here on every tick they are out of range, so a repeated cell has to end
    // here. SetState resets the pair to -1 for states other than walking.
    if (cellX == m_moveReqCellX && cellY == m_moveReqCellY) return;
    m_moveReqCellX = cellX;
    m_moveReqCellY = cellY;
    SendMsg(this, actor_msgs::kWalkRequest, cellX, cellY, 0, 0);
}

void CPlayer::ProcessPendingAction() {
    using namespace player_actions;
    using namespace player_orders;
    switch (m_pendingAction) {
        case 1:
        case 5: AttackTarget(); return;
        case 2: PickUp(); return;
        case 3: SkillOnActor(); return;
        case 4: SkillOnCell(); return;
        case 6: SkillOnUnit(); return;
        default: return;
    }
}

void CPlayer::PickUp() {
    using namespace player_actions;
    using namespace player_orders;
    CGroundPort* host = GetGroundPort();
    CModePort* mode = GetModePort();
    CActorDirectoryPort* actors = GetActorDirectory();
    CPathPort* paths = GetPathPort();
    const CRenderObject* item = host ? actors->FindGroundItem(uint32_t(m_actionTargetId)) : nullptr;
    if (!item) return SendMsg(this, actor_msgs::kCancelOrder, 0, 0, 0, 0);
    int32_t px = 0, py = 0, ix = 0, iy = 0;
    host->WorldToCell(m_pos.x, m_pos.z, &px, &py);
    host->WorldToCell(item->m_pos.x, item->m_pos.z, &ix, &iy);
    int32_t sx = ix, sy = iy;
    paths->StepTowardCell(px, py, sx, sy);
    // Stricter than IsBusy: a walking player waits too, so the next step toward the item is asked
    // for only when the walk has ended.
    if (m_state != kStateStand && m_state < 16) return;
    // One cell away on each axis is near enough, diagonals included: from (10, 10) an item on (11,
    // 11) is picked up and one on (12, 10) is walked to.
    if (std::llabs(int64_t{px} - ix) > 1 || std::llabs(int64_t{py} - iy) > 1) return WalkToward(sx, sy);
    SendMsg(this, actor_msgs::kTurnToCell, ix, iy, 0, 0);
    if (mode->NotePickRequest(uint32_t(m_actionTargetId)))
        mode->SendMsg(mode_msgs::kPickUpItem, m_actionTargetId, 0, 0, 0);
    SendMsg(this, actor_msgs::kCancelOrder, 0, 0, 0, 0);
}

void CPlayer::SkillOnActor() {
    using namespace player_actions;
    using namespace player_orders;
    CActorDirectoryPort* host = GetActorDirectory();
    CModePort* mode = GetModePort();
    CPathPort* paths = GetPathPort();
    CGameActor* target = !host                                 ? nullptr
                         : uint32_t(m_actionTargetId) == m_gid ? this
                                                               : host->FindActor(uint32_t(m_actionTargetId));
    if (!target) return SendMsg(this, actor_msgs::kCancelOrder, 0, 0, 0, 0);
    const int32_t range = mode->QuerySkillAttackRange(m_skillId, m_skillLevel);
    int32_t ax = 0, ay = 0;
    paths->FindApproachCell(m_pos.x, m_pos.z, target->m_pos.x, target->m_pos.z, range, ax, ay);
    if (IsBusy()) return;
    // A range of 9 reaches 50.5 world units, five a cell and 5.5 over.
    if (AdjustTargetDistance(*target, Distance(m_pos, target->m_pos)) <= Reach(range) ||
        OnLastRequestedCell()) {
        // The cast takes skill, level and target from the fields; the cancel after it ends the
        // order, so one order casts once.
        SendMsg(this, actor_msgs::kCastNow, 0, 0, 0, 0);
        SendMsg(this, actor_msgs::kCancelOrder, 0, 0, 0, 0);
        return;
    }
    if ((ax == m_moveReqCellX && ay == m_moveReqCellY) || m_state == kStateAttack) return;
    OffsetCellByTargetSize(*target, target->m_pos.x, target->m_pos.z, ay, ax);
    WalkToward(ax, ay);
}

void CPlayer::SkillOnCell() {
    using namespace player_actions;
    using namespace player_orders;
    CGroundPort* host = GetGroundPort();
    CModePort* mode = GetModePort();
    CPathPort* paths = GetPathPort();
    if (!host) return;
    Vector3d point;
    host->CellToWorld(m_skillCellX, m_skillCellY, point.x, point.z);
    // The player's own height, so that Distance measures along the ground only.
    point.y = m_pos.y;
    const int32_t range = mode->QuerySkillAttackRange(m_skillId, m_skillLevel);
    int32_t ax = 0, ay = 0;
    paths->FindApproachCell(m_pos.x, m_pos.z, point.x, point.z, range, ax, ay);
    if (IsBusy()) return;
    if (Distance(m_pos, point) <= Reach(range) || OnLastRequestedCell()) {
        // Unlike SkillOnActor this sends no cancel: m_pendingAction stays 4 until another message
        // changes it.
        SendMsg(this, actor_msgs::kCastGroundSkillNow, 0, 0, 0, 0);
        return;
    }
    if ((ax == m_moveReqCellX && ay == m_moveReqCellY) || m_state == kStateAttack) return;
    WalkToward(ax, ay);
}

void CPlayer::SkillOnUnit() {
    using namespace player_actions;
    using namespace player_orders;
    CModePort* host = GetModePort();
    CActorDirectoryPort* actors = GetActorDirectory();
    CPathPort* paths = GetPathPort();
    CGameActor* unit = host ? actors->FindSkillObject(uint32_t(m_actionTargetId)) : nullptr;
    if (!unit) return SendMsg(this, actor_msgs::kCancelOrder, 0, 0, 0, 0);
    int32_t range = host->QuerySkillAttackRange(m_skillId, m_skillLevel);
    // A short range is raised to the larger of 5 and the attack range: 2 becomes 9 with an attack
    // range of 9, and 5 with one of 1. Skill 124 keeps its own range, as does any skill when the
    // mode answers the query with something other than 0.
    if (host->SendMsg(mode_msgs::kPendingSkillKind, 0, 0, 0, 0) == 0 && range < kMinUnitRange &&
        m_skillId != kUnitRangeExceptSkill)
        range = std::max(kMinUnitRange, host->GetAttackRange());
    int32_t ax = 0, ay = 0;
    paths->FindApproachCell(m_pos.x, m_pos.z, unit->m_pos.x, unit->m_pos.z, range, ax, ay);
    if (IsBusy()) return;
    const int32_t unitJob = unit->GetEffectiveJob();
    if (Distance(m_pos, unit->m_pos) <= Reach(range) || OnLastRequestedCell()) {
        const bool attackable = IsAttackableUnitKind(unitJob);
        SendMsg(this, attackable && m_skillId == 0 ? actor_msgs::kAttackOnce : actor_msgs::kCastNow, 0, 0, 0,
                0);
        return;
    }
    if (ax == m_moveReqCellX && ay == m_moveReqCellY) return;
    if (m_state == kStateAttack && !InList(unitJob, {141, 143, 152})) return;
    WalkToward(ax, ay);
}

bool CPlayer::AttackAllowedInState() const {
    using namespace player_actions;
    using namespace player_orders;
    if (InList(m_state, {kStateStand, kStateWalk, kStateHitSlide})) return true;
    const int32_t job = GetEffectiveJob();
    // Some jobs may attack from further states. In state 20, for example, job 24 may attack and
    // job 16 may not, since only the second list adds the states from 16 up.
    const bool performs = InList(m_state, {7, kStateFacingPose});
    if (InList(job, {16, 4017, 4039})) return performs;
    if ((job >= 4046 && job <= 4215) || job == 24 || job == 25) return performs || m_state >= 16;
    return false;
}

void CPlayer::AttackTarget() {
    using namespace player_actions;
    using namespace player_orders;
    CActorDirectoryPort* host = GetActorDirectory();
    CModePort* mode = GetModePort();
    CGroundPort* ground = GetGroundPort();
    CPathPort* paths = GetPathPort();
    CGameActor* target = host ? host->FindActor(uint32_t(m_actionTargetId)) : nullptr;
    if (!target) return SendMsg(this, actor_msgs::kCancelOrder, 0, 0, 0, 0);
    // A dead target or an unsuited state only skips this tick; the order is kept.
    if (target->m_state == kStateDead || !AttackAllowedInState()) return;
    const int32_t range = mode->GetAttackRange();
    const uint32_t now = ActorNow();
    if (AdjustTargetDistance(*target, Distance(m_pos, target->m_pos)) <= Reach(range) ||
        OnLastRequestedCell()) {
        // Has to come before m_attackSent is set below, since the cancel zeroes that field.
        if (m_attackMode == 2) SendMsg(this, actor_msgs::kCancelOrder, 0, 0, 0, 0);
        // Once an attack is asked for, m_attackSent holds back both further requests and the chase
        // until an attack order, a reattack order or a cancel clears it.
        if (m_attackSent || Since(now, m_lastAttackTime) <= int32_t(kThrottleMs)) return;
        m_lastAttackTime = now;
        ++m_attackCount;
        m_attackSent = 1;
        SendMsg(this, m_attackMode == 2 ? actor_msgs::kAttackOnce : actor_msgs::kAttackOn, 0, 0, 0, 0);
        return;
    }
    float pointX = target->m_pos.x, pointZ = target->m_pos.z;
    // Action 1 aims at the world point of the target's cell, action 5 at the target's own
    // position.
    if (m_pendingAction == 1) ground->CellToWorld(target->m_cellX, target->m_cellY, pointX, pointZ);
    int32_t ax = 0, ay = 0;
    paths->FindApproachCell(m_pos.x, m_pos.z, pointX, pointZ, range, ax, ay);
    OffsetCellByTargetSize(*target, pointX, pointZ, ay, ax);
    const uint32_t wait = m_pendingAction == 5 ? kThrottleMs : kChaseMs;
    if ((ax == m_moveReqCellX && ay == m_moveReqCellY) || m_state == kStateAttack || m_attackSent ||
        Since(now, m_lastChaseTime) <= int32_t(wait))
        return;
    m_moveReqCellX = ax;
    m_moveReqCellY = ay;
    m_lastChaseTime = now;
    SendMsg(this, actor_msgs::kWalkRequest, ax, ay, 0, 0);
}
