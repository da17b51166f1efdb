// The server's moves, turns, cell placements and actions of the world's actors, and the ground
// items and skill units it takes away.
#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_state_tables.h"
#include "game/packed_cells.h"
#include "net/packet_fields.h"
#include "world/world.h"

namespace {

// Reads movement packets by fixed byte offsets and hands the result to the actor concerned, mostly
// as a message carrying a record or cell numbers. Both walk handlers also set the server clock
// from the packet's tick before the walk starts. Turning and cell placement write the actor's
// fields directly, and the two removal handlers act on the world's items and skill objects. An id
// that matches no actor is ignored, though the clock is still set.
constexpr int16_t kNoActionDamage = -30000;
constexpr int32_t kAttackerMotionMs = 432, kTargetMotionMs = 288;

// Unpacks the six bytes at moveAt into source cell, destination cell and sub-cell parts. The
// caller passes the tick because the two walk packets keep it in different places: after the move
// data in one, before it in the other.
MoveRecord ReadMove(CGameMode::Packet p, size_t moveAt, uint32_t tick) {
    uint8_t packed[6];
    for (size_t i = 0; i < 6; ++i) packed[i] = U8At(p, moveAt + i);
    MoveRecord r;
    r.startTime = tick;
    DecodeMoveData(packed, r.srcX, r.srcY, r.dstX, r.dstY, r.subX, r.subY);
    return r;
}

// Passes the address of a record on the caller's stack, so the pointer holds only until SendMsg
// returns. A null actor is skipped here, which spares the callers the check.
void SendRecord(CGameActor* actor, int message, const void* record) {
    if (actor) actor->SendMsg(nullptr, message, reinterpret_cast<intptr_t>(record), 0, 0, 0);
}

}  // namespace

void OnActorMove(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t tick = U32At(p, 12);
    const MoveRecord move = ReadMove(p, 6, tick);
    CGameActor* actor = mode.FindActor(U32At(p, 2));
    // The clock is synced before the walk message and even when the actor is unknown, since the
    // tick is useful without it.
    ctx.client.PlayerStatus().SyncServerTime(tick);
    SendRecord(actor, actor_msgs::kWalkByRecord, &move);
}

void OnPlayerMove(HandlerContext& ctx, Packet p) {
    const uint32_t tick = U32At(p, 2);
    const MoveRecord move = ReadMove(p, 6, tick);
    ctx.client.PlayerStatus().SyncServerTime(tick);
    SendRecord(ctx.mode.GetPlayer(), actor_msgs::kWalkByRecord, &move);
}

// 0x88 and 0x8cd place an actor on a cell; the newer one carries the flag.
template <int32_t flag>
void OnPlayerPositionFix(HandlerContext& ctx, Packet p) {
    if (CGameActor* actor = LookupActor(ctx, U32At(p, 2)))
        actor->SendMsg(nullptr, actor_msgs::kGoToCell, U16At(p, 6), U16At(p, 8), 0, flag);
}

void OnActorAction8B(HandlerContext& ctx, Packet p) {
    const int16_t damage = S16At(p, 18);
    // This damage value marks a packet with no action to play, so it is dropped before a record is
    // built.
    if (damage == kNoActionDamage) return;
    AttackRecord r;
    r.damage = damage;
    r.attackType = U8At(p, 22);
    r.targetId = static_cast<int32_t>(U32At(p, 6));
    r.unused = static_cast<int32_t>(U32At(p, 10));  // the server tick
    r.hitCount = S16At(p, 20);
    r.valueA = S16At(p, 14);
    r.valueB = S16At(p, 16);
    // Both times are fixed constants; neither is read from the packet.
    r.attackSpeed = kAttackerMotionMs;
    r.hitMotionTime = kTargetMotionMs;
    SendRecord(LookupActor(ctx, U32At(p, 2)), actor_msgs::kAttack, &r);
}

void OnActorDirection(HandlerContext& ctx, Packet p) {
    CGameActor* actor = LookupActor(ctx, U32At(p, 2));
    if (!actor) return;
    // Eight directions of 45 degrees, offset by half a turn: 0 gives 180, 2 gives 270.
    actor->m_angle = static_cast<float>((U8At(p, 8) + 4) * 45);
    actor->SendMsg(nullptr, actor_msgs::kHeadTurn, S16At(p, 6), 0, 0, 0);
}

void OnActorSetCell(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CGameActor* actor = LookupActor(ctx, U32At(p, 2));
    if (!actor) return;
    mode.CellToWorld(S16At(p, 6), S16At(p, 8), actor->m_pos.x, actor->m_pos.z);
    // The height is looked up from the x and z just written, so it must follow the cell
    // conversion.
    actor->m_pos.y = mode.GetGroundHeight(actor->m_pos.x, actor->m_pos.z);
}

void OnGroundItemGone(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    if (mode.m_world) mode.m_world->RemoveItem(id);
    // The pick request for the item is dropped even when there is no world.
    RemovePickRequest(mode, id);
}

void OnSkillUnitGone(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    if (mode.m_world) mode.m_world->RemoveSkillObject(U32At(p, 2));
}

PacketRows ActorMovementAndPositionPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x086, OnActorMove},     {0x087, OnPlayerMove},     {0x088, OnPlayerPositionFix<0>},
        {0x08b, OnActorAction8B}, {0x09c, OnActorDirection}, {0x0a1, OnGroundItemGone},
        {0x120, OnSkillUnitGone}, {0x1ff, OnActorSetCell},   {0x8cd, OnPlayerPositionFix<1>},
    };
    return kRows;
}
