// The game mode's player actions: the overweight limit, acting on a listed member, the queued
// status raises and the follow times.
#include <gtest/gtest.h>

#include <optional>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "effect/qel_effect.h"
#include "game/game_input_state.h"
#include "game/mode_item_requests.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_raise_requests.h"
#include "game/mode_targeting.h"
#include "game/player_actions.h"
#include "support/bare_actor.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/recording_player.h"
#include "support/sent_packets.h"
#include "world/world.h"

using testing_support::ActorMessage;

namespace {

// Holds an entered game stage, a player that records the messages it receives, and a capture of
// sent packets. A test sets up context or game state, calls one action, then reads what the player
// or the capture received.
class PlayerActions : public testing_support::FreshStateTest {
protected:
    // The base state comes first because the stage is built on it, and the player needs an entered
    // stage to stand in. A fatal failure inside Enter would return from Enter alone, so the
    // wrapper makes it end this method too.
    void SetUp() override {
        FreshStateTest::SetUp();
        m_stage.emplace();
        ASSERT_NO_FATAL_FAILURE(m_stage->Enter());
        m_player = &testing_support::PutRecordingPlayer(game(), 4, 4);
        m_packets.emplace();
    }
    // Releases in the reverse order of SetUp. Left to their destructors, the capture and the stage
    // would outlive the base TearDown, which has to run last.
    void TearDown() override {
        m_packets.reset();
        m_stage.reset();
        FreshStateTest::TearDown();
    }
    CGameMode& game() { return m_stage->game; }

    std::optional<testing_support::GameStage> m_stage;
    std::optional<testing_support::SentPackets> m_packets;
    // Points at the player that PutRecordingPlayer placed; the fixture does not delete it.
    testing_support::RecordingPlayer* m_player = nullptr;
};

TEST_F(PlayerActions, NinetyPercentOfTheLimitIsOverweightWithoutOverflowingLargeWeights) {
    struct Case {
        uint32_t weight, limit;
        bool over;
    };
    // 900 of 1000 is exactly ninety percent and counts as over, while 899 does not. With a limit
    // of 0, a weight of 0 is not over but 1 is. The last two weights are about 50 and 94 percent
    // of the limit; in 32 bits, ten times 0xF0000000 would wrap to 0x60000000 and look light.
    const Case cases[] = {{900, 1000, true},
                          {899, 1000, false},
                          {0, 0, false},
                          {1, 0, true},
                          {0x80000000u, 0xFFFFFFFFu, false},
                          {0xF0000000u, 0xFFFFFFFFu, true}};
    for (const Case& c : cases) {
        g_clientContext.PlayerStatus().m_weight = c.weight;
        g_clientContext.PlayerStatus().m_maxWeight = c.limit;
        EXPECT_EQ(CheckOverweight(), c.over) << c.weight << " of " << c.limit;
    }
}

TEST_F(PlayerActions, AListedMemberIsActedOnOnlyWhileTargetingAndNeverTheSelfInMode2) {
    const uint32_t self = 77;
    g_clientContext.PlayerStatus().m_accountId = self;
    game().Targeting().m_targetSkillId = 28;
    game().Targeting().m_targetSkillLevel = 3;
    // In mode 2 the player's own id is refused, so no message reaches the player.
    game().Targeting().m_targetMode = 2;
    ActOnListedMember(game(), self);
    EXPECT_TRUE(m_player->received.empty());
    // Mode 4 accepts the same id. The first message carries the target and skill 28, the second
    // the level 3.
    game().Targeting().m_targetMode = 4;
    ActOnListedMember(game(), self);
    EXPECT_EQ(m_player->received, (std::vector<ActorMessage>{{41, self, 28}, {90, 3, 0}}));
    m_player->received.clear();
    // Mode 0 means no targeting is under way, so even another member's id does nothing.
    game().Targeting().m_targetMode = 0;
    ActOnListedMember(game(), 5);
    EXPECT_TRUE(m_player->received.empty());
}

TEST_F(PlayerActions, QueuedRaisesGoOneAFramePerStatusAndWaitWhileBusy) {
    // Three raises wait at index 2 and one at index 5. The first call sends one packet for each
    // index, with codes 18 and 17, so the code is not the index plus a fixed offset.
    game().Raises().m_pendingStatRaises[2] = 3;
    game().Raises().m_pendingStatRaises[5] = 1;
    SendStatusRaises(game());
    ASSERT_EQ(m_packets->packets.size(), 2u);
    EXPECT_EQ(m_packets->packets[0], (std::vector<uint8_t>{0xBB, 0x00, 18, 0, 1}));
    EXPECT_EQ(m_packets->packets[1], (std::vector<uint8_t>{0xBB, 0x00, 17, 0, 1}));
    // While this flag is set, a call sends nothing and keeps the queue; the final total of four
    // shows that no raise was lost.
    game().Menus().m_uiBusyB = 1;
    SendStatusRaises(game());
    EXPECT_EQ(m_packets->packets.size(), 2u);
    game().Menus().m_uiBusyB = 0;
    // Two raises are left at index 2, so the first two calls send one each and the third finds
    // nothing to send.
    SendStatusRaises(game());
    SendStatusRaises(game());
    SendStatusRaises(game());
    EXPECT_EQ(m_packets->packets.size(), 4u);
    EXPECT_EQ(game().Raises().m_pendingStatRaises[2], 0);
}

TEST_F(PlayerActions, ADragFromTheInventoryOrTheShopIsNamedByTheEntryItPointsAt) {
    InventoryItem item;
    item.m_itemIndex = 7;
    item.m_num = 1;
    item.m_itemName = "2044";
    ASSERT_TRUE(g_clientContext.ItemLists().AddInventoryItemQuiet(item));
    struct Case {
        int32_t source, value2;
        const char* expected;
    };
    // Sources 2 and 22 look up the item by the index in value2: 7 finds the entry added above and
    // 8 finds none, which gives an empty name. Sources 8 and 0 ignore the index and use the drag's
    // own name.
    const Case cases[] = {
        {2, 7, "2044"}, {22, 7, "2044"}, {22, 8, ""}, {8, 7, "own name"}, {0, 7, "own name"},
    };
    for (const Case& c : cases) {
        game().Items().m_drag.m_source = c.source;
        game().Items().m_drag.m_value2 = c.value2;
        game().Items().m_drag.m_name = "own name";
        EXPECT_EQ(GetDragItemName(game()), c.expected) << c.source << " " << c.value2;
    }
}

TEST_F(PlayerActions, FollowTimesKeepTheOnesGivenAsAllBits) {
    // A reference, so the checks below read what SetFollowTimes wrote.
    FollowTarget& follow = g_gameInputStateObject.Object().follow;
    follow = {9, 500, 700};
    // All bits set leaves the first time at 500. Zero is an ordinary value and replaces 700.
    game().SetFollowTimes(0xFFFFFFFFu, 0);
    EXPECT_EQ(follow.lastStep, 500u);
    EXPECT_EQ(follow.missedSince, 0u);
}

TEST_F(PlayerActions, AnEffectTheManagerDoesNotMakeIsAttachedToTheOwnerAndSentThePlace) {
    testing_support::BareActor place;
    place.m_pos = {5, 0, 7};
    // Without an owner there is nothing to attach to, and the launch reports false.
    EXPECT_FALSE(LaunchSkillEffectAt(20, nullptr, &place, 3));
    ASSERT_TRUE(LaunchSkillEffectAt(20, m_player, &place, 3));
    CQelEffect* effect = nullptr;
    // The launch returns no pointer, so the effect is found by its type among the objects the
    // world owns.
    for (CGameObject* object : game().m_world->m_ownedObjects)
        if (auto* qel = dynamic_cast<CQelEffect*>(object)) effect = qel;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->m_targetX, 5);
    EXPECT_EQ(effect->m_targetZ, 7);
    EXPECT_EQ(effect->m_scriptInt2, 3);
}

}  // namespace
