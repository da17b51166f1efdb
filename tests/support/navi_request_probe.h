// A one-map navigation graph for the tests of the places that start navigation, and what the
// manager kept of the request it was last given.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "quest/navigation/navi_mgr.h"

namespace testing_support {

// What a request left in the manager: the target's map, kind and NPC cell, the options and the
// no-window byte. The player stands on no map of the graph, so no route is found and nothing of
// the request is overwritten after it was taken.
struct NaviTaken {
    std::string map;
    int32_t kind = -1;
    int32_t options = 0;
    int32_t noWindow = 0;
    int32_t x = -1, y = -1;  // the NPC's cell for an NPC target
    bool operator==(const NaviTaken&) const = default;
};

class NaviRequestProbe {
public:
    // The map with an NPC on (npcX, npcY) and a monster of sub-type monsterId.
    NaviRequestProbe(const std::string& mapName, int32_t npcX, int32_t npcY, int32_t monsterId = 0) {
        CNaviMgr& navi = g_naviMgrObject.Object();
        navi.ResetRoute();
        auto map = std::make_unique<CNavi_Map>(navi.GetMapCount(), mapName, mapName, 20, 20, 0);
        map->AddNpc(std::make_unique<CNavi_Object>(101, 0, "Probe keeper", "", npcX, npcY, map.get()));
        map->AddMonster(std::make_unique<CNavi_Object>(101, monsterId, "Probe beast", "", 5, 0, map.get()));
        navi.AddMap(std::move(map));
    }
    ~NaviRequestProbe() {
        g_naviMgrObject.Object().ResetRoute();
        g_naviMgrObject.Object().ClearGraph();
    }
    NaviRequestProbe(const NaviRequestProbe&) = delete;
    NaviRequestProbe& operator=(const NaviRequestProbe&) = delete;

    // Forgets the last request.
    static void Clear() { g_naviMgrObject.Object().ResetRoute(); }
    // Nothing when no request was taken since the last Clear.
    static std::optional<NaviTaken> Taken() {
        const CNaviMgr& navi = g_naviMgrObject.Object();
        const NaviTargetInfo& target = navi.m_naviTarget;
        if (!target.m_node) return std::nullopt;
        NaviTaken taken;
        taken.kind = target.m_kind;
        if (target.m_kind == 0 || target.m_kind == 1) {
            taken.map = static_cast<const CNavi_Map*>(target.m_node)->m_name;
        } else {
            const auto* node = static_cast<const CNavi_Object*>(target.m_node);
            taken.map = node->GetParent()->m_name;
            if (target.m_kind == 2) std::tie(taken.x, taken.y) = node->GetPos();
        }
        taken.options = navi.m_useZobe | navi.m_useScroll << 1 | navi.m_usePlane << 2;
        taken.noWindow = navi.m_noWindow;
        return taken;
    }
};

}  // namespace testing_support
