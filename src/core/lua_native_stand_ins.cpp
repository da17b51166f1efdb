// Least stand-ins until the chat windows and entry queue are built: script
// natives of those subsystems that do nothing.
#include <lua.hpp>

#include "core/lua_natives.h"

int L_SetSubChatWndList(lua_State*) { return 0; }
int L_SetSubChatWndOption(lua_State*) { return 0; }
int L_AddEntryQueue(lua_State*) { return 0; }

namespace {
int L_IgnoreMapListEntry(lua_State*) { return 0; }
}  // namespace

void RegisterMapListFunctions(lua_State* L) {
    lua_register(L, "AddItmeTodavudServiceMapList", L_IgnoreMapListEntry);
    lua_register(L, "AddItmeToExceptionMiniMapPosList", L_IgnoreMapListEntry);
}
