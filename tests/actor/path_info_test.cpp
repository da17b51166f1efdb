// The timed path: positions and facings along a walk, the next step, and paths too short to ask.
#include <gtest/gtest.h>

#include <iterator>

#include "actor/path_info.h"

namespace {

// (1, 1) at 1000, east to (2, 1) at 1150, diagonally to (3, 2) at 1362, south to (3, 3) at 1512;
// the walker started a quarter cell east of its cell's middle.
CPathInfo Walk() {
    CPathInfo path;
    path.m_steps = {{1, 1, 0, 1000}, {2, 1, 6, 1150}, {3, 2, 7, 1362}, {3, 3, 0, 1512}};
    path.SetStartX(1.25f);
    path.SetStartY(1.0f);
    return path;
}

}  // namespace

TEST(PathInfo, PositionsAlongTheWalk) {
    struct Case {
        const char* name;
        uint32_t t;
        int32_t result;
        float x, y;
        int32_t direction;
    } cases[] = {
        // Before the start: the start cell (not the exact start) and the first move's facing.
        {"before the start", 900, 0, 1.0f, 1.0f, 6},
        {"at the start", 1000, 0, 1.25f, 1.0f, 0},
        {"just before half way", 1074, 0, 1.62f, 1.0f, 0},
        {"half way turns", 1075, 0, 1.625f, 1.0f, 6},
        {"exactly at a step", 1150, 1, 2.0f, 1.0f, 6},
        {"half way on the diagonal", 1256, 1, 2.5f, 1.5f, 7},
        {"last segment", 1437, 2, 3.0f, 2.5f, 0},
        {"at the end", 1512, -1, 3.0f, 3.0f, 0},
        {"after the end", 99999, -1, 3.0f, 3.0f, 0},
        // The server's clock stepped back: the walker goes back along its route, not to the goal.
        {"back in time", 1100, 0, 1.25f + 0.75f * 100 / 150, 1.0f, 6},
        {"forward again", 1300, 1, 2.0f + 150.0f / 212, 1.0f + 150.0f / 212, 7},
    };
    CPathInfo path = Walk();
    for (const Case& c : cases) {
        float x = -9, y = -9;
        int32_t direction = -9;
        EXPECT_EQ(path.GetPosition(c.t, x, y, direction), c.result) << c.name;
        EXPECT_NEAR(x, c.x, 0.001f) << c.name;
        EXPECT_NEAR(y, c.y, 0.001f) << c.name;
        EXPECT_EQ(direction, c.direction) << c.name;
    }
}

TEST(PathInfo, NextStep) {
    struct Case {
        uint32_t t;
        int32_t result;
        uint32_t nextTime;
        int32_t x, y;
    } cases[] = {
        {900, 0, 1150, 2, 1},  {1000, 0, 1150, 2, 1}, {1150, 1, 1362, 3, 2},
        {1361, 1, 1362, 3, 2}, {1362, 2, 1512, 3, 3}, {1512, -1, 1512, 3, 3},
    };
    CPathInfo path = Walk();
    // Forward, then back again: the segment kept from one query does not hide an earlier one.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 0; k < std::size(cases); ++k) {
            const Case& c = cases[pass == 0 ? k : std::size(cases) - 1 - k];
            uint32_t nextTime = 0;
            int32_t x = -9, y = -9;
            EXPECT_EQ(path.GetSegment(c.t, nextTime, x, y), c.result) << c.t;
            EXPECT_EQ(nextTime, c.nextTime) << c.t;
            EXPECT_EQ(x, c.x) << c.t;
            EXPECT_EQ(y, c.y) << c.t;
        }
    }
    EXPECT_EQ(path.GetEndTime(), 1512u);
    EXPECT_EQ(path.GetDuration(), 512u);
}

TEST(PathInfo, UnusablePathsLeaveTheOutputsAlone) {
    CPathInfo empty, oneStep, startsAtZero = Walk();
    oneStep.m_steps = {{4, 4, 0, 1000}};
    startsAtZero.m_steps[0].time = 0;
    for (CPathInfo* path : {&empty, &oneStep}) {
        float x = -9, y = -9;
        int32_t direction = -9, column = -9, row = -9;
        uint32_t nextTime = 7;
        EXPECT_EQ(path->GetPosition(1000, x, y, direction), -1);
        EXPECT_EQ(path->GetSegment(1000, nextTime, column, row), -1);
        EXPECT_EQ(x, -9);
        EXPECT_EQ(y, -9);
        EXPECT_EQ(column, -9);
        EXPECT_EQ(row, -9);
        EXPECT_EQ(direction, -9);
        EXPECT_EQ(nextTime, 7u);
    }
    int32_t column = -9, row = -9;
    uint32_t nextTime = 7;
    EXPECT_EQ(startsAtZero.GetSegment(1200, nextTime, column, row), -1);
    EXPECT_EQ(nextTime, 7u);
    EXPECT_EQ(empty.GetEndTime(), 0u);
    EXPECT_EQ(empty.GetDuration(), 0u);
    EXPECT_EQ(oneStep.GetEndTime(), 1000u);
    EXPECT_EQ(oneStep.GetDuration(), 0u);
}
