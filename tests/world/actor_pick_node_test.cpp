// The actor pick tree: where records are filed, and which record a point picks.
#include "world/actor_pick_node.h"

#include <gtest/gtest.h>

namespace {

PickInfo Record(float left, float top, float right, float bottom, float p1, float p2, uint32_t id) {
    return {left, top, p1, right, bottom, p2, id};
}

// The id of the record picked at (x, y), 0 for none.
uint32_t PickedId(const CActorPickNode& root, float x, float y) {
    const PickInfo* picked = root.Pick(x, y);
    return picked ? picked->id : 0;
}

}  // namespace

TEST(ActorPickNode, QuartersFileRecordsByTheirTopLeft) {
    CActorPickNode root;
    root.Build(1, 0, 0, 640, 480);
    struct Case {
        float left, top;
        int32_t quarter;
    } cases[] = {
        {400, 100, 1},  // 320 < 400, 100 <= 240
        {320, 240, 0}, {320.9f, 240.9f, 0}, {321, 100, 1}, {100, 241, 3}, {600, 400, 2}, {-50, -50, 0},
    };
    for (uint32_t i = 0; i < std::size(cases); ++i)
        root.AddObject(
            Record(cases[i].left, cases[i].top, cases[i].left + 10, cases[i].top + 10, 1, 0, i + 1));
    for (uint32_t i = 0; i < std::size(cases); ++i) {
        bool filed = false;
        for (const auto& record : root.GetChild(cases[i].quarter)->GetRecords()) filed |= record.id == i + 1;
        EXPECT_TRUE(filed) << cases[i].left << "," << cases[i].top;
    }
    EXPECT_TRUE(root.GetRecords().empty());

    // Below the root each quarter splits at its own middle: quarter 1 spans 321..640, so 400 is
    // in its left half.
    root.Build(2, 0, 0, 640, 480);
    root.AddObject(Record(400, 50, 410, 60, 1, 0, 9));
    EXPECT_EQ(root.GetChild(1)->GetChild(0)->GetRecords().size(), 1u);
}

TEST(ActorPickNode, PickTheBestRecordStrictlyInside) {
    struct Case {
        const char* name;
        float x, y;
        uint32_t id;
    } cases[] = {
        {"inside", 15, 15, 1},
        {"on the left edge", 10, 15, 0},
        {"on the right edge", 30, 15, 0},
        {"on the top edge", 15, 10, 0},
        {"on the bottom edge", 15, 30, 0},
        {"higher score wins", 45, 45, 3},
        {"first of equal scores", 65, 65, 4},
        {"a score of 0 never", 85, 85, 0},
        {"a negative score never", 105, 105, 0},
        {"nothing there", 300, 300, 0},
    };
    CActorPickNode root;
    root.Build(1, 0, 0, 640, 480);
    root.ClearObjects();  // as every frame does: the root is now a leaf
    EXPECT_EQ(root.GetChild(0), nullptr);
    root.AddObject(Record(10, 10, 30, 30, 1, 0, 1));
    root.AddObject(Record(40, 40, 50, 50, 1, 1, 2));
    root.AddObject(Record(40, 40, 50, 50, 0.5f, 2, 3));
    root.AddObject(Record(60, 60, 70, 70, 1, 1, 4));
    root.AddObject(Record(60, 60, 70, 70, 2, 0, 5));
    root.AddObject(Record(80, 80, 90, 90, 1, -1, 6));
    root.AddObject(Record(100, 100, 110, 110, -1, -2, 7));
    for (const Case& c : cases) EXPECT_EQ(PickedId(root, c.x, c.y), c.id) << c.name;
}

TEST(ActorPickNode, PickLooksInOtherQuartersToo) {
    CActorPickNode root;
    root.Build(1, 0, 0, 640, 480);
    // Filed in quarter 0 by its corner, but reaching into quarter 2.
    root.AddObject(Record(300, 200, 400, 300, 1, 0, 1));
    root.AddObject(Record(500, 10, 600, 50, 1, 0, 2));
    EXPECT_EQ(PickedId(root, 350, 250), 1u);
    EXPECT_EQ(PickedId(root, 550, 20), 2u);
    EXPECT_EQ(PickedId(root, 100, 400), 0u);
    EXPECT_EQ(PickedId(root, 1e30f, -1e30f), 0u);
}
