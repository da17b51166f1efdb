// The warp-service scripts' two natives, checked by the Lua library's own argument checks.
#include <lua.hpp>

#include "core/warp_service_bridge.h"

namespace {

WarpServiceHooks g_warpServiceHooks;

// (origin map name, destination map name).
int L_AddItmeTodavudServiceMapList(lua_State* L) {
    const char* origin = luaL_checkstring(L, 1);
    const char* destination = luaL_checkstring(L, 2);
    if (g_warpServiceHooks.addDestination) g_warpServiceHooks.addDestination(origin, destination);
    return 0;
}

// (map name, x offset, y offset).
int L_AddItmeToExceptionMiniMapPosList(lua_State* L) {
    const char* mapName = luaL_checkstring(L, 1);
    const auto x = static_cast<float>(luaL_checknumber(L, 2));
    const auto y = static_cast<float>(luaL_checknumber(L, 3));
    if (g_warpServiceHooks.addMiniMapException) g_warpServiceHooks.addMiniMapException(mapName, x, y);
    return 0;
}

}  // namespace

void SetWarpServiceHooks(const WarpServiceHooks& hooks) { g_warpServiceHooks = hooks; }

void RegisterWarpServiceLuaFunctions(lua_State* L) {
    lua_register(L, "AddItmeTodavudServiceMapList", L_AddItmeTodavudServiceMapList);
    lua_register(L, "AddItmeToExceptionMiniMapPosList", L_AddItmeToExceptionMiniMapPosList);
}
