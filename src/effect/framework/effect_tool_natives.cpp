// The effect-tool natives: a map's script writes its values into the emitters, magic floors and paw
// prints the manager's script index holds. Arguments go through Lua's type-checking readers.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <lua.hpp>

#include "core/effect_tool_bridge.h"
#include "effect/classes/emitter_effect.h"
#include "effect/classes/evils_paw_effect.h"
#include "effect/framework/effect.h"
#include "effect/framework/effect_mgr.h"
#include "effect/framework/effect_tool_script.h"

namespace {

// Lets a Lua script change effects that are already running. Each of the four script functions
// finds its effect by kind and index through Find, reads a slot number and stores the arguments
// after it in the field or script value which that slot selects. Emitters and paw prints have slot
// tables of their own, while magic floors and other kinds share SetGenericSlot. An effect that is
// not found is passed over quietly, and no function returns a value to Lua.
// RegisterEffectToolNatives must run before scripts can reach them.
constexpr int32_t kMagicFloorKind = 1025;

// Toward zero, limited to the int range first: a script's NaN or 1e30 stays defined.
int32_t ToInt(double value) {
    // A NaN compares false with both limits, so the clamp could not bring it into range.
    if (std::isnan(value)) return 0;
    return int32_t(std::trunc(std::clamp(value, double(INT32_MIN), double(INT32_MAX))));
}

float FloatArg(lua_State* L, int index) { return float(luaL_checknumber(L, index)); }
int32_t IntArg(lua_State* L, int index) { return ToInt(luaL_checknumber(L, index)); }
Vector3d VectorArgs(lua_State* L, int first) {
    // Braces evaluate left to right, so the first bad argument is the one Lua reports.
    return {FloatArg(L, first), FloatArg(L, first + 1), FloatArg(L, first + 2)};
}

CEffect* Find(lua_State* L, int32_t kind, int indexArg) {
    CEffectMgr* effects = CEffectMgr::GetInstance();
    return effects ? effects->GetEffectByKindIndex(kind, IntArg(L, indexArg)) : nullptr;
}

// The slots that magic floors and the other scripted kinds share; the value follows the slot.
void SetGenericSlot(lua_State* L, CEffect* effect, int slotArg) {
    const int32_t slot = IntArg(L, slotArg);
    const int valueArg = slotArg + 1;
    // Two slots are renumbered: 16 writes float 15 and 42 writes float 16. Slots 19 and 20 must be
    // tested before the range 18 to 41 that contains them, or they would be stored as floats. In
    // that range 2.7 is cut to 2 before it is stored as 2.0. Other slots do nothing.
    if (slot == 0)
        effect->SetupParticles();
    else if (slot == 16)
        effect->SetScriptFloat(15, FloatArg(L, valueArg));
    else if (slot == 17 || slot == 19 || slot == 20)
        effect->SetScriptInt(slot, IntArg(L, valueArg));
    else if (slot >= 18 && slot <= 41)
        effect->SetScriptFloat(slot, float(IntArg(L, valueArg)));
    else if (slot == 42)
        effect->SetScriptFloat(16, FloatArg(L, valueArg));
}

void SetEmitterSlot(lua_State* L, CEmitterEffect& emitter, int32_t slot) {
    switch (slot) {
        case 0: emitter.SetupParticles(); break;
        case 1: emitter.m_velocityMin = VectorArgs(L, 3); break;
        case 2: emitter.m_velocityMax = VectorArgs(L, 3); break;
        case 3: emitter.m_acceleration = VectorArgs(L, 3); break;
        case 4: emitter.m_pos = VectorArgs(L, 3); break;
        case 5: emitter.m_spread = VectorArgs(L, 3); break;
        case 6:
            // Each part is stored as soon as it is read, so a Lua error at a later argument leaves
            // the earlier parts changed. A value of 300 is stored as 255.
            emitter.m_red = std::min(IntArg(L, 3), 255);
            emitter.m_green = std::min(IntArg(L, 4), 255);
            emitter.m_blue = std::min(IntArg(L, 5), 255);
            emitter.m_fourth = std::min(IntArg(L, 6), 255);
            break;
        case 7: emitter.m_rateMin = FloatArg(L, 3), emitter.m_rateMax = FloatArg(L, 4); break;
        case 8: emitter.m_sizeMin = FloatArg(L, 3), emitter.m_sizeMax = FloatArg(L, 4); break;
        case 9: emitter.m_lifeMin = FloatArg(L, 3), emitter.m_lifeMax = FloatArg(L, 4); break;
        case 10: emitter.m_textureName = luaL_checkstring(L, 3); break;
        case 11: emitter.SetParticleSpeed(FloatArg(L, 3)); break;
        case 12: emitter.m_srcBlend = IntArg(L, 3); break;
        case 13: emitter.m_destBlend = IntArg(L, 3); break;
        case 14: emitter.SetParticleCount(IntArg(L, 3)); break;
        // The value is cut to an integer first, so 0.5 counts as false and 1 as true.
        case 43: emitter.m_keepDepth = IntArg(L, 3) != 0; break;
        default: break;
    }
}

int SetEmitterInfo(lua_State* L) {
    // The cast passes a null on, so one test covers both a missing effect and one of another
    // class.
    auto* emitter = dynamic_cast<CEmitterEffect*>(Find(L, CEmitterEffect::kKind, 1));
    if (emitter) SetEmitterSlot(L, *emitter, IntArg(L, 2));
    return 0;
}

int SetMagicFloorInfo(lua_State* L) {
    if (CEffect* floor = Find(L, kMagicFloorKind, 1)) SetGenericSlot(L, floor, 2);
    return 0;
}

int SetMirksPawInfo(lua_State* L) {
    auto* paw = dynamic_cast<CEvilsPawEffect*>(Find(L, CEvilsPawEffect::kKind, 1));
    if (!paw) return 0;
    switch (IntArg(L, 2)) {
        case 0: paw->SetupParticles(); break;
        // The fraction is dropped: 12.9 gives 12.
        case 8: paw->m_size = ToInt(FloatArg(L, 3)); break;
        case 11: paw->m_frameInterval = ToInt(FloatArg(L, 3)); break;
        case 44: paw->m_offset = VectorArgs(L, 3); break;
        default: break;
    }
    return 0;
}

int SetOtherEffectInfo(lua_State* L) {
    // The script names the kind first here, which moves the index, slot and value one argument
    // further than in the other functions.
    if (CEffect* effect = Find(L, IntArg(L, 1), 2)) SetGenericSlot(L, effect, 3);
    return 0;
}

}  // namespace

void RegisterEffectToolNatives() {
    // Matched by position. All four have the same signature, so a swapped pair would still
    // compile.
    SetEffectToolNatives({&SetEmitterInfo, &SetMagicFloorInfo, &SetMirksPawInfo, &SetOtherEffectInfo});
}
