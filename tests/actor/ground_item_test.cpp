// Items on the ground: placing by record, the toss that lands them, the glint, the pick record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "actor/ground_objects.h"
#include "pc_fixture.h"

namespace {

class GroundItemTest : public PcTest {
protected:
    void SetUp() override {
        PcTest::SetUp();
        m_host.Register();
    }
    // An item of the id text dropped (or laid) on cell (4, 6), sub-cell (8, 0), at time 1000.
    void Place(CItem& item, const char* idText, bool dropped) {
        GroundItemRecord record;
        std::memcpy(record.itemIdText, idText, std::min(std::strlen(idText), sizeof record.itemIdText));
        record.groundId = 77;
        record.cellX = 4;
        record.cellY = 6;
        record.subX = 8;
        record.dropped = dropped;
        record.amount = 3;
        record.identified = 1;
        record.extraValue = 9;
        testing_support::ActorClock::now = 1000;
        item.SendMsg(nullptr, 4, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    }
    // The item after the ticks of 24 ms since it was placed.
    static void At(CItem& item, uint32_t ticks) {
        testing_support::ActorClock::now = 1000 + ticks * 24;
        EXPECT_TRUE(item.OnProcess());
    }
};

TEST_F(GroundItemTest, PlacingReadsTheRecord) {
    CItem item;
    Place(item, "512", false);
    EXPECT_EQ(item.m_groundId, 77);
    EXPECT_EQ(item.m_gid, 77u);
    EXPECT_EQ(item.m_itemId, 512);
    EXPECT_EQ(item.m_itemIdValue, 512);
    EXPECT_EQ(item.m_identified, 1);
    EXPECT_EQ(item.m_extraValue, 9);
    EXPECT_FLOAT_EQ(item.m_pos.x, 22.5f);
    EXPECT_FLOAT_EQ(item.m_pos.z, 30.0f);
    EXPECT_EQ(item.m_isDropping, 0);
    EXPECT_FALSE(item.m_label.empty());
    // An id text that fills its field without an end is read within the field.
    CItem full;
    Place(full, "000000000000000000000513", false);
    EXPECT_EQ(full.m_itemId, 513);
}

// Starting 15 units up (smaller y is higher), the toss rises a little and lands after about 17.5 ticks.
TEST_F(GroundItemTest, DroppedItemLandsAfterTheToss) {
    m_host.groundHeight = 2;
    CItem item;
    Place(item, "512", true);
    EXPECT_FLOAT_EQ(item.m_pos.y, -13);
    At(item, 3);
    EXPECT_LT(item.m_pos.y, -13);
    At(item, 17);
    EXPECT_EQ(item.m_isDropping, 1);
    EXPECT_LT(item.m_pos.y, 2);
    At(item, 18);
    EXPECT_EQ(item.m_isDropping, 0);
    EXPECT_FLOAT_EQ(item.m_pos.y, 2);
    At(item, 40);
    EXPECT_FLOAT_EQ(item.m_pos.y, 2);
}

TEST_F(GroundItemTest, GlintsOnTicks90And91OfEvery92) {
    CItem item;
    Place(item, "512", false);
    for (uint32_t tick : {0u, 89u, 90u, 91u, 92u, 182u, 183u, 184u}) {
        At(item, tick);
        const bool glint = tick % 92 == 90 || tick % 92 == 91;
        EXPECT_EQ(item.m_useOverrideColor, glint ? 1 : 0) << tick;
    }
    EXPECT_EQ(item.m_overrideColor, 0xFFFFFF00u);
}

TEST_F(GroundItemTest, SmallItemsPickAtTheMinimumSize) {
    CItem item;
    Place(item, "512", false);
    item.AddPickInfo({110, 50, 100, 90}, 105, 90);
    ASSERT_EQ(m_host.picks.size(), 1u);
    const PickInfo& pick = m_host.picks[0];
    EXPECT_FLOAT_EQ(pick.left, 88);
    EXPECT_FLOAT_EQ(pick.right, 122);
    EXPECT_FLOAT_EQ(pick.top, 50);
    EXPECT_FLOAT_EQ(pick.bottom, 90);
    EXPECT_EQ(pick.id, 77u);
    EXPECT_EQ(pick.job, CItem::kPickJob);
    EXPECT_EQ(pick.kind, 1);
    EXPECT_EQ(item.m_screenX, 105);
    // Not collected: no record, the screen position still kept.
    item.m_collectPickRect = 0;
    item.AddPickInfo({0, 0, 4, 4}, 2, 3);
    EXPECT_EQ(m_host.picks.size(), 1u);
    EXPECT_EQ(item.m_screenY, 3);
}

}  // namespace
