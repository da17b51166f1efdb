// The attack rules of picking.
#include "game/pick_rules.h"

#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "context/map_properties.h"
#include "context/small_queries.h"
#include "data/skill_queries.h"
#include "game/game_input_state.h"
#include "platform/window.h"
#include "world/world.h"

// Decides what kind of object a job number stands for and whether the player may attack it.
// ReadBattleRules gathers the map's rules into one value, which PlayerAttackTest and MonsterTest
// combine with the SHIFT wish, the guild and the party. Nothing is stored between calls, so
// callers read the rules anew for each decision.
PickClass ClassOfJob(int32_t job) {
    // Must come first, since 45 also lies in the NPC range below. Jobs 29 to 44 match no range and
    // end as kOther.
    if (job == 45) return PickClass::kWarp;
    if (job < 29 || (job >= 4001 && job <= 5999)) return PickClass::kPlayerCharacter;
    if ((job >= 45 && job <= 999) || (job >= 10001 && job <= 19998)) return PickClass::kNpc;
    if (job >= 1001 && job <= 3999) return PickClass::kMonster;
    return PickClass::kOther;
}

bool IsHomunculusJob(int32_t job) { return (job >= 6001 && job <= 6016) || (job >= 6048 && job <= 6052); }

BattleRules ReadBattleRules(const CWorld* world) {
    const CMapProperties& properties = g_clientContext.MapProperties();
    BattleRules rules;
    // The first four rules are flags of the world; the remaining three come from the map
    // properties of the client context.
    rules.battle = MapFlagOf(world, kBattleFlag) != 0;
    rules.guildBattle = MapFlagOf(world, kSiegeFlag) != 0;
    rules.secondBattle = MapFlagOf(world, kSecondBattleFlag) != 0;
    rules.camp = MapFlagOf(world, kCampFlag) != 0;
    rules.globalBattle = properties.m_mapRuleFlags[0] != 0;
    rules.partyRule = properties.GetNonPartyEnemyProperty() != 0;
    rules.guildRule = properties.GetOtherGuildEnemyProperty() != 0;
    return rules;
}

bool ShiftWish(bool playerCharacter, int targetMode, uint32_t skillId) {
    const bool shift = IsGameKeyDown(platform::VK_SHIFT);
    const bool wish = playerCharacter ? shift : !shift;
    const bool targeting = targetMode == 2 || targetMode == 4;
    // For another player with SHIFT up the wish is false; aiming a skill of the special set in
    // mode 2 turns it to true, and holding SHIFT then turns it off.
    return targeting && IsSkillInSpecialSet(static_cast<int32_t>(skillId)) ? !wish : wish;
}

bool IsNoShiftOn() { return g_clientContext.GameOptionFlags().m_switches.noShift != 0; }
bool IsNoCtrlOn() { return g_clientContext.GameOptionFlags().m_switches.noCtrl != 0; }

bool IsOwnGuild(CGameActor& actor) { return g_clientContext.IdClasses().IsPlayerGuildId(actor.GetGuildId()); }

bool IsOnlinePartyMember(const CGameActor& actor) {
    return g_clientContext.SmallQueries().IsPartyMember(actor.m_gid, true);
}

bool PlayerAttackTest(const BattleRules& rules, CGameActor& actor, CGameActor* player, int32_t stateValue,
                      int targetMode, uint32_t skillId) {
    // The rules below can only raise the wish, so SHIFT alone is enough on any map.
    bool wish = ShiftWish(true, targetMode, skillId);
    // On a camp map only the camps count; party, guild and battle rules are skipped.
    if (rules.camp) {
        if (player && actor.m_camp != player->m_camp) wish = true;
    } else {
        const bool partner = IsOnlinePartyMember(actor);
        // The party rule hides the guild rule: with both set, a party member of another guild
        // gains no wish from this step.
        if (rules.partyRule) {
            if (!partner) wish = true;
        } else if (rules.guildRule && !IsOwnGuild(actor)) {
            wish = true;
        }
        // In a guild battle the guild decides alone, so even a party member from another guild
        // becomes a target.
        if (!rules.guildBattle) {
            if ((stateValue || rules.battle || rules.secondBattle || rules.globalBattle) && !partner)
                wish = true;
        } else if (!IsOwnGuild(actor)) {
            wish = true;
        }
    }
    return wish || IsNoShiftOn();
}

bool MonsterTest(const BattleRules& rules, CGameActor* monster, int targetMode, uint32_t skillId) {
    const bool wish = ShiftWish(false, targetMode, skillId) || IsNoShiftOn();
    // The guild's own monster is refused after the wish is known, so neither SHIFT nor "/noshift"
    // can override it.
    if ((rules.guildRule || rules.guildBattle) && monster && IsOwnGuild(*monster)) return false;
    return wish;
}

bool IsAlive(const CGameActor* actor) { return actor && actor->m_state != kStateDead; }
