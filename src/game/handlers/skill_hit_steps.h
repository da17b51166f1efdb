// The steps of actor actions and skill damage (action_and_skill_damage_packets.cpp) that the skill
// handlers share; the monster action for a skill (skill_on_target.cpp).
#pragma once
#include <cstdint>

class CGameActor;
struct HandlerContext;
struct SkillDamageRecord;

// A random remark of the monster for the situation, over it and in the chat.
void ShowEnemyMonsterTalk(HandlerContext& ctx, CGameActor& actor, int32_t job, int32_t situation,
                          int32_t skill, uint32_t actorId);
// The pet's talk when the player starts on a new target, else the attacking monster's remark.
void RemarkOnAttack(HandlerContext& ctx, CGameActor& actor, uint32_t sourceId);
// Message 37 to the player, the world's actor or else the skill object of the id; the user when
// it is an actor.
CGameActor* DeliverSkillHit(HandlerContext& ctx, uint32_t userId, const SkillDamageRecord& r);
// A monster user's special motion (when asked for), anyone else's shout of the skill's name.
void FinishSkillHit(HandlerContext& ctx, CGameActor* user, int32_t skill, int32_t level, bool monsterMotion);
// The monster action table's action for the skill set on the user; false when it has none.
bool SetMonsterSkillAction(const HandlerContext& ctx, CGameActor& user, int32_t skill);
