// How far a skill reaches, as the companion AI and the player's own steps ask it.
#pragma once

// In cells: 5 for the pet capture (10000); otherwise the script's range for the skill and level
// against the skill record the player holds, 1 when the player holds none.
int QuerySkillAttackRange(int skillId, int level);
