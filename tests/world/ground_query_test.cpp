// The ground's queries: heights, cells, colours, half-cell light and picks, with their neutral answers.
#include <gtest/gtest.h>

#include <cmath>

#include "math/picking.h"
#include "res/altitude_res.h"
#include "world/ground15.h"
#include "world/world_fixtures.h"

namespace {

// 2 x 2 cells of zoom 10 (x and z from -10 to 10); cell (1, 1) has no top.
class GroundQuery : public testing::Test {
protected:
    // The corner heights differ between the two cells, so a range over both shows which cells were
    // read.
    GroundQuery() : m_source(2, 2) {
        m_source.SetHeights(0, 0, 1, 2, 3, 4);
        m_source.SetHeights(1, 0, 2, -6, 4, 5);
        m_source.Cube(1, 1).top = -1;
        m_ground.Build(m_source.res, {0, 1, 0}, {1, 1, 1}, {0, 0, 0});
        m_attr.SetSize(2, 2);
        // No ground corner set above is 7, so this height marks an answer that came from the
        // attribute grid.
        for (CAttrCell& cell : m_attr.m_cells) cell.h[0] = cell.h[1] = cell.h[2] = cell.h[3] = 7;
        m_ground.m_attributes = &m_attr;
    }

    TestGround m_source;
    C3dGround15 m_ground;
    C3dAttr m_attr;
};

}  // namespace

TEST_F(GroundQuery, HeightRanges) {
    // Right and bottom are inclusive: the rectangle 0,0-1,1 takes in the -6 and the 5 of cell (1,
    // 0). The topless cell (1, 1) adds nothing to it; asked alone, it gives low above high.
    struct Case {
        int32_t left, top, right, bottom;
        float low, high;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 0, 0, 1, 4},               // one cell
        {1, 1, 1, 1, 999999, -999999},    // no top
        {-1, 0, -1, 0, 0, 0},             // outside
        {0, 0, 1, 1, -6, 5},              // a rectangle
        {0, 0, 0, 1, 0, 0},               // left = right
        {0, 0, 2, 1, 0, 0},               // reaching outside
    };
    // clang-format on
    for (const Case& c : cases) {
        // 42 matches no expected answer, so an output left unwritten fails even where 0 is due.
        float low = 42, high = 42;
        if (c.left == c.right && c.top == c.bottom)
            m_ground.GetCellHeightRange(c.left, c.top, low, high);
        else
            m_ground.GetRectHeightRange(c.left, c.top, c.right, c.bottom, low, high);
        EXPECT_EQ(low, c.low) << c.left << "," << c.top << "-" << c.right << "," << c.bottom;
        EXPECT_EQ(high, c.high) << c.left << "," << c.top << "-" << c.right << "," << c.bottom;
    }
}

TEST_F(GroundQuery, HalfCellValueIsNeutralOutsideTheGrid) {
    m_ground.PostBuild();
    // Two cells a side make four half cells, numbered 0 to 3, so 4 is the first index outside.
    for (const auto& at : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {-1, -1}}) {
        float r = 0, g = 0, b = 0;
        EXPECT_EQ(m_ground.GetHalfCellValue(at.first, at.second, r, g, b), 1);
        EXPECT_EQ(r, 1.0f);
        EXPECT_EQ(g, 1.0f);
        EXPECT_EQ(b, 1.0f);
    }
    C3dGround base;
    // One variable serves as all three outputs, so a write to any of them would show.
    float r = 5;
    EXPECT_EQ(base.GetHalfCellValue(0, 0, r, r, r), 0);
    EXPECT_EQ(r, 5.0f);
}

TEST_F(GroundQuery, CellHeightsFromTheAttributeGridWhereItReaches) {
    Vector3d c[4];
    ASSERT_TRUE(m_ground.GetCellHeights(c, 0, 0));
    EXPECT_EQ(c[3].y, 7.0f);
    EXPECT_EQ(c[3].x, 0.0f);
    // Attribute cell (2, 0) lies outside the 2 x 2 attribute grid but on ground cell (1, 0).
    ASSERT_TRUE(m_ground.GetCellHeights(c, 2, 0));
    EXPECT_EQ(c[1].y, -6.0f);
    EXPECT_EQ(c[1].x, 10.0f);
    // Halving an index gives the ground cell: (2, 2) becomes (1, 1), and 4 becomes column 2, one
    // past the grid. Whole-number division turns -1 / 2 into 0, so negative indices must be
    // refused separately.
    EXPECT_FALSE(m_ground.GetCellHeights(c, 2, 2));   // no top
    EXPECT_FALSE(m_ground.GetCellHeights(c, -1, 0));  // not column 0
    EXPECT_FALSE(m_ground.GetCellHeights(c, 4, 0));
}

TEST_F(GroundQuery, CellsAndColoursOfWorldPoints) {
    struct Case {
        float x, z;
        int32_t column, row;
    };
    // Columns count from the left edge at -10 in steps of 10, so -0.5 is 9.5 units in, column 0.
    // -10.5 lies before the edge, though rounding toward zero would also give 0. A NaN x leaves
    // the row intact.
    const Case cases[] = {{-10, -10, 0, 0}, {-0.5f, 9.9f, 0, 1},  {0, 0, 1, 1},           {-10.5f, 0, -1, 1},
                          {NAN, 0, -1, 1},  {INFINITY, 0, -1, 1}, {1e30f, -1e30f, -1, -1}};
    for (const Case& c : cases) {
        int32_t column, row;
        m_ground.WorldToCell(c.x, c.z, column, row);
        EXPECT_EQ(column, c.column) << c.x;
        EXPECT_EQ(row, c.row) << c.z;
    }
    int32_t r, g, b;
    m_ground.GetCellColour(-5, 99, -5, r, g, b);  // lightmap centre 0x80 doubled, held at 255
    EXPECT_EQ(r, 255);
    m_ground.GetCellColour(50, 0, 0, r, g, b);
    EXPECT_EQ(g, 255);
    m_ground.GetCellColour(NAN, NAN, NAN, r, g, b);
    EXPECT_EQ(b, 255);
}

TEST_F(GroundQuery, PickRayMarksSurfacesWithinTheLimit) {
    // The ray meets the centre of cell (0, 0), where corners 1 to 4 average 2.5. That is 102.5
    // from the origin: beyond 50, within 200.
    Ray down;
    down.origin = {-5, -100, -5};
    down.direction = {0, 1, 0};
    m_ground.PickRay(down, 0, 0, 50);
    EXPECT_EQ(m_ground.GetCell(0, 0)->top->seeThrough, 0);
    m_ground.PickRay(down, 0, 0, 200);
    EXPECT_EQ(m_ground.GetCell(0, 0)->top->seeThrough, 1);
    m_ground.PickRay(down, 1, 1, 200);  // no surface
    m_ground.PickRay(down, 5, 5, 200);  // outside
    EXPECT_EQ(m_ground.GetCell(1, 0)->top->seeThrough, 0);
}
