// The route search over small graphs: the start entries, the travel options, the level cap, the
// goal test and its ties, and the one-entry-per-link rule checked against the search that keeps copies.
#include <climits>
#include <map>
#include <random>
#include <vector>

#include "navi_graph_fixture.h"

namespace {

using Route = std::vector<CNavi_Object*>;

class NaviRouteSearch : public NaviGraphTest {
protected:
    // The start set as given; the goal is the whole map unless goal links are given.
    void Start(std::vector<NaviLinkEntry> links) { Navi().m_startLinks = std::move(links); }
    // The goal is set anew for each search, with -1, -1 for no particular cell. Tests fill
    // m_goalLinks before calling this, so setting the goal this way must leave that list alone.
    // The plane option is fixed at 0 here.
    int32_t Find(Route& route, CNavi_Map* goal, bool goalIsMap = true, uint8_t zobe = 0, uint8_t scroll = 0,
                 int32_t transportKind = 0) {
        Navi().SetGoal(goal, -1, -1);
        return Navi().FindRoute(route, goalIsMap, zobe, scroll, 0, transportKind);
    }
    // A search must put its working state back whether or not it found a route. A mark left on a
    // link would make the next search take that link for one already reached.
    void ExpectIdle() {
        EXPECT_EQ(Navi().m_bestCost, CNaviMgr::kIdleCost);
        EXPECT_TRUE(Navi().m_searchEntries.empty());
        for (const auto& map : Navi().m_maps)
            for (const auto& link : map->m_links) EXPECT_EQ(link->GetSearchMark(), 0) << map->m_name;
    }
};

TEST_F(NaviRouteSearch, AStartLinkOntoTheGoalMapIsTheWholeRoute) {
    CNavi_Map *home = Map("home"), *goal = Map("goal"), *far = Map("far");
    CNavi_Link* direct = Link(home, 1, 1, goal, 2, 2);
    CNavi_Link* around = Link(home, 3, 3, far, 2, 2);
    // This way costs 1 + 1 = 2, far less than 30, but it reaches the goal map only in the second
    // pass. The direct link gets there in the first, so 30 is the answer.
    around->AddFarLink({Link(far, 5, 5, goal, 1, 1), 1});
    Start({{around, 1}, {direct, 30}});
    Route route;
    EXPECT_EQ(Find(route, goal), 30);
    EXPECT_EQ(route, Route{direct}) << "the pass of the first goal decides";
    ExpectIdle();
}

TEST_F(NaviRouteSearch, ScrollLinksStartAtCostOne) {
    CNavi_Map *home = Map("home"), *goal = Map("goal");
    auto scroll =
        std::make_unique<CNavi_Link>(CNavi_Link::kScrollType, 0, "scroll", "", 0, 0, nullptr, goal, 4, 4);
    // The pointer is kept for the comparison, since ownership goes to the manager on the next
    // line.
    CNavi_Link* scrollLink = scroll.get();
    Navi().AddScrollLink(std::move(scroll));
    Start({{Link(home, 1, 1, goal, 2, 2), 12}});
    Route route;
    // The scroll link and the ordinary one both reach the goal in the first pass, so the lower
    // cost decides: 1 against 12.
    EXPECT_EQ(Find(route, goal, true, 0, 1), 1);
    EXPECT_EQ(route, Route{scrollLink});
    // The start set is not filled again between the two calls, so a search has to leave it usable.
    EXPECT_EQ(Find(route, goal, true, 0, 0), 12) << "without the option the scroll stays out";
}

TEST_F(NaviRouteSearch, TravelOptionsFilterLinkTypes) {
    struct Case {
        int32_t type;
        uint8_t zobe, plane;
        int32_t transportKind;
        bool passes;
    };
    // Type 202 needs zobe 1 with kind 2, and 203 needs zobe 1 with kind 1. Type 204 passes with
    // zobe 2, 205 with the plane option, and 201 with no option at all.
    const Case cases[] = {
        {202, 1, 0, 0, false}, {203, 1, 0, 0, false}, {202, 1, 0, 2, true}, {203, 1, 0, 1, true},
        {202, 1, 0, 1, false}, {202, 2, 0, 2, false}, {204, 2, 0, 0, true}, {204, 0, 0, 0, false},
        {205, 0, 1, 0, true},  {205, 1, 0, 0, false}, {201, 0, 0, 0, true},
    };
    CNavi_Map *home = Map("home"), *goal = Map("goal");
    for (const Case& c : cases) {
        // The map owns its links, so this destroys the link of the case before. The start set
        // still points at it until Start replaces the set, which has to happen before the next
        // search.
        home->m_links.clear();
        Start({{Link(home, 1, 1, goal, 2, 2, c.type), 7}});
        // FindRoute is called directly because the helper Find has no argument for the plane
        // option.
        Navi().SetGoal(goal, -1, -1);
        Route route;
        EXPECT_EQ(Navi().FindRoute(route, true, c.zobe, 0, c.plane, c.transportKind), c.passes ? 7 : 0)
            << c.type << " zobe " << int(c.zobe) << " kind " << c.transportKind;
    }
}

TEST_F(NaviRouteSearch, GoalCostsOfTheIdleCostOrMoreLeaveAnEmptyRoute) {
    CNavi_Map *home = Map("home"), *goal = Map("goal");
    CNavi_Link* link = Link(home, 1, 1, goal, 2, 2);
    Start({{link, CNaviMgr::kIdleCost}});
    // The route starts filled to show that the search empties it. The best cost begins at
    // kIdleCost and a goal must be strictly below that to be taken, so an equal cost leaves no
    // route although the goal was reached.
    Route route{link, link};
    EXPECT_EQ(Find(route, goal), CNaviMgr::kIdleCost);
    EXPECT_TRUE(route.empty());
}

TEST_F(NaviRouteSearch, CostsSaturateInsteadOfWrapping) {
    CNavi_Map *home = Map("home"), *mid = Map("mid"), *goal = Map("goal");
    CNavi_Link* dear = Link(home, 1, 1, mid, 1, 1);
    CNavi_Link* cheap = Link(home, 2, 2, mid, 2, 2);
    CNavi_Link* last = Link(mid, 3, 3, goal, 3, 3);
    CNavi_Link* other = Link(mid, 4, 4, goal, 4, 4);
    dear->AddFarLink({last, INT_MAX});
    cheap->AddFarLink({other, 10});
    // In 32 bits, INT_MAX - 5 plus INT_MAX would wrap to -7 and beat the honest sum of 10 + 10 =
    // 20. Held at the maximum, the dear way loses.
    Start({{dear, INT_MAX - 5}, {cheap, 10}});
    Route route;
    EXPECT_EQ(Find(route, goal), 20);
    EXPECT_EQ(route, (Route{cheap, other}));
    // The goal set's distance is added the same way.
    Navi().m_goalLinks = {{last, INT_MAX}, {other, 5}};
    // 20 for the way plus 5 from the goal set make 25. The other goal entry would wrap in the same
    // manner if its distance were added without a limit.
    EXPECT_EQ(Find(route, goal, false), 25);
    EXPECT_EQ(route, (Route{cheap, other}));
}

TEST_F(NaviRouteSearch, AGoalSetLinkMustBeReachedWhenTheGoalIsNotTheWholeMap) {
    CNavi_Map *home = Map("home"), *goal = Map("goal");
    CNavi_Link* first = Link(home, 1, 1, goal, 2, 2);
    CNavi_Link* second = Link(home, 3, 3, goal, 9, 9);
    Start({{first, 5}, {second, 5}});
    // Both links land on the goal map, but only the second is in the goal set, so the first is no
    // goal even though it is earlier. The cost is 5 + 1 = 6.
    Navi().m_goalLinks = {{second, 1}};
    Route route;
    EXPECT_EQ(Find(route, goal, false), 6);
    EXPECT_EQ(route, Route{second});
    // Now both come to 5 + 4 = 9, and the order of the start set breaks the tie.
    Navi().m_goalLinks = {{first, 4}, {second, 4}};
    EXPECT_EQ(Find(route, goal, false), 9);
    EXPECT_EQ(route, Route{first}) << "of equal costs the earlier entry wins";
}

TEST_F(NaviRouteSearch, ARouteOfMoreThan99LinksIsNotFound) {
    for (int links : {99, 100}) {
        Navi().ClearGraph();
        std::vector<CNavi_Map*> maps;
        for (int i = 0; i <= links; ++i) maps.push_back(Map("m" + std::to_string(i)));
        std::vector<CNavi_Link*> chain;
        for (int i = 0; i < links; ++i) chain.push_back(Link(maps[i], 1, 1, maps[i + 1], 2, 2));
        // Each link leads only to the next, so every pass moves one link further and the number of
        // links equals the number of passes.
        for (int i = 0; i + 1 < links; ++i) chain[i]->AddFarLink({chain[i + 1], 1});
        Start({{chain[0], 1}});
        Route route;
        // The start costs 1 and each of the 98 steps after it 1 more, which gives 99. With one
        // link more the search gives up and returns 0.
        EXPECT_EQ(Find(route, maps.back()), links == 99 ? 99 : 0) << links;
        EXPECT_EQ(route.size(), links == 99 ? 99u : 0u);
        ExpectIdle();
    }
}

// Two links from each map to the next: a search that keeps a copy per arrival doubles its work
// list at each of them.
TEST_F(NaviRouteSearch, ChainedDiamondsKeepOneEntryPerLinkAndPass) {
    constexpr int kDiamonds = 40;
    std::vector<CNavi_Map*> maps;
    for (int i = 0; i <= kDiamonds; ++i) maps.push_back(Map("d" + std::to_string(i)));
    std::vector<std::pair<CNavi_Link*, CNavi_Link*>> pairs;
    for (int i = 0; i < kDiamonds; ++i)
        pairs.emplace_back(Link(maps[i], 1, 1, maps[i + 1], 2, 2), Link(maps[i], 3, 3, maps[i + 1], 4, 4));
    for (int i = 0; i + 1 < kDiamonds; ++i)
        for (CNavi_Link* from : {pairs[i].first, pairs[i].second}) {
            // The second link of the next pair is always the cheaper one to enter, so the best
            // route is known: it runs along the second links after the first pair.
            from->AddFarLink({pairs[i + 1].first, 2});
            from->AddFarLink({pairs[i + 1].second, 1});
        }
    Start({{pairs[0].first, 1}, {pairs[0].second, 1}});
    // The entries are gone after the search but the vector keeps its capacity, which the last
    // check uses as the high-water mark. Earlier growth is given back first, so that the limit of
    // 8 * 40 + 8 = 328 measures this search.
    Navi().m_searchEntries.shrink_to_fit();
    Route route;
    // 1 for the start and 1 for each of the 39 steps make 40. Both start links cost the same, so
    // the earlier one leads the route.
    EXPECT_EQ(Find(route, maps.back()), 1 + (kDiamonds - 1));
    ASSERT_EQ(route.size(), size_t(kDiamonds));
    EXPECT_EQ(route.front(), pairs[0].first);
    EXPECT_EQ(route.back(), pairs.back().second);
    // Two live entries a pass, and at most two moved on: nothing near the copies' 2^40.
    EXPECT_LE(Navi().m_searchEntries.capacity(), size_t(8 * kDiamonds + 8));
}

// The search as it stands without merging: every arrival is an entry of its own.
int32_t CopyingSearch(CNaviMgr& navi, Route& route, bool goalIsMap) {
    // The parent is an index into the entries, or -1 for a start link, because a pointer would not
    // survive the vector's growth. The 64-bit cost needs no saturation for the small sums used
    // here.
    struct Entry {
        int parent;
        CNavi_Link* link;
        int64_t cost;
    };
    std::vector<Entry> entries;
    // The marks are kept apart from those on the links, so this search neither depends on nor
    // disturbs the state of the one under test.
    std::map<const CNavi_Link*, int> marks;
    for (const NaviLinkEntry& start : navi.m_startLinks) {
        marks[start.node] = 1;
        entries.push_back({-1, start.node, start.distance});
    }
    int64_t bestCost = CNaviMgr::kIdleCost;
    int best = -1, level = 1;
    size_t first = 0, count = entries.size();
    bool found = false;
    while (!found) {
        for (size_t i = first; i < count; ++i) {
            // A copy and not a reference: the push_back further down can move the vector's storage
            // while the entry is still in use.
            const Entry e = entries[i];
            bool goal = e.link->GetTargetMap() == navi.m_goalMap;
            int64_t cost = e.cost;
            // When the goal is not the whole map, landing on it is not enough. The link must be in
            // the goal set, whose distance is added; otherwise it is expanded like any other.
            if (goal && !goalIsMap) {
                goal = false;
                for (const NaviLinkEntry& g : navi.m_goalLinks)
                    if (g.node == e.link) {
                        goal = true, cost += g.distance;
                        break;
                    }
            }
            if (goal) {
                found = true;
                // The rest of the pass is still looked at, so a cheaper goal of equal length can
                // win. The strict comparison keeps the earlier entry when costs are equal.
                if (cost < bestCost) bestCost = cost, best = int(i);
                continue;
            }
            if (found) continue;
            for (const NaviLinkEntry& far : e.link->m_farLinks) {
                int& mark = marks[far.node];
                // A link reached in an earlier pass or in this one is skipped. One marked level +
                // 1 was added during this very pass and is added again, which is how the copies
                // arise.
                if (mark != 0 && mark <= level) continue;
                mark = level + 1;
                entries.push_back({int(i), far.node, e.cost + far.distance});
            }
        }
        // Stops when the pass added nothing, or after pass 99, the same cap on the length of a
        // route as in the search under test.
        if (entries.size() == count || ++level >= 100) break;
        first = count;
        count = entries.size();
    }
    if (!found) return 0;
    Route reversed;
    // Follows the parents from the goal back to a start link, so the list comes out reversed. With
    // best still -1 the loop does not run and the route is empty.
    for (int at = best; at >= 0; at = entries[size_t(at)].parent)
        reversed.push_back(entries[size_t(at)].link);
    route.assign(reversed.rbegin(), reversed.rend());
    return int32_t(bestCost);
}

TEST_F(NaviRouteSearch, MergedCopiesGiveTheCostAndRouteOfTheCopyingSearch) {
    // A fixed seed repeats the same graphs on each run with the same library, so the graph number
    // printed by a failure is enough to find it again.
    std::mt19937 random(178);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int found = 0;
    for (int graph = 0; graph < 200; ++graph) {
        Navi().ClearGraph();
        const int mapCount = pick(3, 8);
        std::vector<CNavi_Map*> maps;
        for (int i = 0; i < mapCount; ++i) maps.push_back(Map("g" + std::to_string(i)));
        std::vector<CNavi_Link*> links;
        for (CNavi_Map* map : maps)
            for (int n = pick(1, 3); n > 0; --n)
                links.push_back(Link(map, n, n, maps[size_t(pick(0, mapCount - 1))], 1, 1));
        // Small distances, so that equal costs meet often.
        for (CNavi_Link* link : links)
            for (const auto& next : link->GetTargetMap()->m_links)
                if (pick(0, 3) != 0) link->AddFarLink({next.get(), pick(1, 3)});
        std::vector<NaviLinkEntry> starts;
        for (const auto& link : maps[0]->m_links) starts.push_back({link.get(), pick(1, 4)});
        Start(starts);
        // Never the map the walk starts on, since the pick begins at 1.
        CNavi_Map* goal = maps[size_t(pick(1, mapCount - 1))];
        const bool goalIsMap = pick(0, 1) == 0;
        Navi().m_goalLinks.clear();
        for (CNavi_Link* link : links)
            if (link->GetTargetMap() == goal && pick(0, 2) != 0)
                Navi().m_goalLinks.push_back({link, pick(0, 3)});
        Route merged, copied;
        const int32_t cost = Find(merged, goal, goalIsMap);
        // The copying search reads the goal map from the manager, so the goal is set again instead
        // of relying on FindRoute to leave it in place.
        Navi().SetGoal(goal, -1, -1);
        EXPECT_EQ(cost, CopyingSearch(Navi(), copied, goalIsMap)) << graph;
        EXPECT_EQ(merged, copied) << graph;
        // Start links cost at least 1, so a cost of 0 can only mean that no route was found.
        found += cost != 0;
    }
    // Two searches that both find nothing agree trivially, so without this count the comparison
    // could pass while proving little.
    EXPECT_GT(found, 100) << "the graphs should mostly have routes";
}

}  // namespace
