// The packets that decorate one actor: recovery numbers and their saturation, effects by type and
// with numbers, the orb counts by job and keep flag, the pair lock, balloons and the gauge.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/game_option_flags.h"
#include "context/player_status.h"
#include "effect/classes/emitter_effect.h"
#include "effect/classes/energy_orb_effect.h"
#include "effect/framework/effect_mgr.h"
#include "recording_actor.h"
#include "support/recording_player.h"
#include "world/world.h"
#include "writers/chat_packet_writer.h"

namespace game_test::actor_effects {
namespace {

using chat_packets::Fixed;
using testing_support::ActorMessage;
using testing_support::RecordingPlayer;

constexpr uint32_t kOtherId = 4100, kSecondId = 4200;

// Keeps the list's order, so the comparisons below also check in which order effects were
// attached.
std::vector<int32_t> EffectIds(const CGameActor& actor) {
    std::vector<int32_t> ids;
    for (const AttachedEffect& e : actor.m_effectList) ids.push_back(e.effectId);
    return ids;
}

// Keeps the text of each balloon it is told, as the pointer lives only through the call.
class TalkingActor : public RecordingActor {
public:
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override {
        if (message == 7) said.push_back(reinterpret_cast<const char*>(a1));
        // Passed on so that Numbers() and messages work for this actor as for any other.
        RecordingActor::SendMsg(sender, message, a1, a2, a3, a4);
    }
    std::vector<std::string> said;
};

class ActorEffects : public ChatPump {
protected:
    // The option is on by default for these tests, as the effect lists they compare would stay
    // empty without it; the orb test turns it off itself.
    void SetUp() override {
        ChatPump::SetUp();
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    }
    CPlayerStatus& Status() { return g_clientContext.PlayerStatus(); }
    // The job is written straight to the field, since the orb effect is chosen by it when the
    // packet arrives.
    RecordingActor* Forwarding(uint32_t id, int32_t job = 0) {
        RecordingActor* actor = AddActor(id);
        actor->forward = true;
        actor->m_job = job;
        return actor;
    }
};

TEST_F(ActorEffects, RecoveryAddsSaturatedAndShowsItsNumber) {
    RecordingPlayer& player = testing_support::PutRecordingPlayer(Game(), 5, 5);
    Status().SetHp(100);
    Status().SetSp(INT32_MAX - 3);
    // Each field is given as offset, width and value. Kind 5 adds to HP and kind 7 to SP; kind 6
    // changes neither and shows no number. Adding 500 to an SP of INT32_MAX - 3 would overflow and
    // stops at INT32_MAX, while an amount of 0 still shows its number.
    Pump(Fixed(0x13d, 6, {{2, 2, 5}, {4, 2, 0}}) + Fixed(0x13d, 6, {{2, 2, 7}, {4, 2, 500}}) +
         Fixed(0x13d, 6, {{2, 2, 6}, {4, 2, 500}}));
    EXPECT_EQ(Status().GetHp(), 100u);
    EXPECT_EQ(Status().GetSp(), INT32_MAX);
    // The number shown is the amount from the packet, 500, although only 3 of it fitted.
    EXPECT_EQ(player.received,
              (std::vector<ActorMessage>{{88, 0, intptr_t(0xFF00FF00)}, {88, 500, intptr_t(0xFF0000FF)}}));
    EXPECT_EQ(EffectIds(player), (std::vector<int32_t>{164, 331, 332}));  // after its marker

    // With a number: the player's HP saturates at the low end; another actor's number changes none.
    Status().SetHp(uint32_t(INT32_MIN + 10));
    RecordingActor* other = AddActor(kOtherId);
    // The first packet takes 100 from an HP just 10 above INT32_MIN, so it stops there. The other
    // three go to another actor: effects 331 and 664 bring a number, each in its own colour, and
    // 400 is attached without one.
    Pump(Fixed(0x284, 14, {{2, 4, kAccountId}, {6, 4, 331}, {10, 4, uint32_t(-100)}}) +
         Fixed(0x284, 14, {{2, 4, kOtherId}, {6, 4, 331}, {10, 4, 70}}) +
         Fixed(0x284, 14, {{2, 4, kOtherId}, {6, 4, 664}, {10, 4, 3}}) +
         Fixed(0x284, 14, {{2, 4, kOtherId}, {6, 4, 400}, {10, 4, 3}}));
    // HP is handed out unsigned, so it is cast back before a negative value can be compared.
    EXPECT_EQ(int32_t(Status().GetHp()), INT32_MIN);
    ASSERT_EQ(other->Numbers(), (std::vector<int32_t>{88, 88}));
    EXPECT_EQ(other->messages[0].values[1], intptr_t(0xFF00FF00));
    EXPECT_EQ(other->messages[1].values[1], intptr_t(0xFFFF55B1));
    EXPECT_EQ(EffectIds(*other), (std::vector<int32_t>{331, 664, 400}));
}

TEST_F(ActorEffects, PlayerHpRecoverySaturatesAtBothEnds) {
    testing_support::PutRecordingPlayer(Game(), 5, 5);
    struct Case {
        int32_t hp;
        int16_t amount;
        int32_t after;
    };
    // The amount is a signed 16-bit field, so the cases pair its extremes with HP near both ends
    // of 32 bits. The last one is a plain sum through zero: -5 + 5 = 0.
    const Case cases[] = {{INT32_MAX - 3, 500, INT32_MAX},
                          {INT32_MAX, INT16_MAX, INT32_MAX},
                          {INT32_MIN + 10, INT16_MIN, INT32_MIN},
                          {-5, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        Status().SetHp(uint32_t(c.hp));
        // The cast keeps the bit pattern of a negative amount, so INT16_MIN goes out as 0x8000.
        Pump(Fixed(0x13d, 6, {{2, 2, 5}, {4, 2, uint16_t(c.amount)}}));
        EXPECT_EQ(int32_t(Status().GetHp()), c.after);
    }
}

TEST_F(ActorEffects, EffectByTypeFindsWorldActorsOnly) {
    RecordingActor* other = AddActor(kOtherId);
    // Five types are sent but only two effects result; a type outside the known ones, such as
    // 0xFFFFFFFF, must add nothing.
    for (uint32_t type : {0u, 4u, 9u, 10u, 0xFFFFFFFFu})
        Pump(Fixed(0x19b, 10, {{2, 4, kOtherId}, {6, 4, type}}));
    EXPECT_EQ(EffectIds(*other), (std::vector<int32_t>{371, 582}));
    RecordingPlayer& player = testing_support::PutRecordingPlayer(Game(), 5, 5);
    // The player is not among the world's actors, so neither packet finds anyone under the account
    // id. The player's list keeps just its marker 164.
    Pump(Fixed(0x19b, 10, {{2, 4, kAccountId}, {6, 4, 1}}) +
         Fixed(0x977, 14, {{2, 4, kAccountId}, {6, 4, 5}}));
    EXPECT_EQ(EffectIds(player), (std::vector<int32_t>{164}));
    EXPECT_TRUE(player.received.empty());
    // All bits set must arrive as -1, not as a large positive number of hit points.
    Pump(Fixed(0x977, 14, {{2, 4, kOtherId}, {6, 4, 0xFFFFFFFF}, {10, 4, 40}}));
    ASSERT_EQ(other->Numbers(), (std::vector<int32_t>{145}));
    EXPECT_EQ(other->messages[0].values[0], -1);
}

TEST_F(ActorEffects, OrbsByJobAndKeepFlag) {
    RecordingActor* monk = Forwarding(kOtherId, 4038);
    RecordingActor* gunner = Forwarding(kSecondId, 24);
    // The effect follows the actor's job, 504 for 4038 and 629 for 24. A count of 0xFFFF must
    // still leave a single entry in the list.
    Pump(Fixed(0x1d0, 8, {{2, 4, kOtherId}, {6, 2, 3}}) +
         Fixed(0x1d0, 8, {{2, 4, kSecondId}, {6, 2, 0xFFFF}}));
    EXPECT_EQ(EffectIds(*monk), (std::vector<int32_t>{504}));
    EXPECT_EQ(EffectIds(*gunner), (std::vector<int32_t>{629}));

    RecordingActor* plain = Forwarding(4300);
    // Two equal copies are attached by hand, because the keep flag only matters while one remains
    // after a removal. The list then goes from 2 to 1 with the flag set, and with it at 0 loses
    // that one and gains a new one, ending at 1 again.
    plain->LaunchEffect(228, Vector3d{}, 0);
    plain->LaunchEffect(228, Vector3d{}, 0);
    ASSERT_EQ(plain->m_effectList.size(), 2u);
    // Keep flag set: one copy removed, another still attached, so none is added.
    Pump(Fixed(0x440, 10, {{2, 4, 4300}, {6, 2, 5}, {8, 2, 1}}));
    EXPECT_EQ(plain->m_effectList.size(), 1u);
    // Keep flag 0: one removed and one launched whatever remains.
    Pump(Fixed(0x440, 10, {{2, 4, 4300}, {6, 2, 5}, {8, 2, 0}}));
    EXPECT_EQ(EffectIds(*plain), (std::vector<int32_t>{228}));
    // Effects off: nothing at all.
    g_clientContext.GameOptionFlags().m_isEffectOn = 0;
    // The messages of the first packet are dropped so that the emptiness below speaks for the next
    // packet alone.
    monk->messages.clear();
    Pump(Fixed(0x1e1, 8, {{2, 4, kOtherId}, {6, 2, 3}}));
    EXPECT_TRUE(monk->messages.empty());
}

// The effect manager's orbs, each a core and a halo, come as many as the packet or the status counts;
// a new count ends the orbs shown before.
TEST_F(ActorEffects, OrbCountsMakeTheManagersOrbs) {
    Stage().m_makeManagedEffects = true;
    Forwarding(kOtherId);
    const auto orbs = [](uint16_t kind, uint16_t count) {
        return Fixed(0x8cf, 10, {{2, 4, kOtherId}, {6, 2, kind}, {8, 2, count}});
    };
    struct Case {
        const char* name;
        std::string packet;
        int32_t kind;
        size_t particles;  // 0: no such effect runs
    };
    // The order matters, as each case starts from the orbs the one before left. Two orbs make 2 *
    // 2 = 4 particles; if the four earlier ones stayed there would be 12. The fog status gives 20
    // particles, thus ten orbs.
    const Case cases[] = {
        {"four fire orbs", orbs(3, 4), 735, 8},
        {"then two", orbs(3, 2), 735, 4},
        {"then none", orbs(3, 0), 735, 0},
        {"the fog status", Fixed(0x196, 9, {{2, 2, 659}, {4, 4, kOtherId}, {8, 1, 1}}), 1005, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pump(c.packet);
        const CEffect* made = CEffectMgr::GetInstance()->FindEffect(kOtherId, c.kind);
        // A count of zero must leave no effect in the manager, not one with an empty particle
        // list.
        if (c.particles == 0) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        const auto* ring = dynamic_cast<const CEnergyOrbEffect*>(made);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->m_particles.size(), c.particles);
    }
}

TEST_F(ActorEffects, SmokeOverAnActorRisesFromAFixedEmitterThatEnds) {
    RecordingActor* actor = AddActor(kOtherId);
    actor->m_pos = {30, -2, 40};
    // Nobody has this id yet, so there is no position to put the smoke at.
    Pump(Fixed(0x1f3, 10, {{2, 4, kSecondId}, {6, 4, 1021}}));
    EXPECT_TRUE(CEffectMgr::GetInstance()->GetOwnerEffects(0).empty()) << "no actor, no smoke";
    Pump(Fixed(0x1f3, 10, {{2, 4, kOtherId}, {6, 4, 1021}}));
    EXPECT_EQ(EffectIds(*actor), std::vector<int32_t>{1021});
    // Looked up under owner 0: the actor's own list holds 1021, while the emitter 974 belongs to
    // no actor and stands where the actor was when the packet came.
    auto* smoke = dynamic_cast<CEmitterEffect*>(CEffectMgr::GetInstance()->FindEffect(0, 974));
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->m_pos.x, 30);
    EXPECT_EQ(smoke->m_pos.z, 40);
    EXPECT_EQ(smoke->Particles().size(), 30u);
    EXPECT_EQ(smoke->m_particleSpeed, 3.0f);
    // Height grows downwards in the world, so a negative y acceleration lifts the particles.
    EXPECT_EQ(smoke->m_acceleration.y, -7.5f) << "the smoke rises";
    EXPECT_EQ(smoke->m_blue, 100);
    EXPECT_EQ(smoke->m_sizeMin, 30);
    // Set by hand to save running the frames. With no owner to ask, the answer depends on the
    // frame: 1250 is the last one alive.
    smoke->m_frame = 1250;
    EXPECT_TRUE(smoke->IsOwnerAlive());
    smoke->m_frame = 1251;
    EXPECT_FALSE(smoke->IsOwnerAlive()) << "it ends after its end frame";
}

TEST_F(ActorEffects, PairLockNeedsBothAndReleasesEach) {
    RecordingActor* holder = AddActor(kOtherId);
    // The second actor does not exist yet, and a lock with one side missing must not darken the
    // other.
    Pump(Fixed(0x1d1, 14, {{2, 4, kOtherId}, {6, 4, kSecondId}, {10, 4, 1}}));
    EXPECT_EQ(holder->m_isDark, 0);
    RecordingActor* held = AddActor(kSecondId);
    Pump(Fixed(0x1d1, 14, {{2, 4, kOtherId}, {6, 4, kSecondId}, {10, 4, 1}}));
    EXPECT_EQ(holder->m_isDark, 1);
    EXPECT_EQ(held->m_isDark, 1);
    EXPECT_EQ(held->m_motionFrozen, 1);
    // The mask leaves out the alpha byte, so only the colour is compared.
    EXPECT_EQ(held->m_color & 0xFFFFFF, 0x404040u);
    // The holder was added first, so it is at the front. It leaves only the list used for lookups;
    // the object itself must live on, as it is read again at the end.
    Game().m_world->m_actors.erase(Game().m_world->m_actors.begin());  // the holder leaves the view
    Pump(Fixed(0x1d1, 14, {{2, 4, kOtherId}, {6, 4, kSecondId}, {10, 4, 0}}));
    EXPECT_EQ(held->m_isDark, 0);
    EXPECT_EQ(held->m_motionFrozen, 0);
    EXPECT_EQ(held->m_color & 0xFFFFFF, 0xFFFFFFu);
    // The release reaches whoever can still be found, so the holder, gone from the list, keeps its
    // dark state.
    EXPECT_EQ(holder->m_isDark, 1);
}

TEST_F(ActorEffects, BalloonTextIsCutAndEnded) {
    auto* talker = new TalkingActor;
    talker->m_gid = kOtherId;
    // AddActor would make a plain RecordingActor, so this one is entered by hand, both among the
    // owned objects and in the list that lookups go through.
    Game().m_world->m_ownedObjects.push_back(talker);
    Game().m_world->m_actors.push_back(talker);
    auto balloon = [](const std::string& text) {
        std::string packet =
            Fixed(0x8b3, 8 + text.size(), {{2, 2, uint32_t(8 + text.size())}, {4, 4, kOtherId}});
        // The text replaces exactly as many bytes as were reserved for it, so the packet ends with
        // the last letter and has no closing zero; the reader has to add one itself.
        packet.replace(8, text.size(), text);
        return packet;
    };
    // An empty text makes no balloon at all, "Hullo" comes through whole without a zero in the
    // packet, and 2000 letters are cut to 255.
    Pump(balloon("") + balloon(std::string("Hullo", 5)) + balloon(std::string(2000, 'w')));
    EXPECT_EQ(talker->said, (std::vector<std::string>{"Hullo", std::string(255, 'w')}));
    // 0xFFFE is read as a signed 16-bit value and reaches the actor as -2.
    Pump(Fixed(0x8d2, 10, {{2, 4, kOtherId}, {6, 2, 0xFFFE}, {8, 2, 12}}));
    ASSERT_EQ(talker->Numbers().back(), 144);
    EXPECT_EQ(talker->messages.back().values[0], -2);
}

}  // namespace
}  // namespace game_test::actor_effects
