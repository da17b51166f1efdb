// What the warp-service natives hand the world map's lists above: a destination of an origin map
// and a map's mini-map offsets. The shell registers the hooks at start-up; without them the natives
// still check their arguments and add nothing.
#pragma once

struct lua_State;

struct WarpServiceHooks {
    void (*addDestination)(const char* origin, const char* destination) = nullptr;
    void (*addMiniMapException)(const char* mapName, float x, float y) = nullptr;
};
void SetWarpServiceHooks(const WarpServiceHooks& hooks);
// "AddItmeTodavudServiceMapList" and "AddItmeToExceptionMiniMapPosList".
void RegisterWarpServiceLuaFunctions(lua_State* L);
