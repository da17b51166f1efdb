// A map of the navigation graph with its NPCs, monsters and outgoing links.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quest/navigation/navi_node.h"

struct NaviTargetInfo;

class CNavi_Map {
public:
    using LinkList = std::vector<std::unique_ptr<CNavi_Link>>;

    CNavi_Map(int32_t index, std::string name, std::string displayName, int32_t width, int32_t height,
              int32_t id);
    CNavi_Map(const CNavi_Map&) = delete;
    CNavi_Map& operator=(const CNavi_Map&) = delete;

    // Null pointers are refused.
    bool AddNpc(std::unique_ptr<CNavi_Object> npc);
    bool AddMonster(std::unique_ptr<CNavi_Object> monster);
    bool AddLink(std::unique_ptr<CNavi_Link> link);

    // byId: the first whose id is key; else the one at position key (null outside the list).
    CNavi_Object* GetNpc(int32_t key, bool byId) const;
    CNavi_Object* GetMonster(int32_t key, bool byId) const;
    CNavi_Link* GetLink(int32_t key, bool byId) const;
    CNavi_Object* FindNpcAt(int32_t x, int32_t y) const;
    // A null name matches nothing.
    CNavi_Object* FindMonsterByName(const char* name) const;
    CNavi_Object* FindMonsterBySubType(int32_t value) const;
    LinkList::const_iterator LinksBegin() const { return m_links.begin(); }
    LinkList::const_iterator LinksEnd() const { return m_links.end(); }
    int32_t GetLinkCount() const { return static_cast<int32_t>(m_links.size()); }

    // Searches appending their hits: the map (kind 1), then its NPCs (2), then its monsters (3).
    // kind filters them (0 everything); interior maps ("_in") are never listed themselves.
    void SearchWords(int32_t kind, const std::vector<std::string>& words,
                     std::vector<NaviTargetInfo>& results) const;
    void ListAll(int32_t kind, std::vector<NaviTargetInfo>& results) const;
    // The monsters whose level (m_x) lies in low..high.
    void ListMonstersByLevel(int32_t low, int32_t high, std::vector<NaviTargetInfo>& results) const;
    // The first of m_links equal to link, or null.
    CNavi_Link* FindEqualLink(const CNavi_Link& link) const;

    int32_t m_index;
    int32_t m_id;
    std::string m_name;  // without extension, compared exactly
    std::string m_displayName;
    int32_t m_width;
    int32_t m_height;
    std::vector<std::unique_ptr<CNavi_Object>> m_npcs;
    std::vector<std::unique_ptr<CNavi_Object>> m_monsters;
    LinkList m_links;
};
