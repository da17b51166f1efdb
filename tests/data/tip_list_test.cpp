// Tips of the day: the '#'-separated format, index fallback and the file of the service.
#include "data/tip_list.h"

#include <gtest/gtest.h>

#include "app/client_info.h"
#include "support/fresh_state.h"
#include "support/game_folder.h"
#include "support/test_env.h"

using Tips = std::vector<CTipList::Tip>;

// Checks that the parser ends a tip at each '#' and splits its lines at '\n', and that a list read
// from disk answers tips by index.
TEST(TipList, ParsesLinesIntoTipsAndDropsTheTail) {
    struct Case {
        std::string text;
        Tips tips;
    } cases[] = {
        {"a\nb#c#d", {{"a", "b"}, {"c"}}},
        {"a\r\nb#", {{"a\r", "b"}}},
        {"#\n#", {{""}, {"", ""}}},
        {"no end", {}},
    };
    // A '\r' stays in its line, and an empty stretch still makes a tip with one empty line. Text
    // after the last '#' is dropped, so "no end" gives no tips.
    for (const auto& c : cases) EXPECT_EQ(CTipList::ParseTips(c.text), c.tips) << c.text;
}

using TipListFile = testing_support::FreshStateTest;

TEST_F(TipListFile, LoadsTheServiceFileOnceAndFallsBackToTheFirstTip) {
    const testing_support::GameFolder folder;

    CTipList missing;
    EXPECT_EQ(missing.GetTipCount(), 0);
    EXPECT_TRUE(missing.GetTip(0).empty());
    testing_support::WriteFile("tipOfTheday.txt", "first\nline#second#");
    EXPECT_EQ(missing.GetTipCount(), 0) << "a missing file is not tried again";

    CTipList tips;
    ASSERT_EQ(tips.GetTipCount(), 2);
    EXPECT_EQ(tips.GetTip(1), CTipList::Tip{"second"});
    // With two tips the valid indexes are 0 and 1, so -1 and 2 lie just outside on either side.
    for (int n : {-1, 2}) EXPECT_EQ(tips.GetTip(n), (CTipList::Tip{"first", "line"})) << n;
}
