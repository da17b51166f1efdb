// The path search's open list: least estimate first, its order among equals, and raised entries.
#include "world/path_open_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pushes nodes named a, b, c... with the given estimates and pops them all, naming them in order.
std::string PopOrder(const std::vector<int32_t>& estimates) {
    std::vector<PathNode> nodes(estimates.size());
    PathOpenList list;
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].x = static_cast<int32_t>(i);
        nodes[i].f = estimates[i];
        list.Push(&nodes[i]);
    }
    std::string order;
    while (!list.Empty()) order += static_cast<char>('a' + list.Pop()->x);
    return order;
}

}  // namespace

TEST(PathOpenList, PopOrder) {
    struct Case {
        std::vector<int32_t> estimates;
        const char* order;
    } cases[] = {
        {{50, -2, 14, 7}, "bdca"},
        {{3, 1, 2}, "bca"},
        {{5}, "a"},
        // Among equals the hole takes the right child unless the left is strictly smaller.
        {{5, 5, 5}, "abc"},
        {{5, 5, 5, 5}, "acbd"},
        {{5, 5, 5, 5, 5, 5, 5}, "acfgebd"},
        {{1, 5, 5, 5, 5}, "acebd"},
    };
    for (const Case& c : cases) EXPECT_EQ(PopOrder(c.estimates), c.order) << c.order;
}

TEST(PathOpenList, RaiseMovesTheEntryUp) {
    PathNode nodes[4];
    PathOpenList list;
    for (int32_t i = 0; i < 4; ++i) {
        nodes[i].x = i;
        nodes[i].f = 10 * (i + 1);
        list.Push(&nodes[i]);
    }
    nodes[3].f = 5;
    EXPECT_TRUE(list.Raise(&nodes[3]));
    EXPECT_EQ(list.Pop(), &nodes[3]);
    EXPECT_EQ(list.Pop(), &nodes[0]);

    PathNode outside;
    outside.x = 9;
    EXPECT_FALSE(list.Raise(&outside));
    EXPECT_EQ(list.Size(), 2u);
}
