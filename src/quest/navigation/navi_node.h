// The nodes of the navigation graph that stand on a map: NPCs, monsters and the links between maps.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CNavi_Map;
class CNavi_Link;

// One step that a node offers: the link it reaches and the tables' distance to it. Never owns.
struct NaviLinkEntry {
    CNavi_Link* node = nullptr;
    int32_t distance = 0;
};

using NaviLinkList = std::vector<NaviLinkEntry>;

// An NPC or a monster; links derive from it.
class CNavi_Object {
public:
    static constexpr int32_t kObjectType = 101;

    CNavi_Object() = default;
    // A null name or second name leaves that text empty.
    CNavi_Object(int32_t type, int32_t subType, const char* name, const char* secondName, int32_t x,
                 int32_t y, CNavi_Map* parent);
    CNavi_Object(const CNavi_Object&) = default;
    CNavi_Object& operator=(const CNavi_Object&) = delete;

    virtual ~CNavi_Object() = default;
    virtual int32_t GetId() const { return m_id; }
    virtual int32_t GetType() const { return m_type; }
    virtual int32_t GetSubType() const { return m_subType; }
    virtual uint16_t GetSubTypeHigh() const {
        return static_cast<uint16_t>(static_cast<uint32_t>(m_subType) >> 16);
    }
    virtual const std::string& GetName() const { return m_name; }
    virtual const std::string& GetSecondName() const { return m_secondName; }
    virtual std::pair<int32_t, int32_t> GetPos() const { return {m_x, m_y}; }
    virtual CNavi_Map* GetParent() const { return m_parentMap; }
    // Takes the tables' id once; a second id is refused and the first kept.
    virtual bool SetId(int32_t id);
    // NPCs and monsters are all of one type, whatever is asked.
    virtual void SetType(int32_t type);
    virtual NaviLinkList::iterator LinksBegin() { return m_links.begin(); }
    virtual NaviLinkList::iterator LinksEnd() { return m_links.end(); }
    virtual int32_t LinkCount() const { return static_cast<int32_t>(m_links.size()); }
    virtual void AddLink(const NaviLinkEntry& entry) { m_links.push_back(entry); }
    virtual NaviLinkList::iterator EraseLink(NaviLinkList::iterator at) { return m_links.erase(at); }
    virtual void ClearLinks() { m_links.clear(); }
    NaviLinkList GetLinksCopy() const { return m_links; }
    virtual CNavi_Link* FindLinkAt(int32_t x, int32_t y) const;
    virtual CNavi_Link* FindLinkTo(int32_t x, int32_t y) const;

    int32_t m_id = -1;
    int32_t m_type = kObjectType;
    int32_t m_subType = 0;
    std::string m_name;
    std::string m_secondName;
    CNavi_Map* m_parentMap = nullptr;  // not owned; null for scroll links
    int32_t m_x = 0;
    int32_t m_y = 0;
    NaviLinkList m_links;
};

// A way from a cell of its source map to a cell of its target map; type 400 is a scroll link, which
// leaves from whatever map the player stands on.
class CNavi_Link : public CNavi_Object {
public:
    static constexpr int32_t kFirstLinkType = 200;
    static constexpr int32_t kLastLinkType = 206;
    static constexpr int32_t kScrollType = 400;

    // The type is stored as the tables give it.
    CNavi_Link(int32_t type, int32_t subType, const char* name, const char* secondName, int32_t x, int32_t y,
               CNavi_Map* parent, CNavi_Map* target, int32_t targetX, int32_t targetY);
    CNavi_Link(const CNavi_Link&) = default;

    // A scroll link stands on the player's map.
    CNavi_Map* GetParent() const override;
    void SetType(int32_t type) override;

    CNavi_Map* GetTargetMap() const { return m_targetMap; }
    // Empty without a target map.
    std::string GetTargetMapName() const;
    std::pair<int32_t, int32_t> GetTargetPos() const { return {m_targetX, m_targetY}; }
    void AddFarLink(const NaviLinkEntry& entry) { m_farLinks.push_back(entry); }
    void ClearFarLinks() { m_farLinks.clear(); }
    int32_t GetSearchMark() const { return m_searchMark; }
    void SetSearchMark(int32_t mark) { m_searchMark = mark; }
    // The same cells between maps of the same names; false when a map is missing.
    bool operator==(const CNavi_Link& other) const;

    CNavi_Map* m_targetMap = nullptr;  // not owned
    int32_t m_targetX = 0;
    int32_t m_targetY = 0;
    int32_t m_searchMark = 0;  // the route search's alone
    NaviLinkList m_farLinks;   // links of the target map reachable from the arrival cell
};
