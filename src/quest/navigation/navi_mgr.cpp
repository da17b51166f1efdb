// The navigation manager's graph store, its lookups and the cache of the player's map.
#include "quest/navigation/navi_mgr.h"

#include <cstring>

#include "context/client_context.h"
#include "context/login_values.h"
#include "res/altitude_res.h"
#include "res/resource_cache.h"

// Owns the navigation graph and answers lookups in it by name, id or position. Maps and scroll
// links are held by unique_ptr, while the goal, the route, the search lists and the cached current
// map only borrow raw pointers to them. Whatever frees the graph therefore has to drop those
// pointers too, as the destructor does by calling ResetRoute before ClearGraph.
CNaviMgr::CNaviMgr() {
    ResetRoute();
    // Routes inside one map may cross every cell of it.
    m_pathFinder.m_unlimited = true;
}

CNaviMgr::~CNaviMgr() {
    ResetRoute();
    m_currentMap = nullptr;
    ClearGraph();
}

bool CNaviMgr::AddMap(std::unique_ptr<CNavi_Map> map) {
    if (!map) return false;
    m_maps.push_back(std::move(map));
    return true;
}

bool CNaviMgr::AddScrollLink(std::unique_ptr<CNavi_Link> link) {
    if (!link) return false;
    m_scrollLinks.push_back(std::move(link));
    return true;
}

// A linear search; among maps of the same name the one added first wins.
CNavi_Map* CNaviMgr::FindMap(const std::string& name) const {
    for (const auto& map : m_maps)
        if (map->m_name == name) return map.get();
    return nullptr;
}

CNavi_Link* CNaviMgr::GetScrollLink(int32_t key, bool byId) const {
    if (!byId)
        return key >= 0 && static_cast<size_t>(key) < m_scrollLinks.size() ? m_scrollLinks[key].get()
                                                                           : nullptr;
    for (const auto& link : m_scrollLinks)
        if (link->GetId() == key) return link.get();
    return nullptr;
}

bool CNaviMgr::CollectLinksTo(const CNavi_Map* map, std::vector<CNavi_Link*>& out) const {
    // The list is emptied even when nothing is found, so earlier contents do not survive a false
    // result.
    out.clear();
    for (const auto& source : m_maps)
        for (const auto& link : source->m_links)
            if (link->GetTargetMap() == map) out.push_back(link.get());
    for (const auto& link : m_scrollLinks)
        if (link->GetTargetMap() == map) out.push_back(link.get());
    return !out.empty();
}

std::string CNaviMgr::CurrentMapName() {
    const char* stored = g_clientContext.LoginValues().m_curMapName;
    // The length is bounded by the field's size, so a name that fills it without a terminator is
    // not read past its end.
    return std::string(stored, strnlen(stored, sizeof g_clientContext.LoginValues().m_curMapName));
}

bool CNaviMgr::IsNamedAs(const std::string& mapName, const std::string& given) {
    return mapName == given || mapName == CResourceCache::GetInstance().GetGatName(given);
}

CNavi_Map* CNaviMgr::GetCurrentMap() {
    const std::string name = CurrentMapName();
    // A failed lookup leaves null in the cache, so the next call searches again. Only the exact
    // name counts here; FindPlayerMap also tries the alias.
    if (!m_currentMap || m_currentMap->m_name != name) m_currentMap = FindMap(name);
    return m_currentMap;
}

CNavi_Map* CNaviMgr::FindPlayerMap() {
    const std::string name = CurrentMapName();
    CNavi_Map* map = FindMap(name);
    return map ? map : FindMap(CResourceCache::GetInstance().GetGatName(name));
}

void CNaviMgr::ClearGraph() {
    m_goalMap = nullptr;
    m_goalX = m_goalY = 0;
    m_bestCost = kIdleCost;
    // The borrowed link pointers go before the lists that own the links.
    m_startLinks.clear();
    m_goalLinks.clear();
    m_searchEntries.clear();
    m_scrollLinks.clear();
    m_maps.clear();
}

void CNaviMgr::ResetRoute() {
    m_results.clear();
    NaviTargetInfo none;
    // A default target has kind -1; the idle one has kind 0 and no node, so the null node is what
    // marks it as unset.
    none.m_kind = 0;
    m_naviTarget = m_pendingTarget = none;
    m_routeCost = 0;
    m_route.clear();
    m_watchArrival = 0;
    m_legIndex = -1;
    m_path = CPathInfo();
    m_showMarks = 0;
    m_ground = nullptr;
    m_windowTab = 0;
    m_searchKind = 0;
    m_searchText.clear();
    m_useZobe = m_useScroll = m_usePlane = 0;
    m_transportKind = 0;
    m_viewKind = 0;
    m_viewImage = nullptr;
    m_viewMarkX = m_viewMarkY = -1;
    m_viewSprite = nullptr;
    m_viewAct = nullptr;
    m_viewLabels.clear();
    m_pathDots.clear();
}
