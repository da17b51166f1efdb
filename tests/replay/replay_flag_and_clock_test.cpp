// The replay-playing flag and the play clock the rest of the client reads: which modes set the flag,
// the published clock at the playback speeds, the actors' time scale and the deadlines of timed
// statuses kept on the play clock.
#include <gtest/gtest.h>

#include <string>

#include "actor/game_actor.h"
#include "app/startup_state.h"
#include "app/ui_services_binding.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "context/state_timers.h"
#include "game/replay_hook_steps.h"
#include "platform/clock.h"
#include "platform/le_bytes.h"
#include "replay/replay_mgr.h"
#include "replay_stage.h"
#include "res/action_res.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "ui/ui_replay_port.h"
#include "writers/game_packet_writer.h"

namespace replay_test {
namespace {

// Drives the replay manager through its modes, speeds and clock and checks what the rest of the
// program sees: the flag and clock hook, the time scale, status deadlines and an actor's motion
// speed. SetMode decides whether the flag is set and the clock published, and AdvanceClock then
// moves the play clock. The later fixtures send packets through the game to see which clock and
// speed their handling uses.
class ReplayFlag : public testing_support::FreshStateTest {};

TEST_F(ReplayFlag, SetModeSetsTheFlagFor6To8ClearsItFor1To3AndLeavesItForTheRest) {
    RegisterUIServices();
    g_startupState.isReplayStart = true;  // the command line's start plays nothing by itself
    struct Case {
        int mode, becomes;
        int32_t flagFrom0, flagFrom1;
    };
    // Each row is the mode asked for, the mode reached, and the flag afterwards when it was 0 and
    // when it was 1. {5, 6, 0, 1} ends in mode 6 yet leaves the flag alone, so the flag follows
    // the mode asked for and not the one reached.
    const Case cases[] = {{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 0}, {4, 1, 0, 1}, {5, 6, 0, 1},
                          {6, 6, 1, 1}, {7, 7, 1, 1}, {8, 8, 1, 1}, {9, 1, 0, 1}, {0, 1, 0, 1}};
    CReplayMgr& replay = *GetReplayMgr();
    replay.m_playClock = 4321;
    for (const Case& c : cases) {
        for (int32_t before : {0, 1}) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + ", flag " + std::to_string(before));
            g_replayFlag = before;
            // Cleared for each call, or the hook left by mode 8 would make mode 9 seem to publish
            // one.
            g_replayClockMs = nullptr;
            replay.SetMode(c.mode);
            EXPECT_EQ(replay.m_mode, c.becomes);
            const int32_t flag = before ? c.flagFrom1 : c.flagFrom0;
            EXPECT_EQ(g_replayFlag, flag);
            EXPECT_EQ(g_uiReplay.IsReplayPlayback(), flag != 0);
            const bool publishes = c.mode >= 6 && c.mode <= 8;
            ASSERT_EQ(g_replayClockMs != nullptr, publishes);
            if (publishes) {
                EXPECT_EQ(g_replayClockMs(), 4321u) << "the hook answers the play clock";
            }
        }
    }
}

// Each case: the speed reached by steps from 1, then one frame of playback.
TEST_F(ReplayFlag, ThePublishedClockMovesBySpeedTimesTheFrameAndDropsTheFraction) {
    // With the manual clock, SleepMs moves the time by exactly the frame length, so the results
    // can be compared exactly.
    platform::UseManualClock(true, 70000);
    struct Case {
        int steps;  // up when positive, down when negative
        uint32_t frameMs, playMs;
    };
    // Each step doubles or halves the speed. Two up make 4, so 16 ms play as 64; two down make
    // 0.25, so 16 ms play as 4, and 3 ms give 0.75, which is cut to 0.
    const Case cases[] = {{2, 16, 64}, {-2, 16, 4}, {-2, 3, 0}, {0, 16, 16}};
    CReplayMgr& replay = *GetReplayMgr();
    for (const Case& c : cases) {
        SCOPED_TRACE("steps " + std::to_string(c.steps) + ", frame " + std::to_string(c.frameMs));
        replay.m_speedFactor = 1.0f;
        // The sign of steps lets at most one of these loops run; 0 runs neither and keeps speed 1.
        for (int i = 0; i < c.steps; ++i) replay.SpeedUp();
        for (int i = 0; i > c.steps; --i) replay.SpeedDown();
        // Ten minutes, far beyond these frames, so the end of the recording never comes into play.
        replay.m_totalTime = 600000;
        replay.SetMode(CReplayMgr::kPlaybackHeld);
        // The expected times count from zero, so the clock is started afresh for each case.
        replay.ResetCounters();
        replay.StartClock();
        replay.SetMode(CReplayMgr::kPlaybackRunning);
        platform::SleepMs(c.frameMs);
        ASSERT_TRUE(replay.AdvanceClock());
        ASSERT_NE(g_replayClockMs, nullptr);
        EXPECT_EQ(g_replayClockMs(), c.playMs);
        replay.SetMode(CReplayMgr::kPlaybackHeld);
        platform::SleepMs(1000);
        EXPECT_TRUE(replay.AdvanceClock());
        EXPECT_EQ(g_replayClockMs(), c.playMs) << "paused, the clock stands";
    }
    platform::UseManualClock(false);
}

TEST_F(ReplayFlag, ActorsTakeTheSpeedTablesTimeScaleOnlyWhilePlayingBack) {
    testing_support::StageGame game;
    CReplayMgr& replay = *GetReplayMgr();
    // Two steps make speed 4, whose time scale is the inverse, 0.25; one step down gives speed 2
    // and 0.5. They are taken before playback to show that speed alone changes nothing while the
    // flag is clear.
    replay.SpeedUp();
    replay.SpeedUp();
    EXPECT_EQ(game.GetReplayTimeScale(), 1.0f) << "the flag is clear";
    replay.SetMode(CReplayMgr::kPlaybackRunning);
    EXPECT_EQ(game.GetReplayTimeScale(), 0.25f);
    replay.SpeedDown();
    EXPECT_EQ(game.GetReplayTimeScale(), 0.5f);
    replay.SetMode(CReplayMgr::kPlaybackHeld);
    EXPECT_EQ(game.GetReplayTimeScale(), 0.5f) << "a paused replay keeps its speed";
    replay.SetMode(CReplayMgr::kIdle);
    EXPECT_EQ(game.GetReplayTimeScale(), 1.0f);
}

class TimedStatusDeadline : public ReplayStageTest {
protected:
    static constexpr int16_t kStatus = 50;
    // The packet carries the time left, not an end time, so a deadline on the play clock is 9000 +
    // 30000 = 39000.
    static constexpr uint32_t kLeft = 30000, kPlayClock = 9000;

    // A timed status switched on for the player with its time left (0x43f).
    static std::vector<uint8_t> TimedStatusOn() {
        // Packet number 2 bytes, status 2, player id 4, on switch 1, time left 4 and three zero
        // words 12: 25 in all, the size the test asserts first.
        std::vector<uint8_t> p;
        AppendU16(p, 0x43f);
        AppendU16(p, uint16_t(kStatus));
        AppendU32(p, kPlayerId);
        p.push_back(1);
        AppendU32(p, kLeft);
        for (int i = 0; i < 3; ++i) AppendU32(p, 0);
        return p;
    }
    // A missing status is recorded as a failure of its own, so the 0 returned is not taken for a
    // real deadline.
    static uint32_t Deadline() {
        for (const ActiveStatus& status : g_clientContext.PlayerStatus().m_activeStatuses)
            if (status.id == kStatus) return status.endTime;
        ADD_FAILURE() << "the status is not kept";
        return 0;
    }
};

TEST_F(TimedStatusDeadline, IsKeptOnThePlayClockWhilePlayingOrPausedAndOnTheModesClockOtherwise) {
    ASSERT_EQ(TimedStatusOn().size(), 25u);
    PlayFrame({TimedStatusOn()}, kPlayClock);
    EXPECT_EQ(Game().m_packetsHandled, 1u);
    EXPECT_EQ(Deadline(), kPlayClock + kLeft) << "played";

    // Emptied so that Deadline reads the entry of the next packet. The paused step expects the
    // same number as the played one, so a leftover entry would pass unnoticed.
    g_clientContext.PlayerStatus().m_activeStatuses.clear();
    GetReplayMgr()->SetMode(CReplayMgr::kPlaybackHeld);
    // Handed straight to the game, not through PlayFrame, so the play clock still stands at 9000.
    testing_support::HandlePacket(Game(), TimedStatusOn());
    EXPECT_EQ(Deadline(), kPlayClock + kLeft) << "paused, as the state chunks are applied";

    g_clientContext.PlayerStatus().m_activeStatuses.clear();
    GetReplayMgr()->SetMode(CReplayMgr::kIdle);
    testing_support::HandlePacket(Game(), TimedStatusOn());
    EXPECT_EQ(Deadline(), kModeNow + kLeft) << "not playing back";
}

class ReplayMotion : public ReplayStageTest {};

// A walk the recording starts after a speed change animates as the actors already in view were set
// to: its act's delay times the playback's motion factor, taken twice as for them.
TEST_F(ReplayMotion, AWalkStartedAfterASpeedChangeTakesThePlaybacksMotionFactor) {
    CGameActor* player = Game().GetPlayer();
    ASSERT_NE(player, nullptr);
    GetReplayMgr()->SpeedUp();  // twice as fast: motion factor 0.8
    const std::string walk = game_packets::PlayerMove(5, 5, 9, 5, kModeNow);
    PlayFrame({std::vector<uint8_t>(walk.begin(), walk.end())});
    ASSERT_EQ(Game().m_packetsHandled, 1u);
    // Without an act resource the delay counts as 4, and the walk's expected speed is then 4 * 0.8
    // * 0.8 = 2.56.
    const float delay = player->m_actRes ? player->m_actRes->GetDelay(player->m_baseAction) : 4.0f;
    const float walking = player->m_motionSpeed;
    EXPECT_FLOAT_EQ(walking, delay * 0.8f * 0.8f);
    // Applying the speed again must not compound: scaling the current 2.56 by 0.64 once more would
    // give about 1.64.
    ApplyReplaySpeed(Game());
    EXPECT_FLOAT_EQ(player->m_motionSpeed, walking) << "the speed change's own scaling agrees";
}

}  // namespace
}  // namespace replay_test
