// The actor messages that place an actor or start its walk: the move record, the standing and
// walking appearance records and the walk to a cell.
#include <algorithm>
#include <cmath>

#include "actor/actor_message_steps.h"
#include "actor/actor_records.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "actor/mode_port.h"
#include "actor/replay_port.h"
#include "context/job_rules.h"

namespace {

// These messages turn a record or a target cell into an actor's position, appearance and state.
// The record handlers take a record's address in a[0] and ignore a null one, while GoToCell takes
// plain numbers. Standing records pass through PlaceStanding, full walking records through
// TakeWalkingRecord and then StartWalk, which asks RequestMove for a path at the actor's
// m_moveSpeed. The speed must therefore be in the actor before StartWalk is called. Positions
// inside a cell are counted in sixteenths, with 8 as the centre.
constexpr float kCellSize = 5.0f;
constexpr int32_t kPetKind = 7;
constexpr uint32_t kTranslucent = 0x44FFFFFF;
// Message 19's speeds when none is given.
constexpr int32_t kKnockedDownSpeed = 55, kSlideSpeed = 2;

// Nothing checks the type behind the address, so each handler must name the record its message
// really carries.
template <typename Record>
const Record* RecordOf(const ActorMsgArgs& a) {
    return reinterpret_cast<const Record*>(a[0]);
}

int32_t ObjectTypeOf(int32_t objectType, int32_t kind) {
    return kind == kPetKind ? kPetObjectType : objectType;
}

// Facing by the record's direction; a direction from outside the eight only turns further.
float AngleOf(int32_t direction) { return float(int64_t{direction} * 45 + 180); }

// Without a ground port the world position stays as it was, but the angle, area, cell and object
// type are still taken.
void PlaceStanding(CGameActor& actor, const ActorAppearInfo& r) {
    PlaceOnCell(actor, r.cellX, r.cellY);
    actor.m_angle = AngleOf(r.direction);
    actor.m_areaWidth = r.areaWidth;
    actor.m_areaHeight = r.areaHeight;
    actor.m_cellX = r.cellX;
    actor.m_cellY = r.cellY;
    actor.m_objectType = ObjectTypeOf(r.objectType, r.kind);
}

// The walk of a record: true when a path was found.
bool StartWalk(CGameActor& actor, int32_t srcX, int32_t srcY, int32_t subX, int32_t subY, int32_t dstX,
               int32_t dstY) {
    // A refused path returns before the cell, state and segment are written here, and the caller
    // decides what the actor does instead.
    if (!actor.RequestMove(srcX, srcY, subX, subY, dstX, dstY, actor.m_moveSpeed)) return false;
    actor.m_cellX = dstX;
    actor.m_cellY = dstY;
    actor.SetState(kStateWalk, 1);
    actor.m_pathSegment = 0;
    return true;
}

// What the walking records set before the walk; entering actors take their id and look afresh.
void TakeWalkingRecord(CGameActor& actor, const ActorMoveInfo& r, bool enters) {
    if (enters) actor.m_gid = uint32_t(r.id);
    actor.m_moveSpeed = r.speed;
    actor.m_moveStartTime = r.startTime;
    // The mapping reads the record's own effect state, so it does not depend on SetStateWords,
    // which runs later.
    const int32_t job = CGameActor::MapMountedJob(r.job, r.effectState);
    actor.m_objectType = ObjectTypeOf(r.objectType, r.kind);
    actor.SetJobAndSex(job, r.sex, enters ? 0 : 1);
    actor.SetStateWords(r.bodyState, r.effectState, r.healthState, 0);
    actor.m_stateValue = r.stateValue;
    actor.SetGuildEmblem(r.guildId, r.emblemVersion);
    actor.SetStateValuePair(r.statePair[0], r.statePair[1]);
}

// Entering actors stand; a held replay shows them in the posture it recorded (1 dead, 2 sitting).
int32_t EntryState(const ActorAppearInfo& r) {
    const CReplayPort* host = GetReplayPort();
    if (!host || !host->IsReplayPlaybackHeld()) return kStateStand;
    return r.posture == 1 ? kStateDead : r.posture == 2 ? kStateSit : kStateStand;
}

}  // namespace

// A cell's centre on the ground.
void PlaceOnCell(CGameActor& actor, int32_t cellX, int32_t cellY) {
    CGroundPort* host = GetGroundPort();
    if (!host) return;
    host->CellToWorld(cellX, cellY, actor.m_pos.x, actor.m_pos.z);
    // The height is looked up at the x and z that CellToWorld has just written, so this has to
    // come second.
    actor.m_pos.y = host->GetGroundHeight(actor.m_pos.x, actor.m_pos.z);
}

void PlaceInCell(CGameActor& actor, int32_t cellX, int32_t cellY, int32_t subX, int32_t subY) {
    PlaceOnCell(actor, cellX, cellY);
    // A sub-position of 8 adds nothing, 0 moves 2.5 units back and 12 moves 5 * 4 / 16 = 1.25
    // units forward. The 64-bit subtraction cannot overflow for any int32 value.
    actor.m_pos.x += kCellSize * float(int64_t{subX} - 8) / 16;
    actor.m_pos.z += kCellSize * float(int64_t{subY} - 8) / 16;
    // The ground may be higher or lower away from the centre, so the height is asked for again at
    // the shifted point.
    if (CGroundPort* host = GetGroundPort())
        actor.m_pos.y = host->GetGroundHeight(actor.m_pos.x, actor.m_pos.z);
}

// The cell and sixteenths of a world position, on cells of kCellSize around the host's centres.
void FineCellOf(float x, float z, int32_t& cellX, int32_t& cellY, int32_t& subX, int32_t& subY) {
    CGroundPort* host = GetGroundPort();
    // Set before the port is tested, so a caller without a ground gets the centre of cell 0, 0 and
    // not unset values.
    cellX = cellY = 0;
    subX = subY = 8;
    if (!host) return;
    host->WorldToCell(x, z, &cellX, &cellY);
    float centreX = 0, centreZ = 0;
    host->CellToWorld(cellX, cellY, centreX, centreZ);
    // The reverse of the offset in PlaceInCell: 0 from the centre gives floor(2.5 * 16 / 5) = 8
    // and -2.5 gives 0. An offset of +2.5 gives 16, which is clamped to 15 to stay in the cell. A
    // value that is not finite becomes 8, as converting it to an integer would be undefined.
    auto sixteenths = [](float offset) {
        const float v = std::floor((offset + kCellSize / 2) * 16 / kCellSize);
        return std::isfinite(v) ? int32_t(std::clamp(v, 0.0f, 15.0f)) : 8;
    };
    subX = sixteenths(x - centreX);
    subY = sixteenths(z - centreZ);
}

void WalkByRecord(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    const MoveRecord* r = RecordOf<MoveRecord>(a);
    if (!r) return;
    actor.m_moveStartTime = r->startTime;
    // Only the start time comes from the record here; the walk uses the speed the actor already
    // has.
    if (!StartWalk(actor, r->srcX, r->srcY, r->subX, r->subY, r->dstX, r->dstY))
        actor.SetState(kStateStand, 1);
}

// Leaves the actor's id, job, sex and speed alone, and makes it stand whatever posture the record
// gives.
void RefreshStanding(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    const ActorAppearInfo* r = RecordOf<ActorAppearInfo>(a);
    if (!r) return;
    PlaceStanding(actor, *r);
    actor.SetStateWords(r->bodyState, r->effectState, r->healthState, 0);
    actor.SetState(kStateStand, 1);
    actor.SetGuildEmblem(r->guildId, r->emblemVersion);
}

void StandingEnters(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    const ActorAppearInfo* r = RecordOf<ActorAppearInfo>(a);
    if (!r) return;
    actor.m_gid = uint32_t(r->id);
    actor.SetJobAndSex(CGameActor::MapMountedJob(r->job, r->effectState), r->sex, 0);
    PlaceStanding(actor, *r);
    actor.m_moveSpeed = r->speed;
    actor.SetStateWords(r->bodyState, r->effectState, r->healthState, 0);
    actor.SetState(EntryState(*r), 1);
    actor.m_stateValue = r->stateValue;
    if (r->job == kFlagJob) {
        // Joins two 16-bit halves: high 1 and low 5 give 65541. Masking the low half keeps the
        // sign bits of a negative value out of the high half.
        const uint32_t guild =
            (uint32_t(r->flagGuildHigh) & 0xFFFF) << 16 | (uint32_t(r->flagGuildLow) & 0xFFFF);
        actor.SetGuildEmblem(int32_t(guild), r->flagEmblemVersion);
    }
    actor.SetStateValuePair(r->statePair[0], r->statePair[1]);
    // a[1] picks the manner of entry: 1 makes the actor translucent, 2 launches the appearing
    // effect unless the effect state has bit 6, and other values add nothing.
    if (a[1] == 1) actor.m_color = kTranslucent;
    if (a[1] == 2 && !CJobRules::IsStateBit6(uint32_t(r->effectState)))
        actor.LaunchEffectObject(effect_ids::kAppearing);
}

void RefreshWalking(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    const ActorMoveInfo* r = RecordOf<ActorMoveInfo>(a);
    if (!r) return;
    TakeWalkingRecord(actor, *r, false);
    // The result is not used: without a path the actor keeps its state, whereas WalkingEnters
    // makes it stand.
    StartWalk(actor, r->srcX, r->srcY, r->subX, r->subY, r->dstX, r->dstY);
}

void WalkingEnters(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    const ActorMoveInfo* r = RecordOf<ActorMoveInfo>(a);
    if (!r) return;
    TakeWalkingRecord(actor, *r, true);
    // Placed before the walk is tried, so an actor for which no path is found stands at its source
    // point.
    PlaceInCell(actor, r->srcX, r->srcY, r->subX, r->subY);
    if (!StartWalk(actor, r->srcX, r->srcY, r->subX, r->subY, r->dstX, r->dstY))
        actor.SetState(kStateStand, 1);
}

void GoToCell(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    actor.m_moveStartTime = ActorServerNow();
    int32_t cellX = 0, cellY = 0, subX = 8, subY = 8;
    // The path starts from where the actor is in the world, not from m_cellX and m_cellY, which
    // may already hold the end of an earlier walk.
    FineCellOf(actor.m_pos.x, actor.m_pos.z, cellX, cellY, subX, subY);
    // This speed goes to RequestMove alone; m_moveSpeed is not changed by it.
    const auto speed = int32_t(a[2]) != 0    ? int32_t(a[2])
                       : actor.m_knockedDown ? kKnockedDownSpeed
                                             : kSlideSpeed;
    const auto dstX = int32_t(a[0]), dstY = int32_t(a[1]);
    // The argument is inverted: a[3] of 0 passes 1 to SetState, as the other handlers do, and
    // anything else passes 0.
    const uint8_t force = a[3] == 0 ? 1 : 0;
    if (!actor.RequestMove(cellX, cellY, subX, subY, dstX, dstY, speed)) {
        if (CModePort* host = GetModePort()) host->ClearRepeatRequests();
        actor.SetState(kStateStand, force);
        return;
    }
    actor.m_cellX = dstX;
    actor.m_cellY = dstY;
    // The position moves to the target only now, because the start cell was read from it and the
    // path had to be granted first.
    PlaceOnCell(actor, dstX, dstY);
    actor.UnregisterPosition();
    actor.SetState(kStateWalk, force);
    actor.m_pathSegment = 0;
    // A given speed lets the angle change and freezes the motion; a default speed keeps the angle
    // and leaves m_motionFrozen as it was.
    if (a[2] != 0) {
        actor.m_keepAngle = 0;
        actor.m_motionFrozen = 1;
    } else {
        actor.m_keepAngle = 1;
    }
}
