// The texture pages' cell index: keys that share a home slot (one image in every bucket) form one
// probe run, and erasing from anywhere in it must leave every other key findable, through growth too.
#include "render/page_cell_index.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const uint32_t kPalettes[2][256] = {};
const char kImages[300] = {};

// Image i in palette i % 2 and bucket i % 25: runs of the same image and palette share a home.
PageCellKey KeyOf(int i) { return {&kImages[i / 25], kPalettes[i / 25 % 2], i % 25}; }

TEST(PageCellIndex, ErasingFromAProbeRunKeepsTheRestFindable) {
    constexpr int kKeys = 300;  // beyond the first table's half, so it grows while held
    for (const int step : {1, 7, 24}) {
        SCOPED_TRACE(step);
        PageCellIndex<int> index;
        for (int i = 0; i < kKeys; ++i) EXPECT_TRUE(index.TryEmplace(KeyOf(i), i).second);
        EXPECT_FALSE(index.TryEmplace(KeyOf(3), -1).second);
        index.Set(KeyOf(5), 1005);
        std::vector<bool> erased(kKeys);
        for (int i = 0; i < kKeys; i += step) {
            index.Erase(KeyOf(i));
            erased[size_t(i)] = true;
        }
        index.Erase(KeyOf(0));  // gone already
        for (int i = 0; i < kKeys; ++i) {
            const int* entry = index.Find(KeyOf(i));
            if (erased[size_t(i)]) {
                EXPECT_EQ(entry, nullptr) << i;
            } else {
                ASSERT_NE(entry, nullptr) << i;
                EXPECT_EQ(*entry, i == 5 ? 1005 : i);
            }
        }
        index.Clear();
        EXPECT_EQ(index.Find(KeyOf(1)), nullptr);
        EXPECT_TRUE(index.TryEmplace(KeyOf(1), 1).second);
    }
}

}  // namespace
