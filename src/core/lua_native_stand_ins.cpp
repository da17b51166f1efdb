// Least stand-ins: script natives of subsystems still to come that do nothing.
#include <lua.hpp>

#include "core/lua_natives.h"

namespace {
int L_IgnoreMapListEntry(lua_State*) { return 0; }
}  // namespace

void RegisterMapListFunctions(lua_State* L) {
    lua_register(L, "AddItmeTodavudServiceMapList", L_IgnoreMapListEntry);
    lua_register(L, "AddItmeToExceptionMiniMapPosList", L_IgnoreMapListEntry);
}
