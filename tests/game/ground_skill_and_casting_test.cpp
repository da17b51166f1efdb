// Skills landing on a cell and the start of a cast: the launchers a ground skill lays, the monster's
// silence, the cast notice for the player and party members, the cast bar, the held casts and the
// target circle that ends with its time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/ground_scope.h"
#include "chat_fixture.h"
#include "context/context_owners.h"
#include "context/party_friends.h"
#include "game/ground_cell_points.h"
#include "net/packet_builder.h"
#include "recording_actor.h"
#include "world/world.h"
#include "writers/chat_packet_writer.h"

namespace game_test::ground_skill_and_casting {
namespace {

// Pumps landing and cast packets at two recording actors and reads the outcome from where it
// lands: messages on the actors, launchers and sent messages on the stage, lines in the chat and
// circles among the world's owned objects. Time comes from a clock the fixture controls, so a
// circle's end can be checked to the tick. Records add up within a test, so a test either clears
// them between pumps or expects the running total.
constexpr uint32_t kCasterId = 7301, kTargetId = 7302, kStrangerId = 7303;
// Two names share the number 86 without clashing: the shout is looked for in the stage's m_sent,
// the target's mark among an actor's own messages.
constexpr int kShoutMsg = 86, kCastBarMsg = 82, kLockOnMsg = 81, kTargetedMarkMsg = 86;

std::string Bytes(PacketBuilder& p) {
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

// Skill, user and cell are what the tests vary; the fields at 8 and 14 stay fixed. Cells are
// signed and go out as their 16-bit pattern.
std::string Landing(uint16_t skill, uint32_t user, int16_t x, int16_t y) {
    PacketBuilder p(0x117, 18);
    p.U16(2, skill);
    p.U32(4, user);
    p.U16(8, 3);
    p.U16(10, static_cast<uint16_t>(x));
    p.U16(12, static_cast<uint16_t>(y));
    p.U32(14, 4242);
    return Bytes(p);
}

struct CastFields {
    uint32_t caster, target;
    uint16_t skill;
    uint32_t castTime;
    // A cast at a target can leave the cell out and gets (0, 0).
    int16_t x = 0, y = 0;
};

// A negative quiet builds the 24-byte 0x13e, which has no such field. Zero or more builds 0x7fb,
// the same fields with the quiet byte added at 24.
std::string Casting(const CastFields& f, int quiet = -1) {
    PacketBuilder p(quiet < 0 ? 0x13e : 0x7fb, quiet < 0 ? 24 : 25);
    p.U32(2, f.caster);
    p.U32(6, f.target);
    p.U16(10, static_cast<uint16_t>(f.x));
    p.U16(12, static_cast<uint16_t>(f.y));
    p.U16(14, f.skill);
    p.U32(16, 0);
    p.U32(20, f.castTime);
    if (quiet >= 0) p.U8(24, static_cast<uint8_t>(quiet));
    return Bytes(p);
}

class GroundSkillAndCasting : public ChatPump {
protected:
    void SetUp() override {
        ChatPump::SetUp();
        // Taken before the clock is replaced, so that TearDown can put the original seams back.
        m_savedSeams = g_actorSeams;
        g_actorSeams.now = [] { return s_now; };
        g_clientContext.Owners().getActorEffectiveJob = [](CGameActor* a) { return a->GetEffectiveJob(); };
        m_caster = AddActor(kCasterId);
        m_target = AddActor(kTargetId);
        // The jobs decide how an actor is treated: 4 makes the caster a player, while 1100 makes a
        // monster. Tests that need another sort of actor overwrite m_job before pumping.
        m_caster->m_job = 4;
        m_target->m_job = 1100;
        m_target->m_pos = Vector3d{40, 0, 0};
    }
    void TearDown() override {
        g_actorSeams = m_savedSeams;
        ChatPump::TearDown();
    }
    int CountOf(const RecordingActor& actor, int number) const {
        const std::vector<int32_t> numbers = actor.Numbers();
        return static_cast<int>(std::count(numbers.begin(), numbers.end(), number));
    }
    int Scopes() {
        const auto& owned = Game().m_world->m_ownedObjects;
        return static_cast<int>(std::count_if(owned.begin(), owned.end(), [](CGameObject* o) {
            return dynamic_cast<CGroundScope*>(o) != nullptr;
        }));
    }

    // Static because the clock lambda captures nothing. It isn't reset between tests, so expected
    // times must be written relative to it.
    static inline uint32_t s_now = 90000;
    ActorSeams m_savedSeams{};
    RecordingActor* m_caster = nullptr;
    RecordingActor* m_target = nullptr;
};

TEST_F(GroundSkillAndCasting, ThePoisonCloudLaysThirtySixLaunchersRowByRowAroundTheCell) {
    Pump(Landing(2450, kCasterId, 10, 12));
    const auto& launchers = Stage().m_launchers;
    // Six rows of six, 4 units apart: the offsets run -10, -6, -2, 2, 6, 10 on both axes. The
    // first, second and last launchers are enough to fix the spacing, the order and the far
    // corner.
    ASSERT_EQ(launchers.size(), 36u);
    const Vector3d centre = CellPoint(Game(), 10, 12);
    EXPECT_TRUE(std::all_of(launchers.begin(), launchers.end(),
                            [](const auto& l) { return l.effectId == 924 && l.lifetime == 400; }));
    EXPECT_FLOAT_EQ(launchers[0].position.x, centre.x - 10);
    EXPECT_FLOAT_EQ(launchers[0].position.z, centre.z - 10);
    EXPECT_FLOAT_EQ(launchers[1].position.x, centre.x - 6) << "the inner loop runs along x";
    EXPECT_FLOAT_EQ(launchers[1].position.z, centre.z - 10);
    EXPECT_FLOAT_EQ(launchers[35].position.x, centre.x + 10);
    EXPECT_FLOAT_EQ(launchers[35].position.z, centre.z + 10);
}

TEST_F(GroundSkillAndCasting, AGroundSkillHandsTheCellToItsUserAndAnAbsentUserStillLeavesTheLaunchers) {
    Pump(Landing(2446, kCasterId, 5, 6));
    ASSERT_EQ(CountOf(*m_caster, 38), 1);
    // No actor has this id. The launcher count still rises from 1 to 2, while the caster's message
    // count stays at 1.
    Pump(Landing(2446, kStrangerId, 5, 6));
    EXPECT_EQ(Stage().m_launchers.size(), 2u);
    EXPECT_EQ(CountOf(*m_caster, 38), 1);
}

TEST_F(GroundSkillAndCasting, AMonsterUserNeverShoutsAndOnlyItsQuakeShowsAnEffect) {
    m_caster->m_job = 1100;
    Stage().m_sent.clear();
    // Skill 2450 lays 36 launchers for a player but none here; the one effect on the caster comes
    // from 712.
    Pump(Landing(2450, kCasterId, 5, 6) + Landing(712, kCasterId, 5, 6));
    EXPECT_TRUE(Stage().m_launchers.empty());
    EXPECT_TRUE(Stage().m_sent.empty());
    ASSERT_EQ(m_caster->m_effectList.size(), 1u);
    EXPECT_EQ(m_caster->m_effectList[0].effectId, 409);
}

TEST_F(GroundSkillAndCasting, TheCastNoticeGoesToThePlayerAndOnlineMembersUnlessQuiet) {
    CPartyFriends::PartyMemberInfo member;
    member.accountId = kCasterId;
    g_clientContext.PartyFriends().m_partyList.push_back(member);
    struct Case {
        uint32_t caster;
        int quiet;
        bool offline;
        size_t lines;
        intptr_t kind;
    };
    // The player's own cast gives a line of kind 15, a member's kind 16. A quiet byte of 0 acts
    // like the packet without one, an offline member gives no line, and kTargetId isn't in the
    // party.
    const Case cases[] = {
        {kAccountId, -1, false, 1, 15}, {kCasterId, -1, false, 1, 16}, {kCasterId, 1, false, 0, 0},
        {kCasterId, 0, false, 1, 16},   {kCasterId, -1, true, 0, 0},   {kTargetId, -1, false, 0, 0},
    };
    for (const Case& c : cases) {
        g_clientContext.PartyFriends().m_partyList[0].offline = c.offline;
        Lines().clear();
        // The zero cast time ends the handling after the notice, so no bar or mark is involved.
        Pump(Casting({c.caster, 0, 5, 0}, c.quiet));
        ASSERT_EQ(Lines().size(), c.lines) << c.caster << " quiet " << c.quiet;
        if (c.lines) {
            EXPECT_EQ(Lines()[0].kind, c.kind);
        }
    }
}

TEST_F(GroundSkillAndCasting, ACastTimeOfZeroStopsAfterTheNotice) {
    Pump(Casting({kCasterId, kTargetId, 5, 0}));
    EXPECT_TRUE(m_caster->messages.empty());
    EXPECT_TRUE(m_target->messages.empty());
    EXPECT_EQ(Scopes(), 0);
}

TEST_F(GroundSkillAndCasting, ACastAtATargetBarsTheCasterLocksOnAndMarksTheTargetButNeverItself) {
    Pump(Casting({kCasterId, kTargetId, 5, 1600}));
    EXPECT_EQ(CountOf(*m_caster, kCastBarMsg), 1);
    EXPECT_EQ(CountOf(*m_caster, kLockOnMsg), 1);
    ASSERT_EQ(CountOf(*m_target, kTargetedMarkMsg), 1);
    // 1600 / 16 = 100.
    EXPECT_EQ(m_target->messages.back().values[1], 100) << "the marker lasts the cast time in sixteenths";
    m_caster->messages.clear();
    // Caster and target are the same actor here, so the bar is the one message of the three left.
    Pump(Casting({kCasterId, kCasterId, 5, 1600}));
    EXPECT_EQ(CountOf(*m_caster, kCastBarMsg), 1);
    EXPECT_EQ(CountOf(*m_caster, kLockOnMsg), 0);
    EXPECT_EQ(CountOf(*m_caster, kTargetedMarkMsg), 0);
}

TEST_F(GroundSkillAndCasting, ACompanionIsLockedOnWithASpecialSkillOnlyOnSiegeAndBattlegroundMaps) {
    constexpr uint16_t kSpecialSkill = 28;
    m_target->m_job = 6020;
    const struct {
        const char* what;
        std::string mapKind;
        int lockOns;
    } cases[] = {{"plain", "", 0},
                 {"battle", chat_packets::Fixed(0x199, 4, {{2, 2, 1}}), 0},
                 {"siege", chat_packets::Fixed(0x199, 4, {{2, 2, 3}}), 1},
                 {"battleground", chat_packets::Fixed(0x1d6, 4, {{2, 2, 19}}), 1}};
    for (const auto& c : cases) {
        // The map kind stays in these flags, so without clearing them a case would run with the
        // previous one's kind still set.
        std::fill(std::begin(Game().m_world->m_mapFlags), std::end(Game().m_world->m_mapFlags), 0);
        Pump(c.mapKind);
        m_caster->messages.clear();
        Pump(Casting({kCasterId, kTargetId, kSpecialSkill, 1600}));
        EXPECT_EQ(CountOf(*m_caster, kLockOnMsg), c.lockOns) << c.what;
    }
}

TEST_F(GroundSkillAndCasting, TheHeldCastsFreezeTheCasterWithoutBarOrShout) {
    for (uint16_t skill : {62, 57}) {
        m_caster->messages.clear();
        // Unfrozen again before each skill, so that the second has to freeze the caster itself.
        m_caster->m_motionFrozen = 0;
        Stage().m_sent.clear();
        Pump(Casting({kCasterId, kTargetId, skill, 700}));
        EXPECT_EQ(m_caster->m_motionFrozen, 1) << skill;
        EXPECT_EQ(m_caster->m_castEndTime, s_now + 700) << skill;
        EXPECT_EQ(CountOf(*m_caster, kCastBarMsg), 0) << skill;
        EXPECT_TRUE(std::none_of(Stage().m_sent.begin(), Stage().m_sent.end(), [](const auto& m) {
            return m.first == kShoutMsg;
        })) << skill;
        // The target's messages aren't cleared in the loop, so the marks add up: 1 after skill 62
        // and 2 after 57. Changing the order of the skills breaks this line.
        EXPECT_EQ(CountOf(*m_target, kTargetedMarkMsg), skill == 62 ? 1 : 2) << "the target is still marked";
    }
}

TEST_F(GroundSkillAndCasting, ACellCastLaysOneCircleThatGoesOnceItsTimeHasPassed) {
    // With target 0 the cast is aimed at the cell (8, 9).
    Pump(Casting({kCasterId, 0, 21, 1000, 8, 9}));
    ASSERT_EQ(Scopes(), 1);
    s_now += 1000;
    Game().m_world->ProcessObjects();
    EXPECT_EQ(Scopes(), 1) << "still there at its end time";
    // The circle goes once the clock is past its end, not on reaching it: it stays at 1000 after
    // the cast and is gone at 1001.
    s_now += 1;
    Game().m_world->ProcessObjects();
    EXPECT_EQ(Scopes(), 0);
}

}  // namespace
}  // namespace game_test::ground_skill_and_casting
