// The natives' way into the warp-service lists.
#include "ui/windows/community/community_load_objects.h"

#include "core/warp_service_bridge.h"

namespace {

// Supplies two script callbacks that fill the shared lists. Both drop their data until the lists
// object is built; repeated destinations accumulate, while a repeated map name overwrites its
// earlier pair of offsets.
void AddWarpDestination(const char* origin, const char* destination) {
    if (g_communityLoadObjectsObject.IsBuilt())
        g_communityLoadObjectsObject.Get().m_warpServiceMapList[origin].emplace_back(destination);
}

void AddMiniMapException(const char* mapName, float x, float y) {
    if (g_communityLoadObjectsObject.IsBuilt())
        g_communityLoadObjectsObject.Get().m_miniMapExceptionPosList[mapName] = {x, y};
}

}  // namespace

WarpServiceHooks CommunityWarpServiceHooks() { return {&AddWarpDestination, &AddMiniMapException}; }
