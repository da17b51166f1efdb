// Skeletal actors: motions by action and the return from a finished attack, the turn toward the
// facing, model kinds and the emblem request, the state kept from a lying-down status, the corpse.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actor/actor_states.h"
#include "actor/granny/granny_corpse3d.h"
#include "actor/granny/granny_game_actor.h"
#include "actor/granny_fixture.h"
#include "math/matrix.h"
#include "platform/skeletal.h"
#include "res/granny_model_res.h"

using granny_test::GrannyActorTest;
using granny_test::GrannyTestClock;
using granny_test::kTentModel;

namespace {

constexpr int32_t kGrannyStatusMsg = 110, kLyingStatus = 29;

struct SkeletalActor : GrannyActorTest {
    void SetUp() override {
        GrannyActorTest::SetUp();
        m_actor.SetJobAndSex(1002, 0, 0);
        ASSERT_NE(m_actor.m_modelRes, nullptr);
    }
    // One drawn frame later by the seconds (no display: only the animation advances).
    void FrameAfter(double seconds) {
        GrannyTestClock::seconds += seconds;
        m_actor.Render(IdentityMatrix);
    }
    C3dGrannyGameActor m_actor{kTentModel};
};

}  // namespace

TEST_F(SkeletalActor, ActionsPlayTheirMotionsLoopingOrOnce) {
    struct Case {
        int32_t action, playOnce, motion;
        bool controlled;  // the tent has motions 0, 2 and 3 only
        bool loops;
    } cases[] = {{0, 0, 0, true, true},     {8, 0, 1, false, false},   {24, 0, 5, false, false},
                 {32, 0, 11, false, false}, {40, 0, 12, false, false}, {48, 0, 4, false, false},
                 {64, 1, 3, true, false},   {80, 1, 2, true, false},   {88, 0, 2, true, true},
                 {16, 1, 0, true, false}};
    for (const Case& c : cases) {
        m_actor.SetAction(c.action, 0, c.playOnce);
        EXPECT_EQ(m_actor.m_motion, c.motion) << c.action;
        int playing = 0;
        for (size_t i = 0; i < m_actor.m_controls.size(); ++i)
            if (m_actor.m_controls[i]) playing += i == size_t(c.motion) ? 1 : 100;
        EXPECT_EQ(playing, c.controlled ? 1 : 0) << c.action;
        if (c.controlled) {
            const float left = platform::GrannyGetControlDurationLeft(m_actor.m_controls[size_t(c.motion)]);
            EXPECT_EQ(left > 10, c.loops) << c.action;
        }
    }
}

TEST_F(SkeletalActor, AnAttackPlayedOnceGoesBackToStandingLooping) {
    m_actor.SetAction(80, 0, 1);
    FrameAfter(0.4);  // model time runs twice as fast: 0.8 of the 1 s swing
    EXPECT_EQ(m_actor.m_motion, 2);
    EXPECT_EQ(m_actor.m_controls[0], nullptr);
    FrameAfter(0.1);  // 1.0: the swing has no time left
    EXPECT_EQ(m_actor.m_motion, 0);
    ASSERT_NE(m_actor.m_controls[0], nullptr);
    FrameAfter(5);
    EXPECT_EQ(m_actor.m_motion, 0);
    EXPECT_GT(platform::GrannyGetControlDurationLeft(m_actor.m_controls[0]), 10);
}

TEST_F(SkeletalActor, ASlowAttackRunsItsMotionFasterAndResetsTheSpeed) {
    m_actor.m_state = kStateAttack;
    m_actor.SetAction(80, 0, 1);
    m_actor.m_attackSpeed = 0.5f;
    GrannyTestClock::seconds += 0.3;  // 0.3 x 2 / 0.5 = 1.2 s of a 1 s swing
    m_actor.ProcessMotion();
    EXPECT_FALSE(m_actor.m_motionFinished);
    EXPECT_EQ(m_actor.m_motion, 0);
    EXPECT_EQ(m_actor.m_attackSpeed, 1.0f);
}

TEST_F(GrannyActorTest, TheModelTurnsTowardItsFacingSixDegreesAFrame) {
    struct Case {
        float startYaw, facing, restsAt;
    } cases[] = {
        {90, 0, 180},    // target 180: up by 6 a frame until d = 0
        {180, 170, 18},  // target 10: down by 6 until d = 8, within the 12 of rest
        {350, 10, 170},  // target 170 from across 360: d = 180 turns upward, through 360
    };
    for (const Case& c : cases) {
        C3dGrannyGameActor actor(kTentModel);
        actor.m_angle = 180 - c.startYaw;
        actor.OnProcess();
        EXPECT_EQ(actor.m_yaw, c.startYaw);
        actor.m_angle = c.facing;
        for (int i = 0; i < 60; ++i) actor.OnProcess();
        EXPECT_FLOAT_EQ(actor.m_yaw, c.restsAt) << c.startYaw << " to facing " << c.facing;
    }
}

TEST_F(GrannyActorTest, ANinetyInTheNameStandsTheModelAQuarterTurnAboutX) {
    struct Case {
        const char* name;
        float y, z;  // where the model's up axis goes
    } cases[] = {{"tent90_7.gr2", 0, 1}, {"tent_7.gr2", -1, 0}};
    for (const Case& c : cases) {
        // A yaw of 180 adds a whole turn about y, so only the turn about x shows.
        const Matrix m = GrannyModelMatrix(c.name, 180, {});
        Vector3d up;
        up.Transform({0, 1, 0}, m);
        EXPECT_NEAR(up.x, 0, 1e-5) << c.name;
        EXPECT_NEAR(up.y, c.y, 1e-5) << c.name;
        EXPECT_NEAR(up.z, c.z, 1e-5) << c.name;
    }
}

TEST_F(GrannyActorTest, TheJobSetsTheModelKindAndTheFlagAsksOnceForItsEmblem) {
    struct Case {
        int32_t job, kind;
        int emblemRequests;
    } cases[] = {{1002, 0, 0}, {1181, 1, 0}, {1284, 1, 0}, {kFlagJob, 2, 1}};
    for (const Case& c : cases) {
        m_host.modeMessages.clear();
        C3dGrannyGameActor actor(kTentModel);
        actor.m_guildId = 31;
        actor.SetJobAndSex(c.job, 1, 0);
        for (int i = 0; i < 3; ++i) actor.OnProcess();
        EXPECT_EQ(actor.m_granny, c.kind) << c.job;
        EXPECT_EQ(actor.m_sex, 1);
        int requests = 0;
        for (const auto& m : m_host.modeMessages)
            if (m.message == 108) requests += m.args[0] == 31 ? 1 : 100;
        EXPECT_EQ(requests, c.emblemRequests) << c.job;
    }
}

TEST_F(SkeletalActor, ALyingDownStatusLeavesALiveActorAlive) {
    m_host.actors.push_back(&m_actor);
    m_actor.SendMsg(nullptr, kGrannyStatusMsg, kLyingStatus, 1, 0, 0);
    EXPECT_EQ(m_actor.m_motion, 3);
    EXPECT_NE(m_actor.m_state, kStateDead);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(m_actor.OnProcess());
    EXPECT_TRUE(m_host.makerCalls.empty());
}

TEST_F(SkeletalActor, ItsImageCopyIsACorpseOfItsModelAndYaw) {
    m_actor.m_angle = 45;
    m_actor.OnProcess();
    m_actor.SpawnImageCopy();
    EXPECT_EQ(m_host.makerCalls, std::vector<std::string>{"3d corpse tent_7.gr2 135"});
}

TEST_F(GrannyActorTest, ACorpseStaysOpaqueThenFadesAndGoesAfterItsLastFrame) {
    // Model number 8 has no dying motion: the corpse keeps its pose, and still fades and goes on time.
    PutTent("tent_8.gr2");
    for (const char* name : {kTentModel, "tent_8.gr2"}) {
        CGrannyCorpse3d corpse(name);
        EXPECT_EQ(corpse.m_control != nullptr, std::string(name) == kTentModel) << name;
        struct Step {
            int step;  // the step's number, from 1
            bool kept;
            int alpha;  // -1: the object is gone, whatever it holds
        } steps[] = {{1, true, 255},   {356, true, 255}, {357, true, 244},
                     {500, true, 101}, {601, true, 0},   {602, false, -1}};
        int done = 0;
        for (const Step& s : steps) {
            bool kept = true;
            for (; done < s.step; ++done) kept = corpse.OnProcess();
            EXPECT_EQ(kept, s.kept) << name << " step " << s.step;
            if (s.alpha >= 0) {
                EXPECT_EQ(corpse.m_alpha, s.alpha) << name << " step " << s.step;
            }
        }
    }
}
