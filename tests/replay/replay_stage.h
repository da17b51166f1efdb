// The replay suite's stage: a game mode on a small map, the manual clock, local time in UTC, and
// replays played back from memory into the mode's packet dispatch.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "support/fresh_state.h"
#include "support/game_stage.h"

namespace replay_test {

using Packets = std::vector<std::vector<uint8_t>>;

class ReplayStageTest : public testing_support::FreshStateTest {
protected:
    static constexpr uint32_t kModeNow = 50000, kClockStart = 200000, kPlayerId = 2000001;

    void SetUp() override;
    void TearDown() override;
    CGameMode& Game() { return m_stage->game; }
    // The packets become a replay whose records are all due at once, played through one frame of the
    // dispatch with the play clock at playClock.
    void PlayFrame(const Packets& packets, uint32_t playClock = 0);

    std::optional<testing_support::GameStage> m_stage;
};

}  // namespace replay_test
