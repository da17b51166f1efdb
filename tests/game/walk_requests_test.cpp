// The walk and turn requests: the cell packed with its direction, and the body and head directions.
#include <gtest/gtest.h>

#include <optional>

#include "core/mode_msgs.h"
#include "game/packed_cells.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/sent_packets.h"

using testing_support::SentPackets;

namespace {

// Sends walk and turn requests to a game mode on a test stage and checks the recorded packets byte
// for byte. SetUp enters the stage before it starts recording, and TearDown undoes the two in
// reverse before the base class cleans up.
class WalkRequests : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        m_stage.emplace();
        ASSERT_NO_FATAL_FAILURE(m_stage->Enter());
        m_packets.emplace();
    }
    void TearDown() override {
        m_packets.reset();
        m_stage.reset();
        FreshStateTest::TearDown();
    }

    std::optional<testing_support::GameStage> m_stage;
    std::optional<SentPackets> m_packets;
};

TEST_F(WalkRequests, AWalkSendsTheCellPackedWithDirectionZeroAndATurnBothDirections) {
    m_stage->game.SendMsg(mode_msgs::kWalkRequest, 1023, 517, 0, 0);
    m_stage->game.SendMsg(mode_msgs::kTurnRequest, 3, 6, 0, 0);
    ASSERT_EQ(m_packets->Ids(), (std::vector<uint16_t>{0x0437, 0x07EC}));
    const std::vector<uint8_t>& walk = m_packets->packets[0];
    ASSERT_EQ(walk.size(), 5u);
    // The direction starts at -1 so that the expected 0 can only come from the decoder. The cell
    // and direction share the three bytes after the id, and 1023 fills ten bits.
    int32_t x = 0, y = 0, direction = -1;
    DecodeCellDir(walk.data() + 2, x, y, direction);
    EXPECT_EQ((std::vector<int32_t>{x, y, direction}), (std::vector<int32_t>{1023, 517, 0}));
    // The arguments 3 and 6 change places: the second goes to offset 2, the first to offset 4.
    EXPECT_EQ(m_packets->packets[1], (std::vector<uint8_t>{0xEC, 0x07, 6, 0, 3}));
}

}  // namespace
