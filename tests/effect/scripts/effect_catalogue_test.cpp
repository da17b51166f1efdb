// The effect ids' catalogue: durations, and the one row or no-script entry of every id.
#include <gtest/gtest.h>

#include <set>

#include "effect/scripts/effect_durations.h"
#include "effect/scripts/effect_rows.h"
#include "row_script.h"

namespace {

// The ids that only count their frames.
std::set<int32_t> NoScriptIds() {
    std::set<int32_t> ids{105, 161, 198, 357,  443,  489,  490,  511, 591,
                          855, 968, 974, 1005, 1027, 1038, 1039, 1056};
    // Both ends belong to a range, so {657, 664} adds eight ids.
    const int32_t ranges[][2] = {{657, 664},   {976, 986},   {989, 1002}, {1007, 1014},
                                 {1022, 1025}, {1034, 1036}, {1058, 1060}};
    for (const auto& r : ranges)
        for (int32_t id = r[0]; id <= r[1]; ++id) ids.insert(id);
    return ids;
}

}  // namespace

TEST(EffectCatalogue, EveryIdHasOneRowOrNone) {
    const std::set<int32_t> noScript = NoScriptIds();
    for (int32_t id = 0; id < kEffectIdCount; ++id) {
        const EffectRow* row = FindEffectRow(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->id, id);
        // Ids 19 and 243 do have a row, but its script is null. That differs from NoScript: an id
        // with a null script is refused as invalid when it is stepped, while NoScript lets the id
        // run out its frames.
        EXPECT_EQ(row->script == nullptr, id == 19 || id == 243) << id;
        EXPECT_EQ(row->script == &NoScript, noScript.count(id) == 1) << id;
    }
    EXPECT_EQ(ScriptOfId(19), nullptr);
    // A negative id gets a null script like 19, while 60000 gets NoScript like 1058.
    EXPECT_EQ(ScriptOfId(-1), nullptr);
    EXPECT_EQ(ScriptOfId(1058), &NoScript);
    EXPECT_EQ(ScriptOfId(60000), &NoScript);
}

TEST(EffectCatalogue, DurationsComeFromTheTableAndNothingPastIt) {
    // 1060 and 1061 lie on either side of the durations' end: the first still reads 9999, while
    // ids beyond it or below zero give 0.
    struct Case {
        int32_t id, frames;
    } cases[] = {{0, 50},  {13, 9999},  {16, 40},     {161, 0},  {162, 99999999}, {164, 999999999},
                 {605, 2}, {1059, 350}, {1060, 9999}, {1061, 0}, {60000, 0},      {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(EffectDuration(c.id), c.frames) << c.id;
}

TEST(EffectCatalogue, AlwaysRunIds) {
    const auto IsAlwaysRun = [](int32_t id) {
        // An id may have no row; the null check makes it count as not always run.
        const EffectRow* row = FindEffectRow(id);
        return row && row->alwaysRun;
    };
    for (int32_t id : {25, 37, 489, 523, 530, 536, 940}) EXPECT_TRUE(IsAlwaysRun(id)) << id;
    // 522 and 537 sit just outside 523 and 536 above, so they pin both edges of that run of ids.
    for (int32_t id : {-1, 16, 24, 522, 537, 941, 1060, 61000}) EXPECT_FALSE(IsAlwaysRun(id)) << id;
}
