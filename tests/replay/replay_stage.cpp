// The replay suite's stage.
#include "replay_stage.h"

#include "context/client_context.h"
#include "context/player_status.h"
#include "platform/clock.h"
#include "platform/wall_clock.h"
#include "replay/replay_mgr.h"
#include "support/replay_memory.h"

namespace replay_test {

// Puts a game mode under a manual clock and UTC, and plays packets from memory through one
// dispatch. Clock and time zone are fixed before the stage is entered, and TearDown drops the
// stage before it gives them back.
void ReplayStageTest::SetUp() {
    FreshStateTest::SetUp();
    platform::SetLocalTimeZone("UTC");
    platform::UseManualClock(true, kClockStart);
    m_stage.emplace();
    ASSERT_NO_FATAL_FAILURE(m_stage->Enter(kModeNow));
    g_clientContext.PlayerStatus().m_accountId = kPlayerId;
}

void ReplayStageTest::TearDown() {
    m_stage.reset();
    platform::UseManualClock(false);
    platform::SetLocalTimeZone(nullptr);
    FreshStateTest::TearDown();
}

void ReplayStageTest::PlayFrame(const Packets& packets, uint32_t playClock) {
    CReplayMgr& replay = *GetReplayMgr();
    testing_support::PlayBackPackets(replay, packets);
    // Set after the playback is loaded and before the dispatch, so that this frame runs with the
    // caller's clock value.
    replay.m_playClock = playClock;
    Game().ProcessPackets();
}

}  // namespace replay_test
