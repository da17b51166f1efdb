// Cells and world positions both ways on grids of even and odd size, the blocked-cell test and the
// choice of a free cell near a target.
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>

#include "game/cell_coordinates.h"
#include "game/game_mode.h"
#include "game/walking_and_camera_control.h"
#include "res/altitude_res.h"
#include "world/world.h"

namespace {

// The game mode over a grid of its own, without a map file.
class CellGrid : public testing::Test {
protected:
    void Grid(int32_t width, int32_t height) {
        m_attr.SetSize(width, height);
        m_game.m_world = std::make_unique<CWorld>();
        m_game.m_world->m_attr = &m_attr;
    }
    void Block(int32_t x, int32_t y, int32_t type = 1) { m_attr.GetCell(x, y)->type = type; }

    C3dAttr m_attr;
    CGameMode m_game;
};

struct Cell {
    int32_t x, y;
    bool operator==(const Cell&) const = default;
};
void PrintTo(const Cell& c, std::ostream* out) { *out << "(" << c.x << ", " << c.y << ")"; }

}  // namespace

TEST_F(CellGrid, WorldPointsAndCellsOnAnEvenGrid) {
    Grid(40, 30);
    struct Case {
        float x, z;
        Cell cell;
        int32_t subX, subY;
    };
    const Case cases[] = {
        {0, 0, {20, 15}, 0, 0},           {2.5f, 2.5f, {20, 15}, 8, 8},
        {-0.1f, 0, {19, 15}, 15, 0},      {-100, -75, {0, 0}, 0, 0},
        {99.9f, 74.9f, {39, 29}, 15, 15}, {1e30f, -1e30f, {INT32_MAX, INT32_MIN}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        Cell cell;
        m_game.WorldToCell(c.x, c.z, &cell.x, &cell.y);
        EXPECT_EQ(cell, c.cell);
        Cell fine;
        int32_t subX = 0, subY = 0;
        WorldToCellFine(m_game, c.x, c.z, fine.x, fine.y, subX, subY);
        EXPECT_EQ(fine, c.cell);
        if (c.x < 1e29f) {
            EXPECT_EQ(subX, c.subX);
            EXPECT_EQ(subY, c.subY);
        }
    }
    float x = 0, z = 0;
    m_game.CellToWorld(20, 15, x, z);
    EXPECT_EQ(x, 2.5f);
    EXPECT_EQ(z, 2.5f);
    m_game.CellFineToWorld(20, 15, 0, 0, x, z);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(z, 0.0f);
    m_game.CellFineToWorld(3, 4, 8, 8, x, z);  // sixteenths 8 are the cell's centre
    float cx = 0, cz = 0;
    m_game.CellToWorld(3, 4, cx, cz);
    EXPECT_EQ(x, cx);
    EXPECT_EQ(z, cz);
}

// The cell WorldToCell gives runs from 0 to 5, but CellToWorld halves the width in floating point
// and puts that cell's centre at 0.
TEST_F(CellGrid, AnOddGridPutsACellsCentreOnItsLeftEdge) {
    Grid(41, 41);
    Cell cell;
    m_game.WorldToCell(0.1f, 4.9f, &cell.x, &cell.y);
    EXPECT_EQ(cell, (Cell{20, 20}));
    float x = 1, z = 1;
    m_game.CellToWorld(20, 20, x, z);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(z, 0.0f);
}

TEST_F(CellGrid, CellsOutsideTheGridAndOfTypes1And5AreBlocked) {
    Grid(4, 3);
    Block(1, 1, 1);
    Block(2, 1, 5);
    Block(3, 1, 4);
    struct Case {
        Cell cell;
        int32_t type;
        bool blocked;
    };
    const Case cases[] = {{{0, 0}, 0, false}, {{1, 1}, 1, true}, {{2, 1}, 5, true},  {{3, 1}, 4, false},
                          {{-1, 0}, 1, true}, {{4, 0}, 1, true}, {{0, -1}, 1, true}, {{0, 3}, 1, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetCellType(m_game, c.cell.x, c.cell.y), c.type) << c.cell.x << ", " << c.cell.y;
        EXPECT_EQ(IsBlockedCell(m_game, c.cell.x, c.cell.y), c.blocked) << c.cell.x << ", " << c.cell.y;
    }
}

TEST_F(CellGrid, TheApproachCellLiesAtTheRangeOnTheMoversSideOrBesideIt) {
    Grid(40, 30);
    float tx = 0, tz = 0;
    m_game.CellToWorld(20, 15, tx, tz);  // the target stands at the centre of cell (20, 15)
    struct Case {
        float fromX, fromZ;
        int32_t range;
        std::vector<Cell> blocked;
        Cell cell;
    };
    const Case cases[] = {
        {tx + 50, tz, 2, {}, {22, 15}},          // ten units east: two cells east
        {tx, tz - 50, 3, {}, {20, 12}},          // from the south
        {tx + 50, tz, 2, {{22, 15}}, {23, 15}},  // blocked: the first free neighbour
        {tx + 50, tz, 2, {{22, 15}, {23, 15}}, {23, 16}},
        {tx, tz, 2, {}, {20, 15}},  // the mover on the target: the target's cell
        {tx + 50,
         tz,
         2,
         {{22, 15}, {23, 15}, {23, 16}, {23, 14}, {21, 15}, {21, 16}, {21, 14}, {22, 16}, {22, 14}},
         {22, 14}},  // nothing free: the last cell tried
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Grid(40, 30);
        for (const Cell& b : c.blocked) Block(b.x, b.y);
        Cell cell;
        m_game.FindApproachCell(c.fromX, c.fromZ, tx, tz, c.range, cell.x, cell.y);
        EXPECT_EQ(cell, c.cell);
    }
}

TEST_F(CellGrid, AStepGoesDiagonallyTowardTheTargetOrToAFreeNeighbourOfTheStart) {
    struct Case {
        Cell target, from;
        std::vector<Cell> blocked;
        Cell step;
    };
    const Case cases[] = {
        {{10, 10}, {5, 5}, {}, {6, 6}},
        {{5, 10}, {5, 5}, {}, {5, 6}},
        {{5, 5}, {5, 5}, {}, {5, 5}},          // on the target and free: stays
        {{10, 10}, {5, 5}, {{6, 6}}, {6, 5}},  // the neighbours of (5, 5), not of (6, 6)
        {{10, 10}, {5, 5}, {{6, 6}, {6, 5}}, {6, 4}},
        {{0, 0}, {0, 0}, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Grid(20, 20);
        for (const Cell& b : c.blocked) Block(b.x, b.y);
        Cell cell = c.from;
        m_game.StepTowardCell(c.target.x, c.target.y, cell.x, cell.y);
        EXPECT_EQ(cell, c.step);
    }
}

TEST_F(CellGrid, WithinCellsComparesEachAxisWithTheRange) {
    EXPECT_TRUE(IsWithinCells(10, 10, 13, 7, 3));
    EXPECT_FALSE(IsWithinCells(10, 10, 14, 10, 3));
    EXPECT_FALSE(IsWithinCells(10, 10, 10, 6, 3));
    EXPECT_FALSE(IsWithinCells(INT32_MIN, 0, INT32_MAX, 0, 5)) << "no overflow";
}
