// The companion scripts' orders: move, move to the owner and attack requests, skills through the
// mode, and the monster test they aim by.
#include <lua.hpp>

#include <cstdlib>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "actor/mercenary_ai.h"
#include "actor/mercenary_ai_natives.h"
#include "actor/mode_port.h"
#include "actor/path_port.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/id_classes.h"
#include "context/skill_lists.h"
#include "context/small_queries.h"
#include "core/mode_msgs.h"
#include "data/skill_queries.h"
#include "platform/le_bytes.h"

namespace {

// Turns the scripts' orders into requests. Move, MoveToOwner and Attack build packets and send
// them directly, while the two skill orders go as messages to the mode. Each first checks that the
// id is the player's own companion, and an order that fails a check is dropped without an error to
// the script. IsMonster sends nothing: it answers whether an actor may be aimed at.
constexpr uint16_t kMovePacket = 0x0232, kAttackPacket = 0x0233, kMoveToOwnerPacket = 0x0234;
constexpr int64_t kMaxMoveCells = 24;

// The world's actor of an own companion's id, or null.
CGameActor* OwnCompanion(uint32_t id) {
    const CActorDirectoryPort* host = GetActorDirectory();
    // Both tests matter: an id can be the player's companion while its actor is not in the world.
    return host && IsOwnCompanion(id) ? host->FindActor(id) : nullptr;
}

int32_t CellOf(const CGameActor& actor, int32_t& y) {
    int32_t x = 0;
    y = 0;
    // With no ground the cell stays 0, 0.
    if (CGroundPort* host = GetGroundPort()) host->WorldToCell(actor.m_pos.x, actor.m_pos.z, &x, &y);
    return x;
}

bool IsHomunOrMercSkill(int32_t skill) {
    // The ranges include both ends: 8044 passes and 8045 does not.
    return (skill >= 8000 && skill <= 8044) || (skill >= 8200 && skill <= 8241) ||
           (skill >= 8400 && skill <= 8442);
}

bool CanAct(const CGameActor& companion) {
    return companion.m_state == kStateStand || companion.m_state == kStateWalk ||
           companion.m_state == kStateHitSlide;
}

void SendMode(int message, intptr_t a1, intptr_t a2, intptr_t a3) {
    if (CModePort* host = GetModePort()) host->SendMsg(message, a1, a2, a3, 0);
}

}  // namespace

int L_Move(lua_State* L) {
    const uint32_t id = ScriptId(L, 1);
    int32_t x = ScriptInt(L, 2), y = ScriptInt(L, 3);
    CGameActor* companion = OwnCompanion(id);
    CPathPort* host = GetPathPort();
    if (!companion || !host) return 0;
    // This comes before the distance test, so the cell measured is the same one that is packed
    // below.
    if (!host->CanWalkTo(x, y) && !host->FindWalkableOnLine(x, y)) return 0;
    int32_t cy = 0;
    const int32_t cx = CellOf(*companion, cy);
    // The distance is the sum of both axes: 12 and 12 cells pass, 13 and 12 are refused. The
    // 64-bit arithmetic keeps extreme script numbers from overflowing.
    if (std::llabs(int64_t(x) - cx) + std::llabs(int64_t(y) - cy) > kMaxMoveCells) return 0;
    uint8_t packet[9] = {};
    PutU16At(packet, kMovePacket);
    PutU32At(packet + 2, id);
    // Packs x and y as 10 bits each, high bits first, with the last 4 bits zero. Cell 150, 200
    // becomes the bytes 25 8C 80 in hex. Bits above the tenth are lost, so coordinates must stay
    // within 0 to 1023.
    packet[6] = uint8_t(x >> 2);
    packet[7] = uint8_t((x << 6) | ((y >> 4) & 0x3F));
    packet[8] = uint8_t(y << 4);
    SendCompanionPacket(packet, sizeof packet);
    return 0;
}

int L_MoveToOwner(lua_State* L) {
    const uint32_t id = ScriptId(L, 1);
    if (!OwnCompanion(id)) return 0;
    uint8_t packet[6] = {};
    PutU16At(packet, kMoveToOwnerPacket);
    PutU32At(packet + 2, id);
    SendCompanionPacket(packet, sizeof packet);
    return 0;
}

int L_Attack(lua_State* L) {
    const uint32_t id = ScriptId(L, 1), targetId = ScriptId(L, 2);
    // The kind comes from the script's host and not from the id, so a homunculus's script cannot
    // order the mercenary to attack. It also selects the interval and the time slot, which keeps
    // the two paces apart.
    const int32_t kind = NativeHost(L)->m_kind == CMercenaryAI::kHomunculus ? 0 : 1;
    const CCompanions& companions = g_clientContext.Companions();
    const CIdClasses& ids = g_clientContext.IdClasses();
    // Neither companion attacks the other.
    const int partner = kind == 0 ? companions.m_mercId : companions.m_homunId;
    const bool own = kind == 0 ? ids.IsMyHomunId(int(id)) : ids.IsMyMercenaryId(int(id));
    // A partner of -1 means there is none to protect, so the target is then not compared.
    if (!own || (partner != -1 && int(targetId) == partner)) return 0;
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* target = host ? host->FindActor(targetId) : nullptr;
    // Both actors must be in the world, and a hidden target is refused before the attack time is
    // touched.
    if (!host || !host->FindActor(id) || !target || IsHiddenActor(*target)) return 0;
    const uint32_t now = ActorNow();
    const int interval = kind == 0 ? companions.m_homunAttackInterval : companions.m_mercAttackInterval;
    uint32_t& last = g_clientContext.Companions().m_lastAttackTime[kind];
    if (Since(now, last + uint32_t(interval)) <= 0) return 0;
    uint8_t packet[11] = {};
    PutU16At(packet, kAttackPacket);
    PutU32At(packet + 2, id);
    PutU32At(packet + 6, targetId);
    SendCompanionPacket(packet, sizeof packet);
    // Stored only here, so refused requests do not delay the next attack.
    last = now;
    return 0;
}

int L_SkillObject(lua_State* L) {
    const uint32_t id = ScriptId(L, 1);
    const int32_t level = ScriptInt(L, 2), skill = ScriptInt(L, 3);
    const uint32_t targetId = ScriptId(L, 4);
    if (!g_clientContext.SkillLists().GetSkill(skill).m_isValid || !IsOwnCompanion(id) ||
        !IsHomunOrMercSkill(skill))
        return 0;
    const CGameActor* target = FindActorOrPlayer(targetId);
    // A missing target does not stop the order here; it only keeps the use message below from
    // being sent.
    if (target && IsHiddenActor(*target)) return 0;
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* companion = host ? host->FindActor(id) : nullptr;
    if (companion && target && CanAct(*companion))
        SendMode(mode_msgs::kUseSkillOnActor, skill, intptr_t(targetId), level);
    // Sent even when the companion could not act and no skill was used.
    SendMode(mode_msgs::kAttackLock, 0, 0, 0);
    // The 1 tells the script that the skill is in the special set, not that it was used. Otherwise
    // there is no result, which the script reads as nil.
    if (!IsSkillInSpecialSet(skill)) return 0;
    lua_pushnumber(L, 1);
    return 1;
}

int L_SkillGround(lua_State* L) {
    const uint32_t id = ScriptId(L, 1);
    const int32_t level = ScriptInt(L, 2), skill = ScriptInt(L, 3);
    const int32_t x = ScriptInt(L, 4), y = ScriptInt(L, 5);
    if (!IsOwnCompanion(id) || !IsHomunOrMercSkill(skill)) return 0;
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* companion = host ? host->FindActor(id) : nullptr;
    if (companion && CanAct(*companion)) {
        // The mode takes skill, x, y, level, while the script passes level, skill, x, y. The
        // message carries a pointer to this local array, so the receiver must read it before
        // SendMsg returns.
        const int32_t record[4] = {skill, x, y, level};
        SendMode(mode_msgs::kUseGroundSkill, reinterpret_cast<intptr_t>(record), 0, 0);
    }
    SendMode(mode_msgs::kAttackLock, 0, 0, 0);
    return 0;
}

int L_IsMonster(lua_State* L) {
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGroundPort* ground = GetGroundPort();
    CGameActor* actor = host ? host->FindActor(ScriptId(L, 1)) : nullptr;
    int result = 0;
    if (actor) {
        const int32_t job = actor->GetEffectiveJob();
        const bool pet = actor->m_objectType == kPetObjectType;
        // Jobs 1001 to 3998 that are not pets take the monster branch. The rest count only as
        // player enemies, so a pet with a monster's job is not aimed at as a monster.
        if (job <= 1000 || job > 3998 || pet) {
            CGameActor* player = host->GetPlayer();
            bool enemy = false;
            // The first matching rule decides. A job that is no player's is no enemy; on a free
            // fight map everyone outside the party is; otherwise, under world flag A, everyone
            // outside the player's guild is. With neither, no player is an enemy. Guild id 0 means
            // no guild, so two guildless players do not count as fellows.
            if (!CGameActor::IsPcJob(job))
                enemy = false;
            else if (ground->IsFreeFightMap())
                enemy = !g_clientContext.SmallQueries().IsPartyMember(actor->m_gid, true);
            else if (g_clientContext.IdClasses().GetWorldFlagA())
                enemy = !(actor->GetGuildId() != 0 && player && actor->GetGuildId() == player->GetGuildId());
            result = enemy && !IsHiddenActor(*actor);
        } else {
            result = actor->m_actorKind != 9 && actor->m_actorKind != 10 && !IsHiddenActor(*actor);
        }
    }
    // Pushes 1 or 0, also 0 for an unknown id. Lua treats 0 as true, so scripts must compare the
    // number.
    lua_pushnumber(L, result);
    return 1;
}
