// A navigation map's lists and the lookups inside it, each a scan in table order.
#include "quest/navigation/navi_map.h"

namespace {

// Keeps the nodes of one map and finds them by position, id, cell, name or subtype through a few
// shared helpers. The map owns its nodes through unique_ptr and lends raw pointers, which stay
// valid while the lists grow because only the owning pointers move. Lookups other than by position
// scan from the front, so among duplicates the node added first wins.
template <class Node>
Node* Lookup(const std::vector<std::unique_ptr<Node>>& list, int32_t key, bool byId) {
    // A list of three accepts the positions 0 to 2, and a negative key is refused before the cast
    // to an unsigned size.
    if (!byId) return key >= 0 && static_cast<size_t>(key) < list.size() ? list[key].get() : nullptr;
    for (const auto& node : list)
        if (node->GetId() == key) return node.get();
    return nullptr;
}

template <class Node, class Match>
Node* FindFirst(const std::vector<std::unique_ptr<Node>>& list, Match match) {
    for (const auto& node : list)
        if (match(*node)) return node.get();
    return nullptr;
}

template <class Node>
bool Append(std::vector<std::unique_ptr<Node>>& list, std::unique_ptr<Node> node) {
    // The scans rely on this check, as they use the entries without testing them for null.
    if (!node) return false;
    list.push_back(std::move(node));
    return true;
}

}  // namespace

CNavi_Map::CNavi_Map(int32_t index, std::string name, std::string displayName, int32_t width, int32_t height,
                     int32_t id)
    : m_index(index),
      m_id(id),
      m_name(std::move(name)),
      m_displayName(std::move(displayName)),
      m_width(width),
      m_height(height) {}

bool CNavi_Map::AddNpc(std::unique_ptr<CNavi_Object> npc) { return Append(m_npcs, std::move(npc)); }
bool CNavi_Map::AddMonster(std::unique_ptr<CNavi_Object> monster) {
    return Append(m_monsters, std::move(monster));
}
bool CNavi_Map::AddLink(std::unique_ptr<CNavi_Link> link) { return Append(m_links, std::move(link)); }

CNavi_Object* CNavi_Map::GetNpc(int32_t key, bool byId) const { return Lookup(m_npcs, key, byId); }
CNavi_Object* CNavi_Map::GetMonster(int32_t key, bool byId) const { return Lookup(m_monsters, key, byId); }
CNavi_Link* CNavi_Map::GetLink(int32_t key, bool byId) const { return Lookup(m_links, key, byId); }

CNavi_Object* CNavi_Map::FindNpcAt(int32_t x, int32_t y) const {
    return FindFirst(m_npcs, [&](const CNavi_Object& npc) { return npc.GetPos() == std::pair{x, y}; });
}

CNavi_Object* CNavi_Map::FindMonsterByName(const char* name) const {
    // Comparing a std::string with a null pointer is undefined, so null must be turned away first.
    if (!name) return nullptr;
    return FindFirst(m_monsters, [&](const CNavi_Object& monster) { return monster.GetName() == name; });
}

CNavi_Object* CNavi_Map::FindMonsterBySubType(int32_t value) const {
    return FindFirst(m_monsters, [&](const CNavi_Object& monster) { return monster.GetSubType() == value; });
}
