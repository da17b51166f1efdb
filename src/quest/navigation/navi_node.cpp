// The graph's objects and links.
#include "quest/navigation/navi_node.h"

#include "quest/navigation/navi_map.h"
#include "quest/navigation/navi_mgr.h"

// Implements the graph's nodes: an object stands on a cell of a map, and a link adds a target map
// and arrival cell. Nodes point to maps and to each other without owning them. A scroll link has
// no map of its own, so GetParent asks the global manager for the player's current map.
CNavi_Object::CNavi_Object(int32_t type, int32_t subType, const char* name, const char* secondName, int32_t x,
                           int32_t y, CNavi_Map* parent)
    : m_type(type),
      m_subType(subType),
      m_name(name ? name : ""),
      m_secondName(secondName ? secondName : ""),
      m_parentMap(parent),
      m_x(x),
      m_y(y) {}

bool CNavi_Object::SetId(int32_t id) {
    // -1 stands for no id yet, so after SetId(7) a call of SetId(8) returns false and 7 stays.
    if (m_id != -1) return false;
    m_id = id;
    return true;
}

void CNavi_Object::SetType(int32_t) { m_type = kObjectType; }

CNavi_Link* CNavi_Object::FindLinkAt(int32_t x, int32_t y) const {
    for (const NaviLinkEntry& entry : m_links)
        if (entry.node && entry.node->GetPos() == std::pair{x, y}) return entry.node;
    return nullptr;
}

CNavi_Link* CNavi_Object::FindLinkTo(int32_t x, int32_t y) const {
    for (const NaviLinkEntry& entry : m_links)
        if (entry.node && entry.node->GetTargetPos() == std::pair{x, y}) return entry.node;
    return nullptr;
}

CNavi_Link::CNavi_Link(int32_t type, int32_t subType, const char* name, const char* secondName, int32_t x,
                       int32_t y, CNavi_Map* parent, CNavi_Map* target, int32_t targetX, int32_t targetY)
    : CNavi_Object(type, subType, name, secondName, x, y, parent),
      m_targetMap(target),
      m_targetX(targetX),
      m_targetY(targetY) {}

CNavi_Map* CNavi_Link::GetParent() const {
    if (m_type == kScrollType) return g_naviMgrObject.Object().GetCurrentMap();
    return m_parentMap;
}

void CNavi_Link::SetType(int32_t type) {
    // Types outside 200 to 206 become 200, and that includes 400, so a scroll link gets its type
    // from the constructor and not from here.
    m_type = type >= kFirstLinkType && type <= kLastLinkType ? type : kFirstLinkType;
}

std::string CNavi_Link::GetTargetMapName() const { return m_targetMap ? m_targetMap->m_name : std::string(); }

bool CNavi_Link::operator==(const CNavi_Link& other) const {
    // The type and the link's own names play no part in equality; cells are compared first, then
    // map names.
    if (m_x != other.m_x || m_y != other.m_y || m_targetX != other.m_targetX || m_targetY != other.m_targetY)
        return false;
    const CNavi_Map* parent = GetParent();
    const CNavi_Map* otherParent = other.GetParent();
    if (!parent || !otherParent || !m_targetMap || !other.m_targetMap) return false;
    return parent->m_name == otherParent->m_name && m_targetMap->m_name == other.m_targetMap->m_name;
}
