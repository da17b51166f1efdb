// The route search across maps: the goal set, the start set, and a breadth-first walk by levels
// over the links' far entries from the start set to a link into the goal map.
#include <limits>
#include <tuple>
#include <unordered_map>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "quest/navigation/navi_mgr.h"
#include "res/altitude_res.h"
#include "ui/window_mgr.h"

namespace {

// Finds a route between maps as a chain of links. BuildGoalSet gathers the links that arrive at
// the target and BuildStartSet those the player can walk to; both must have run before FindRoute,
// which expands the start links level by level through their far links. IsGoalEntry judges each
// candidate and keeps the cheapest in m_bestCost. Search marks live in the links themselves and
// are cleared when a search ends. Walks use one shared path finder, whose grid is the goal map's
// for a cell goal and the world's for the start set.
constexpr int32_t kCellGoal = 0, kMapGoal = 1, kNpcGoal = 2, kMonsterGoal = 3;
// Levels start at 1 and the search stops on reaching 100, so a route holds at most 99 links.
constexpr int32_t kLastLevel = 100;

// Costs and distances come from the tables: a sum never wraps round to a cheap route.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    // The sum is made in 64 bits and then clamped: 2147483000 + 1000 gives 2147483647.
    const int64_t sum = int64_t{a} + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

bool PassesTravelOptions(const CNavi_Link& link, uint8_t zobe, uint8_t plane, int32_t transportKind) {
    // With zobe 1 and transportKind 2, types 202 and 204 pass and 203 does not. Types not listed,
    // such as 201 and 400, pass whatever the options.
    switch (link.GetType()) {
        case 202: return zobe == 1 && transportKind == 2;
        case 203: return zobe == 1 && transportKind == 1;
        case 204: return zobe != 0;
        case 205: return plane != 0;
        default: return true;
    }
}

}  // namespace

bool CNaviMgr::WalkDistance(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t& steps) {
    CPathInfo path;
    const bool found = m_pathFinder.FindPath(1, fromX, fromY, 8, 8, toX, toY, 10, path);
    m_pathFinder.Reset();
    // The caller's steps stay untouched when no walk is found.
    if (found) steps = static_cast<int32_t>(path.m_steps.size());
    return found;
}

bool CNaviMgr::SetGoal(CNavi_Map* map, int32_t x, int32_t y) {
    if (!map) return false;
    m_goalMap = map;
    m_goalX = x;
    m_goalY = y;
    return true;
}

bool CNaviMgr::BuildGoalSet(int32_t x, int32_t y) {
    if (!m_naviTarget.m_node) return false;
    int32_t goalX = -1, goalY = -1;
    m_goalLinks.clear();
    const int32_t kind = m_naviTarget.m_kind;
    if (kind == kNpcGoal) {
        const auto* npc = static_cast<const CNavi_Object*>(m_naviTarget.m_node);
        if (npc->LinkCount() == 0) return false;
        std::tie(goalX, goalY) = npc->GetPos();
        m_goalLinks = npc->GetLinksCopy();
        // An NPC brings its own links with the tables' distances, so no walk is measured. The goal
        // is set last, once there are links to reach it.
        return !m_goalLinks.empty() && SetGoal(npc->GetParent(), goalX, goalY);
    }
    CNavi_Map* goalMap = nullptr;
    if (kind == kMonsterGoal) {
        goalMap = static_cast<const CNavi_Object*>(m_naviTarget.m_node)->GetParent();
    } else if (kind == kMapGoal || kind == kCellGoal) {
        goalMap = const_cast<CNavi_Map*>(static_cast<const CNavi_Map*>(m_naviTarget.m_node));
    } else {
        return false;
    }
    if (kind == kCellGoal) {
        goalX = x, goalY = y;
        // The goal map's own grid, by its name: the alias table plays no part here.
        auto attr = std::make_unique<C3dAttr>();
        if (!attr->Load((goalMap->m_name + ".gat").c_str()) || !attr->IsPassable(x, y)) return false;
        // The manager keeps the grid because the walks below, through the path finder, still need
        // it after this block.
        m_goalAttr = std::move(attr);
        m_pathFinder.SetAttr(m_goalAttr.get());
    }
    std::vector<CNavi_Link*> arrivals;
    if (!CollectLinksTo(goalMap, arrivals)) return false;
    for (CNavi_Link* link : arrivals) {
        int32_t distance = 0;
        const auto [arriveX, arriveY] = link->GetTargetPos();
        // Only a cell goal measures the last walk and drops links that cannot reach the cell; map
        // and monster goals take each arriving link at distance 0.
        if (kind != kCellGoal || WalkDistance(arriveX, arriveY, goalX, goalY, distance))
            m_goalLinks.push_back({link, distance});
    }
    return !m_goalLinks.empty() && SetGoal(goalMap, goalX, goalY);
}

bool CNaviMgr::BuildStartSet() {
    CNavi_Map* map = FindPlayerMap();
    if (!map) {
        g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kNotInGraphMsg), 0, 1, 0, 0, "메시지", 280, 120);
        return false;
    }
    int32_t playerX = 0, playerY = 0;
    if (map->GetLinkCount() == 0 || !GetNaviPlayerCell(playerX, playerY)) return false;
    // Puts the world's grid back in the path finder, which may still hold the goal map's; the
    // walks below start at the player's cell and need the player's map.
    AttachWorld(m_world);
    m_startLinks.clear();
    for (auto link = map->LinksBegin(); link != map->LinksEnd(); ++link) {
        int32_t distance = 0;
        const auto [linkX, linkY] = (*link)->GetPos();
        if (WalkDistance(playerX, playerY, linkX, linkY, distance))
            m_startLinks.push_back({link->get(), distance});
    }
    return !m_startLinks.empty();
}

int32_t CNaviMgr::FindRoute(std::vector<CNavi_Object*>& route, bool goalIsMap, uint8_t zobe, uint8_t scroll,
                            uint8_t plane, int32_t transportKind) {
    m_searchEntries.clear();
    const auto start = [&](CNavi_Link* link, int32_t cost) {
        link->SetSearchMark(1);
        m_searchEntries.push_back({-1, link, cost});
    };
    if (scroll)
        for (const auto& link : m_scrollLinks) start(link.get(), 1);
    for (const NaviLinkEntry& entry : m_startLinks)
        if (PassesTravelOptions(*entry.node, zobe, plane, transportKind)) start(entry.node, entry.distance);

    // A link reached again within one pass keeps one entry, the cheapest: copies would double at
    // every pair of ways that meet. A cheaper arrival moves the entry to where that arrival comes in
    // the work list, so the order of the entries, and with it which of equal costs wins, is the
    // order the copies would have had.
    std::unordered_map<const CNavi_Link*, size_t> admitted;
    int32_t best = -1;
    int32_t level = 1;
    // Entries from first up to count form the current level; those appended during the pass form
    // the next.
    size_t first = 0, count = m_searchEntries.size();
    bool found = false;
    while (!found) {
        admitted.clear();
        for (size_t i = first; i < count; ++i) {
            if (!m_searchEntries[i].m_node) continue;  // moved on to a cheaper arrival
            if (IsGoalEntry(static_cast<int32_t>(i), best, goalIsMap)) {
                found = true;
                continue;
            }
            // Once a goal is found the rest of the level is only checked for a cheaper one, not
            // expanded. Fewer links therefore win over lower cost: a goal of cost 90 at level 2
            // beats one of cost 40 at level 3.
            if (found) continue;
            // A copy, because push_back below may move the list and leave a reference dangling.
            const RouteSearchEntry from = m_searchEntries[i];
            for (const NaviLinkEntry& far : from.m_node->m_farLinks) {
                CNavi_Link* link = far.node;
                if (!link || !PassesTravelOptions(*link, zobe, plane, transportKind)) continue;
                const int32_t mark = link->GetSearchMark();
                // Mark 0 is a link not yet reached. At level 3 a mark of 1 to 3 was placed earlier
                // and is skipped, while 4 was reached in this same pass and may still get a
                // cheaper arrival.
                if (mark != 0 && mark <= level) continue;
                const int32_t cost = SaturatingAdd(from.m_cost, far.distance);
                const RouteSearchEntry entry{static_cast<int32_t>(i), link, cost};
                if (const auto seen = admitted.find(link); seen != admitted.end()) {
                    if (cost >= m_searchEntries[seen->second].m_cost) continue;
                    // If a link costs 70 and is reached again for 55, the old entry loses its node
                    // and a new one is appended. The old entry belongs to the next level, so no
                    // other entry names it as parent yet.
                    m_searchEntries[seen->second].m_node = nullptr;
                    seen->second = m_searchEntries.size();
                } else {
                    admitted.emplace(link, m_searchEntries.size());
                }
                link->SetSearchMark(level + 1);
                m_searchEntries.push_back(entry);
            }
        }
        const size_t n = m_searchEntries.size();
        // A pass that added nothing has no next level to search, so the loop ends there too.
        if (n == count || ++level >= kLastLevel) break;
        first = count;
        count = n;
    }

    int32_t result = 0;
    if (found) {
        result = m_bestCost;
        std::vector<CNavi_Object*> reversed;
        // Parents lead from the goal back to a start entry, whose -1 ends the loop, so the chain
        // is reversed into travel order.
        for (int32_t at = best; at >= 0; at = m_searchEntries[static_cast<size_t>(at)].m_parent)
            reversed.push_back(m_searchEntries[static_cast<size_t>(at)].m_node);
        route.assign(reversed.rbegin(), reversed.rend());
    }
    // IsGoalEntry compares against this, so it returns to the idle value for the next search; the
    // result was taken above.
    m_bestCost = kIdleCost;
    m_searchEntries.clear();
    ClearSearchMarks();
    return result;
}

bool CNaviMgr::IsGoalEntry(int32_t index, int32_t& best, bool goalIsMap) {
    const RouteSearchEntry& entry = m_searchEntries[static_cast<size_t>(index)];
    if (entry.m_node->GetTargetMap() != m_goalMap) return false;
    int32_t cost = entry.m_cost;
    // A map goal is met by any link into the map. Other goals also need the link among the goal
    // links and add its last distance: 30 so far and 12 more make 42. A link into the map that is
    // not listed is no goal and is expanded further.
    if (!goalIsMap) {
        const NaviLinkEntry* goal = nullptr;
        for (const NaviLinkEntry& candidate : m_goalLinks)
            if (candidate.node == entry.m_node) {
                goal = &candidate;
                break;
            }
        if (!goal) return false;
        cost = SaturatingAdd(goal->distance, entry.m_cost);
    }
    if (cost < m_bestCost) {
        m_bestCost = cost;
        best = index;
    }
    // True even when the cost is no better, since it tells the caller that this level reached the
    // goal.
    return true;
}

void CNaviMgr::ClearSearchMarks() {
    // A mark left on a map link would make the next search take it for one already reached.
    for (const auto& map : m_maps)
        for (auto link = map->LinksBegin(); link != map->LinksEnd(); ++link) (*link)->SetSearchMark(0);
}
