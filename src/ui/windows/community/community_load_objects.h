// The community windows' program-wide lists: the two Lua-filled map lists of the world map's
// warp-service overlay.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/static_object.h"

struct WarpServiceHooks;

struct CCommunityLoadObjects {
    // Origin map name to its destinations in script order; never cleared, so every reading of the
    // scripts appends again.
    std::map<std::string, std::vector<std::string>> m_warpServiceMapList;
    // Map name to its (x, y) offsets, the latest pair kept.
    std::map<std::string, std::pair<float, float>> m_miniMapExceptionPosList;
};

inline CStaticObject<CCommunityLoadObjects> g_communityLoadObjectsObject;

// The hooks by which the scripts' natives fill the two lists while the lists are built.
WarpServiceHooks CommunityWarpServiceHooks();
