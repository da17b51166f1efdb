// The pooled name tables: entries that share a text change one at a time, texts handed out stay put.
#include <gtest/gtest.h>

#include "context/name_table.h"

namespace {

TEST(NameTable, SettingAnEntryLeavesTheOthersSharingItsText) {
    NameTable table(6, "base");
    table.Set(1, "run");
    table.Set(2, "run");
    table.Set(4, "base");  // back to the default, then away from it again
    table.Set(4, "other");
    table.Set(5, "run");
    table.Set(2, "");
    const char* expected[] = {"base", "run", "", "base", "other", "run"};
    ASSERT_EQ(table.size(), 6u);
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i], expected[i]) << i;
    EXPECT_EQ(table, (NameTable{"base", "run", "", "base", "other", "run"}));
    EXPECT_FALSE(table == NameTable(6, "base"));
}

TEST(NameTable, TextsHandedOutSurviveLaterEntries) {
    NameTable table(3, "first");
    table.Set(1, "kept");
    const std::string& kept = table[1];
    const char* keptText = kept.c_str();
    for (int i = 0; i < 2000; ++i) table.Set(2, "t" + std::to_string(i));
    EXPECT_EQ(table[1].c_str(), keptText);
    EXPECT_EQ(kept, "kept");
    EXPECT_EQ(table[2], "t1999");
}

TEST(NameTable, AssignTakesATextOfItsOwn) {
    NameTable table{"a", "bb"};
    table.assign(4, table[1]);
    EXPECT_EQ(table, NameTable(4, "bb"));
    table.assign(0, "x");
    EXPECT_TRUE(table.empty());
}

}  // namespace
