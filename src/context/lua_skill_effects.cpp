// Skill effects and sounds that the Lua data gives: on the caster and target, on the ground, at
// the start of casting.
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/skill_effect_hooks.h"
#include "context/skill_effects.h"

namespace {

// Whether the Lua data knows the skill; false when the call fails.
bool HasLuaSkillEffectInfo(CLuaHost* host, int skill) {
    uint8_t known = 0;
    // No host, no call to set up: every skill packet asks.
    return host && CallLuaFunction(host, "HaveSkillEffectInfo", "d>b", skill, &known) && known;
}

// Plays the wave that the query names; nothing when the call fails or gives no text.
void PlayLuaSkillWave(CLuaHost* host, const SkillEffectHooks& hooks, const char* query, int skill) {
    const char* name = nullptr;
    if (CallLuaFunction(host, query, "d>s", skill, &name)) hooks.PlaySound(name);
}

// When the Lua data knows the skill, plays its use wave; false when it does not.
bool StartLuaSkillEffect(CLuaHost* host, const SkillEffectHooks& hooks, int skill) {
    if (!HasLuaSkillEffectInfo(host, skill)) return false;
    PlayLuaSkillWave(host, hooks, "GetEffectWaveFileName", skill);
    return true;
}

// Effect number index of the skill from the query; -1 when the call fails.
int LuaSkillEffectId(CLuaHost* host, const char* query, int skill, int index) {
    int id = -1;
    CallLuaFunction(host, query, "dd>d", skill, index, &id);
    return id;
}

}  // namespace

bool CSkillEffects::PlayLuaSkillEffect(int skill, int /*hits*/, CGameActor* caster, CGameActor* target) {
    if (!caster || !target) return false;
    CLuaHost* host = g_clientContext.LuaDataFiles().m_luaHost.get();
    const SkillEffectHooks& hooks = m_skillEffectHooks;
    if (!StartLuaSkillEffect(host, hooks, skill)) return false;
    int count = 0;
    if (!CallLuaFunction(host, "GetEffectNum", "d>d", skill, &count)) return false;
    for (int i = 1; i <= count; ++i) {
        const int id = LuaSkillEffectId(host, "GetEffectID", skill, i);
        if (id == -1) continue;
        if (hooks.isRegistered(id)) {
            hooks.createEffect(hooks.actorId(caster), id, hooks.actorPosition(caster), hooks.actorId(target));
            continue;
        }
        CQelEffect* effect = hooks.launchEffect(caster, id);
        uint8_t onTarget = 0;
        if (effect && CallLuaFunction(host, "IsOnTarget", "d>b", skill, &onTarget) && onTarget)
            hooks.sendEffectTarget(effect, hooks.actorPosition(target));
    }
    PlayLuaSkillWave(host, hooks, "GetTargetEffectWaveFileName", skill);
    int targetCount = 0;
    if (!CallLuaFunction(host, "GetTargetEffectNum", "d>d", skill, &targetCount)) return true;
    for (int i = 1; i <= targetCount; ++i) {
        const int id = LuaSkillEffectId(host, "GetTargetEffectID", skill, i);
        if (id == -1) continue;
        if (hooks.isRegistered(id))
            hooks.createEffect(hooks.actorId(target), id, hooks.actorPosition(target), 0);
        else
            hooks.launchEffect(target, id);
    }
    return true;
}

bool CSkillEffects::PlayLuaGroundSkillEffect(int skill, float x, float y, float z) {
    CLuaHost* host = g_clientContext.LuaDataFiles().m_luaHost.get();
    const SkillEffectHooks& hooks = m_skillEffectHooks;
    if (!StartLuaSkillEffect(host, hooks, skill)) return false;
    int count = 0;
    if (!CallLuaFunction(host, "GetGroundEffectNum", "d>d", skill, &count)) return true;
    const Vector3d position{x, y, z};
    for (int i = 1; i <= count; ++i) {
        const int id = LuaSkillEffectId(host, "GetGroundEffectID", skill, i);
        if (id == -1) continue;
        // An effect the manager cannot make is shown by an invisible launcher that outlives it a little.
        if (hooks.isRegistered(id))
            hooks.createEffect(0, id, position, 0);
        else
            hooks.spawnDummyEffectLauncher(position, id, hooks.effectDuration(id) + 10);
    }
    return true;
}

int CSkillEffects::GetSkillBeginEffect(int skill, int* motion) {
    CLuaHost* host = g_clientContext.LuaDataFiles().m_luaHost.get();
    if (!HasLuaSkillEffectInfo(host, skill)) return -1;
    int effect = -1, beginMotion = -1;
    CallLuaFunction(host, "GetBeginEffectID", "d>d", skill, &effect);
    CallLuaFunction(host, "GetBeginMotionType", "d>d", skill, &beginMotion);
    if (beginMotion != -1 && motion) *motion = beginMotion;
    return effect;
}
