// Route searches of the grid path finder next to a textbook A* (binary heap, flat closed array,
// octile estimate, so its routes are the cheapest) on the same grids, moves and queries.
//
// Sets: 400 x 400 generated grids (open, 30 % closed, a maze) and the demo login map; short
// queries (goal within 15 cells) and long ones. The pair: both searches answer the same queries on
// the same grid, the finder in its unlimited mode, and only queries where both give the same answer
// (a route, or none) are kept, so both sides do the same work. The finder's limited mode, which
// gives up on far or roundabout goals, is timed apart on the short sets (BM_GridPathFinderLimited),
// its share of routes found beside it, with no baseline.
// Counters: expanded = cells a search took a node for, per query; found = share of queries with a
// route; cost = mean route cost over the queries both searches answer. Before timing, every route
// is walked step by step with CanMove, and a route cheaper than A*'s, or one where A* finds none,
// stops the program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "core/file.h"
#include "res/altitude_res.h"
#include "world/path_finder.h"

namespace {

constexpr int32_t kSide = 400;
constexpr int32_t kShortReach = 15;
constexpr int kShortQueries = 400;
constexpr int kLongQueries = 40;

enum class GridKind { kOpen, kBlocked, kMaze, kDemo };

// The eight moves, in the finder's order (which A* does not depend on).
constexpr int32_t kDx[8] = {1, 1, 1, 0, -1, -1, -1, 0}, kDy[8] = {-1, 0, 1, 1, 1, 0, -1, -1};

struct Query {
    int32_t startX, startY, goalX, goalY;
};

struct Route {
    bool found = false;
    int32_t cost = 0;
    int32_t nodes = 0;
    std::vector<std::pair<int32_t, int32_t>> cells;
};

// The textbook search, with its own move rule written from the same description as the finder's.
class TextbookAStar {
public:
    explicit TextbookAStar(const C3dAttr& attr)
        : m_attr(attr), m_stamp(Cells(), 0), m_g(Cells()), m_parent(Cells()), m_closed(Cells()) {}

    Route Find(const Query& q) {
        ++m_generation;
        Route route;
        const int32_t w = m_attr.m_width;
        const int32_t start = q.startX + q.startY * w, goal = q.goalX + q.goalY * w;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        Touch(start, 0, -1);
        route.nodes = 1;
        open.push({Estimate(q.startX, q.startY, q), 0, start});
        while (!open.empty()) {
            const Entry e = open.top();
            open.pop();
            if (m_closed[e.cell] || e.g != m_g[e.cell]) continue;
            m_closed[e.cell] = 1;
            if (e.cell == goal) {
                route.found = true;
                route.cost = e.g;
                for (int32_t c = goal; c >= 0; c = m_parent[c]) route.cells.emplace_back(c % w, c / w);
                std::reverse(route.cells.begin(), route.cells.end());
                return route;
            }
            const int32_t x = e.cell % w, y = e.cell / w;
            for (int d = 0; d < 8; ++d) {
                const int32_t nx = x + kDx[d], ny = y + kDy[d];
                if (!Passable(nx, ny)) continue;
                if (kDx[d] && kDy[d] && !(Passable(x, ny) && Passable(nx, y))) continue;
                const int32_t next = nx + ny * w, g = e.g + (kDx[d] && kDy[d] ? 14 : 10);
                if (m_stamp[next] != m_generation) {
                    ++route.nodes;
                } else if (m_closed[next] || g >= m_g[next]) {
                    continue;
                }
                Touch(next, g, e.cell);
                open.push({g + Estimate(nx, ny, q), g, next});
            }
        }
        return route;
    }

private:
    struct Entry {
        int32_t f, g, cell;
        bool operator>(const Entry& o) const { return f > o.f; }
    };

    size_t Cells() const {
        return static_cast<size_t>(m_attr.m_width) * static_cast<size_t>(m_attr.m_height);
    }
    bool Passable(int32_t x, int32_t y) const { return m_attr.IsPassable(x, y); }
    // Octile: never above the true cost with steps of 10 and 14.
    static int32_t Estimate(int32_t x, int32_t y, const Query& q) {
        const int32_t dx = std::abs(x - q.goalX), dy = std::abs(y - q.goalY);
        return 10 * std::max(dx, dy) + 4 * std::min(dx, dy);
    }
    void Touch(int32_t cell, int32_t g, int32_t parent) {
        m_stamp[cell] = m_generation;
        m_g[cell] = g;
        m_parent[cell] = parent;
        m_closed[cell] = 0;
    }

    const C3dAttr& m_attr;
    uint32_t m_generation = 0;
    std::vector<uint32_t> m_stamp;
    std::vector<int32_t> m_g, m_parent;
    std::vector<uint8_t> m_closed;
};

Route FinderRoute(CGridPathFinder& finder, CPathInfo& path, const Query& q) {
    Route route;
    route.found = finder.FindPath(1000, q.startX, q.startY, 8, 8, q.goalX, q.goalY, 150, path);
    route.nodes = finder.m_nodeCount;
    if (!route.found) return route;
    for (size_t i = 0; i < path.m_steps.size(); ++i) {
        route.cells.emplace_back(path.m_steps[i].column, path.m_steps[i].row);
        if (i > 0) route.cost += path.m_steps[i].direction % 2 ? 14 : 10;
    }
    return route;
}

void MakeGrid(C3dAttr& attr, GridKind kind, std::mt19937& rng) {
    if (kind == GridKind::kDemo) {
        const char* folder = std::getenv("QN_DEMO_DIR");
        const bool loaded = g_archiveSet.AddPak(std::string(folder ? folder : QN_DEMO_DIR) + "/data.dpf") &&
                            attr.Load("login.gat");
        g_archiveSet.RemoveAll();
        if (!loaded) attr.SetSize(0, 0);
        return;
    }
    attr.SetSize(kSide, kSide);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x)
            attr.GetCell(x, y)->type =
                kind == GridKind::kMaze || (kind == GridKind::kBlocked && unit(rng) < 0.3f);
    if (kind != GridKind::kMaze) return;
    // Depth-first carving between the cells of odd coordinates.
    std::vector<std::pair<int32_t, int32_t>> stack{{1, 1}};
    attr.GetCell(1, 1)->type = 0;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        std::pair<int32_t, int32_t> options[4];
        int count = 0;
        for (const auto& [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}}) {
            const CAttrCell* next = attr.GetCell(x + dx, y + dy);
            if (next && next->type == 1 && x + dx < kSide - 1 && y + dy < kSide - 1)
                options[count++] = {dx, dy};
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const auto [dx, dy] = options[rng() % count];
        attr.GetCell(x + dx / 2, y + dy / 2)->type = 0;
        attr.GetCell(x + dx, y + dy)->type = 0;
        stack.emplace_back(x + dx, y + dy);
    }
}

std::vector<Query> MakeQueries(const C3dAttr& attr, bool shortReach, std::mt19937& rng) {
    std::vector<Query> queries;
    const int want = shortReach ? kShortQueries : kLongQueries;
    std::uniform_int_distribution<int32_t> column(0, attr.m_width - 1), row(0, attr.m_height - 1),
        reach(-kShortReach, kShortReach);
    while (static_cast<int>(queries.size()) < want) {
        Query q{column(rng), row(rng), 0, 0};
        q.goalX = shortReach ? q.startX + reach(rng) : column(rng);
        q.goalY = shortReach ? q.startY + reach(rng) : row(rng);
        if ((q.startX != q.goalX || q.startY != q.goalY) && attr.IsPassable(q.startX, q.startY) &&
            attr.IsPassable(q.goalX, q.goalY))
            queries.push_back(q);
    }
    return queries;
}

// A route must start and end where asked and take only moves the finder allows.
bool WalkRoute(const CGridPathFinder& finder, const Route& route, const Query& q) {
    if (route.cells.front() != std::pair{q.startX, q.startY} ||
        route.cells.back() != std::pair{q.goalX, q.goalY})
        return false;
    for (size_t i = 1; i < route.cells.size(); ++i) {
        const auto [ax, ay] = route.cells[i - 1];
        const auto [bx, by] = route.cells[i];
        if (std::abs(ax - bx) > 1 || std::abs(ay - by) > 1 || !finder.CanMove(ax, ay, bx, by)) return false;
    }
    return true;
}

struct Stats {
    double expanded = 0, found = 0, cost = 0;
};

// A grid, its queries and both searches' counters, checked once before any timing.
struct QuerySet {
    C3dAttr attr;
    std::vector<Query> queries;
    Stats finder, textbook;
};

void Fail(const char* set, size_t query, const char* what) {
    std::fprintf(stderr, "path_finder bench, set %s, query %zu: %s\n", set, query, what);
    std::exit(1);
}

void CheckSet(QuerySet& set, const char* name) {
    CGridPathFinder finder;
    finder.SetAttr(&set.attr);
    finder.m_unlimited = true;
    CPathInfo path;
    TextbookAStar textbook(set.attr);
    int both = 0;
    std::vector<Query> agreed;
    for (size_t i = 0; i < set.queries.size(); ++i) {
        const Query& q = set.queries[i];
        const Route ours = FinderRoute(finder, path, q), best = textbook.Find(q);
        if (ours.found != best.found) continue;
        agreed.push_back(q);
        set.finder.expanded += ours.nodes;
        set.textbook.expanded += best.nodes;
        set.finder.found += ours.found;
        set.textbook.found += best.found;
        if (ours.found && !WalkRoute(finder, ours, q))
            Fail(name, i, "the finder's route takes a move it refuses");
        if (best.found && !WalkRoute(finder, best, q))
            Fail(name, i, "A*'s route takes a move the finder refuses");
        if (ours.found && !best.found) Fail(name, i, "the finder has a route where A* has none");
        if (ours.found && ours.cost < best.cost) Fail(name, i, "the finder's route is cheaper than A*'s");
        if (ours.found && best.found) {
            ++both;
            set.finder.cost += ours.cost;
            set.textbook.cost += best.cost;
        }
    }
    set.queries = std::move(agreed);
    const double count = std::max<double>(1, static_cast<double>(set.queries.size()));
    for (Stats* s : {&set.finder, &set.textbook}) {
        s->expanded /= count;
        s->found /= count;
        s->cost = both ? s->cost / both : 0;
    }
}

class QuerySets {
public:
    const QuerySet& Get(GridKind kind, bool shortReach, const std::string& name) {
        auto found = m_sets.find(name);
        if (found != m_sets.end()) return found->second;
        QuerySet& set = m_sets[name];
        std::mt19937 rng(static_cast<uint32_t>(kind) * 7 + 1);
        MakeGrid(set.attr, kind, rng);
        if (set.attr.m_width > 0) {
            set.queries = MakeQueries(set.attr, shortReach, rng);
            CheckSet(set, name.c_str());
        }
        return set;
    }

private:
    std::map<std::string, QuerySet> m_sets;
};

QuerySets g_querySets;

void Report(benchmark::State& state, const QuerySet& set, const Stats& stats) {
    state.counters["expanded"] = stats.expanded;
    state.counters["found"] = stats.found;
    state.counters["cost"] = stats.cost;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * set.queries.size()));
}

void BM_TextbookAStar(benchmark::State& state, GridKind kind, bool shortReach, const char* name) {
    const QuerySet& set = g_querySets.Get(kind, shortReach, name);
    if (set.queries.empty()) return state.SkipWithError("no grid (is the demo folder built?)");
    TextbookAStar textbook(set.attr);
    for (auto _ : state)
        for (const Query& q : set.queries) benchmark::DoNotOptimize(textbook.Find(q).cost);
    Report(state, set, set.textbook);
}

// The finder over the set's queries; in its limited mode, which answers fewer of them, with its own
// counters.
void RunFinder(benchmark::State& state, GridKind kind, bool shortReach, const char* name, bool unlimited) {
    const QuerySet& set = g_querySets.Get(kind, shortReach, name);
    if (set.queries.empty()) return state.SkipWithError("no grid (is the demo folder built?)");
    CGridPathFinder finder;
    finder.SetAttr(const_cast<C3dAttr*>(&set.attr));
    finder.m_unlimited = unlimited;
    CPathInfo path;
    Stats stats = set.finder;
    if (!unlimited) {
        stats = {};
        for (const Query& q : set.queries) {
            const Route route = FinderRoute(finder, path, q);
            stats.found += route.found;
            stats.expanded += route.nodes;
        }
        stats.found /= double(set.queries.size());
        stats.expanded /= double(set.queries.size());
    }
    for (auto _ : state)
        for (const Query& q : set.queries)
            benchmark::DoNotOptimize(
                finder.FindPath(1000, q.startX, q.startY, 8, 8, q.goalX, q.goalY, 150, path));
    Report(state, set, stats);
}

void BM_GridPathFinder(benchmark::State& state, GridKind kind, bool shortReach, const char* name) {
    RunFinder(state, kind, shortReach, name, true);
}

void BM_GridPathFinderLimited(benchmark::State& state, GridKind kind, bool shortReach, const char* name) {
    RunFinder(state, kind, shortReach, name, false);
}

struct RouteSet {
    const char* name;
    GridKind kind;
    bool shortReach;
};

// clang-format off
constexpr RouteSet kSets[] = {
    {"open_short", GridKind::kOpen, true},       {"open_long", GridKind::kOpen, false},
    {"blocked_short", GridKind::kBlocked, true}, {"blocked_long", GridKind::kBlocked, false},
    {"maze_short", GridKind::kMaze, true},       {"maze_long", GridKind::kMaze, false},
    {"demo_short", GridKind::kDemo, true},       {"demo_long", GridKind::kDemo, false},
};
// clang-format on

const bool g_registered = [] {
    for (const RouteSet& s : kSets) {
        for (const auto& [prefix, function] : {std::pair{"BM_GridPathFinder/", &BM_GridPathFinder},
                                               std::pair{"BM_TextbookAStar/", &BM_TextbookAStar}})
            benchmark::RegisterBenchmark((std::string(prefix) + s.name).c_str(), function, s.kind,
                                         s.shortReach, s.name)
                ->Unit(benchmark::kMillisecond);
        if (s.shortReach)
            benchmark::RegisterBenchmark((std::string("BM_GridPathFinderLimited/") + s.name).c_str(),
                                         &BM_GridPathFinderLimited, s.kind, s.shortReach, s.name)
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
