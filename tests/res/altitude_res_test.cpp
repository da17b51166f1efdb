// The altitude grid: every version read back, hand-worked heights and the cell queries.
#include "res/altitude_res.h"

#include <gtest/gtest.h>

#include "math/picking.h"
#include "platform/clock.h"
#include "support/game_folder.h"
#include "writers/altitude_writer.h"

using testing_support::BoxRecorder;

namespace {

class Altitude : public testing_support::GameFolderTest {
protected:
    // A 4 x 4 grid (cell size 5, so x and z run from -10 to 10): cell (0, 0) has corners 0, 10,
    // 20, 30; cell (3, 3) is flat at 7; cell (1, 0) at 100; cell types are the column.
    C3dAttr& LoadGrid() {
        AltitudeMap map = FlatAltitude(4, 4);
        for (int i = 0; i < 16; ++i) map.cells[i].type = i % 4;
        map.cells[0] = {{0, 10, 20, 30}, 0};
        map.cells[15] = {{7, 7, 7, 7}, 3};
        map.cells[1] = {{100, 100, 100, 100}, 1};
        PutData("grid.gat", WriteAltitude(map));
        EXPECT_TRUE(m_attr.Load("grid.gat"));
        return m_attr;
    }

    C3dAttr m_attr;
};

}  // namespace

TEST_F(Altitude, EveryVersionReadsBack) {
    for (uint8_t minor : {0, 1, 2}) {
        AltitudeMap map;
        map.minor = minor;
        map.width = 3;
        map.height = 2;
        for (int i = 0; i < 6; ++i) map.cells.push_back({{i * 1.5f, -i * 2.0f, i + 0.25f, 1e6f}, i});
        PutData("v.gat", WriteAltitude(map));
        C3dAttr attr;
        ASSERT_TRUE(attr.Load("v.gat")) << int(minor);
        EXPECT_EQ(attr.m_width, 3);
        EXPECT_EQ(attr.m_height, 2);
        EXPECT_EQ(attr.m_cellSize, 5);
        for (int i = 0; i < 6; ++i) {
            const CAttrCell* cell = attr.GetCell(i % 3, i / 3);
            ASSERT_NE(cell, nullptr);
            for (int k = 0; k < 4; ++k) EXPECT_EQ(cell->h[k], map.cells[i].h[k]);
            EXPECT_EQ(cell->type, i);
        }
        EXPECT_EQ(attr.GetCell(3, 0), nullptr);
        EXPECT_EQ(attr.GetCell(0, -1), nullptr);
    }
}

// One grid object read again keeps its storage: grids that outgrow it, shrink and grow within it
// must each come back whole, with nothing left of the one before.
TEST_F(Altitude, ReloadedGridsOfOtherSizesReadBackWhole) {
    C3dAttr attr;
    for (auto [width, height] : {std::pair{2, 2}, std::pair{3, 4}, std::pair{1, 2}, std::pair{2, 3}}) {
        AltitudeMap map = FlatAltitude(width, height);
        for (int i = 0; i < width * height; ++i)
            map.cells[i] = {{i + 0.5f, -i * 1.0f, width * 100.0f, height * 100.0f}, i + width};
        PutData("again.gat", WriteAltitude(map));
        ASSERT_TRUE(attr.Load("again.gat")) << width << "x" << height;
        ASSERT_EQ(attr.m_cells.size(), map.cells.size());
        for (int i = 0; i < width * height; ++i) {
            const CAttrCell& cell = *attr.GetCell(i % width, i / width);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(cell.h[k], map.cells[i].h[k]) << width << "x" << height << " " << i;
            EXPECT_EQ(cell.type, map.cells[i].type);
        }
    }
}

TEST_F(Altitude, UnsupportedVersionLoadsAnEmptyGrid) {
    for (auto [major, minor] : {std::pair{1, 3}, std::pair{2, 0}, std::pair{0, 2}}) {
        AltitudeMap map = FlatAltitude(2, 2, 4.0f);
        map.major = static_cast<uint8_t>(major);
        map.minor = static_cast<uint8_t>(minor);
        PutData("old.gat", WriteAltitude(map));
        BoxRecorder boxes;
        C3dAttr attr;
        EXPECT_TRUE(attr.Load("old.gat"));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "C3dAttr::Unsupported Version");
        EXPECT_EQ(attr.m_width, 0);
        EXPECT_EQ(attr.m_height, 0);
        EXPECT_EQ(attr.GetHeight(0, 0), 0.0f);
    }
}

TEST_F(Altitude, HeightsAtCornersCentresEdgesAndOutside) {
    const C3dAttr& attr = LoadGrid();
    struct Case {
        float x, z, height;
    } cases[] = {
        {-7.5f, -7.5f, 15},        // centre of cell (0, 0): (0 + 10 + 20 + 30) / 4
        {-10, -10, 0},             // its low corner
        {-7.5f, -10, 5},           // middle of its low-z edge: halfway from 0 to 10
        {-10, -7.5f, 10},          // middle of its low-x edge: halfway from 0 to 20
        {-5.0001f, -5.0001f, 30},  // just inside its high corner
        {-10.5f, -7.5f, 9},        // x truncates into column 0 and extrapolates: 10 - 0.5 * 10 / 5
        {-5, -8, 100},             // the low edge of cell (1, 0) belongs to it
        {9.9f, 9.9f, 7},           // the last cell
        {10, 9.9f, 0},             // x = 10 lies outside
        {-15, 0, 0},               // column -1
        {0, 10, 0},                // row 4
        {-7.5f, -12, -3},          // (-12 + 10) / 5 = -0.4 truncates into row 0: a = -8, b = 2
        {0, -15, 0},               // row -1
    };
    for (const Case& c : cases) EXPECT_NEAR(attr.GetHeight(c.x, c.z), c.height, 1e-3f) << c.x << ", " << c.z;
}

TEST_F(Altitude, PassabilityAndCellTypes) {
    C3dAttr attr;
    attr.SetSize(6, 1);
    for (int type = 0; type < 6; ++type) attr.GetCell(type, 0)->type = type;
    const bool expected[] = {true, false, true, true, true, false};
    for (int type = 0; type < 6; ++type) EXPECT_EQ(attr.IsPassable(type, 0), expected[type]) << type;
    EXPECT_FALSE(attr.IsPassable(6, 0));
    EXPECT_FALSE(attr.IsPassable(0, 1));
    EXPECT_FALSE(attr.IsPassable(-1, 0));

    // x runs from -15 to 15, z from -2.5 to 2.5.
    BoxRecorder boxes;
    EXPECT_EQ(attr.GetCellTypeAt(-12.0f, 0.0f), 0);
    EXPECT_EQ(attr.GetCellTypeAt(-7.0f, 1.0f), 1);
    EXPECT_EQ(attr.GetCellTypeAt(13.0f, -2.0f), 5);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(attr.GetCellTypeAt(-20.7f, 3.9f), 1);  // column -1 and row 1: outside
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, "-20\n");
    EXPECT_EQ(boxes.boxes[1].text, "3\n");
}

TEST_F(Altitude, HeightRangeSkipsCellsOutside) {
    const C3dAttr& attr = LoadGrid();
    float low, high;
    attr.GetHeightRange({-3, -3, 1, 0}, low, high);  // cells (0, 0) and (1, 0) are the ones inside
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    attr.GetHeightRange({4, 0, 100, 100}, low, high);
    EXPECT_EQ(low, 999999);
    EXPECT_EQ(high, -999999);
    attr.GetHeightRange({-2147483647, -2147483647, 2147483647, 2147483647}, low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
}

TEST_F(Altitude, AGridWithoutColumnsLoadsAtOnce) {
    PutData("thin.gat", WriteAltitude({.width = 0, .height = 2147483647, .cells = {}}));
    const uint32_t start = platform::NowMs();
    ASSERT_TRUE(m_attr.Load("thin.gat"));
    EXPECT_LT(platform::NowMs() - start, 1000u);
    EXPECT_EQ(m_attr.GetCell(0, 0), nullptr);
}

TEST_F(Altitude, RayMeetsTheCellSurface) {
    const C3dAttr& attr = LoadGrid();
    Ray down;
    down.origin.Set(7.5f, 50, 7.5f);  // above the middle of cell (3, 3), flat at 7
    down.direction.Set(0, -1, 0);
    EXPECT_NEAR(attr.IntersectCell(down, 3, 3), 43, 1e-4f);
    EXPECT_EQ(attr.IntersectCell(down, 2, 3), 999999);  // misses the neighbour
    EXPECT_EQ(attr.IntersectCell(down, 4, 3), 999999);  // outside the grid
    // Cell (0, 0) is the plane h = 2 (x + 10) + 4 (z + 10); (-6, -6) lies over its second triangle
    // and (-9, -9) over its first.
    down.origin.Set(-6, 50, -6);
    EXPECT_NEAR(attr.IntersectCell(down, 0, 0), 50 - 24, 1e-3f);
    down.origin.Set(-9, 50, -9);
    EXPECT_NEAR(attr.IntersectCell(down, 0, 0), 50 - 6, 1e-3f);
}
