// The stage the request tests share: a game mode on the stage's map with a message table whose text
// n is "m<n>", every packet it sends recorded, and the chat lines and boxes it shows.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/sent_packets.h"
#include "support/test_env.h"

class CPlayer;

namespace testing_support {

struct ChatLine {
    std::string text;
    uint32_t colour;
    intptr_t kind;
};

// The chat lines the window manager holds while no chat window is open.
std::vector<ChatLine> ChatLines();
// A message table in the current folder: text n is "m<n>" where the program has no built-in text.
void WriteMessageTable();
// The box pictures the test folder lacks are boxes too: those are not counted.
int BoxesSaying(const BoxRecorder& boxes, const std::string& text);

// A packet's expected bytes: its id, its length and little-endian fields {offset, width, value}.
struct PacketField {
    size_t at;
    int width;
    uint32_t value;
};
std::vector<uint8_t> PacketOf(uint16_t id, size_t length, std::initializer_list<PacketField> fields = {});
// The packet's length is the one the packet-length table gives its id, or at least its fixed part.
void ExpectTableLength(const std::vector<uint8_t>& packet);

class RequestTest : public FreshStateTest {
public:
    static constexpr uint32_t kNow = 100000;

protected:
    void SetUp() override;
    // The mode leaves before the program state it used is rebuilt.
    void TearDown() override;
    intptr_t Send(int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0, intptr_t a4 = 0) {
        return m_stage->game.SendMsg(message, a1, a2, a3, a4);
    }
    template <typename T>
    static intptr_t Ptr(const T* p) {
        return reinterpret_cast<intptr_t>(p);
    }
    StageGame& Game() { return m_stage->game; }
    CPlayer& Player();
    SentPackets& Packets() { return *m_packets; }
    // The one packet sent since the last check is this one, of its table length; the record is cleared.
    void ExpectSent(const std::vector<uint8_t>& packet);
    // A window of the id, registered as open.
    void OpenWindow(int id);
    void CloseWindow(int id);

    std::optional<GameStage> m_stage;
    std::optional<SentPackets> m_packets;
};

}  // namespace testing_support
