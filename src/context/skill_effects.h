// The effects and sounds of skills: the Lua data first, else the built-in tables.
#pragma once
#include "context/skill_effect_hooks.h"

class CGameActor;

class CSkillEffects {
public:
    bool PlayLuaSkillEffect(int skill, int hits, CGameActor* caster, CGameActor* target);
    bool PlayLuaGroundSkillEffect(int skill, float x, float y, float z);
    // The Lua begin effect, or -1; a Lua begin motion other than -1 is stored through motion.
    int GetSkillBeginEffect(int skill, int* motion);
    void GetSkillUseEffect(int skill, int& effect, int& motion);
    void GetSkillCastEffect(int skill, int& effect, int& motion, int element, int casterJob);
    void PlaySkillUseEffects(int skill, int hits, CGameActor* caster, CGameActor* target);

    // What the skill effects launch through; the game floor fills it at start-up.
    SkillEffectHooks m_skillEffectHooks;
};
