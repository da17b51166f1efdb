// The motion clock: loop and play-once motions, the two sequences, frame sounds and the check of
// attack-action frame counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "act_fill.h"
#include "actor/render_object.h"
#include "data/sprite_data_info_mgr.h"
#include "res/action_res.h"
#include "support/recording_actor_host.h"
#include "support/test_env.h"

using testing_support::ActorClock;
using testing_support::RecordingActorHost;

namespace {

// Turns clock time, or a count of calls, into the motion a render object shows, and checks the
// result. The fixture gives one object a resource of 16 actions with 4 motions each; At sets the
// fake clock, runs ProcessMotion and reads the motion back. A tick is 24 ms and a motion lasts its
// action's delay in ticks, while the two sequence modes step by calls. The last two tests build
// their own objects for frame sounds and the frame-count check.
class SpriteMotionTest : public testing::Test {
protected:
    void SetUp() override {
        FillAct(m_act, std::vector<int>(16, 4));
        m_object.m_actRes = &m_act;
        // The pointer is set directly, so the reference the object holds is counted by hand.
        m_act.AddRef();
    }
    // The motion shown at ms after the clock's start.
    int32_t At(uint32_t ms) {
        ActorClock::now = ms;
        m_object.ProcessMotion();
        return m_object.m_curMotion;
    }

    RecordingActorHost m_host;
    ActorClock m_clock;
    // Declared before the object, so it is destroyed after the object that points at it.
    CActRes m_act;
    CRenderObject m_object;
};

}  // namespace

// With delay 4 a motion lasts 96 ms. At 384 ms the clock is at tick 16, which would be motion 4
// and wraps to 0. The action shown is base 8 plus direction 7, so 15.
TEST_F(SpriteMotionTest, LoopWrapsAtTheMotionCount) {
    m_object.SetAction(8, 0, 0);  // delay 4
    m_object.m_angle = 10;        // direction 7
    EXPECT_EQ(At(381), 3);        // 15.9 ticks
    EXPECT_EQ(m_object.m_curAction, 15);
    EXPECT_EQ(At(384), 0);
    EXPECT_EQ(m_object.m_motionFinished, 0);
}

TEST_F(SpriteMotionTest, PlayOnceHoldsTheLastMotionAndFinishesAfterItsPasses) {
    m_object.SetAction(0, 0, 1);
    m_object.m_playCount = 2;
    // A pass is 4 motions of 4 ticks, so two passes end at tick 32. At tick 16 the first pass is
    // over, yet the last motion is shown, not motion 0.
    EXPECT_EQ(At(16 * 24), 3);
    EXPECT_EQ(m_object.m_motionFinished, 0);
    EXPECT_EQ(At(32 * 24), 3);
    EXPECT_EQ(m_object.m_motionFinished, 1);
    EXPECT_EQ(At(33 * 24), 3);  // held once finished
}

// A delay below 1 gives speed 1. The speed factor multiplies the next action's delay, 4 * 2 = 8,
// and SetAction then puts it back to 1.
TEST_F(SpriteMotionTest, SetActionSpeedFromTheDelay) {
    m_act.m_delays[0] = 0.5f;
    m_object.SetAction(0, 0, 0);
    EXPECT_FLOAT_EQ(m_object.m_motionSpeed, 1.0f);
    m_object.m_speedFactor = 2;
    m_object.SetAction(8, 0, 0);
    EXPECT_FLOAT_EQ(m_object.m_motionSpeed, 8.0f);
    EXPECT_FLOAT_EQ(m_object.m_speedFactor, 1.0f);
}

// A zero, negative, NaN or tiny speed must not turn the division into an index outside the action.
TEST_F(SpriteMotionTest, ABrokenSpeedOrClockHoldsTheFirstMotion) {
    for (float speed : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1e-30f}) {
        m_object.SetAction(0, 0, 1);
        m_object.m_motionSpeed = speed;
        EXPECT_EQ(At(0xFFFFFFF0u), 0) << speed;
    }
}

TEST_F(SpriteMotionTest, TimedListSequenceStepsThenHoldsUntilItsDeadline) {
    for (int i = 0; i < 5; ++i) {
        m_object.m_seqActions[i] = uint8_t(8 * (i % 2));
        m_object.m_seqMotions[i] = uint8_t(i % 4);
    }
    m_object.m_seqLast = 4;
    m_object.m_seqListMode = m_object.m_seqTimed = 1;
    m_object.m_seqEndTime = 1000;
    std::vector<int> shown;
    // Each entry is the motion plus ten times the base action, so 81 is action 8, motion 1. The
    // clock stands still at 10 ms; a pair lasts ten calls, so the fifth starts at call 40.
    for (int call = 0; call < 60; ++call) shown.push_back(At(10) + 10 * m_object.m_baseAction);
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(shown[9], 0);
    EXPECT_EQ(shown[10], 81);
    EXPECT_EQ(shown[40], 0);  // the fifth pair (action 0, motion 0)
    EXPECT_EQ(shown[59], 0);
    EXPECT_EQ(m_object.m_seqEnding, 1);
    EXPECT_EQ(m_object.m_motionFinished, 0);
    At(1000);
    EXPECT_EQ(m_object.m_seqListMode, 0);
    EXPECT_EQ(m_object.m_motionFinished, 1);
    EXPECT_EQ(m_object.m_motionType, 1);
}

TEST_F(SpriteMotionTest, UntimedSequencesKeepTheirFirstPose) {
    m_object.m_seqActions[0] = 8;
    m_object.m_seqMotions[0] = 2;
    // m_seqTimed stays 0, so 30 calls, three steps of a timed list, move nothing.
    m_object.m_seqListMode = 1;
    for (int call = 0; call < 30; ++call) At(10);
    EXPECT_EQ(m_object.m_curAction, 8);
    EXPECT_EQ(m_object.m_curMotion, 2);
}

TEST_F(SpriteMotionTest, RangeSequenceRunsItsMotionsThenTheEndPose) {
    m_object.m_seqAction = 8;
    m_object.m_seqMotion = m_object.m_seqIndex = 1;
    m_object.m_seqLast = 2;
    m_object.m_seqEndAction = 0;
    m_object.m_seqEndMotion = 3;
    m_object.m_seqRangeMode = m_object.m_seqTimed = 1;
    m_object.m_seqStepTicks = 2;
    m_object.m_seqEndTime = 500;
    std::vector<int> shown;
    for (int call = 0; call < 8; ++call) shown.push_back(At(10) + 10 * m_object.m_baseAction);
    // Motions 1 and 2 of action 8 last two calls each; then the end pose, action 0 and motion 3,
    // stays until the end time.
    EXPECT_EQ(shown, (std::vector<int>{81, 81, 82, 82, 3, 3, 3, 3}));
    At(600);
    EXPECT_EQ(m_object.m_seqRangeMode, 0);
    EXPECT_EQ(m_object.m_motionFinished, 1);
}

TEST(SpriteMotionEvents, PlayTheSoundsOfTheMotionsPassedAcrossAWrap) {
    RecordingActorHost host;
    ActorClock clock;
    CActRes act;
    FillAct(act, {7, 7}, {"a0.wav", "a1.wav", "atk", "a3.wav", "a4.wav", "a5.wav", "a6.wav"});
    CRenderObject object;
    object.m_actRes = &act;
    act.AddRef();
    object.m_curMotion = 5;
    object.PlayMotionEvents();
    // Motions after the last one handled, 0 on a fresh object, up to the current one are heard.
    // Motion 2 carries "atk", which is not played.
    EXPECT_EQ(ActorClock::sounds, (std::vector<std::string>{"a1.wav", "a3.wav", "a4.wav", "a5.wav"}));
    ActorClock::sounds.clear();
    object.m_curMotion = 1;
    object.PlayMotionEvents();
    EXPECT_EQ(ActorClock::sounds, (std::vector<std::string>{"a6.wav", "a0.wav", "a1.wav"}));
    ActorClock::sounds.clear();
    object.m_baseAction = 1;  // a new action starts again after motion 0
    object.m_curMotion = 3;
    object.PlayMotionEvents();
    EXPECT_EQ(ActorClock::sounds, (std::vector<std::string>{"a1.wav", "a3.wav"}));
}

TEST(SpriteMotionFrameCheck, AMismatchShowsOneBoxAndEndsTheGame) {
    RecordingActorHost host;
    ActorClock clock;
    testing_support::BoxRecorder boxes;
    CSpriteDataInfoMgr* table = CSpriteDataInfoMgr::GetInstance();
    ASSERT_NE(table, nullptr);
    // The table outlives this test, so the entry, 5 motions against the action's 4, is erased
    // again below.
    table->m_data["body.act"] = {5};
    CActRes act;
    FillAct(act, {4});
    act.m_fileName = "body.act";
    CRenderObject object;
    object.m_actRes = &act;
    act.AddRef();
    object.SetAction(0, 0, 1);
    object.m_state = 2;
    object.ProcessMotion();  // not checked: the object does not ask
    object.m_checkActFrames = 1;
    object.ProcessMotion();
    table->m_data.erase("body.act");
    // The box's own pictures are missing here and report themselves; the check's box is the one titled.
    EXPECT_EQ(std::count_if(boxes.boxes.begin(), boxes.boxes.end(),
                            [](const platform::MessageBoxRequest& box) { return box.caption == "메시지"; }),
              1);
    ASSERT_EQ(host.modeMessages.size(), 1u);
    EXPECT_EQ(host.modeMessages[0].message, 2);
}
