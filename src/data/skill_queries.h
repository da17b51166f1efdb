// What the skill scripts tell of a skill, and the two fixed sets of skill ids the game tests.
#pragma once
#include <cstdint>

// The script's texts, valid until the next script call; "Zero Skill" and "Unknown-Skill" when the
// scripts do not answer with a text.
const char* GetSkillIdName(int32_t skillId);
const char* GetSkillName(int32_t skillId);
// Whether the skill is used at a chosen level; false when the scripts do not answer.
bool IsLevelUseSkill(int32_t skillId);

// The skills for which target choice reads Shift the other way, the target plays no hit motion
// and the AI host tells its script the request went out.
bool IsSkillInSpecialSet(int32_t skillId);
// False for the few skills whose use launches no effect on the caster.
bool IsSkillWithUseEffect(int32_t skillId);
