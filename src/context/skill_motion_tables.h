// The built-in use and cast tables of skills, for the checks that read them whole.
#pragma once
#include "context/skill_id_table.h"

// SkillValues(effect, motion) lines with their skills, and the skills whose rows set only the effect.
SkillIdTable SkillUseTable();
SkillIdTable SkillUseEffectOnlyIds();
SkillIdTable SkillCastTable();
SkillIdTable SkillCastEffectOnlyIds();
