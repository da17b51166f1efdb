// The effect-tool natives' road to the effects that registered their work.
#include "core/effect_tool_bridge.h"

#include "core/lua_natives.h"

namespace {

// Passes four Lua natives on to functions registered through SetEffectToolNatives, which replaces
// all four pointers at once, so a null field in a later call unregisters that native.
EffectToolNatives g_natives;

// The answer is the count of Lua results; 0 gives the script none.
int Forward(int (*native)(lua_State*), lua_State* L) { return native ? native(L) : 0; }

}  // namespace

void SetEffectToolNatives(const EffectToolNatives& natives) { g_natives = natives; }

int L_SetEmitterInfo(lua_State* L) { return Forward(g_natives.setEmitterInfo, L); }
int L_SetMagicFloorInfo(lua_State* L) { return Forward(g_natives.setMagicFloorInfo, L); }
int L_SetMirksPawInfo(lua_State* L) { return Forward(g_natives.setMirksPawInfo, L); }
int L_SetOtherEffectInfo(lua_State* L) { return Forward(g_natives.setOtherEffectInfo, L); }
