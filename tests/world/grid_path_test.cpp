// The path search's shared operations: the estimate, the open-list order, path coordinates,
// and the accessors of the path and its grid.
#include "world/grid_path.h"

#include <gtest/gtest.h>

TEST(GridPath, EstimateIsManhattanTimesTen) {
    CGridPathFinder finder;
    finder.m_goalColumn = 10;
    finder.m_goalRow = 20;
    EXPECT_EQ(finder.EstimateCost(10, 20), 0);
    EXPECT_EQ(finder.EstimateCost(13, 16), 70);
    EXPECT_EQ(finder.EstimateCost(11, 21), 20);  // one diagonal step, costed above its 14
    EXPECT_EQ(finder.EstimateCost(-5, 20), 150);
}

TEST(GridPath, OpenListTopIsTheCheapestNode) {
    const PathNodeGreater greater;
    struct Case {
        int32_t a, b;
        bool answer;
    } cases[] = {{40, 30, true}, {30, 40, false}, {30, 30, false}, {-5, 3, false}, {3, -5, true}};
    for (const Case& c : cases) {
        PathNode a, b;
        a.f = c.a;
        b.f = c.b;
        EXPECT_EQ(greater(&a, &b), c.answer) << c.a << " " << c.b;
    }
}

TEST(GridPath, CellToPathCoord) {
    struct Case {
        int32_t cell, offset;
        float coord;
    } cases[] = {
        {10, 8, 10.0f}, {10, 0, 9.5f},  {10, 15, 10.4375f}, {1, 0, 0.5f},     {0, 0, 0.0f},
        {0, 8, 0.5f},   {-3, 4, 0.25f}, {5, 16, 5.5f},      {5, -1, 4.4375f},
    };
    for (const Case& c : cases) {
        float result = -99;
        CellToPathCoord(result, c.cell, c.offset);
        EXPECT_EQ(result, c.coord) << c.cell << " " << c.offset;
    }
    // Formed at full precision and rounded once: 8388608.5625 rounds up, where rounding
    // 8388608.5 to a float first (down, to even) would end at 8388608.
    float result;
    CellToPathCoord(result, 8388609, 1);
    EXPECT_EQ(result, 8388609.0f);
}

TEST(GridPath, PathAndGridAccessors) {
    CPathInfo path;
    path.SetStepIndex(7);
    EXPECT_EQ(path.GetStepIndex(), 7);
    path.ResetStepIndex();
    EXPECT_EQ(path.GetStepIndex(), 0);
    path.SetStartX(2.25f);
    path.SetStartY(-1.5f);
    EXPECT_EQ(path.GetStartX(), 2.25f);
    EXPECT_EQ(path.GetStartY(), -1.5f);

    C3dAttr grid;
    grid.SetSize(4, 3);
    CGridPathFinder finder;
    finder.SetAttr(&grid);
    EXPECT_EQ(finder.GetGridWidth(), 4);
    EXPECT_EQ(finder.GetGridHeight(), 3);
    grid.Reset();  // followed through the pointer, not copied
    EXPECT_EQ(finder.GetGridWidth(), 0);
    EXPECT_EQ(finder.GetGridHeight(), 0);
}
