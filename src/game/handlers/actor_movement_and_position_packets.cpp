// The server's moves, turns, cell placements and actions of the world's actors, and the ground
// items and skill units it takes away.
#include "actor/actor_records.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "game/game_mode.h"
#include "game/packed_cells.h"
#include "net/packet_fields.h"
#include "world/world.h"

namespace {

constexpr int kWalkMsg = 0, kActMsg = 11, kGoToCellMsg = 19, kHeadDirectionMsg = 100;
constexpr int16_t kNoActionDamage = -30000;
constexpr int32_t kAttackerMotionMs = 432, kTargetMotionMs = 288;

MoveRecord ReadMove(CGameMode::Packet p, size_t moveAt, uint32_t tick) {
    uint8_t packed[6];
    for (size_t i = 0; i < 6; ++i) packed[i] = U8At(p, moveAt + i);
    MoveRecord r;
    r.startTime = tick;
    DecodeMoveData(packed, r.srcX, r.srcY, r.dstX, r.dstY, r.subX, r.subY);
    return r;
}

void SendRecord(CGameActor* actor, int message, const void* record) {
    if (actor) actor->SendMsg(nullptr, message, reinterpret_cast<intptr_t>(record), 0, 0, 0);
}

}  // namespace

void CGameMode::OnActorMove(Packet p) {
    const uint32_t tick = U32At(p, 12);
    const MoveRecord move = ReadMove(p, 6, tick);
    CGameActor* actor = FindActor(U32At(p, 2));
    g_clientContext.PlayerStatus().SyncServerTime(tick);
    SendRecord(actor, kWalkMsg, &move);
}

void CGameMode::OnPlayerMove(Packet p) {
    const uint32_t tick = U32At(p, 2);
    const MoveRecord move = ReadMove(p, 6, tick);
    g_clientContext.PlayerStatus().SyncServerTime(tick);
    SendRecord(GetPlayer(), kWalkMsg, &move);
}

void CGameMode::OnPlayerPositionFix(uint32_t actorId, int32_t x, int32_t y, int32_t flag) {
    if (CGameActor* actor = LookupActor(actorId)) actor->SendMsg(nullptr, kGoToCellMsg, x, y, 0, flag);
}

void CGameMode::OnActorAction8B(Packet p) {
    const int16_t damage = S16At(p, 18);
    if (damage == kNoActionDamage) return;
    AttackRecord r;
    r.damage = damage;
    r.attackType = U8At(p, 22);
    r.targetId = static_cast<int32_t>(U32At(p, 6));
    r.unused = static_cast<int32_t>(U32At(p, 10));  // the server tick
    r.hitCount = S16At(p, 20);
    r.valueA = S16At(p, 14);
    r.valueB = S16At(p, 16);
    r.attackSpeed = kAttackerMotionMs;
    r.hitMotionTime = kTargetMotionMs;
    SendRecord(LookupActor(U32At(p, 2)), kActMsg, &r);
}

void CGameMode::OnActorDirection(Packet p) {
    CGameActor* actor = LookupActor(U32At(p, 2));
    if (!actor) return;
    actor->m_angle = static_cast<float>((U8At(p, 8) + 4) * 45);
    actor->SendMsg(nullptr, kHeadDirectionMsg, S16At(p, 6), 0, 0, 0);
}

void CGameMode::OnActorSetCell(Packet p) {
    CGameActor* actor = LookupActor(U32At(p, 2));
    if (!actor) return;
    CellToWorld(S16At(p, 6), S16At(p, 8), actor->m_pos.x, actor->m_pos.z);
    actor->m_pos.y = GetGroundHeight(actor->m_pos.x, actor->m_pos.z);
}

void CGameMode::OnGroundItemGone(Packet p) {
    const uint32_t id = U32At(p, 2);
    if (m_world) m_world->RemoveItem(id);
    RemovePickRequest(id);
}

void CGameMode::OnSkillUnitGone(Packet p) {
    if (m_world) m_world->RemoveSkillObject(U32At(p, 2));
}
