// The actor-cell table's per-cell counts against a plain scan of its entries.
#include "game/actor_cell_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>

// Many actors on few cells, set, moved and removed at random: cells are shared, the count slots
// grow, and removals shift runs of neighbouring slots back.
TEST(ActorCellTable, AgreesWithAScanOfItsEntries) {
    constexpr uint32_t kSide = 25;
    ActorCellTable table;
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> plain;
    const auto check = [&](int step) {
        for (uint32_t x = 0; x < kSide; ++x)
            for (uint32_t y = 0; y < kSide; ++y) {
                const bool taken = std::any_of(plain.begin(), plain.end(), [&](const auto& entry) {
                    return entry.second == std::pair{x, y};
                });
                ASSERT_EQ(table.IsOccupied(x, y), taken) << "step " << step << " at " << x << "," << y;
            }
    };
    std::mt19937 random(5);
    std::uniform_int_distribution<uint32_t> actor(0, 299), coordinate(0, kSide - 1), action(0, 3);
    for (int step = 1; step <= 5000; ++step) {
        const uint32_t id = actor(random);
        if (action(random) == 0) {
            table.Remove(id);
            plain.erase(id);
        } else {
            const uint32_t x = coordinate(random), y = coordinate(random);
            table.Set(id, x, y);
            plain[id] = {x, y};
        }
        if (step % 100 != 0) continue;
        ASSERT_NO_FATAL_FAILURE(check(step));
    }
    while (!plain.empty()) {
        table.Remove(plain.begin()->first);
        plain.erase(plain.begin());
        if (plain.size() % 20 != 0) continue;
        ASSERT_NO_FATAL_FAILURE(check(-static_cast<int>(plain.size())));
    }
    EXPECT_TRUE(table.Empty());
    table.Set(1, 0xFFFFFFFF, 0);
    EXPECT_TRUE(table.IsOccupied(0xFFFFFFFF, 0));
    EXPECT_FALSE(table.IsOccupied(0, 0xFFFFFFFF));
    table.Clear();
    EXPECT_FALSE(table.IsOccupied(0xFFFFFFFF, 0));
}
