// The packed cell forms both ways, the direction of an angle, the split of a path position and the
// job families.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "game/job_family.h"
#include "game/packed_cells.h"

// Checks the packed cell helpers and the job family lookup as plain functions, with no fixture or
// shared state. Fixed cases pin the exact bytes and rounding, and random round trips show that
// unpacking undoes packing over the full range of each field.
TEST(PackedCells, ACellWithItsDirectionInThreeBytes) {
    // The 24 bits run from the top down: ten of x, ten of y, four of direction. For 100, 200, 3
    // that is 0001100100 0011001000 0011, which cuts into 0x19, 0x0C, 0x83.
    struct Case {
        int32_t x, y, direction;
        std::array<uint8_t, 3> bytes;
    };
    const Case cases[] = {
        {100, 200, 3, {0x19, 0x0C, 0x83}},
        {0, 0, 0, {0, 0, 0}},
        {1023, 1023, 15, {0xFF, 0xFF, 0xFF}},
        {1024 + 100, 2048 + 200, 16 + 3, {0x19, 0x0C, 0x83}},  // past 1023 only the low bits stay
    };
    for (const Case& c : cases) {
        std::array<uint8_t, 3> bytes{};
        PackCellDir(c.x, c.y, c.direction, bytes.data());
        EXPECT_EQ(bytes, c.bytes) << c.x << ", " << c.y;
    }
}

TEST(PackedCells, RandomCellsComeBackFromBothForms) {
    std::mt19937 random(77);
    std::uniform_int_distribution<int32_t> cell(0, 1023), nibble(0, 15);
    for (int i = 0; i < 1000; ++i) {
        const int32_t x = cell(random), y = cell(random), direction = nibble(random);
        uint8_t three[3];
        PackCellDir(x, y, direction, three);
        // Starting from -1, which no packed value can be, an output that the decoder leaves
        // unwritten fails the comparison.
        int32_t dx = -1, dy = -1, dd = -1;
        DecodeCellDir(three, dx, dy, dd);
        const std::array<int32_t, 3> decoded = {dx, dy, dd}, packed = {x, y, direction};
        ASSERT_EQ(decoded, packed);

        // Two cells of twenty bits each and two nibbles fill the six bytes exactly, 48 bits.
        const std::array<int32_t, 6> move = {cell(random), cell(random),   cell(random),
                                             cell(random), nibble(random), nibble(random)};
        uint8_t six[6];
        PackMoveData(move[0], move[1], move[2], move[3], move[4], move[5], six);
        std::array<int32_t, 6> back{};
        DecodeMoveData(six, back[0], back[1], back[2], back[3], back[4], back[5]);
        ASSERT_EQ(back, move);
    }
    uint8_t six[6];
    PackMoveData(100, 200, 300, 400, 8, 8, six);
    std::array<int32_t, 6> back{};
    DecodeMoveData(six, back[0], back[1], back[2], back[3], back[4], back[5]);
    EXPECT_EQ(back, (std::array<int32_t, 6>{100, 200, 300, 400, 8, 8}));
}

// Directions count 45-degree steps up from -180: 44.9 gives 224.9 / 45, still 4, and 45 gives
// exactly 5. Just below the range, -181 gives 0 and does not wrap round to 7.
TEST(PackedCells, AnglesGiveOneOfEightDirections) {
    const std::pair<float, int32_t> cases[] = {{0, 4},     {-180, 0}, {135, 7},    {-135, 1},
                                               {44.9f, 4}, {45, 5},   {179.9f, 7}, {-181, 0}};
    for (const auto& [angle, direction] : cases) EXPECT_EQ(AngleToDirection(angle), direction) << angle;
    const int32_t far = AngleToDirection(3e9f);  // held at the int range, no overflow
    EXPECT_TRUE(far >= 0 && far < 8) << far;
}

TEST(PackedCells, APathPositionSplitsIntoItsCellAndSixteenths) {
    struct Case {
        float position;
        int32_t cell, sixteenths;
    };
    // Half a cell is added before the split: 2.75 becomes 3.25, so cell 3 and 0.25 * 16 = 4. Zero
    // and negative positions give 0 and 0 instead, without the half.
    const Case cases[] = {{3.0f, 3, 8}, {0, 0, 0}, {-2, 0, 0}, {2.75f, 3, 4}, {3.4375f, 3, 15}};
    for (const Case& c : cases) {
        int32_t cell = -1, sixteenths = -1;
        SplitCellPosition(c.position, cell, sixteenths);
        EXPECT_EQ(cell, c.cell) << c.position;
        EXPECT_EQ(sixteenths, c.sixteenths) << c.position;
    }
}

TEST(JobFamily, EachLineLeadsToItsFirstJob) {
    const std::pair<uint32_t, uint32_t> cases[] = {
        {4060, 7},  {4014, 4014}, {4047, 4047}, {0, 0},    {4001, 0},    {4023, 0},    {1, 1},
        {4002, 1},  {4024, 1},    {6, 6},       {4007, 6}, {4029, 6},    {4030, 7},    {4096, 7},
        {4108, 17}, {4191, 23},   {4212, 25},   {13, 13},  {4036, 4036}, {4049, 4049}, {99999, 99999}};
    // An id that belongs to no other family comes back unchanged, as 4014 and 99999 do.
    for (const auto& [job, family] : cases) EXPECT_EQ(GetJobFamily(job), family) << job;
    const NamePairRecord record;
    EXPECT_EQ(record.m_flag, 1);
    EXPECT_TRUE(record.m_first.empty() && record.m_second.empty());
}
