// Single actor state packets: item use lowering the inventory only by a count that fell, the screen
// timer at its extremes, the timed sounds and the timed states.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "data/inventory_item.h"
#include "writers/chat_packet_writer.h"

namespace game_test::actor_states {
namespace {

using chat_packets::Fixed;

std::string ItemUsed(uint32_t actor, uint16_t countLeft, uint8_t success = 1) {
    return Fixed(0x1c8, 13, {{2, 2, 9}, {4, 2, 601}, {6, 4, actor}, {10, 2, countLeft}, {12, 1, success}});
}

std::string Sound(const std::string& name, uint8_t action, int32_t period) {
    std::string packet = Fixed(0x1d3, 35, {{26, 1, action}, {27, 4, uint32_t(period)}, {31, 4, 0}});
    packet.replace(2, name.size(), name);
    return packet;
}

class ActorStates : public ChatPump {
protected:
    void SetUp() override {
        ChatPump::SetUp();
        testing_support::StageClock::now = kNow;
        InventoryItem potion{};
        potion.m_itemIndex = 9;
        potion.m_num = 10;
        g_clientContext.ItemLists().AddInventoryItem(potion);
    }
    int Count() { return g_clientContext.ItemLists().GetInventoryItem(9).m_num; }
};

TEST_F(ActorStates, ItemUseLowersOnlyByACountThatFell) {
    Game().m_useItemPending = 1;
    Pump(ItemUsed(kAccountId, 12));
    EXPECT_EQ(Count(), 10);
    EXPECT_EQ(Game().m_useItemPending, 0);
    Pump(ItemUsed(kAccountId, 7, 0) + ItemUsed(4400, 2));
    EXPECT_EQ(Count(), 10);
    Pump(ItemUsed(kAccountId, 7));
    EXPECT_EQ(Count(), 7);
}

TEST_F(ActorStates, ScreenTimerWrapsOntoTheClock) {
    struct Case {
        uint8_t kind;
        int32_t seconds;
        uint32_t value;
    };
    const Case cases[] = {
        {0, 90, 90000},
        {0, INT32_MAX, uint32_t(int64_t(INT32_MAX) * 1000)},
        {1, INT32_MIN, uint32_t(kNow + int64_t(INT32_MIN) * 1000)},
        {2, INT32_MAX, uint32_t(kNow - int64_t(INT32_MAX) * 1000)},
        {3, INT32_MAX, uint32_t(int64_t(INT32_MAX) * 30 + 29)},
        {3, 2, 89},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Pump(Fixed(0x1b1, 7, {{2, 1, c.kind}, {3, 4, uint32_t(c.seconds)}}));
        EXPECT_EQ(Game().m_screenTimerValue, c.value);
        EXPECT_EQ(Game().m_screenTimerKind, c.kind);
        EXPECT_EQ(Game().m_screenTimerShown, 1);
    }
    Pump(Fixed(0x1b1, 7, {{2, 1, 4}, {3, 4, 5}}));
    EXPECT_EQ(Game().m_screenTimerValue, 89u);
    EXPECT_EQ(Game().m_screenTimerKind, 3);
}

TEST_F(ActorStates, TimedSoundsFlooredKeptBelowTheirFolderAndRemovedByName) {
    Pump(Sound("drip.wav", 1, -5) + Sound("bell.wav", 1, 3000) + Sound("gong.wav", 2, 0) +
         Sound("..\\..\\bell.wav", 1, 500));
    ASSERT_EQ(Game().m_repeatingSounds.size(), 2u);
    EXPECT_EQ(Game().m_repeatingSounds[0].period, 100);
    EXPECT_EQ(Game().m_repeatingSounds[1].nextTime, kNow + 3000);
    Pump(Sound("drip.wav", 2, 0));
    ASSERT_EQ(Game().m_repeatingSounds.size(), 1u);
    EXPECT_EQ(Game().m_repeatingSounds[0].name, "bell.wav");
}

TEST_F(ActorStates, TimedStatesUpdateTheirActor) {
    Pump(Fixed(0x1d2, 10, {{2, 4, 51}, {6, 4, 800}}) + Fixed(0x1d2, 10, {{2, 4, 52}, {6, 4, 100}}) +
         Fixed(0x1d2, 10, {{2, 4, 51}, {6, 4, 300}}));
    const auto& states = g_clientContext.PlayerStatus().m_actorTimedStates;
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].actorId, 51u);
    EXPECT_EQ(states[0].duration, 300);
}

}  // namespace
}  // namespace game_test::actor_states
