// The small records the navigation manager keeps in its lists: targets, search steps and view labels.
#pragma once
#include <cstdint>
#include <string>

class CNavi_Map;
class CNavi_Object;
class CNavi_Link;

// A search hit or a target; the node is a CNavi_Map for kinds 0 and 1, else a CNavi_Object. Never owns.
struct NaviTargetInfo {
    int32_t m_kind = -1;  // -1 none
    const void* m_node = nullptr;
    int32_t m_x = -1;
    int32_t m_y = -1;
    std::string m_text;
};

// The kinds of a target.
constexpr int32_t kNaviCellTarget = 0, kNaviMapTarget = 1, kNaviNpcTarget = 2, kNaviMonsterTarget = 3,
                  kNaviRouteNodeTarget = 6;

// The node of a target that is not a map.
inline const CNavi_Object* NaviObjectOf(const NaviTargetInfo& target) {
    return static_cast<const CNavi_Object*>(target.m_node);
}
// The map a target stands on: the node itself for the map kinds, else the node's map; null for
// no node or another kind.
const CNavi_Map* NaviMapOf(const NaviTargetInfo& target);

// One entry of the route search's work list.
struct RouteSearchEntry {
    int32_t m_parent = -1;  // index of the entry that reached this one
    CNavi_Link* m_node = nullptr;
    int32_t m_cost = 0;
};

// One text of the target view.
struct NaviLabel {
    int32_t m_style = 1;
    int32_t m_x = 0;
    int32_t m_y = 0;
    std::string m_text;
};
