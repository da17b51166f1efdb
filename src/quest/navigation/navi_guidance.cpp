// The route guidance: a navigation request resolved to a target, the route or the walk on the
// player's own map found, the route leg the player is on followed, and the arrival noticed.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "context/window_ids.h"
#include "quest/navigation/navi_mgr.h"
#include "res/resource_cache.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/navigation_wnd.h"

namespace {

// Turns a navigation request into guidance the player can follow. StartNavigation finds the target
// in the graph, and BuildRoute then tries a walk on the player's own map before it searches for a
// route over links. StartGuidance picks the part to follow from the player's present cell and
// leaves it in m_path and m_legIndex. CheckArrival ends the guidance near the goal, and
// ResumeNavigation enters StartGuidance again with the kept route. Results travel as codes, of
// which the negative ones mean failure.
constexpr int32_t kNowhereKind = 4;
constexpr int32_t kGuidingTab = 2, kViewTab = 1;
// Result codes, as ShowNaviMessage shows them.
constexpr int32_t kCodeArrived = 0, kCodeMonsterHere = 2, kCodeMapHere = 3, kCodeScrollLeg = 4,
                  kCodeFollowingLeg = 5, kCodeMapReached = 6, kCodeWalkToNpc = 7, kCodeMonsterReached = 8,
                  kCodeWalkToCell = 9, kCodeAlreadyThere = 11;
constexpr int32_t kCodeNotOnThisMap = -99, kCodeNoPlayerCell = -95, kCodeNotInGraph = -93, kCodeNoRoute = -96,
                  kCodeNoGoal = -97, kCodeNoStart = -98, kCodeNpcMissing = -94;
// With the goal at 100, 100 the cell 107, 93 counts as arrived and 108, 100 does not.
constexpr int32_t kArrivalSquare = 7;
// The navigation window's minimap is square.
constexpr float kMinimapPixels = 126;

}  // namespace

bool CNaviMgr::StartNavigation(NaviStartInfo info) {
    if (info.m_kind < kNaviCellTarget || info.m_kind > kNowhereKind || info.m_mapName.empty()) return false;
    const CNavi_Map* map = FindMap(info.m_mapName);
    if (!map) map = FindMap(CResourceCache::GetInstance().GetGatName(info.m_mapName));
    if (!map) return false;
    NaviTargetInfo target;
    target.m_kind = info.m_kind;
    std::string shown = map->m_name;
    if (info.m_kind == kNaviNpcTarget || info.m_kind == kNaviMonsterTarget) {
        // An NPC is found by its exact cell but a monster by its subtype, because a monster's m_x
        // holds its level.
        const CNavi_Object* node = info.m_kind == kNaviNpcTarget ? map->FindNpcAt(info.m_x, info.m_y)
                                                                 : map->FindMonsterBySubType(info.m_id);
        if (!node) {
            ShowNaviMessage(kCodeNpcMissing, 1);
            return false;
        }
        target.m_node = node;
        shown += " " + node->GetName();
    } else if (info.m_kind == kNowhereKind) {
        return false;
    } else {
        target.m_node = map;
    }
    // From here on the former guidance is dropped. Requests refused above leave it as it was.
    ResetRoute();
    m_naviTarget = m_pendingTarget = target;
    m_searchText = shown;
    m_noWindow = static_cast<uint8_t>(info.m_noWindow);
    SetRouteOptions(static_cast<uint32_t>(info.m_options));
    const int32_t code = BuildRoute(info.m_x, info.m_y);
    ShowNaviMessage(code, 1);
    if (code < 0) return false;
    m_showRouteList = 1;
    UINavigationWnd* window = NavigationWnd();
    // A window that is already open overrides a request for none, so it is refreshed below.
    if (window) m_noWindow = 0;
    if (m_noWindow == 0) {
        if (window)
            window->Refresh();
        else
            g_windowMgr.MakeWindow(window_ids::kNavigationWnd);
    }
    RecordNaviStart(info.m_mapName, info.m_kind, static_cast<uint8_t>(info.m_options),
                    static_cast<uint8_t>(info.m_noWindow), info.m_x, info.m_y, info.m_id);
    return true;
}

int32_t CNaviMgr::BuildRoute(int32_t x, int32_t y) {
    if (IsAtTarget(x, y)) return kCodeAlreadyThere;
    // Only the code -99 leads to the search across maps. Any other result goes straight to
    // StartGuidance, which gives the final code.
    if (TryCurrentMap(x, y) == kCodeNotOnThisMap) {
        if (!BuildGoalSet(x, y)) return kCodeNoGoal;
        if (!BuildStartSet()) return kCodeNoStart;
        const int32_t kind = m_naviTarget.m_kind;
        // The flag is true for map and monster targets, which name no single cell to reach. A cost
        // of 0 means that no route was found.
        m_routeCost = FindRoute(m_route, kind != kNaviCellTarget && kind != kNaviNpcTarget, m_useZobe,
                                m_useScroll, m_usePlane, m_transportKind);
        if (m_routeCost == 0) return kCodeNoRoute;
    }
    return StartGuidance();
}

int32_t CNaviMgr::TryCurrentMap(int32_t x, int32_t y) {
    m_legIndex = -1;
    CNavi_Map* playerMap = FindPlayerMap();
    if (!playerMap) return kCodeNotInGraph;
    CNavi_Map* goalMap = nullptr;
    switch (m_naviTarget.m_kind) {
        case kNaviCellTarget:
            if (x < 0 || y < 0) return kCodeNoGoal;
            // m_node does not tell what it points to; the kind decides the cast, so the two must
            // be set together.
            goalMap = const_cast<CNavi_Map*>(static_cast<const CNavi_Map*>(m_naviTarget.m_node));
            break;
        case kNaviMapTarget: return m_naviTarget.m_node == playerMap ? kCodeMapHere : kCodeNotOnThisMap;
        case kNaviNpcTarget:
            goalMap = NaviObjectOf(m_naviTarget)->GetParent();
            std::tie(x, y) = NaviObjectOf(m_naviTarget)->GetPos();
            break;
        case kNaviMonsterTarget:
            return NaviObjectOf(m_naviTarget)->GetParent() == playerMap ? kCodeMonsterHere
                                                                        : kCodeNotOnThisMap;
        default: break;
    }
    if (goalMap != playerMap) return kCodeNotOnThisMap;
    int32_t px = 0, py = 0;
    if (!GetNaviPlayerCell(px, py)) return kCodeNoPlayerCell;
    AttachWorld(m_world);
    // A goal on the player's map that cannot be walked to also answers -99, so BuildRoute looks
    // for a way through links. No dots are made yet, because StartGuidance searches for this path
    // again and makes them.
    if (!FindLocalPath(px, py, x, y, false)) return kCodeNotOnThisMap;
    SetGoal(goalMap, x, y);
    m_showMarks = 1;
    m_watchArrival = 1;
    m_windowTab = kGuidingTab;
    if (UINavigationWnd* window = NavigationWnd()) window->UpdateTargetLine(kGuidingTab);
    return kCodeWalkToCell;
}

int32_t CNaviMgr::StartGuidance() {
    CNavi_Map* playerMap = FindPlayerMap();
    if (!playerMap) return kCodeNotInGraph;
    int32_t code = kCodeNoRoute;
    m_showMarks = 0;
    m_watchArrival = 0;
    int32_t px = 0, py = 0;
    GetNaviPlayerCell(px, py);
    const int32_t kind = m_naviTarget.m_kind;
    bool walking = false;
    // On the goal map a cell or NPC is walked to directly, and if there is no path the route legs
    // below are tried. For a map or monster target, standing on the map is already the arrival, so
    // the guidance ends.
    if (playerMap == m_goalMap) {
        if ((kind == kNaviCellTarget || kind == kNaviNpcTarget) &&
            FindLocalPath(px, py, m_goalX, m_goalY, true)) {
            m_legIndex = -1;
            m_pendingTarget = m_naviTarget;
            PrepareTargetView();
            m_showMarks = 1;
            m_watchArrival = 1;
            code = kind == kNaviNpcTarget ? kCodeWalkToNpc : kCodeWalkToCell;
            walking = true;
        } else if (kind != kNaviCellTarget && kind != kNaviNpcTarget) {
            if (kind == kNaviMapTarget) code = kCodeMapReached;
            if (kind == kNaviMonsterTarget) code = kCodeMonsterReached;
            EndNavigation();
            return code;
        }
    }
    if (!walking) {
        if (!GuideOnRoute(playerMap, px, py)) return code;
        const CNavi_Object* first = GetRouteNode(0);
        code = m_legIndex == 0 && first && first->GetType() == CNavi_Link::kScrollType ? kCodeScrollLeg
                                                                                       : kCodeFollowingLeg;
    }
    LoadGridTextures();
    m_windowTab = kGuidingTab;
    if (UINavigationWnd* window = NavigationWnd()) window->UpdateTargetLine(kGuidingTab);
    return code;
}

// Tries the later legs first among those that fit equally well, so a player who is ahead is not
// sent back. With legs 1 and 3 on this map and the player on the cell where link 0 arrives, leg 3
// is put aside and leg 1 is tried first, then leg 0, then leg 3.
bool CNaviMgr::GuideOnRoute(CNavi_Map* map, int32_t x, int32_t y) {
    if (m_route.empty() || !map) return false;
    AttachWorld(m_world);
    const auto walkTo = [&](int32_t leg) {
        const auto [linkX, linkY] = m_route[size_t(leg)]->GetPos();
        if (!FindLocalPath(x, y, linkX, linkY, true)) return false;
        // The leg is set only after a path is found, so a failed try leaves m_legIndex alone,
        // though m_path is already replaced.
        m_legIndex = leg;
        SelectRouteLeg(leg);
        m_showMarks = 1;
        return true;
    };
    std::vector<int32_t> candidates;
    for (int32_t i = int32_t(m_route.size()) - 1; i >= 1; --i) {
        if (m_route[size_t(i)]->GetParent() != map) continue;
        const auto* previous = dynamic_cast<const CNavi_Link*>(m_route[size_t(i - 1)]);
        if (previous && previous->GetTargetPos() == std::pair(x, y)) {
            if (walkTo(i)) return true;
        } else {
            candidates.push_back(i);
        }
    }
    if (m_route[0]->GetParent() == map && walkTo(0)) return true;
    for (int32_t leg : candidates)
        if (walkTo(leg)) return true;
    m_showMarks = 0;
    // A scroll is read wherever the player stands.
    if (m_route[0]->GetType() != CNavi_Link::kScrollType) return false;
    m_legIndex = 0;
    SelectRouteLeg(0);
    return true;
}

bool CNaviMgr::FindLocalPath(int32_t x, int32_t y, int32_t goalX, int32_t goalY, bool withDots) {
    // The old path is lost even when the search fails. The old dots go only when withDots is set.
    m_path = CPathInfo();
    const bool found = m_pathFinder.FindPath(0, x, y, 8, 8, goalX, goalY, 1, m_path);
    m_pathFinder.Reset();
    if (!withDots) return found;
    m_pathDots.clear();
    if (!found) return false;
    const CNavi_Map* map = FindPlayerMap();
    if (!map) return true;
    // A map without a size in the tables has no scale: no dots.
    if (map->m_width > 0 && map->m_height > 0)
        for (const PathStep& step : m_path.m_steps) {
            // Several cells can fall on one picture point, and each point is kept once, in path
            // order.
            const std::pair<int32_t, int32_t> dot = CellToPicture(map, step.column, step.row, kMinimapPixels);
            if (std::find(m_pathDots.begin(), m_pathDots.end(), dot) == m_pathDots.end())
                m_pathDots.push_back(dot);
        }
    if (UINavigationWnd* window = NavigationWnd()) window->Invalidate();
    return true;
}

void CNaviMgr::CheckArrival(int x, int y) {
    if (m_windowTab != kGuidingTab) return;
    if (UINavigationWnd* window = NavigationWnd()) window->Invalidate();
    if (m_watchArrival != 1) return;
    // The differences are taken in 64 bits, so values far apart cannot overflow. Being too far off
    // on either axis is enough to go on.
    if (std::llabs(int64_t{x} - m_goalX) > kArrivalSquare ||
        std::llabs(int64_t{y} - m_goalY) > kArrivalSquare)
        return;
    EndNavigation();
    ShowNaviMessage(kCodeArrived, 0);
}

void CNaviMgr::EndNavigation() {
    ResetRoute();
    // The route is reset in either case; with the window suppressed, the switch to the view tab is
    // left out.
    if (m_noWindow != 0) return;
    m_windowTab = kViewTab;
    if (UINavigationWnd* window = NavigationWnd()) window->Refresh();
}

// The tab decides what is taken up again. The view tab prepares the target view, the guiding tab
// picks a leg from the player's present place without a new route search, and other values do
// nothing.
void CNaviMgr::ResumeNavigation() {
    if (m_windowTab == kViewTab) {
        PrepareTargetView();
        g_windowMgr.MakeWindow(window_ids::kNavigationWnd);
    } else if (m_windowTab == kGuidingTab) {
        ShowNaviMessage(StartGuidance(), 1);
        if (!m_noWindow) g_windowMgr.MakeWindow(window_ids::kNavigationWnd);
    }
}
