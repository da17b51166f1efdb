// The skill lists of the player, the homunculus and the mercenary, and the skill tree.
#include "context/client_context.h"

// Least stand-ins until the skill lists are built: no list holds a skill, and the tree has none.
PlayerSkillInfo CClientContext::GetPlayerSkill(int) const { return {}; }
PlayerSkillInfo CClientContext::GetHomunSkill(int) const { return {}; }
PlayerSkillInfo CClientContext::GetMercenarySkill(int) const { return {}; }
void CClientContext::InitSkillTree() {}
