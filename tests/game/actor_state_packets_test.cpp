// Single actor state packets: item use lowering the inventory only by a count that fell, the screen
// timer at its extremes, the protection links, the timed sounds, the timed states and the look values
// by kind.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/actor_id_param.h"
#include "context/game_option_flags.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/small_queries.h"
#include "core/mode_msgs.h"
#include "data/inventory_item.h"
#include "effect/qel_effect.h"
#include "game/game_frame_state.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_music.h"
#include "recording_actor.h"
#include "support/recording_player.h"
#include "world/world.h"
#include "writers/actor_state_packet_writer.h"
#include "writers/chat_packet_writer.h"

namespace game_test::actor_states {
namespace {

using chat_packets::Fixed;

// Pumps single state packets and checks the value each leaves in the inventory, the screen timer,
// the repeating sounds, the actor or the player's status. Small builders write each packet by
// offset, width and value, and many cases use extreme numbers to pin down where arithmetic wraps
// or is limited. Most tests also send a packet for an actor or kind that should change nothing.
// Actors that record their calls show what a handler asked of them, and the clock stands at kNow,
// so end times can be compared exactly.
std::string ItemUsed(uint32_t actor, uint16_t countLeft, uint8_t success = 1) {
    return Fixed(0x1c8, 13, {{2, 2, 9}, {4, 2, 601}, {6, 4, actor}, {10, 2, countLeft}, {12, 1, success}});
}

// The name goes in at offset 2 and the action byte sits at 26, so a name may have at most 24
// characters; a longer one would overwrite the action. In the tests action 1 adds a sound and 2
// removes it. Replacing as many bytes as the name has keeps the packet at 35 bytes.
std::string Sound(const std::string& name, uint8_t action, int32_t period) {
    std::string packet = Fixed(0x1d3, 35, {{26, 1, action}, {27, 4, uint32_t(period)}, {31, 4, 0}});
    packet.replace(2, name.size(), name);
    return packet;
}

// One layout serves every kind of look: the byte at 6 says how the 4-byte value at 7 is to be
// read.
std::string Look(uint32_t actor, uint8_t kind, uint32_t value) {
    return Fixed(0x1d7, 11, {{2, 4, actor}, {6, 1, kind}, {7, 4, value}});
}

// Keeps the weapon words and shields it is given.
class ArmedActor : public RecordingActor {
public:
    void RefreshWeapon(uint32_t word) override { weapons.push_back(word); }
    void SetShield(int32_t id) override { shields.push_back(id); }
    std::vector<uint32_t> weapons;
    std::vector<int32_t> shields;
};

class ActorStates : public ChatPump {
protected:
    // The player starts with ten of item 9, the index that ItemUsed writes, so each count in a
    // packet is judged against 10.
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

// The packet carries the count left, not the number used. 12 is above the 10 held and is ignored,
// though the answer still clears the pending use; 7 lowers the count to 7. A failed use lowers
// nothing, even with a smaller count.
TEST_F(ActorStates, ItemUseLowersOnlyByACountThatFell) {
    Game().Items().m_useItemPending = 1;
    Pump(ItemUsed(kAccountId, 12));
    EXPECT_EQ(Count(), 10);
    EXPECT_EQ(Game().Items().m_useItemPending, 0);
    Pump(ItemUsed(kAccountId, 7, 0) + ItemUsed(4400, 2));
    EXPECT_EQ(Count(), 10);
    // Another actor's use leaves the player's inventory and pending use alone.
    Game().Items().m_useItemPending = 1;
    Pump(ItemUsed(4400, 2));
    EXPECT_EQ(Count(), 10);
    EXPECT_EQ(Game().Items().m_useItemPending, 1);
    Pump(ItemUsed(kAccountId, 7));
    EXPECT_EQ(Count(), 7);
}

// Death holds the player's items, aims and shops back; standing up again frees them on the same map.
TEST_F(ActorStates, ARevivedPlayerUsesItemsAgain) {
    // Clearing the pending use first leaves the death state as the only thing that can hold the
    // item back. The result is true only when 0x439 is the one packet sent.
    const auto usesPotion = [this] {
        m_packets->Clear();
        Game().Items().m_useItemPending = 0;
        Game().SendMsg(mode_msgs::kUseItem, 9, 0, 0, 0);
        return m_packets->Ids() == std::vector<uint16_t>{0x439};
    };
    Pump(game_packets::ActorVanish(kAccountId, 1));
    EXPECT_FALSE(usesPotion()) << "dead";
    Pump(Fixed(0x148, 8, {{2, 4, kAccountId}}));
    EXPECT_EQ(Game().Menus().m_uiBusyA, 0);
    EXPECT_EQ(Game().Menus().m_uiBusyB, 0);
    EXPECT_TRUE(usesPotion());
}

// Kind 0 turns seconds into milliseconds, kind 1 adds them to the clock, kind 2 takes them from
// it, and kind 3 counts 30 per second plus 29, so 2 seconds give 89. The expected values are
// worked out in 64 bits and then cut to 32, which is how the extremes must wrap.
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
    // The frame draws the timer from what the packet leaves.
    GameFrameState& frame = g_gameFrameStateObject.Object();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        frame.timerShown = 0;
        Pump(Fixed(0x1b1, 7, {{2, 1, c.kind}, {3, 4, uint32_t(c.seconds)}}));
        EXPECT_EQ(frame.timerValue, c.value);
        EXPECT_EQ(frame.timerKind, c.kind);
        EXPECT_EQ(frame.timerShown, 1);
    }
    // Kind 4 is unknown and must leave the timer as it was. The 89 and the 3 come from the last
    // case in the table, so that case has to stay last.
    Pump(Fixed(0x1b1, 7, {{2, 1, 4}, {3, 4, 5}}));
    EXPECT_EQ(frame.timerValue, 89u);
    EXPECT_EQ(frame.timerKind, 3);
}

// A period of -5 is raised to 100, so the sound cannot repeat without a pause. Removing gong.wav,
// which was never added, does nothing, and the name that climbs out of the folder is refused,
// which leaves two sounds.
TEST_F(ActorStates, TimedSoundsFlooredKeptBelowTheirFolderAndRemovedByName) {
    Pump(Sound("drip.wav", 1, -5) + Sound("bell.wav", 1, 3000) + Sound("gong.wav", 2, 0) +
         Sound("..\\..\\bell.wav", 1, 500));
    ASSERT_EQ(Game().Music().m_repeatingSounds.size(), 2u);
    EXPECT_EQ(Game().Music().m_repeatingSounds[0].period, 100);
    EXPECT_EQ(Game().Music().m_repeatingSounds[1].nextTime, kNow + 3000);
    Pump(Sound("drip.wav", 2, 0));
    ASSERT_EQ(Game().Music().m_repeatingSounds.size(), 1u);
    EXPECT_EQ(Game().Music().m_repeatingSounds[0].name, "bell.wav");
}

// A later packet replaces the earlier delay even when it is shorter: 800 and then 300 leaves 300,
// and the end time is the clock plus that.
TEST_F(ActorStates, TimedStatesUpdateTheirActor) {
    RecordingActor* shown = AddActor(51);
    Pump(Fixed(0x1d2, 10, {{2, 4, 51}, {6, 4, 800}}) + Fixed(0x1d2, 10, {{2, 4, 52}, {6, 4, 100}}) +
         Fixed(0x1d2, 10, {{2, 4, 51}, {6, 4, 300}}));
    EXPECT_EQ(g_clientContext.SmallQueries().GetActorDelay(51), 300);
    EXPECT_EQ(g_clientContext.SmallQueries().GetActorDelay(52), 100) << "kept for an actor not in view";
    EXPECT_EQ(shown->m_timedStateEnd, kNow + 300);
    Pump(Fixed(0x1d2, 10, {{2, 4, 51}, {6, 4, uint32_t(INT32_MIN)}}));
    EXPECT_EQ(shown->m_timedStateEnd, uint32_t(kNow + uint32_t(INT32_MIN))) << "wraps with the clock";
}

// Each packet first sends message 109 for effect 232 five times, once per slot, whether or not the
// slot is filled, and then adds a link for each id that is not 0. Two ids therefore give two
// links. The unknown source 4999 gets nothing.
TEST_F(ActorStates, ProtectionLinksAreReplacedOnlyWhileEffectsAreOn) {
    auto links = [](uint32_t source, const uint32_t(&t)[5]) {
        return Fixed(
            0x1cf, 28,
            {{2, 4, source}, {6, 4, t[0]}, {10, 4, t[1]}, {14, 4, t[2]}, {18, 4, t[3]}, {22, 4, t[4]}});
    };
    RecordingActor* source = AddActor(4100);
    g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    Pump(links(4100, {0, 4200, 0, 4300, 0}) + links(4999, {4200, 4200, 4200, 4200, 4200}));
    EXPECT_EQ(source->Numbers(), std::vector<int32_t>(5, 109));
    EXPECT_EQ(source->messages[0].values[0], 232);
    ASSERT_EQ(source->m_effectList.size(), 2u);
    EXPECT_EQ(source->m_effectList[1].effectId, 232);

    source->messages.clear();
    Pump(links(4100, {0, 0, 0, 0, 0}));
    EXPECT_EQ(source->Numbers(), std::vector<int32_t>(5, 109));
    // The list still holds two links because this actor only records message 109 and does not act
    // on it; the five messages are the sign that the old links were to go.
    EXPECT_EQ(source->m_effectList.size(), 2u);
    // An id past a float's whole numbers reaches the link exactly.
    constexpr uint32_t kFarId = 0x01000001;
    Pump(links(4100, {kFarId, 0, 0, 0, 0}));
    const CQelEffect* link = source->m_effectList.back().effect;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->m_effectId, 232);
    EXPECT_EQ(ActorIdFromLaunchParam(link->m_launchParam), kFarId);
    EXPECT_EQ(ActorIdFromLaunchParam(link->m_targetX), 4100u);
    // With effects off, even the removals are left out, so the actor gets no message at all.
    g_clientContext.GameOptionFlags().m_isEffectOn = 0;
    source->messages.clear();
    Pump(links(4100, {4200, 0, 0, 0, 0}));
    EXPECT_TRUE(source->messages.empty());
}

// The low half of the value is the weapon and the high half may be a shield. Jobs 12 and 4065 get
// the whole word, job 1 only the low half. A high half of 2105 is passed on as a shield, 1200 is
// not and makes no shield call, and 0 sets the shield to 0 for job 1.
TEST_F(ActorStates, WeaponLookTakesTheWholeWordOnlyForTwoWeaponJobs) {
    constexpr uint32_t kShieldHigh = 2105u << 16, kPlainHigh = 1200u << 16;
    struct Case {
        int32_t job;
        uint32_t value, weapon;
        std::vector<int32_t> shields;
    };
    const Case cases[] = {
        {12, kShieldHigh | 0x501, kShieldHigh | 0x501, {2105}},
        {1, kShieldHigh | 0x501, 0x501, {2105}},
        {4065, kPlainHigh | 0x501, kPlainHigh | 0x501, {}},
        {1, kPlainHigh | 0x501, 0x501, {}},
        {1, 0x501, 0x501, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto* actor = new ArmedActor;
        actor->m_gid = 4100;
        actor->m_job = c.job;
        Game().m_world->m_ownedObjects.push_back(actor);
        // Replacing the whole list leaves only this pass's actor to be found under id 4100; those
        // of earlier passes stay in m_ownedObjects.
        Game().m_world->m_actors.assign(1, actor);
        Pump(Look(4100, 2, c.value));
        EXPECT_EQ(actor->weapons, std::vector<uint32_t>{c.weapon});
        EXPECT_EQ(actor->shields, c.shields);
    }
}

TEST_F(ActorStates, PlayerLookValuesKeepTheirCopy) {
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    testing_support::PutRecordingPlayer(Game(), 5, 5);
    status.m_shield = 7;
    // 0x0839 is 2105, the shield number, but the low half is 0 here, so the 7 stays. The next
    // packet has 0x501 in the low half, and the shield becomes 2105.
    Pump(Look(kAccountId, 2, 0x08390000));
    EXPECT_EQ(status.m_weapon, 0x08390000);
    EXPECT_EQ(status.m_shield, 7) << "no weapon in the low half: the high half is no shield";
    Pump(Look(kAccountId, 2, 0x08390501));
    EXPECT_EQ(status.m_shield, 2105);

    // With the palette at 0 the new job brings it to 1. Sending the same job again must leave a
    // palette of 3 alone.
    status.m_bodyPalette = 0;
    Pump(Look(kAccountId, 0, 4003));
    EXPECT_EQ(status.GetJob(), 4003);
    EXPECT_EQ(status.m_bodyPalette, 1);
    status.m_bodyPalette = 3;
    Pump(Look(kAccountId, 0, 4003));
    EXPECT_EQ(status.m_bodyPalette, 3);

    Pump(Look(kAccountId, 12, 44) + Look(kAccountId, 4, 9) + Look(kAccountId, 8, 55));
    EXPECT_EQ(status.m_extraLook, 44u);
    EXPECT_EQ(status.m_accessory2, 9);
    EXPECT_EQ(status.m_shield, 2105) << "kind 8 is no look of this packet";
    // Kind 11 with 0 clears the values that kinds 12 and 4 set above, not just one of them.
    Pump(Look(kAccountId, 11, 0));
    EXPECT_EQ(status.m_extraLook, 0u);
    EXPECT_EQ(status.m_accessory2, 0);
}

}  // namespace
}  // namespace game_test::actor_states
