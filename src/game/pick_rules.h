// Who may be attacked from the cursor: the job classes, the map's battle rules, the SHIFT rule and
// the tests for other players and monsters.
#pragma once
#include <cstdint>

class CGameActor;
class CWorld;

enum class PickClass { kWarp, kPlayerCharacter, kNpc, kMonster, kOther };
PickClass ClassOfJob(int32_t job);
bool IsHomunculusJob(int32_t job);

struct BattleRules {
    bool battle = false, guildBattle = false, camp = false, secondBattle = false, globalBattle = false;
    bool partyRule = false, guildRule = false;  // map properties 7 and 8
    bool AnyBattle() const { return battle || guildBattle || globalBattle; }
};
BattleRules ReadBattleRules(const CWorld* world);

// The wish to attack before the map's rules: SHIFT for another player, none for a monster, turned
// round while aiming a skill of the special set.
bool ShiftWish(bool playerCharacter, int targetMode, uint32_t skillId);
bool IsNoShiftOn();
bool IsNoCtrlOn();
// The actor is in the player's guild.
bool IsOwnGuild(CGameActor& actor);
bool IsOnlinePartyMember(const CGameActor& actor);
// Another player character: the SHIFT rule, the camp, party, guild and battle rules, "/noshift".
bool PlayerAttackTest(const BattleRules& rules, CGameActor& actor, CGameActor* player, int32_t stateValue,
                      int targetMode, uint32_t skillId);
// A monster: the SHIFT rule or "/noshift", but never the guild's own on guild maps.
bool MonsterTest(const BattleRules& rules, CGameActor* monster, int targetMode, uint32_t skillId);
bool IsAlive(const CGameActor* actor);
