// One actor's emotion, look, states, side and balloon style, the attack out of range and the
// progress gauge over the player.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "actor/darkness_flag.h"
#include "actor/game_actor.h"
#include "actor/ground_objects.h"
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "data/inventory_item.h"
#include "packet_pump.h"
#include "recording_actor.h"
#include "ui/window_mgr.h"
#include "world/world.h"
#include "writers/actor_state_packet_writer.h"
#include "writers/chat_packet_writer.h"

namespace game_test::look_and_state {

constexpr uint32_t kAccountId = 2000001, kActorId = 7001, kSkillId = 9001;

using game_packets::ActorBattleSide;
using game_packets::ActorLook;

// A ground skill object that keeps the messages it is sent.
class RecordingSkill : public CSkill {
public:
    // Only the message number and its first argument are kept; that is enough to tell a look
    // change and its value.
    void SendMsg(CGameObject*, int32_t message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
        messages.push_back({message, a1});
    }
    std::vector<std::pair<int32_t, intptr_t>> messages;
};

class LookAndState : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        g_clientContext.PlayerStatus().m_accountId = kAccountId;
        m_actor = AddActor(kActorId);
        m_skill = new RecordingSkill;
        m_skill->m_gid = kSkillId;
        // The skill object is listed among the skills and not among the actors, so a packet for
        // its id finds it only when the search goes on past the actors.
        Game().m_world->m_ownedObjects.push_back(m_skill);
        Game().m_world->m_skills.push_back(m_skill);
    }
    RecordingActor* m_actor = nullptr;
    RecordingSkill* m_skill = nullptr;
};

TEST_F(LookAndState, BlockedActorsShowNoEmotionThePlayerIncluded) {
    g_clientContext.PartyFriends().AddBlockedId(kActorId);
    g_clientContext.PartyFriends().AddBlockedId(kAccountId);
    Pump(game_packets::ActorEmotion(kActorId, 3));
    EXPECT_TRUE(m_actor->messages.empty());
    // The same packet is sent again after the list is cleared, which shows that blocking, and
    // nothing else about the packet, kept the emotion away.
    g_clientContext.PartyFriends().ClearBlockedIds();
    Pump(game_packets::ActorEmotion(kActorId, 3));
    ASSERT_EQ(m_actor->messages.size(), 1u);
    EXPECT_EQ(m_actor->messages[0].number, 21);
    EXPECT_EQ(m_actor->messages[0].values[0], 3);
}

TEST_F(LookAndState, ALookChangeKeepsThePlayersCopyAndFallsBackToSkillObjects) {
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    status.m_bodyPalette = 3;
    status.m_head = 5;
    Pump(ActorLook(kAccountId, 0, 12));
    EXPECT_EQ(status.GetJob(), 12);
    EXPECT_EQ(status.m_bodyPalette, 3) << "a palette of 2 or more stays";
    // A palette below 2 is reset by the next job change, so 1 becomes 0, whereas the 3 above was
    // kept.
    status.m_bodyPalette = 1;
    // Type 0 sets the job, type 1 the head and type 8 the shield; each value differs so that a
    // mix-up would show.
    Pump(ActorLook(kAccountId, 0, 14) + ActorLook(kAccountId, 1, 7) + ActorLook(kAccountId, 8, 30));
    EXPECT_EQ(status.m_bodyPalette, 0);
    EXPECT_EQ(std::make_tuple(status.GetJob(), status.m_head, status.m_shield), std::make_tuple(14, 7, 30));
    Pump(ActorLook(kAccountId, 9, 99));
    EXPECT_EQ(std::make_tuple(status.GetJob(), status.m_head, status.m_shield), std::make_tuple(14, 7, 30))
        << "type 9 stores nothing";

    // No actor has this id, so the change is offered to the skill object, which ignores types
    // other than 0. Type 0 then arrives as message 47 with the new value.
    Pump(ActorLook(kSkillId, 3, 5) + ActorLook(kSkillId, 9, 5));
    EXPECT_TRUE(m_skill->messages.empty()) << "skill objects take type 0 only";
    Pump(ActorLook(kSkillId, 0, 128));
    EXPECT_EQ(m_skill->messages, (std::vector<std::pair<int32_t, intptr_t>>{{47, 128}}));
}

TEST_F(LookAndState, AStateChangeOfThePlayerClosesTheCartWhileStatus673IsOff) {
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    CItemLists& lists = g_clientContext.ItemLists();
    InventoryItem item;
    item.m_itemIndex = 2;
    item.m_num = 1;
    // Kind 1 comes first and must leave the merchant list alone; kind 0 then has to empty it. An
    // item is added in each pass, so an empty list can only be the packet's doing.
    for (int cartKind : {1, 0}) {
        status.SetCartKind(cartKind);
        lists.AddMerchantItem(item);
        Pump(game_packets::ActorStates(kAccountId, 1, 2, -1, 0));
        // The effect state is unsigned in the player's status, so the -1 sent shows up there with
        // all 32 bits set.
        EXPECT_EQ(std::make_tuple(status.m_bodyState, status.m_healthState, status.m_effectState),
                  std::make_tuple(1, 2, 0xFFFFFFFFu));
        EXPECT_EQ(lists.GetMerchantItemCount() == 0, cartKind == 0) << cartKind;
    }
}

TEST_F(LookAndState, StateChangesReachTheActorAsOneRecord) {
    // The states are read from the actor's own fields below, so its messages have to be acted on
    // as well as recorded.
    m_actor->forward = true;
    // The packet has the health state before the effect state, while the tuple below lists the
    // effect first. Negative values must keep their sign.
    Pump(game_packets::ActorStates(kActorId, -2, 4, -32768, 200));
    EXPECT_EQ(std::make_tuple(m_actor->m_bodyState, m_actor->m_effectState, m_actor->m_healthState,
                              m_actor->m_stateValue),
              std::make_tuple(-2, -32768, 4, 200));
    // This layout has a wide effect state: 0x12345678 would lose its upper half in 16 bits.
    Pump(game_packets::ActorStates229(kActorId, 1, 2, 0x12345678, 9));
    EXPECT_EQ(std::make_tuple(m_actor->m_bodyState, m_actor->m_effectState, m_actor->m_healthState,
                              m_actor->m_stateValue),
              std::make_tuple(1, 0x12345678, 2, 9));
}

TEST_F(LookAndState, TheSceneDarkensWhileThePlayerIsBlindAlsoAcrossAMoveWithinTheMap) {
    constexpr int16_t kBlind = 0x10;
    Pump(game_packets::ActorStates229(kActorId, 0, kBlind, 0, 0));
    EXPECT_FALSE(DarknessFlag) << "another actor's blindness";
    // A second health bit is set along with it, so blindness has to be tested as a bit; a
    // comparison with 0x10 would miss it.
    Pump(game_packets::ActorStates229(kAccountId, 0, kBlind | 0x01, 0, 0));
    EXPECT_TRUE(DarknessFlag);
    // The current map must match the name in the next packet, "stage" against "stage.gat", for the
    // move to count as one within the map.
    std::strcpy(g_clientContext.LoginValues().m_curMapName, "stage");
    Pump(chat_packets::Named(chat_packets::Fixed(0x91, 22, {{18, 2, 5}, {20, 2, 6}}), 2, "stage.gat"));
    EXPECT_TRUE(DarknessFlag) << "a new player object on the same map";
    // Health bit 0x01 stays set while the blind bit is gone, so the scene brightens although the
    // health state is not zero. It is also the other state layout, which must update the darkness
    // as well.
    Pump(game_packets::ActorStates(kAccountId, 0, 0x01, 0, 0));
    EXPECT_FALSE(DarknessFlag);
}

TEST_F(LookAndState, AnAttackOutOfRangePlacesBothAndAimsAgain) {
    // The first pair of cells is the actor's and reaches it as message 61; the last argument is
    // the range, which goes to the player's status.
    Pump(game_packets::AttackOutOfRange(kActorId, 20, 21, 15, 16, 3));
    EXPECT_EQ(g_clientContext.PlayerStatus().m_attackRange, 3);
    ASSERT_EQ(m_actor->messages.size(), 1u);
    EXPECT_EQ(m_actor->messages[0].number, 61);
    EXPECT_EQ(m_actor->messages[0].values, (std::array<intptr_t, 4>{20, 21, 0, 0}));
}

TEST_F(LookAndState, TheSideDecidesTheEnemyMarkAndThePlayersOwnChangeRevisitsNoOne) {
    g_clientContext.PlayerStatus().m_battleSide = 1;
    Pump(ActorBattleSide(kActorId, 2));
    EXPECT_EQ(m_actor->m_camp, 2);
    EXPECT_NE(m_actor->m_wordWnd, nullptr);
    // Now both are on side 2, but the mark was decided when the actor's own packet came and is not
    // worked out again here.
    Pump(ActorBattleSide(kAccountId, 2));
    EXPECT_EQ(g_clientContext.PlayerStatus().m_battleSide, 2);
    EXPECT_NE(m_actor->m_wordWnd, nullptr) << "the player's own change leaves the others as they are";
    // The same packet as the first, yet it now removes the mark, because the actor's side is
    // compared with the player's new one.
    Pump(ActorBattleSide(kActorId, 2));
    EXPECT_EQ(m_actor->m_wordWnd, nullptr);
}

TEST_F(LookAndState, TheBalloonStyleIsAByteForThePlayerAndAWordForOthers) {
    // The player's copy keeps the low byte only, so 0x0203 becomes 3, while the actor keeps 0x0102
    // whole.
    Pump(game_packets::ActorBalloonStyle(kActorId, 0x0102) +
         game_packets::ActorBalloonStyle(kAccountId, 0x0203));
    EXPECT_EQ(m_actor->m_fontKind, 0x0102);
    EXPECT_EQ(g_clientContext.PlayerStatus().m_fontKind, 3);
}

TEST_F(LookAndState, TheProgressGaugeAnswersOnceWhenItEnds) {
    CGameActor* player = Game().GetPlayer();
    ASSERT_NE(player, nullptr);
    const std::string stop = game_packets::ProgressStop();
    Pump(stop);
    EXPECT_TRUE(m_packets->Ids().empty()) << "no gauge, no answer";
    // 3,000,000 seconds are 3,000,000,000 milliseconds, above INT32_MAX at 2,147,483,647, so the
    // length is held at that limit instead of wrapping to a negative one.
    Pump(game_packets::ProgressStart(3000000));  // seconds whose milliseconds pass 32 bits
    ASSERT_NE(player->m_castGage, nullptr);
    EXPECT_EQ(player->m_castEndTime - player->m_castStartTime, uint32_t(INT32_MAX));
    // Both stops come in one pump. The first ends the gauge and sends the answer; the second finds
    // no gauge, so just one 0x2f1 goes out.
    Pump(stop + stop);
    EXPECT_EQ(m_packets->Ids(), (std::vector<uint16_t>{0x2f1}));
    EXPECT_EQ(player->m_castGage, nullptr);
}

}  // namespace game_test::look_and_state
