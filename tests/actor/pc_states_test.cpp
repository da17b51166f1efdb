// Player characters entering the view standing or walking, and their own stand, attack and
// performance states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/actor_states.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "pc_walk_fixture.h"

namespace {

using testing_support::ActorClock;

constexpr int32_t kBit6 = 1 << 6;

class PcStates : public PcWalkTest {
protected:
    void SetUp() override {
        PcWalkTest::SetUp();
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    }
    // A standing record whose head turn (place 22) and posture the test gives.
    static ActorAppearInfo Standing(int32_t posture, int32_t headDir, int32_t direction = 0) {
        ActorAppearInfo r;
        r.id = 501;
        r.job = 1;
        r.cellX = 3;
        r.cellY = 4;
        r.direction = direction;
        r.posture = posture;
        r.unused2[1] = headDir;
        return r;
    }
    static intptr_t Arg(const void* record) { return reinterpret_cast<intptr_t>(record); }
};

TEST_F(PcStates, AStandingRecordPlacesTheCharacterInItsPosture) {
    struct Case {
        int32_t posture, headDir, state, motion;
    } cases[] = {{0, 1, kStateStand, 1}, {2, 2, kStateSit, 2}, {1, 0, kStateDead, 0}, {7, 2, kStateStand, 2}};
    for (const Case& c : cases) {
        CPc pc;
        ActorAppearInfo r = Standing(c.posture, c.headDir);
        pc.SendMsg(nullptr, actor_msgs::kRefreshStanding, Arg(&r), 0, 0, 0);
        EXPECT_EQ(pc.m_state, c.state) << c.posture;
        EXPECT_EQ(pc.m_headDir, c.headDir) << c.posture;
        if (c.state != kStateDead) {
            EXPECT_EQ(pc.m_curMotion, c.motion) << "the head turn, posture " << c.posture;
        }
        EXPECT_EQ(pc.m_cellX, 3);
        EXPECT_FLOAT_EQ(pc.m_pos.z, 22.5f);
    }
}

// Record values from outside: a direction past the eight points as its remainder, a head turn that
// is none of the three stands straight, and message 100 turns the head only standing or sitting.
TEST_F(PcStates, RecordValuesFromOutsideStayInTheirRanges) {
    CPc ahead, wrapped, backwards;
    ActorAppearInfo one = Standing(0, 0, 1), nine = Standing(0, 5, 9), minusOne = Standing(0, -1, -1);
    ahead.SendMsg(nullptr, actor_msgs::kRefreshStanding, Arg(&one), 0, 0, 0);
    wrapped.SendMsg(nullptr, actor_msgs::kRefreshStanding, Arg(&nine), 0, 0, 0);
    backwards.SendMsg(nullptr, actor_msgs::kRefreshStanding, Arg(&minusOne), 0, 0, 0);
    EXPECT_FLOAT_EQ(wrapped.m_angle, ahead.m_angle);
    EXPECT_FLOAT_EQ(backwards.m_angle, 7 * 45 + 180);
    EXPECT_EQ(wrapped.m_headDir, 0);
    EXPECT_EQ(backwards.m_curMotion, 0);

    for (auto [state, turns] : {std::pair{kStateStand, true}, {kStateSit, true}, {kStateWalk, false}}) {
        CPc pc;
        pc.m_state = state;
        pc.m_curMotion = 0;
        pc.SendMsg(nullptr, 100, 2, 0, 0, 0);
        EXPECT_EQ(pc.m_curMotion, turns ? 2 : 0) << state;
        pc.SendMsg(nullptr, 100, -3, 0, 0, 0);
        EXPECT_EQ(pc.m_curMotion, turns ? 2 : 0) << "no negative frame, state " << state;
    }
}

TEST_F(PcStates, TheEntryEffectPlaysOnlyForAnEntryKind2ThatIsNotHidden) {
    struct Case {
        int message;
        intptr_t kind;
        int32_t effectState;
        bool plays;
    } cases[] = {
        {4, 2, 0, true}, {121, 2, 0, true}, {4, 2, kBit6, false}, {4, 1, 0, false}, {3, 2, 0, false}};
    for (const Case& c : cases) {
        CPc pc;
        ActorAppearInfo r = Standing(0, 0);
        r.effectState = c.effectState;
        pc.SendMsg(nullptr, c.message, Arg(&r), c.kind, 0, 0);
        EXPECT_EQ(Holds(EffectIds(pc), 344), c.plays) << c.message << " kind " << c.kind;
        EXPECT_EQ(pc.m_gid, c.message == 3 ? CPc().m_gid : 501u)
            << "only an entry takes the id, " << c.message;
    }
}

// A walker with a path walks; without one, the records that place it first leave it standing
// there and the others leave its state as it was.
TEST_F(PcStates, AWalkerWithoutAPathStandsOnlyWhenPlacedAtItsSource) {
    struct Case {
        int message;
        bool reachable;
        int32_t state;
    } cases[] = {{5, true, kStateWalk},    {6, true, kStateWalk},   {122, true, kStateWalk},
                 {5, false, kStateSit},    {123, false, kStateSit}, {6, false, kStateStand},
                 {122, false, kStateStand}};
    for (const Case& c : cases) {
        CPc pc;
        pc.SetState(kStateSit, 1);
        ActorMoveInfo r;
        r.id = 502;
        r.job = 1;
        r.startTime = 10000;
        r.srcX = r.srcY = 4;
        r.subX = r.subY = 0;
        r.dstX = c.reachable ? 9 : 400;
        r.dstY = 4;
        r.speed = 150;
        ActorClock::serverNow = 10000;
        pc.SendMsg(nullptr, c.message, Arg(&r), 0, 0, 0);
        EXPECT_EQ(pc.m_state, c.state) << c.message << (c.reachable ? " reachable" : " unreachable");
        const bool placed = c.message == 6 || c.message == 122;
        if (placed) {
            EXPECT_FLOAT_EQ(pc.m_pos.x, 22.5f - 2.5f) << "sixteenth 0 of cell 4";
        }
        if (c.reachable) {
            EXPECT_EQ(pc.m_cellX, 9);
        }
    }
}

// Jobs 4046..4048 pick the weapon's own attack when the random number is below 7; the state stays 2.
TEST_F(PcStates, TheAlternateAttackFollowsTheRandomNumber) {
    CPc pc;
    pc.SetJobId(4047);
    ActorClock::randoms = {6, 7, 16};
    for (int32_t action : {88, 80, 88}) {
        pc.SetState(kStateAttack, 1);
        EXPECT_EQ(pc.m_state, kStateAttack);
        EXPECT_EQ(pc.m_baseAction, action);
    }
}

TEST_F(PcStates, APerformancePlanFollowsTheJobAndSex) {
    struct Case {
        int32_t job, sex;
        bool planned;
        uint32_t ms;
    } cases[] = {
        {15, 0, false, 0}, {15, 1, true, 400}, {25, 0, true, 1000}, {4015, 0, true, 400}, {1, 1, false, 0}};
    for (const Case& c : cases) {
        ActorClock::now = 5000;
        CPc pc;
        pc.SetSex(c.sex);
        pc.SetJobId(c.job);
        pc.SetState(7, 1);
        EXPECT_EQ(pc.m_state, 7) << c.job;
        EXPECT_EQ(pc.m_seqRangeMode != 0, c.planned) << c.job << " sex " << c.sex;
        if (c.planned) {
            EXPECT_EQ(pc.m_seqEndTime, 5000 + c.ms) << c.job;
        }
        // Seated, the performance is refused.
        pc.SetState(kStateSit, 1);
        pc.SetState(7, 1);
        EXPECT_EQ(pc.m_state, kStateSit) << c.job;
    }
}

// A character shown as a creature carries one mark while not hidden; a mark that goes by itself is
// forgotten, so the character never reaches for it again.
TEST_F(PcStates, TheCreatureMarkComesAndGoesWithTheCharacter) {
    CPc pc;
    pc.UpdateStateSprite(true);
    pc.UpdateStateSprite(true);
    ASSERT_NE(pc.m_stateSprite, nullptr);
    EXPECT_EQ(m_host.makerCalls, std::vector<std::string>{"sprite 44"});
    m_host.DeleteOwnedObject(pc.m_stateSprite);
    EXPECT_EQ(pc.m_stateSprite, nullptr);
    pc.UpdateStateSprite(false);

    pc.UpdateStateSprite(true);
    ASSERT_NE(pc.m_stateSprite, nullptr);
    pc.m_effectState = kBit6;
    pc.UpdateStateSprite(true);
    EXPECT_EQ(pc.m_stateSprite, nullptr) << "hidden, the mark is removed";
}

}  // namespace
