// The timed walk: requests planned by the path finder, the hurried second plan of a path already
// over, the walk placed by the server clock whatever the frame length, move records from outside,
// and the hit slide.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/actor_states.h"
#include "actor_fixture.h"
#include "res/altitude_res.h"
#include "world/path_finder.h"

namespace {

using testing_support::ActorClock;
using testing_support::PathRequest;

// An open grid of 40 x 40 cells, cell c's centre at 5c + 2.5.
class ActorWalk : public ActorTest {
protected:
    ActorWalk() {
        m_grid.SetSize(40, 40);
        m_finder->SetAttr(&m_grid);
        m_host.pathFinder = m_finder.get();
    }

    // From the centre of cell (2, 2) to cell (12, 2) at msPerCell, starting at start: ten cells east.
    bool Plan(TestActor& actor, uint32_t start, int32_t msPerCell, int32_t goalX = 12) {
        actor.m_pos = {12.5f, 0, 12.5f};
        actor.m_moveStartTime = start;
        if (!actor.RequestMove(2, 2, 8, 8, goalX, 2, msPerCell)) return false;
        actor.SetState(kStateWalk, 0);
        return true;
    }

    C3dAttr m_grid;
    std::unique_ptr<CGridPathFinder> m_finder = std::make_unique<CGridPathFinder>();
};

// However long the frames, the actor is on each cell's centre when a frame falls on its arrival
// time, never passes the goal, and stands on it from the first frame at or after the end time.
TEST_F(ActorWalk, TheWalkEndsOnItsGoalAtItsEndTimeWhateverTheFrames) {
    for (uint32_t frame : {1u, 16u, 40u, 150u, 333u, 1499u, 5000u}) {
        ActorClock::serverNow = 10000;
        TestActor actor;
        ASSERT_TRUE(Plan(actor, 10000, 150));
        const uint32_t end = actor.m_path.GetEndTime();
        ASSERT_EQ(end, 11500u);
        float lastX = actor.m_pos.x;
        while (actor.m_state == kStateWalk) {
            ASSERT_LT(ActorClock::serverNow, end + frame) << frame;
            ActorClock::serverNow += frame;
            ASSERT_TRUE(actor.OnProcess());
            const uint32_t since = ActorClock::serverNow - 10000;
            EXPECT_GE(actor.m_pos.x, lastX) << frame << " at " << since;
            EXPECT_LE(actor.m_pos.x, 62.5f) << frame << " at " << since;
            EXPECT_FLOAT_EQ(actor.m_pos.z, 12.5f);
            if (since % 150 == 0 && ActorClock::serverNow <= end) {
                EXPECT_NEAR(actor.m_pos.x, 12.5f + 5.0f * float(since / 150), 1e-3) << frame;
            }
            EXPECT_EQ(actor.m_state == kStateStand, ActorClock::serverNow >= end) << frame << " at " << since;
            lastX = actor.m_pos.x;
        }
        EXPECT_FLOAT_EQ(actor.m_pos.x, 62.5f) << frame;
        EXPECT_NEAR(actor.m_angle, 90.0f, 1e-3) << frame;
        EXPECT_GT(actor.m_walkDistance, 49.9f) << frame;
    }
    EXPECT_FALSE(m_host.makerCalls.empty());
    EXPECT_EQ(m_host.makerCalls.back(), "follow times");
}

// A path whose last arrival is already past is planned again from now at 10/13 of the speed, so the
// actor hurries to its goal instead of jumping there.
TEST_F(ActorWalk, APathAlreadyOverIsPlannedAgainFromNowAtTenThirteenths) {
    ActorClock::serverNow = 20000;
    TestActor actor;
    ASSERT_TRUE(Plan(actor, 10000, 130));
    EXPECT_EQ(m_host.pathRequests, (std::vector<PathRequest>{{10000, 130}, {20000, 100}}));
    EXPECT_EQ(actor.m_moveStartTime, 20000u);
    EXPECT_EQ(actor.m_path.GetEndTime(), 21000u);

    // A path ending exactly now is over too; one ending later is kept.
    m_host.pathRequests.clear();
    ASSERT_TRUE(Plan(actor, 18700, 130));
    ASSERT_TRUE(Plan(actor, 18701, 130));
    EXPECT_EQ(m_host.pathRequests, (std::vector<PathRequest>{{18700, 130}, {20000, 100}, {18701, 130}}));

    // A replay being played back scales the speed first; a scale that is no factor leaves it.
    m_host.pathRequests.clear();
    m_host.replayTimeScale = 0.5f;
    ASSERT_TRUE(Plan(actor, 19000, 131));
    m_host.replayTimeScale = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(Plan(actor, 19900, 131));
    EXPECT_EQ(m_host.pathRequests, (std::vector<PathRequest>{{19000, 65}, {20000, 50}, {19900, 131}}));
}

// Move records come from the server: any start time, any cells, any speed.
TEST_F(ActorWalk, MoveRecordsFromOutsideAreWalkedSafely) {
    ActorClock::serverNow = 50000;
    TestActor actor;
    for (int32_t cell : {-1, 40, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(actor.RequestMove(2, 2, 8, 8, cell, 2, 150)) << cell;
        EXPECT_FALSE(actor.RequestMove(cell, cell, 8, 8, 3, 3, 150)) << cell;
    }
    EXPECT_FALSE(actor.RequestMove(2, 2, 8, 8, 2, 2, 150)) << "no way to a cell stood on";

    // Speeds are planned within 1 ms and 100 s a cell; each walk still ends on its goal at its end.
    struct Case {
        int32_t speed, planned;
    } speeds[] = {{0, 1}, {-150, 1}, {INT32_MIN, 1}, {INT32_MAX, 100000}, {150, 150}};
    for (const Case& c : speeds) {
        m_host.pathRequests.clear();
        ASSERT_TRUE(Plan(actor, 50000, c.speed)) << c.speed;
        EXPECT_EQ(m_host.pathRequests.front().msPerCell, c.planned) << c.speed;
        const uint32_t end = actor.m_path.GetEndTime();
        for (int frame = 0; actor.m_state == kStateWalk && frame < 100; ++frame) {
            ActorClock::serverNow += (end - 50000) / 7 + 1;
            actor.OnProcess();
            EXPECT_LE(actor.m_pos.x, 62.5f) << c.speed;
        }
        EXPECT_EQ(actor.m_state, kStateStand) << c.speed;
        EXPECT_FLOAT_EQ(actor.m_pos.x, 62.5f) << c.speed;
        ActorClock::serverNow = 50000;
    }

    // A start far ahead of the server clock: the actor waits at its start, the clock never wraps it.
    ActorClock::serverNow = 50000;
    ASSERT_TRUE(Plan(actor, 50000 + 0x70000000u, 150));
    for (int frame = 0; frame < 5; ++frame) {
        ActorClock::serverNow += 1000;
        actor.OnProcess();
    }
    EXPECT_EQ(actor.m_state, kStateWalk);
    EXPECT_NEAR(actor.m_pos.x, 12.5f, 1e-3);
    // One far behind: planned again from now.
    ASSERT_TRUE(Plan(actor, 50000 - 0x70000000u, 150));
    EXPECT_EQ(actor.m_moveStartTime, ActorClock::serverNow);

    // A walk without a usable path ends where the actor stands.
    actor.m_path.m_steps.clear();
    actor.m_pos = {7, 0, 8};
    actor.SetState(kStateWalk, 0);
    actor.OnProcess();
    EXPECT_EQ(actor.m_state, kStateStand);
    EXPECT_FLOAT_EQ(actor.m_pos.x, 7);
    EXPECT_FLOAT_EQ(actor.m_pos.z, 8);
}

// A knocked-down actor gets up when its path ends.
TEST_F(ActorWalk, AKnockedDownActorGetsUpAtTheEnd) {
    ActorClock::serverNow = 10000;
    ActorClock::now = 700;
    TestActor actor;
    ASSERT_TRUE(Plan(actor, 10000, 150));
    actor.m_knockedDown = 1;
    ActorClock::serverNow = 12000;
    actor.OnProcess();
    EXPECT_EQ(actor.m_knockedDown, 0);
    EXPECT_EQ(actor.m_seqRangeMode, 1);
    EXPECT_EQ(actor.m_seqAction, 96);
    EXPECT_EQ(actor.m_seqMotion, 2);
    EXPECT_EQ(actor.m_seqEndTime, 3700u);
}

// A hit slide covers the share of the way that each frame's time is of the time left at the last
// frame, so a long frame lands on the target instead of carrying the actor past it.
TEST_F(ActorWalk, AHitSlideEndsOnItsTargetHoweverLongTheFrames) {
    for (uint32_t frame : {10u, 50u, 150u, 199u, 250u, 1000u}) {
        ActorClock::now = 1000;
        TestActor actor;
        actor.m_slideToX = 10;
        actor.m_slideToZ = -20;
        actor.SetState(4, 0);
        for (uint32_t t = frame; t <= 1000; t += frame) {
            ActorClock::now = 1000 + t;
            actor.OnProcess();
            EXPECT_LE(actor.m_pos.x, 10.0f) << frame << " at " << t;
            EXPECT_GE(actor.m_pos.z, -20.0f) << frame << " at " << t;
            if (t >= 200) {
                EXPECT_FLOAT_EQ(actor.m_pos.x, 10.0f) << frame << " at " << t;
                EXPECT_FLOAT_EQ(actor.m_pos.z, -20.0f) << frame << " at " << t;
            }
        }
    }
    // 150 ms frames: three quarters of the way, then the rest.
    ActorClock::now = 1000;
    TestActor actor;
    actor.m_slideToX = 8;
    actor.SetState(4, 0);
    ActorClock::now = 1150;
    actor.OnProcess();
    EXPECT_FLOAT_EQ(actor.m_pos.x, 6);
    // Entering another state with force 1 first ends the slide on its target.
    actor.SetState(0, 1);
    EXPECT_FLOAT_EQ(actor.m_pos.x, 8);
}

// The walk messages: a move record walks or stands, an entering walker starts from its sub-cell,
// and message 19 without a speed puts the actor on its goal at once keeping its facing.
TEST_F(ActorWalk, WalkMessagesStartTheirPathsOrStand) {
    ActorClock::serverNow = 10000;
    TestActor actor;
    actor.m_moveSpeed = 150;
    MoveRecord move{10000, 2, 2, 8, 8, 12, 2};
    actor.SendMsg(nullptr, actor_msgs::kWalkByRecord, reinterpret_cast<intptr_t>(&move), 0, 0, 0);
    EXPECT_EQ(actor.m_state, kStateWalk);
    EXPECT_EQ(actor.m_cellX, 12);
    move.dstX = 400;  // off the grid
    actor.SendMsg(nullptr, actor_msgs::kWalkByRecord, reinterpret_cast<intptr_t>(&move), 0, 0, 0);
    EXPECT_EQ(actor.m_state, kStateStand);

    ActorMoveInfo enters;
    enters.id = 77;
    enters.job = 1002;
    enters.startTime = 10000;
    enters.srcX = enters.srcY = 4;
    enters.subX = 0;
    enters.subY = 15;
    enters.dstX = 9;
    enters.dstY = 4;
    enters.speed = 150;
    enters.kind = 7;
    TestActor walker;
    walker.SendMsg(nullptr, actor_msgs::kWalkingEnters, reinterpret_cast<intptr_t>(&enters), 0, 0, 0);
    EXPECT_EQ(walker.m_gid, 77u);
    EXPECT_EQ(walker.m_objectType, 100) << "kind 7 is a pet";
    EXPECT_EQ(walker.m_state, kStateWalk);
    EXPECT_EQ(walker.m_cellX, 9);

    TestActor slid;
    slid.m_pos = {12.5f, 0, 12.5f};
    slid.m_angle = 45;
    slid.SendMsg(nullptr, actor_msgs::kGoToCell, 6, 2, 0, 0);
    EXPECT_FLOAT_EQ(slid.m_pos.x, 32.5f) << "on the goal's centre at once";
    EXPECT_EQ(slid.m_keepAngle, 1);
    EXPECT_FLOAT_EQ(slid.m_angle, 45);
    EXPECT_EQ(m_host.pathRequests.back().msPerCell, 2);
}

// A standing actor enters standing, whatever posture its record holds, except in a held replay.
TEST_F(ActorWalk, AStandingEntryTakesItsPostureOnlyInAHeldReplay) {
    for (auto [held, posture, state] : {std::tuple{false, 1, kStateStand},
                                        {false, 2, kStateStand},
                                        {true, 0, kStateStand},
                                        {true, 1, kStateDead},
                                        {true, 2, kStateSit}}) {
        m_host.replayPlaybackHeld = held;
        ActorAppearInfo standing;
        standing.id = 78;
        standing.job = 1002;
        standing.posture = posture;
        TestActor actor;
        actor.SendMsg(nullptr, actor_msgs::kStandingEnters, reinterpret_cast<intptr_t>(&standing), 0, 0, 0);
        EXPECT_EQ(actor.m_state, state) << "held " << held << ", posture " << posture;
    }
}

}  // namespace
