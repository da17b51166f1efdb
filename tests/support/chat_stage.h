// What the game mode's message and chat tests share: a message table whose texts name their
// numbers, the chat lines the window manager keeps while no chat window is open, and a stage
// whose mode messages are sent and whose packets are recorded.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/sent_packets.h"

namespace testing_support {

struct ChatLine {
    std::string text;
    uint32_t colour;
    intptr_t kind;
};

// The chat lines the window manager holds while no chat window is open.
std::vector<ChatLine> ChatLines();
// A message table in the working folder: text n is "m<n>" where the program has no built-in text.
void WriteMessageTable();

// The game mode on the stage's map at kNow, with the message table above, no chat window and its
// packets recorded.
class ModeMessageTest : public FreshStateTest {
public:
    static constexpr uint32_t kNow = 100000;

protected:
    void SetUp() override;
    // The mode leaves before the program state it used is rebuilt.
    void TearDown() override;
    intptr_t Send(int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0, intptr_t a4 = 0) {
        return m_stage->game.SendMsg(message, a1, a2, a3, a4);
    }
    StageGame& Game() { return m_stage->game; }
    SentPackets& Packets() { return *m_packets; }

    std::optional<GameStage> m_stage;
    std::optional<SentPackets> m_packets;
};

}  // namespace testing_support
