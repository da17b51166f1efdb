// Least stand-ins until the entry queue is built: script natives of that subsystem that do nothing.
#include <lua.hpp>

#include "core/lua_natives.h"

int L_AddEntryQueue(lua_State*) { return 0; }

namespace {
int L_IgnoreMapListEntry(lua_State*) { return 0; }
}  // namespace

void RegisterMapListFunctions(lua_State* L) {
    lua_register(L, "AddItmeTodavudServiceMapList", L_IgnoreMapListEntry);
    lua_register(L, "AddItmeToExceptionMiniMapPosList", L_IgnoreMapListEntry);
}
