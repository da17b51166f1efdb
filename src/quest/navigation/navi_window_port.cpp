// What the navigation window reads and asks of the manager: its kept state, the search results, the
// targets, the route as text-ready records and the target picture.
#include <string>
#include <tuple>
#include <vector>

#include "context/window_ids.h"
#include "quest/navigation/navi_mgr.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/navigation_wnd.h"

namespace {

// Turns the manager's pointers and table records into plain value records for the navigation
// window, and carries the window's requests back to the manager. Node and target reads copy names
// and cells through InfoOfMap or InfoOfObject, depending on what the pointer refers to. Map names
// that come from the window lose their world extension before they are compared or looked up.
// Calls that update the window first obtain it through NavigationWnd, which can yield null.
bool IsMapKind(int kind) { return kind == 0 || kind == 1; }

NaviNodeInfo InfoOfMap(const CNavi_Map& map) {
    NaviNodeInfo info;
    info.name = info.mapName = map.m_name;
    info.secondName = info.mapSecondName = map.m_displayName;
    return info;
}

NaviNodeInfo InfoOfObject(const CNavi_Object& node) {
    NaviNodeInfo info;
    info.type = node.GetType();
    info.name = node.GetName();
    info.secondName = node.GetSecondName();
    if (const CNavi_Map* map = node.GetParent())
        info.mapName = map->m_name, info.mapSecondName = map->m_displayName;
    std::tie(info.x, info.y) = node.GetPos();
    // Only a link fills the linked map name and exit cell; for other nodes these fields keep their
    // defaults.
    if (const auto* link = dynamic_cast<const CNavi_Link*>(&node)) {
        info.linkedName = link->GetTargetMapName();
        std::tie(info.exitX, info.exitY) = link->GetTargetPos();
    }
    return info;
}

// "abc.rsw" becomes "abc", while a bare ".rsw" stays whole because the name must be longer than
// four characters. The comparison is case-sensitive.
std::string WithoutWorldExtension(const std::string& mapName) {
    return mapName.size() > 4 && mapName.ends_with(".rsw") ? mapName.substr(0, mapName.size() - 4) : mapName;
}

}  // namespace

// The window manager is asked only once it is built, and a window of another type also comes back
// as null.
UINavigationWnd* CNaviMgr::NavigationWnd() {
    return g_windowMgrObject.IsBuilt()
               ? dynamic_cast<UINavigationWnd*>(g_windowMgr.GetWindow(window_ids::kNavigationWnd))
               : nullptr;
}

NaviTargetView CNaviMgr::ViewOf(const NaviTargetInfo& target) {
    NaviTargetView view;
    view.kind = target.m_kind;
    view.x = target.m_x;
    view.y = target.m_y;
    view.text = target.m_text;
    view.hasNode = target.m_node != nullptr;
    // The kind alone decides the cast and nothing checks it at run time, so m_kind and m_node must
    // be set together. Kinds 0 and 1 mean a map.
    if (view.hasNode)
        view.node = IsMapKind(target.m_kind) ? InfoOfMap(*static_cast<const CNavi_Map*>(target.m_node))
                                             : InfoOfObject(*static_cast<const CNavi_Object*>(target.m_node));
    return view;
}

// Returns a reference so the caller can change the flag in place. Any option other than 0 or 1,
// negative ones included, selects m_usePlane.
uint8_t& CNaviMgr::RouteOption(int option) {
    return option == 0 ? m_useZobe : option == 1 ? m_useScroll : m_usePlane;
}

NaviTargetView CNaviMgr::GetSearchResult(int index) {
    if (index < 0 || size_t(index) >= m_results.size()) return {};
    return ViewOf(m_results[size_t(index)]);
}

void CNaviMgr::RefreshSearch() {
    UINavigationWnd* window = NavigationWnd();
    // Without a window the search itself is skipped, and the list is refilled only when SearchText
    // reports success.
    if (window && SearchText(m_searchText, m_searchKind, m_results)) window->FillSearchList();
}

void CNaviMgr::Search() { RefreshSearch(); }

int CNaviMgr::PrepareStart() { return AcceptPendingTarget(); }

bool CNaviMgr::SetTab(int32_t tab) {
    if (tab < 0 || tab > 2) return false;
    // The tab is kept even when the window is closed; only the target line update needs the
    // window.
    m_windowTab = tab;
    if (UINavigationWnd* window = NavigationWnd()) window->UpdateTargetLine(tab);
    return true;
}

bool CNaviMgr::SetNaviState(int state) { return SetTab(state); }

bool CNaviMgr::GetTargetText(std::string& out, size_t size) {
    std::vector<char> line(size);
    if (!GetTargetText(line.data(), size)) return false;
    out = line.data();
    return true;
}

// The window names the map with its world file's extension.
bool CNaviMgr::IsTargetOnMap(const std::string& mapName) {
    return IsPendingTargetOnMap(WithoutWorldExtension(mapName).c_str());
}

std::pair<int, int> CNaviMgr::MapToImage(const std::string& mapName, int x, int y, int size) {
    return MapCellToPicture(WithoutWorldExtension(mapName), x, y, static_cast<float>(size));
}

bool CNaviMgr::GetRouteNode(int index, NaviNodeInfo& out) {
    // A route slot may hold null, which is refused like a bad index, and out stays unchanged.
    if (index < 0 || size_t(index) >= m_route.size() || !m_route[size_t(index)]) return false;
    out = InfoOfObject(*m_route[size_t(index)]);
    return true;
}

bool CNaviMgr::GetPlayerCell(int& x, int& y) { return GetNaviPlayerCell(x, y); }

std::string CNaviMgr::GetDestMapName() { return m_goalMap ? m_goalMap->m_name : std::string(); }

NaviTargetPicture CNaviMgr::GetTargetPicture() {
    NaviTargetPicture picture;
    picture.mapPicture = m_viewImage;
    picture.sprite = m_viewSprite;
    picture.action = m_viewAct;
    picture.pointX = m_viewMarkX;
    picture.pointY = m_viewMarkY;
    picture.dots = m_pathDots;
    for (const NaviLabel& label : m_viewLabels)
        picture.labels.push_back({label.m_style, label.m_x, label.m_y, label.m_text});
    return picture;
}
