// The effect ids' catalogue: durations, and the one row or no-script entry of every id.
#include <gtest/gtest.h>

#include <set>

#include "effect/scripts/effect_durations.h"
#include "effect/scripts/script_table.h"

namespace {

// The ids that only count their frames, and the two that have no row at all.
std::set<int32_t> NoScriptIds() {
    std::set<int32_t> ids{105, 161, 198, 357,  443,  489,  490,  511, 591,
                          855, 968, 974, 1005, 1027, 1038, 1039, 1056};
    const int32_t ranges[][2] = {{657, 664},   {976, 986},   {989, 1002}, {1007, 1014},
                                 {1022, 1025}, {1034, 1036}, {1058, 1060}};
    for (const auto& r : ranges)
        for (int32_t id = r[0]; id <= r[1]; ++id) ids.insert(id);
    return ids;
}

}  // namespace

TEST(EffectCatalogue, EveryIdHasOneRowOrNone) {
    const std::set<int32_t> noScript = NoScriptIds();
    int rows[kEffectIdCount] = {};
    for (auto table : {MainScriptRows(), MidScriptRows(), HighScriptRows()})
        for (const EffectScriptRow& row : table) {
            ASSERT_TRUE(row.id >= 0 && row.id < kEffectIdCount) << row.id;
            ++rows[row.id];
            EXPECT_EQ(row.script == &CQelEffect::NoScript, noScript.count(row.id) == 1) << row.id;
        }
    for (int32_t id = 0; id < kEffectIdCount; ++id) {
        const int expected = id == 19 || id == 243 || id > 1057 ? 0 : 1;
        EXPECT_EQ(rows[id], expected) << id;
    }
    EXPECT_EQ(CQelEffect::MainScript(19), nullptr);
    EXPECT_EQ(CQelEffect::MainScript(-1), nullptr);
    EXPECT_EQ(CQelEffect::HighScript(1058), &CQelEffect::NoScript);
    EXPECT_EQ(CQelEffect::HighScript(60000), &CQelEffect::NoScript);
}

TEST(EffectCatalogue, DurationsComeFromTheTableAndNothingPastIt) {
    struct Case {
        int32_t id, frames;
    } cases[] = {{0, 50},  {13, 9999},  {16, 40},     {161, 0},  {162, 99999999}, {164, 999999999},
                 {605, 2}, {1059, 350}, {1060, 9999}, {1061, 0}, {60000, 0},      {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(EffectDuration(c.id), c.frames) << c.id;
}

TEST(EffectCatalogue, AlwaysRunIds) {
    for (int32_t id : {25, 37, 489, 523, 530, 536, 940}) EXPECT_TRUE(CQelEffect::IsAlwaysRun(id)) << id;
    for (int32_t id : {-1, 16, 24, 522, 537, 941, 1060, 61000})
        EXPECT_FALSE(CQelEffect::IsAlwaysRun(id)) << id;
}
