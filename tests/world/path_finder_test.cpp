// The grid path finder: routes on drawn grids, the node limit, the step times and bad cells.
#include "world/path_finder.h"

#include <gtest/gtest.h>

#include "support/ascii_grid.h"

namespace {

// Searches from S to G with 150 ms a cell from time 1000, starting in the middle of the cell.
bool Find(CGridPathFinder& finder, AsciiGrid& grid, CPathInfo& path) {
    finder.SetAttr(&grid.attr);
    return finder.FindPath(1000, grid.startX, grid.startY, 8, 8, grid.goalX, grid.goalY, 150, path);
}

struct RouteCase {
    const char* name;
    GridRows grid;
    GridRows route;  // empty: no route
};

// clang-format off
const RouteCase kRoutes[] = {
    {"straight", {".....",
                  ".S..G",
                  "....."},
                 {".....",
                  ".0123",
                  "....."}},
    // A diagonal may not pass between two closed cells, nor beside one.
    {"corner between two", {"S#",
                            "#G"}, {}},
    {"corner beside one", {"S%",
                           ".G"},
                          {"0%",
                           "12"}},
    {"other types are open", {"S~~G"}, {"0123"}},
    {"around a wall", {"......",
                       "..#...",
                       "S.#..G",
                       "..#...",
                       "......"},
                      {".234..",
                       ".1#.5.",
                       "0.#..6",
                       "..#...",
                       "......"}},
    // Equal estimates: the open list's order sends the walker over the top.
    {"tie", {"....#",
             "G#.S.",
             "....."},
            {"321.#",
             "4#.0.",
             "....."}},
    // A closed cell reached again more cheaply is searched again, and the route goes through it
    // (cost 112; without the second search, 118 over the lower road).
    {"reopened cell", {"......#..",
                       "...##...#",
                       "........S",
                       "#.#...#..",
                       "#........",
                       "G#.....#.",
                       "...#..#.#"},
                      {"......#..",
                       "...##...#",
                       ".....3210",
                       "#.#.4.#..",
                       "#..5.....",
                       "a#6....#.",
                       "987#..#.#"}},
    {"walled in", {"S.#..",
                   "..#.G",
                   "..#.."}, {}},
    // The corners away from the border, where the cells around are read without bounds checks.
    {"corner between two inside", {"####",
                                   "#S##",
                                   "##G#",
                                   "####"}, {}},
    {"corner beside one inside", {"....",
                                  ".S%.",
                                  "..G.",
                                  "...."},
                                 {"....",
                                  ".0%.",
                                  ".12.",
                                  "...."}},
};
// clang-format on

int32_t RouteCost(const CPathInfo& path) {
    int32_t cost = 0;
    for (size_t i = 1; i < path.m_steps.size(); ++i) cost += path.m_steps[i].direction % 2 ? 14 : 10;
    return cost;
}

}  // namespace

TEST(GridPathFinder, RoutesOnDrawnGrids) {
    for (bool unlimited : {false, true}) {
        for (const RouteCase& c : kRoutes) {
            AsciiGrid grid(c.grid);
            CGridPathFinder finder;
            finder.m_unlimited = unlimited;
            CPathInfo path;
            const bool found = Find(finder, grid, path);
            EXPECT_EQ(found, !c.route.empty()) << c.name;
            if (found) {
                EXPECT_EQ(grid.Draw(path), c.route) << c.name << (unlimited ? " unlimited" : "");
            } else {
                EXPECT_TRUE(path.m_steps.empty()) << c.name;
            }
        }
    }
    AsciiGrid reopen(kRoutes[6].grid);
    CGridPathFinder finder;
    CPathInfo path;
    ASSERT_TRUE(Find(finder, reopen, path));
    EXPECT_EQ(RouteCost(path), 112);
}

TEST(GridPathFinder, DirectionsFollowTheSteps) {
    AsciiGrid grid({"....", ".S..", "....", "...G"});
    CGridPathFinder finder;
    CPathInfo path;
    ASSERT_TRUE(Find(finder, grid, path));
    ASSERT_EQ(path.m_steps.size(), 3u);
    EXPECT_EQ(path.m_steps[0].direction, 0);
    // (1,1) -> (2,2) -> (3,3): both steps are (+1, +1), direction 7.
    EXPECT_EQ(path.m_steps[1].direction, 7);
    EXPECT_EQ(path.m_steps[2].direction, 7);
}

TEST(GridPathFinder, StepTimes) {
    struct Case {
        const char* name;
        GridRows grid;
        int32_t subX, subY;
        std::vector<uint32_t> times;
    };
    // clang-format off
    const Case cases[] = {
        // From the middle of the cell the first step is exactly one cell long.
        {"straight", {".....",
                      ".S..G"}, 8, 8, {1000, 1150, 1300, 1450}},
        {"diagonal then straight", {"....",
                                    ".S..",
                                    "...G"}, 8, 8, {1000, 1212, 1362}},
        // Cell 0 takes the offset alone: from x = 0.5 the first step is half a cell.
        {"from cell 0", {"....",
                         "S..G"}, 8, 8, {1000, 1075, 1225, 1375}},
        // Offset 0 in cell 1 is x = 0.5: a step and a half to cell 2.
        {"offset 0", {"....",
                      ".S.G"}, 0, 8, {1000, 1225, 1375}},
    };
    // clang-format on
    for (const Case& c : cases) {
        AsciiGrid grid(c.grid);
        CGridPathFinder finder;
        finder.SetAttr(&grid.attr);
        CPathInfo path;
        ASSERT_TRUE(finder.FindPath(1000, grid.startX, grid.startY, c.subX, c.subY, grid.goalX, grid.goalY,
                                    150, path))
            << c.name;
        std::vector<uint32_t> times;
        for (const PathStep& step : path.m_steps) times.push_back(step.time);
        EXPECT_EQ(times, c.times) << c.name;
    }
}

TEST(GridPathFinder, FailuresKeepThePath) {
    AsciiGrid grid({"S...", "...G"});
    CGridPathFinder finder;
    finder.SetAttr(&grid.attr);
    CPathInfo path;
    path.m_steps = {{7, 7, 3, 5}, {8, 8, 7, 9}};
    path.SetStepIndex(1);
    const std::vector<PathStep> before = path.m_steps;
    struct Case {
        int32_t startX, startY, goalX, goalY;
    } cases[] = {
        {1, 1, 1, 1},   // start and goal the same cell
        {-1, 0, 3, 1},  // a start outside: its key would be cell (3, -1)'s
        {4, 0, 3, 1},   // a start past the width: its key would be cell (0, 1)'s
        {0, 0, 0, 2},   // a goal below the grid
        {0, 0, -4, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(finder.FindPath(1000, c.startX, c.startY, 8, 8, c.goalX, c.goalY, 150, path));
        ASSERT_EQ(path.m_steps.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(path.m_steps[i].time, before[i].time);
        EXPECT_EQ(path.GetStepIndex(), 1);
    }
    CGridPathFinder noGrid;
    EXPECT_FALSE(noGrid.FindPath(1000, 0, 0, 8, 8, 1, 1, 150, path));
}

TEST(GridPathFinder, NodeLimitAndUnlimitedMode) {
    // An open 40 x 40 field with the goal on a closed cell in its middle: nothing ends the search
    // but the node limit.
    GridRows rows(40, std::string(40, '.'));
    rows[0][0] = 'S';
    rows[20][20] = '#';
    AsciiGrid grid(rows);
    CGridPathFinder finder;
    finder.SetAttr(&grid.attr);
    CPathInfo path;
    EXPECT_FALSE(finder.FindPath(0, 0, 0, 8, 8, 20, 20, 150, path));
    EXPECT_EQ(finder.m_nodeCount, 149);

    // A route that needs more nodes than the pool holds: only unlimited mode finds it.
    rows[20][20] = '.';
    for (int y = 0; y < 39; ++y) rows[y][10] = '#';
    AsciiGrid walled(rows);
    finder.SetAttr(&walled.attr);
    EXPECT_FALSE(finder.FindPath(0, 0, 0, 8, 8, 20, 0, 150, path));
    finder.m_unlimited = true;
    ASSERT_TRUE(finder.FindPath(0, 0, 0, 8, 8, 20, 0, 150, path));
    EXPECT_GT(finder.m_nodeCount, 149);
    EXPECT_EQ(finder.m_nodes.size(), 40u * 40u + 1u);
    EXPECT_EQ(path.m_steps.back().column, 20);
    for (size_t i = 1; i < path.m_steps.size(); ++i) {
        const PathStep &a = path.m_steps[i - 1], &b = path.m_steps[i];
        EXPECT_TRUE(finder.CanMove(a.column, a.row, b.column, b.row)) << i;
    }
    // The same finder serves a smaller grid next.
    AsciiGrid small({"S.G"});
    finder.SetAttr(&small.attr);
    ASSERT_TRUE(finder.FindPath(0, 0, 0, 8, 8, 2, 0, 150, path));
    EXPECT_EQ(small.Draw(path), GridRows{"012"});
    // And the larger one again: the nodes kept from the small grid are too few for it.
    finder.SetAttr(&walled.attr);
    ASSERT_TRUE(finder.FindPath(0, 0, 0, 8, 8, 20, 0, 150, path));
    EXPECT_EQ(finder.m_nodes.size(), 40u * 40u + 1u);
    EXPECT_EQ(path.m_steps.back().column, 20);
}

TEST(GridPathFinder, CanMove) {
    AsciiGrid grid({".#.", "...", "%.~"});
    CGridPathFinder finder;
    finder.SetAttr(&grid.attr);
    struct Case {
        int32_t ax, ay, bx, by;
        bool answer;
    } cases[] = {
        {0, 0, 0, 1, true},
        {0, 1, 0, 0, true},
        {1, 1, 1, 0, false},
        {1, 1, 0, 2, false},
        {1, 1, 2, 2, true},
        {0, 1, 1, 0, false},
        {1, 1, 3, 1, false},
        {1, 1, 1, 3, false},
        {0, 0, -1, 0, false},
        {0, 0, 0, -1, false},
        {1, 0, 0, 1, true},   // the start cell itself is not
                              // tested
        {0, 1, 1, 2, false},  // past a type 5 corner
        {1, 1, 0, 0, false},  // past a type 1 corner
        {1, 2, 2, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(finder.CanMove(c.ax, c.ay, c.bx, c.by), c.answer)
            << c.ax << "," << c.ay << " -> " << c.bx << "," << c.by;
}

TEST(GridPathFinder, FoundPathStartsAtTheExactStart) {
    AsciiGrid grid({"....", "S..G"});
    CGridPathFinder finder;
    finder.SetAttr(&grid.attr);
    CPathInfo path;
    path.SetStepIndex(2);
    ASSERT_TRUE(finder.FindPath(1000, 0, 1, 4, 8, 3, 1, 100, path));
    EXPECT_EQ(path.GetStepIndex(), 0);
    float x, y;
    int32_t direction;
    // Cell 0 with offset 4 starts at x = 0.25: three quarters of a cell to cell 1, 75 ms.
    EXPECT_EQ(path.GetPosition(1000, x, y, direction), 0);
    EXPECT_EQ(x, 0.25f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(path.GetEndTime(), 1275u);
}
