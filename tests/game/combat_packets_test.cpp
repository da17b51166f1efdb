// The attack and skill-hit packets: the records the acting actor gets, the default motion times,
// the pet's talk when the player starts on a new target, the shouts and the per-skill extras.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/context_owners.h"
#include "context/player_status.h"
#include "context/talk_tables.h"
#include "net/packet_builder.h"
#include "packet_pump.h"
#include "recording_actor.h"

namespace game_test::combat_packets {
namespace {

// Builds attack and skill packets byte by byte, pumps them through the client's handlers and reads
// back what arrived. An attack reaches the acting actor as message 11 and a skill hit as message
// 37, with the packet's fields in the message's record; pet talk and shouts show up as mode
// messages, which Count() tallies. The player is the account id set in SetUp(). Recorded messages
// pile up, so the loops clear them before each round.
constexpr uint32_t kAccountId = 2000001, kActorId = 7001, kTargetId = 7002, kPetId = 7003;
constexpr int kShoutMsg = 86, kPetTalkMsg = 148;

std::string Bytes(PacketBuilder& p) {
    // A string lets several packets be joined with + and handled in one pump; building it from the
    // iterator range keeps the zero bytes inside a packet.
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

// 0x8a from the source at the target with the given damage, motion times and action type.
std::string Attack(uint32_t source, uint32_t target, int16_t damage, uint32_t attackerMs, uint32_t targetMs,
                   uint8_t type) {
    PacketBuilder p(0x8a, 29);
    p.U32(2, source);
    p.U32(6, target);
    p.U32(10, 777);
    p.U32(14, attackerMs);
    p.U32(18, targetMs);
    p.U16(22, static_cast<uint16_t>(damage));
    // 65535 and -7 probe the sign of two 16-bit fields: the count has to stay 65535, while the
    // second damage goes out as 65529 and has to come back as -7.
    p.U16(24, 65535);
    p.U8(26, type);
    p.U16(27, static_cast<uint16_t>(-7));
    return Bytes(p);
}

// 0x1de: skill from the user at the target with a 32-bit damage and a level.
std::string SkillHit1DE(uint16_t skill, uint32_t user, uint32_t target, int16_t level = 5) {
    PacketBuilder p(0x1de, 33);
    p.U16(2, skill);
    p.U32(4, user);
    p.U32(8, target);
    p.U32(12, 900);
    p.U32(16, 300);
    p.U32(20, 200);
    p.U32(24, 100000);
    p.U16(28, static_cast<uint16_t>(level));
    p.U16(30, 2);
    p.U8(32, 6);
    return Bytes(p);
}

class CombatPackets : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        g_clientContext.PlayerStatus().m_accountId = kAccountId;
        g_clientContext.Owners().getActorEffectiveJob = [](CGameActor* a) { return a->GetEffectiveJob(); };
        m_actor = AddActor(kActorId);
        m_target = AddActor(kTargetId);
    }
    int Count(int modeMsg) const {
        int n = 0;
        for (int m : ModeMessages()) n += m == modeMsg;
        return n;
    }
    RecordingActor* m_actor = nullptr;
    RecordingActor* m_target = nullptr;
};

TEST_F(CombatPackets, AnAttackOfNoDamageMarkerIsDroppedAndOthersCarryTheirFields) {
    // -30000 is dropped, -29999 is one above it and passes, and source 99999 has no actor to
    // receive its attack, so a single message 11 remains.
    Pump(Attack(kActorId, kTargetId, -30000, 5, 6, 8) + Attack(kActorId, kTargetId, -29999, 5, 6, 8) +
         Attack(99999, kTargetId, 10, 5, 6, 8));
    ASSERT_EQ(m_actor->Numbers(), std::vector<int32_t>{11});
    const AttackRecord& r = m_actor->messages[0].action;
    EXPECT_EQ(r.damage, -29999);
    EXPECT_EQ(r.secondDamage, -7);
    EXPECT_EQ(r.hitCount, 65535) << "the unsigned hit count is zero-extended";
    EXPECT_EQ(std::make_pair(r.valueA, r.valueB), std::make_pair(-1, -1));
    EXPECT_EQ(std::make_pair(r.attackSpeed, r.hitMotionTime), std::make_pair(5, 6));
    EXPECT_EQ(r.targetId, static_cast<int32_t>(kTargetId));
    EXPECT_EQ(r.unused, 777);
}

TEST_F(CombatPackets, ZeroMotionTimesTakeTheDefaultExceptATargetsUnderTypesZeroAndFour) {
    struct Case {
        uint8_t type;
        int32_t attacker, target;
    };
    // The motion times go in as 0. The attacker's becomes 1440 for each type here, while the
    // target's stays 0 for types 0 and 4 and becomes 1440 for 8 and 10.
    for (const Case c : {Case{0, 1440, 0}, Case{4, 1440, 0}, Case{8, 1440, 1440}, Case{10, 1440, 1440}}) {
        m_actor->messages.clear();
        Pump(Attack(kActorId, kTargetId, 10, 0, 0, c.type));
        ASSERT_EQ(m_actor->messages.size(), 1u);
        EXPECT_EQ(m_actor->messages[0].action.attackSpeed, c.attacker) << int(c.type);
        EXPECT_EQ(m_actor->messages[0].action.hitMotionTime, c.target) << int(c.type);
    }
}

TEST_F(CombatPackets, TheWideLayoutsCarryTheirDamagesAndOnlyTheLastItsFlag) {
    // The second layout puts its flag byte at offset 26, which moves the count, type and second
    // damage one byte on: 26, 28 and 29 become 27, 29 and 30, and the length 33 becomes 34.
    PacketBuilder wide(0x2e1, 33), flagged(0x8c8, 34);
    wide.U32(2, kActorId);
    wide.U32(6, kTargetId);
    wide.U32(22, 70000);
    wide.U16(26, 3);
    wide.U8(28, 10);
    wide.U32(29, 80000);
    flagged.U32(2, kActorId);
    flagged.U32(6, kTargetId);
    flagged.U32(22, 90000);
    flagged.U8(26, 1);
    flagged.U16(27, 4);
    flagged.U8(29, 8);
    flagged.U32(30, 5);
    Pump(Bytes(wide) + Bytes(flagged));
    ASSERT_EQ(m_actor->messages.size(), 2u);
    const AttackRecord& a = m_actor->messages[0].action;
    const AttackRecord& b = m_actor->messages[1].action;
    EXPECT_EQ(std::make_tuple(a.damage, a.hitCount, a.attackType, a.secondDamage, a.critical),
              std::make_tuple(70000, 3, 10, 80000, uint8_t{0}));
    EXPECT_EQ(std::make_tuple(b.damage, b.hitCount, b.attackType, b.secondDamage, b.critical),
              std::make_tuple(90000, 4, 8, 5, uint8_t{1}));
}

TEST_F(CombatPackets, ThePetTalksTwiceOrNotAtAllWhenThePlayerStartsOnANewTarget) {
    CCompanions& pet = g_clientContext.Companions();
    pet.m_petActorId = static_cast<int>(kPetId);
    pet.m_petJob = 1002;
    AddActor(kPetId);
    int talked = 0, silent = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Stage().m_sent.clear();
        // A target already stored or a busy state silences the pet, so both are reset before each
        // seed.
        Game().GetPlayer()->m_targetId = 0;
        Game().GetPlayer()->m_state = 0;
        // The talk depends on chance; a fixed seed makes each round repeatable, and the 40 rounds
        // have to meet both outcomes.
        std::srand(seed);
        Pump(Attack(kAccountId, kTargetId, 10, 0, 0, 8));
        const int n = Count(kPetTalkMsg);
        // Talk comes as a pair of mode messages, the talk id and then the emotion, so a count of 1
        // would mean half a talk.
        ASSERT_TRUE(n == 0 || n == 2) << seed;
        (n ? talked : silent)++;
    }
    EXPECT_GT(talked, 0);
    EXPECT_GT(silent, 0);

    // The same stored target, a busy player or a quiet action type give no talk.
    struct Case {
        int32_t storedTarget, state;
        uint8_t type;
    };
    // Each case breaks one of the conditions and leaves the other two as in the talking rounds.
    for (const Case c : {Case{kTargetId, 0, 8}, Case{0, 1, 8}, Case{0, 0, 2}}) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            Stage().m_sent.clear();
            Game().GetPlayer()->m_targetId = c.storedTarget;
            Game().GetPlayer()->m_state = c.state;
            std::srand(seed);
            Pump(Attack(kAccountId, kTargetId, 10, 0, 0, c.type));
            EXPECT_EQ(Count(kPetTalkMsg), 0) << c.storedTarget << " " << c.state << " " << int(c.type);
        }
    }
}

TEST_F(CombatPackets, ThePetsTalkIdComesBeforeItsEmotion) {
    CCompanions& pet = g_clientContext.Companions();
    pet.m_petActorId = static_cast<int>(kPetId);
    pet.m_petJob = 1002;
    AddActor(kPetId);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Stage().m_sent.clear();
        Game().GetPlayer()->m_targetId = 0;
        Game().GetPlayer()->m_state = 0;
        std::srand(seed);
        Pump(Attack(kAccountId, kTargetId, 10, 0, 0, 8));
        // Silent seeds are skipped; the first one that talks is checked and ends the test, so
        // FAIL() is reached just when all 40 stay silent.
        if (Count(kPetTalkMsg) == 0) continue;
        const int hunger = CTalkTables::GetPetHungerLevel(static_cast<unsigned>(pet.m_petHunger));
        ASSERT_GE(Stage().m_sent.size(), 2u);
        EXPECT_EQ(Stage().m_sent[0].second, g_clientContext.TalkTables().MakePetTalkId(1002, 1, hunger));
        EXPECT_EQ(Stage().m_sent[1].second,
                  g_clientContext.TalkTables().GetPetEmotion(
                      hunger, CTalkTables::GetPetIntimacyLevel(pet.m_petIntimacy), 1));
        return;
    }
    FAIL() << "no seed made the pet talk";
}

TEST_F(CombatPackets, ASkillHitReachesItsUserOrElseASkillObjectAndShoutsForNonMonsters) {
    PacketBuilder p(0x114, 31);
    p.U16(2, 46);
    p.U32(4, kActorId);
    p.U32(8, kTargetId);
    p.U32(12, 900);
    p.U32(16, 300);
    p.U32(20, 200);
    // This layout keeps the damage in 16 signed bits at offset 24, between the motion times and
    // the level; -3 must survive the widening into the record.
    p.U16(24, static_cast<uint16_t>(-3));
    p.U16(26, 7);
    p.U16(28, 2);
    p.U8(30, 6);
    Pump(Bytes(p));
    ASSERT_EQ(m_actor->Numbers().at(0), 37);
    const SkillDamageRecord& r = m_actor->messages[0].skill;
    EXPECT_EQ(std::make_tuple(r.skillId, r.damage, r.attackType, r.targetId, r.unused, r.level, r.hitCount),
              std::make_tuple(46, -3, 6, int32_t(kTargetId), 900, 7, 2));
    // The two extra values are -1 here because 0x114 has no fields for them; 0x115 fills them from
    // offsets 24 and 26.
    EXPECT_EQ(std::make_tuple(r.valueA, r.valueB, r.attackSpeed, r.hitMotionTime),
              std::make_tuple(-1, -1, 300, 200));
    ASSERT_EQ(Stage().m_sent.size(), 1u);
    EXPECT_EQ(Stage().m_sent[0], std::make_pair(kShoutMsg, intptr_t{46}));

    // An id naming no actor still shouts, for no one.
    Stage().m_sent.clear();
    Pump(SkillHit1DE(46, 55555, kTargetId));
    EXPECT_EQ(Count(kShoutMsg), 1);
}

TEST_F(CombatPackets, AMonstersSkillHitsNeverShoutAndTheSecondLayoutCarriesItsExtraValues) {
    // Job 1002 makes the user a monster. The same actor shouted for skill 46 in the test above, so
    // the silence comes from the job.
    m_actor->m_job = 1002;
    PacketBuilder p(0x115, 35);
    p.U16(2, 46);
    p.U32(4, kActorId);
    p.U32(8, kTargetId);
    p.U16(24, 12);
    p.U16(26, static_cast<uint16_t>(-13));
    p.U16(28, 50);
    p.U16(30, 3);
    p.U16(32, 1);
    p.U8(34, 8);
    Pump(Bytes(p) + SkillHit1DE(46, kActorId, kTargetId));
    ASSERT_EQ(m_actor->Numbers(), (std::vector<int32_t>{37, 37}));
    const SkillDamageRecord& r = m_actor->messages[0].skill;
    EXPECT_EQ(std::make_tuple(r.damage, r.level, r.hitCount, r.attackType, r.valueA, r.valueB),
              std::make_tuple(50, 3, 1, 8, 12, -13));
    EXPECT_EQ(m_actor->messages[1].skill.damage, 100000) << "0x1de's damage is 32-bit";
    EXPECT_EQ(Count(kShoutMsg), 0);
}

// The delay the server last told for an actor times the caster motion of its combo skills.
TEST_F(CombatPackets, AnActorsDelayTimesItsComboSkillsCasterMotion) {
    // The recorder has to pass messages on here, because the checks read sequence fields of the
    // actor rather than recorded messages.
    m_actor->forward = true;
    PacketBuilder delay(0x1d2, 10);
    delay.U32(2, kActorId);
    delay.U32(6, 640);
    // The packets are handled between the two clock readings, so with a delay of 640 the end time
    // must lie from before + 640 to after + 640.
    const uint32_t before = ActorNow();
    Pump(Bytes(delay) + SkillHit1DE(272, kActorId, kTargetId));
    const uint32_t after = ActorNow();
    EXPECT_EQ(m_actor->m_seqTimed, 1);
    EXPECT_GE(m_actor->m_seqEndTime, before + 640);
    EXPECT_LE(m_actor->m_seqEndTime, after + 640);
}

TEST_F(CombatPackets, TheHoldingSkillAtThePlayerIsIgnoredWhole) {
    // When the target is the player, neither the actor nor the mode hears of this skill; at
    // another actor it takes the usual path, message 37 and a shout.
    Pump(SkillHit1DE(2242, kActorId, kAccountId));
    EXPECT_TRUE(m_actor->messages.empty());
    EXPECT_TRUE(ModeMessages().empty());
    Pump(SkillHit1DE(2242, kActorId, kTargetId));
    EXPECT_EQ(m_actor->Numbers().at(0), 37);
    EXPECT_EQ(Count(kShoutMsg), 1);
}

TEST_F(CombatPackets, AUserOnlyHitChangesTheUsersStateEvenWithoutItsTarget) {
    // No actor has id 424242, yet the user's state still becomes 7: the change does not wait for a
    // target to be found.
    Pump(SkillHit1DE(708, kActorId, 424242));
    EXPECT_EQ(m_actor->m_state, 7);
    EXPECT_EQ(Count(kShoutMsg), 1);
}

}  // namespace
}  // namespace game_test::combat_packets
