// The frame's background colour by map name, whole names and instance maps alike.
#include <gtest/gtest.h>

#include "game/map_names.h"

// Checks the lookup from map name to background colour, where 0 means no entry matched, and the
// name shortening that lets numbered copies of a map share one entry.
TEST(MapNames, TheBackgroundColourOfAMap) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"0015@tower", 0xFF330033},
        {"5@tower", 0xFF330033},
        {"0011@ember", 0xFFFFAA46},
        {"1@ember", 0xFFFFAA46},
        {"kelt.rsw", 0xFF99CCFF},
        {"que_qmel03.rsw", 0xFF99CCFF},
        {"0002@cloud", 0xFF6699CC},
        {"1@sand", 0xFFE0D5C2},
        {"0001@deep", 0xFF0F0F62},
        {"1@ruin", 0xFF290086},
        {"0001@ruin", 0},  // a whole-name entry takes no instance
        {"0011@mist", 0xFF290086},
        {"0011@lava", 0xFF1A0A08},
        {"tesk02.rsw", 0xFF061523},
        {"unlisted.rsw", 0},
        {"", 0},
        {"kelt.rsw.old", 0},
    };
    for (const auto& [name, colour] : cases) EXPECT_EQ(GetMapBackgroundColor(name), colour) << name;
}

TEST(MapNames, AnInstanceMapLosesItsNumberAndIsCutTo15Characters) {
    EXPECT_EQ(StripInstancePrefix("0011@cloud"), "1@cloud");
    EXPECT_EQ(StripInstancePrefix("1@cloud"), "1@cloud") << "the mark is not past position 3";
    EXPECT_EQ(StripInstancePrefix("que_qdor01_long.rsw"), "que_qdor01_long");
    // The number is dropped before the cut: removing "001" leaves "1@a_very_long_name", whose
    // first 15 characters remain. Cutting first would leave only 12 characters, "1@a_very_lon".
    EXPECT_EQ(StripInstancePrefix("0011@a_very_long_name"), "1@a_very_long_n");
}
