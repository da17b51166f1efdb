// The packet handlers' fixture.
#include "packet_pump.h"

#include "core/msg_string_table.h"
#include "net/connection.h"
#include "recording_actor.h"
#include "world/world.h"

namespace game_test {

// Puts a game mode on the stage map for each test, feeds it bytes and takes it down again. The
// string table is loaded before the stage is entered, and the message list and packet recorder
// start afterwards, so tests see only what their own packets cause. The static hour count outlives
// the mode and must be reset.
void PacketPump::SetUp() {
    FreshStateTest::SetUp();
    CGameMode::s_lastWarnedHours = 0;
    m_stage.emplace();
    std::string table;
    // Message n reads "m" and its number, so a wrong number shows as different text.
    for (int n = 0; n < kMsgStringCount; ++n) table += "m" + std::to_string(n) + "#\r\n";
    testing_support::WriteFile("data/msgStringTable.txt", table);
    LoadMsgStringTable();
    ASSERT_NO_FATAL_FAILURE(m_stage->Enter(kNow));
    Stage().m_sent.clear();
    m_packets.emplace();
}

void PacketPump::TearDown() {
    m_packets.reset();
    m_stage.reset();
    GetConnection()->Disconnect();
    GetConnection()->ResetQueues();
    FreshStateTest::TearDown();
}

void PacketPump::Arrive(const std::string& bytes) {
    GetConnection()->m_recvQueue.Append(static_cast<int>(bytes.size()), bytes.data());
}

void PacketPump::Pump(const std::string& bytes) {
    Arrive(bytes);
    Game().ProcessPackets();
}

std::vector<int> PacketPump::ModeMessages() const {
    std::vector<int> numbers;
    for (const auto& [number, arg] : m_stage->game.m_sent) numbers.push_back(number);
    return numbers;
}

RecordingActor* PacketPump::AddActor(uint32_t id) {
    auto* actor = new RecordingActor;
    actor->m_gid = id;
    Game().m_world->m_ownedObjects.push_back(actor);
    Game().m_world->m_actors.push_back(actor);
    return actor;
}

}  // namespace game_test
