// GetV: what the companion scripts may read of the actors, the player and their companion, in the
// homunculus's and the mercenary's variants.
#include <lua.hpp>

#include <cmath>

#include "actor/actor_directory_port.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "actor/mercenary_ai.h"
#include "actor/mercenary_ai_natives.h"
#include "actor/mode_port.h"
#include "actor/path_port.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/small_queries.h"

namespace {

// Answers the scripts' GetV queries. L_GetV reads a code and an id, finds the actor, and builds an
// AiVariant from its host's kind, so one set of helpers serves both companions. The enumerators
// are the numbers scripts pass, 0 to 14, so their order must not change; PushVital also needs its
// four codes to be consecutive. Most answers are one number, with -1 often standing for no answer,
// but positions are two numbers. WidenRange and ApproachPosition adjust the skill ranges and
// positions before they are pushed.
enum ValueCode {
    kVPlayerId,
    kVPosition,
    kVLastArgument,
    kVState,
    kVAttackRange,
    kVTarget,
    kVSkillRange,
    kVHomunType,
    kVHp,
    kVSp,
    kVMaxHp,
    kVMaxSp,
    kVMercenaryType,
    kVSkillPosition,
    kVSkillLevelRange
};

struct AiVariant {
    bool homunculus;
    uint32_t companionId;
};

uint32_t ScriptPlayerId() { return g_clientContext.PlayerStatus().m_accountId; }

int PushNumber(lua_State* L, double value) {
    lua_pushnumber(L, value);
    return 1;
}

// HP, SP and their maxima of the player or of this variant's companion; -1 for anyone else.
int PushVital(lua_State* L, const AiVariant& v, uint32_t id, int code) {
    const CPlayerStatus& player = g_clientContext.PlayerStatus();
    const CCompanions& c = g_clientContext.Companions();
    if (id == ScriptPlayerId()) {
        // The order must follow the codes from kVHp on: code 10 minus 8 picks index 2, the maximum
        // HP.
        const double values[4] = {double(player.GetHp()), double(player.GetSp()), double(player.GetMaxHp()),
                                  double(player.GetMaxSp())};
        return PushNumber(L, values[code - kVHp]);
    }
    // Only the companion of the asking script is known here; the other companion's id gives -1 as
    // well.
    if (id != v.companionId) return PushNumber(L, -1);
    const int values[2][4] = {{c.m_homunHp, c.m_homunSp, c.m_homunMaxHp, c.m_homunMaxSp},
                              {c.m_mercHp, c.m_mercSp, c.m_mercMaxHp, c.m_mercMaxSp}};
    return PushNumber(L, values[v.homunculus ? 0 : 1][code - kVHp]);
}

int PushPosition(lua_State* L, const AiVariant& v, CGameActor* actor, int32_t skill, int32_t level) {
    CActorDirectoryPort* host = GetActorDirectory();
    CGroundPort* ground = GetGroundPort();
    const bool player = host && actor == host->GetPlayer();
    // The player's position is given even while hidden; a hidden actor of another kind reads as
    // absent. Two values are pushed because a script takes x and y from one call.
    if (!actor || !host || (!player && IsHiddenActor(*actor))) {
        lua_pushnumber(L, -1);
        lua_pushnumber(L, -1);
        return 2;
    }
    int32_t x = 0, y = 0;
    ground->WorldToCell(actor->m_pos.x, actor->m_pos.z, &x, &y);
    // For actors other than the player and the companions this may replace the actor's cell with
    // one to stand on, so the script does not always get the actor's true cell.
    ApproachPosition(actor, skill, level, v.companionId, x, y);
    lua_pushnumber(L, x);
    lua_pushnumber(L, y);
    return 2;
}

int PushSkillRange(lua_State* L, const AiVariant& v, int32_t skill, const int32_t* level) {
    const CSkillLists& lists = g_clientContext.SkillLists();
    const PlayerSkillInfo record = v.homunculus ? lists.GetHomunSkill(skill) : lists.GetMercenarySkill(skill);
    // A skill the companion does not have, or whose record is not valid, counts as range 1, not as
    // an error.
    if (record.m_skillId == -1 || !record.m_isValid) return PushNumber(L, 1);
    int32_t range = record.m_attackRange;
    // A null level means the record's own range. With a level, the mode is asked for that level's
    // range, and without a mode the record's range stays.
    if (level)
        if (const CModePort* host = GetModePort()) range = host->QuerySkillAttackRange(skill, *level);
    return PushNumber(L, WidenRange(range, v.companionId));
}

int PushMercenaryType(lua_State* L, const CGameActor* actor) {
    if (!actor) return PushNumber(L, -1);
    const int32_t job = actor->GetEffectiveJob();
    // Job 6018 gives 2 and job 6052 gives 36; a job outside that span gives 1.
    return PushNumber(L, job >= 6018 && job <= 6052 ? job % 6017 + 1 : 1);
}

}  // namespace

int L_GetV(lua_State* L) {
    const int code = ScriptInt(L, 1);
    const uint32_t id = ScriptId(L, 2);
    const CMercenaryAI* host = NativeHost(L);
    const CCompanions& c = g_clientContext.Companions();
    const bool homunculus = host->m_kind == CMercenaryAI::kHomunculus;
    // The id is taken anew on each call, so a changed companion is picked up without reloading the
    // script.
    const AiVariant v{homunculus, uint32_t(homunculus ? c.m_homunId : c.m_mercId)};
    // The player is known to scripts by the account id and comes from GetPlayer; another id is
    // looked up in the directory.
    CGameActor* actor = id == ScriptPlayerId()
                            ? (GetActorDirectory() ? GetActorDirectory()->GetPlayer() : nullptr)
                            : (GetActorDirectory() ? GetActorDirectory()->FindActor(id) : nullptr);
    switch (code) {
        case kVPlayerId: return PushNumber(L, double(ScriptPlayerId()));
        case kVPosition: return PushPosition(L, v, actor, 0, 0);
        case kVLastArgument:
            // The top of the arguments is the one result.
            return 1;
        case kVState: return PushNumber(L, actor ? actor->m_state : -1);
        case kVAttackRange: {
            const int range = homunculus ? c.m_homunAttackRange : c.m_mercAttackRange;
            // The range is the asking companion's own, whichever actor is named; the actor only
            // has to exist. A range of 0 reads as -1.
            return PushNumber(L, actor && range != 0 ? range : -1);
        }
        case kVTarget:
            // A dead actor has no target for a mercenary's script, while a homunculus's script
            // still gets the stored one.
            if (!actor || (!homunculus && actor->m_state == kStateDead)) return PushNumber(L, -1);
            return PushNumber(L, actor->m_targetId);
        case kVSkillRange: return PushSkillRange(L, v, ScriptInt(L, 3), nullptr);
        case kVHomunType:
            // No result, which the script reads as nil, unlike the -1 for a missing actor.
            if (!homunculus) return 0;
            // Job 6001 gives type 1.
            return PushNumber(L, actor ? actor->GetEffectiveJob() % 6000 : -1);
        case kVHp:
        case kVSp:
        case kVMaxHp:
        case kVMaxSp: return PushVital(L, v, id, code);
        case kVMercenaryType: return homunculus ? 0 : PushMercenaryType(L, actor);
        case kVSkillPosition: return PushPosition(L, v, actor, ScriptInt(L, 3), ScriptInt(L, 4));
        case kVSkillLevelRange: {
            const int32_t level = ScriptInt(L, 4);
            return PushSkillRange(L, v, ScriptInt(L, 3), &level);
        }
        default: return 0;
    }
}

int32_t WidenRange(int32_t range, uint32_t companionId) {
    const CActorDirectoryPort* host = GetActorDirectory();
    CGameActor* companion = host ? host->FindActor(companionId) : nullptr;
    // Word 5 of the order record is the target's id. With no companion, record or target in the
    // world the range returns unchanged.
    const int32_t* order = companion ? companion->GetAiMsg(CMercenaryAI::kHomunculus) : nullptr;
    CGameActor* target = order ? host->FindActor(uint32_t(order[5])) : nullptr;
    if (!target) return range;
    const int32_t radius = target->GetLocationRadius();
    // Only ever widens: range 2 with radius 3 gives 3, and range 5 with radius 3 stays 5.
    return radius > range ? radius : range;
}

void ApproachPosition(CGameActor* actor, int32_t skill, int32_t level, uint32_t companionId, int32_t& x,
                      int32_t& y) {
    CActorDirectoryPort* host = GetActorDirectory();
    CPathPort* paths = GetPathPort();
    CGroundPort* ground = GetGroundPort();
    CModePort* mode = GetModePort();
    // The player and the companions keep their true cell, since a script goes to them and does not
    // aim at them from a distance.
    if (!actor || !host || actor == host->GetPlayer() ||
        g_clientContext.SmallQueries().IsCompanionId(int(actor->m_gid)))
        return;
    const CGameActor* companion = host->FindActor(companionId);
    if (!companion) return;
    int32_t kx = 0, ky = 0;
    ground->WorldToCell(companion->m_pos.x, companion->m_pos.z, &kx, &ky);
    int32_t reach = skill != 0 ? mode->QuerySkillAttackRange(skill, level) : 0;
    reach = WidenRange(reach, uint32_t(g_clientContext.Companions().m_homunId));
    // With no skill and no wide target the reach is 0, and the actor's own cell stands.
    if (reach < 1) return;
    const float dx = float(kx - x), dy = float(ky - y);
    const float length = std::sqrt(dx * dx + dy * dy);
    // Both are on the same cell, and the division below needs a nonzero length.
    if (length == 0) return;
    // Goes from the actor toward the companion by the reach. With the actor at 10, 10, the
    // companion at 16, 18 and a reach of 5, the length is 10 and the cell is 13, 14. Fractions are
    // cut off, not rounded.
    int32_t nx = int32_t(float(x) + float(reach) * dx / length);
    int32_t ny = int32_t(float(y) + float(reach) * dy / length);
    if (!paths->CanWalkTo(nx, ny) && !paths->FindWalkableOnLine(nx, ny)) {
        // With no walkable cell found, the companion's own cell is the answer, so it stays where
        // it is.
        nx = kx;
        ny = ky;
    }
    x = nx;
    y = ny;
}
