// What the navigation window reads and asks of the manager: its kept state, the search results, the
// targets, the route as text-ready records and the target picture. Route planning and the target
// picture belong to the route search and the target view; until they exist their answers are the
// least stand-ins below.
#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "context/window_ids.h"
#include "quest/navigation/navi_mgr.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/navigation_wnd.h"

namespace {

constexpr int kNaviStartRefusedOther = -92, kNaviStartRefused = -97, kNaviNoRoute = -99;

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
    if (const auto* link = dynamic_cast<const CNavi_Link*>(&node)) {
        info.linkedName = link->GetTargetMapName();
        std::tie(info.exitX, info.exitY) = link->GetTargetPos();
    }
    return info;
}

UINavigationWnd* OpenNavigationWnd() {
    return g_windowMgrObject.IsBuilt()
               ? dynamic_cast<UINavigationWnd*>(g_windowMgr.GetWindow(window_ids::kNavigationWnd))
               : nullptr;
}

}  // namespace

NaviTargetView CNaviMgr::ViewOf(const NaviTargetInfo& target) {
    NaviTargetView view;
    view.kind = target.m_kind;
    view.x = target.m_x;
    view.y = target.m_y;
    view.text = target.m_text;
    view.hasNode = target.m_node != nullptr;
    if (view.hasNode)
        view.node = IsMapKind(target.m_kind) ? InfoOfMap(*static_cast<const CNavi_Map*>(target.m_node))
                                             : InfoOfObject(*static_cast<const CNavi_Object*>(target.m_node));
    return view;
}

uint8_t& CNaviMgr::RouteOption(int option) {
    return option == 0 ? m_useZobe : option == 1 ? m_useScroll : m_usePlane;
}

NaviTargetView CNaviMgr::GetSearchResult(int index) {
    if (index < 0 || size_t(index) >= m_results.size()) return {};
    return ViewOf(m_results[size_t(index)]);
}

void CNaviMgr::Search() {
    if (!SearchText(m_searchText, m_searchKind, m_results)) return;
    if (UINavigationWnd* window = OpenNavigationWnd()) window->FillSearchList();
}

bool CNaviMgr::SelectSearchResult(int index) {
    if (m_results.empty() || index < 0 || size_t(index) >= m_results.size() ||
        !m_results[size_t(index)].m_node)
        return false;
    m_pendingTarget = m_results[size_t(index)];
    return PrepareTargetImage();
}

bool CNaviMgr::SelectRouteStep(int step) {
    m_pendingTarget = m_naviTarget;
    if (step >= 0 && size_t(step) < m_route.size()) {
        m_pendingTarget = NaviTargetInfo{};
        m_pendingTarget.m_kind = 6;
        m_pendingTarget.m_node = m_route[size_t(step)];
    }
    return PrepareTargetImage();
}

// Least stand-in until the target view is built: no picture, only the answer.
bool CNaviMgr::PrepareTargetImage() { return m_pendingTarget.m_node != nullptr; }

int CNaviMgr::PrepareStart() {
    if (m_pendingTarget.m_kind >= 0 && m_pendingTarget.m_kind <= 3 && m_pendingTarget.m_node) {
        m_naviTarget = m_pendingTarget;
        return 0;
    }
    return m_pendingTarget.m_kind == 6 ? kNaviStartRefusedOther : kNaviStartRefused;
}

// Least stand-in until the route search is built: no route is found and no guidance starts.
int CNaviMgr::PlanRoute(int, int) { return kNaviNoRoute; }

bool CNaviMgr::SetNaviState(int state) {
    if (state < 0 || state > 2) return false;
    m_windowTab = state;
    if (UINavigationWnd* window = OpenNavigationWnd()) window->UpdateTargetLine(state);
    return true;
}

bool CNaviMgr::GetTargetText(std::string& out, size_t size) {
    if (!m_naviTarget.m_node || size < 4) return false;
    const NaviTargetView target = ViewOf(m_naviTarget);
    char text[256];
    if (target.kind == 0)
        std::snprintf(text, sizeof text, "%s %d %d", target.node.mapName.c_str(), target.x, target.y);
    else if (target.kind == 2)
        std::snprintf(text, sizeof text, "%s %d %d", target.node.mapName.c_str(), target.node.x,
                      target.node.y);
    else
        std::snprintf(text, sizeof text, "%s", target.node.mapName.c_str());
    out = text;
    if (out.size() >= size) out = out.substr(0, size - 4) + "...";
    return true;
}

// The map alias is not resolved until the target view is built.
bool CNaviMgr::IsTargetOnMap(const std::string& mapName) {
    if (!m_pendingTarget.m_node) return false;
    const std::string shown = ViewOf(m_pendingTarget).node.mapName;
    const std::string bare =
        mapName.size() > 4 && mapName.ends_with(".rsw") ? mapName.substr(0, mapName.size() - 4) : mapName;
    return shown == bare;
}

// Least stand-in until the target view is built: no point on any picture.
std::pair<int, int> CNaviMgr::MapToImage(const std::string&, int, int, int) { return {-1, -1}; }

bool CNaviMgr::GetRouteNode(int index, NaviNodeInfo& out) {
    if (index < 0 || size_t(index) >= m_route.size() || !m_route[size_t(index)]) return false;
    out = InfoOfObject(*m_route[size_t(index)]);
    return true;
}

bool CNaviMgr::GetPlayerCell(int& x, int& y) {
    if (m_playerCell.first < 0) return false;
    std::tie(x, y) = m_playerCell;
    return true;
}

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
