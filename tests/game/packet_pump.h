// A game mode on the stage map whose connection is fed bytes by hand, for the packet handlers' tests.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/game_mode.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/sent_packets.h"
#include "support/test_env.h"

namespace game_test {

class PacketPump : public testing_support::FreshStateTest {
protected:
    static constexpr uint32_t kNow = 50000;

    void SetUp() override;
    void TearDown() override;

    // The bytes arrive; one frame's pump runs.
    void Pump(const std::string& bytes = {});
    void Arrive(const std::string& bytes);
    CGameMode& Game() { return m_stage->game; }
    testing_support::StageGame& Stage() { return m_stage->game; }
    // The mode messages the pump sent, in order.
    std::vector<int> ModeMessages() const;
    // An actor in the world that records what it is sent.
    class RecordingActor* AddActor(uint32_t id);

    std::optional<testing_support::GameStage> m_stage;
    std::optional<testing_support::SentPackets> m_packets;
    testing_support::BoxRecorder m_boxes;
};

}  // namespace game_test
