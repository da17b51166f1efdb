// The game mode's packet pump: which ids have a row and what the rest do to the stream, the greeting
// wait, whole and partial packets, the fixed answers, the values the dispatch keeps itself, the
// replay's feed and the hourly play-time notice.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "context/window_states.h"
#include "core/packet_id_generator.h"
#include "data/guild_info.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_actor_names.h"
#include "game/mode_name_balloons.h"
#include "game/mode_walk_and_camera.h"
#include "game/overlays.h"
#include "net/bare_answers.h"
#include "net/connection.h"
#include "net/net_settings.h"
#include "net/packet_length_table.h"
#include "net/start_wait.h"
#include "packet_pump.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "replay/replay_mgr.h"
#include "support/replay_memory.h"
#include "support/scripted_peer.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"
#include "writers/game_packet_writer.h"

namespace game_test {
namespace {

using game_packets::ActorName;
using game_packets::Zeroed;
using testing_support::StageClock;

// Drives the game mode's ProcessPackets one frame at a time: Pump appends bytes to the
// connection's receive queue and runs the frame, then a test looks at the state changed, the bytes
// left and what was sent. Many streams end in a marker packet, which names the actor kMarkerId, so
// the name shows that the dispatch got past whatever came before it. The connection, the client
// context and the replay manager are shared by the whole process, so tests that record or play
// back set the replay manager to idle when they finish.
constexpr uint32_t kMarkerId = 0x4D4B;

// A packet whose effect shows that the pump reached it: the marker actor's name.
std::string Marker(std::string_view name = "marker") { return ActorName(0x95, kMarkerId, name); }

// Writes the id low byte first, so 0x2de becomes de 02. The braces build the string from two
// characters, which keeps a zero high byte that a C string would lose.
std::string Bare(uint16_t id) {
    return std::string{static_cast<char>(id & 0xff), static_cast<char>(id >> 8)};
}

class PacketDispatch : public PacketPump {
protected:
    // Compares the whole name, so another name stored under the same id does not count as the
    // marker.
    bool MarkerSeen() { return Game().GetActorName(kMarkerId) == "marker"; }
};

TEST_F(PacketDispatch, EveryRowTakesItsPacketWholeAndTheNextPacketFollows) {
    // These ids have a row, but their packets must cause no answer and no mode message.
    const std::set<uint16_t> ignored = {0x75,  0x76,  0x77,  0x7a,  0x83,  0x84,  0x164, 0x187,
                                        0x1cc, 0x1e0, 0x227, 0x283, 0x851, 0x853, 0x855, 0x90d};
    // These leave the map or the server, or end the game; their own tests follow them.
    const std::set<uint16_t> leaving = {0x73, 0x2eb, 0x91, 0x92, 0x81, 0x18b};
    int rows = 0;
    for (uint16_t id = 0; id < 0x1000; ++id) {
        if (!HasPacketRow(id)) continue;
        // Counted before the leaving ids are skipped, so the total below covers them too.
        ++rows;
        if (leaving.contains(id)) continue;
        // Names, sent packets and mode messages are emptied for each id, or the marker left by the
        // previous id would hide a failure of this one.
        Game().Names().m_actorNames.clear();
        m_packets->Clear();
        Stage().m_sent.clear();
        // A row that took too few or too many bytes would leave the marker out of step, and its
        // name would not be stored.
        Pump(Zeroed(id) + Marker());
        ASSERT_TRUE(MarkerSeen()) << std::hex << id;
        EXPECT_EQ(GetConnection()->m_recvQueue.GetSize(), 0) << std::hex << id;
        if (ignored.contains(id)) {
            EXPECT_TRUE(m_packets->packets.empty()) << std::hex << id;
            EXPECT_TRUE(ModeMessages().empty()) << std::hex << id;
        }
    }
    // Adding or removing a row below 0x1000 changes this number.
    EXPECT_EQ(rows, 561);
    // The loop above passes over ids without a row, so an ignored id that lost its row would go
    // unnoticed there.
    for (uint16_t id : ignored) EXPECT_TRUE(HasPacketRow(id)) << std::hex << id;
}

TEST_F(PacketDispatch, AnIdWithoutARowClosesTheStreamAndNothingAfterItRuns) {
    // The explicit sizes keep the zero bytes in the literals; read as a C string, the first
    // literal would be empty.
    for (const std::string& unknown :
         {Zeroed(0x74), std::string("\x00\x80\x04\x00", 4), std::string("\xff\xff\x06\x00\x01\x02", 6)}) {
        Game().Names().m_actorNames.clear();
        Game().m_loopCond = 1;
        Stage().m_sent.clear();
        Pump(unknown + Marker());
        EXPECT_FALSE(MarkerSeen());
        // The marker's bytes are dropped along with the unknown packet, not left for a later
        // frame.
        EXPECT_EQ(GetConnection()->m_recvQueue.GetSize(), 0);
        Pump();
        // Stops here on an empty list, since front() needs an element.
        ASSERT_FALSE(ModeMessages().empty());
        EXPECT_EQ(ModeMessages().front(), 1) << "the next poll reports the closed stream";
    }
}

TEST_F(PacketDispatch, TheGreetingWaitTakesFourBytesAloneThenPacketsFlowFromTheNextFrame) {
    g_isAwaitingAccountId = true;
    // Three bytes are one short of the greeting, so they stay queued and the wait goes on.
    Pump("\x01\x02\x03");
    EXPECT_TRUE(g_isAwaitingAccountId);
    EXPECT_EQ(GetConnection()->m_recvQueue.GetSize(), 3);
    // The fourth byte completes the greeting. The marker arrives in the same frame but stays in
    // the queue until the next one.
    Pump("\x04" + Marker());
    EXPECT_FALSE(g_isAwaitingAccountId);
    EXPECT_FALSE(MarkerSeen()) << "no packet in the frame that took the greeting";
    Pump();
    EXPECT_TRUE(MarkerSeen());
}

TEST_F(PacketDispatch, WholePacketsGoInOrderAndAPartialOneWaitsForItsRest) {
    const std::string third = ActorName(0x95, 3, "third");
    // Both first packets name actor 1, so ending with "second" proves their order. Only 10 of the
    // third packet's 30 bytes arrive, so actor 3 must stay unnamed until the other 20 follow.
    Pump(ActorName(0x95, 1, "first") + ActorName(0x95, 1, "second") + third.substr(0, 10));
    EXPECT_EQ(Game().GetActorName(1), "second");
    EXPECT_EQ(Game().GetActorName(3), "");
    Pump(third.substr(10));
    EXPECT_EQ(Game().GetActorName(3), "third");
}

TEST_F(PacketDispatch, EachBarePacketIsAnsweredAtOnceWithItsOwnRegisteredId) {
    std::set<uint16_t> received, answers;
    for (const BareAnswer& pair : BareAnswers()) {
        received.insert(pair.received);
        answers.insert(pair.answer);
        // The length table must know the answer's id with a size of 2, the same two bytes that are
        // compared below.
        EXPECT_EQ(GetPacketLengthTable().GetLength(pair.answer), std::make_pair(1, 2))
            << std::hex << pair.answer;
        m_packets->Clear();
        Pump(Bare(pair.received) + Marker());
        ASSERT_EQ(m_packets->packets.size(), 1u) << std::hex << pair.received;
        EXPECT_EQ(m_packets->packets[0], std::vector<uint8_t>({static_cast<uint8_t>(pair.answer),
                                                               static_cast<uint8_t>(pair.answer >> 8)}));
        EXPECT_TRUE(MarkerSeen());
    }
    // A set drops repeats, so these sizes mean 84 different received ids and 84 different answers.
    EXPECT_EQ(received.size(), 84u);
    EXPECT_EQ(answers.size(), 84u);
    for (uint16_t answer : answers) EXPECT_FALSE(received.contains(answer)) << std::hex << answer;
    // An id that has a row but no bare answer gives 0.
    EXPECT_EQ(FindBareAnswer(0x95), 0);
}

// Over a real connection the map server sees each answer as two bytes, its id scrambled by the
// next value of the seed's sequence, in the order the bare packets came.
TEST_F(PacketDispatch, EachBareAnswerReachesTheServerByteForByte) {
    std::string bare, expected;
    const PacketIdSeed seed = GetMapServerSeed();
    // This generator mirrors the connection's own: both start from the same seed, and each answer
    // uses up one value. One answer too many, too few or out of order would change the bytes from
    // there on.
    CPacketIdGenerator wire;
    wire.Init(seed.state, seed.multiplier, seed.increment);
    for (const BareAnswer& pair : BareAnswers()) {
        bare += Bare(pair.received);
        expected += Bare(static_cast<uint16_t>(pair.answer ^ wire.Next()));
    }
    using testing_support::ScriptedPeer;
    ScriptedPeer peer({ScriptedPeer::Send(bare), ScriptedPeer::Serve([](std::string_view) { return ""; })});
    const ServerAddress address = peer.Address();
    ASSERT_TRUE(GetConnection()->Connect(&address));
    // Seeded before the polling starts, so that the first answer is scrambled with the first value
    // of the sequence.
    GetPacketIdGenerator()->Init(seed.state, seed.multiplier, seed.increment);
    // The stream may arrive in pieces over the socket, so the pump runs until the peer has as many
    // bytes as expected. Only then is the content compared.
    ASSERT_TRUE(testing_support::PollUntil(*GetConnection(), [&] {
        Game().ProcessPackets();
        return peer.ReceivedSize() >= expected.size();
    }));
    EXPECT_EQ(peer.Received(), expected);
}

TEST_F(PacketDispatch, TheDispatchKeepsItsOwnValuesSignedAsTheyCame) {
    // The starting values differ from the expected ones, so each check needs its packet to have
    // been handled.
    Game().Walk().m_walkBlocked = 1;
    g_clientContext.PlayerStatus().m_battleScores[0] = g_clientContext.PlayerStatus().m_battleScores[1] = -1;
    // Ids and values come low byte first. The bytes fe ff are 0xfffe, which is -2 as a signed
    // 16-bit number and would be 65534 unsigned. The explicit sizes keep the zero bytes inside the
    // literals.
    Pump(Bare(0x93) + std::string("\x3a\x01\xfe\xff", 4) + std::string("\x4e\x01\x05\x00\x00\x80", 6) +
         std::string("\xde\x02\x03\x00\x0c\x00", 6) + std::string("\x3d\x08\x07\x00\xff\xff", 6));
    EXPECT_EQ(Game().Walk().m_walkBlocked, 0);
    EXPECT_EQ(g_clientContext.PlayerStatus().m_attackRange, -2);
    // The top bit of the 32-bit mask must survive, so the value is negative as an int32_t.
    EXPECT_EQ(g_guildInfoObject.Object().m_pageAccessMask, static_cast<int32_t>(0x80000005));
    g_guildInfoObject.Object().Clear();
    EXPECT_EQ(g_clientContext.PlayerStatus().m_battleScores[0], 3);
    EXPECT_EQ(g_clientContext.PlayerStatus().m_battleScores[1], 12);
    EXPECT_EQ(g_clientContext.WindowStates().m_storeSearchMarkX, 7);
    EXPECT_EQ(g_clientContext.WindowStates().m_storeSearchMarkY, -1);
}

TEST_F(PacketDispatch, TheEntryQueuePacketsReachTheQueueManager) {
    CEntryQueueMgr& queue = *CEntryQueueMgr::GetInstance();
    queue.m_applied = 1;
    Pump(Zeroed(0x90e));
    EXPECT_EQ(queue.m_applied, 0) << "the reset ends the applied state";
    Pump(Zeroed(0x8df) + Zeroed(0x8df));  // a second ready notice takes the question away again
    EXPECT_EQ(g_windowMgr.GetWindow(215), nullptr);
}

TEST_F(PacketDispatch, WhileRecordingTheTakenPacketsOfRecordedIdsAreKept) {
    CReplayMgr* replay = GetReplayMgr();
    testing_support::RecordIntoMemory(*replay);
    const std::string marker = Marker();
    // The packet without a row comes last because it closes the stream, and a marker after it
    // would be dropped.
    Pump(marker + Zeroed(0x74));
    EXPECT_EQ(replay->m_periodicCalls, 1) << "the header's periodic rewrite is asked once a frame";
    const auto records = testing_support::ReplayPackets(testing_support::RecordedBytes(*replay));
    ASSERT_EQ(records.size(), 1u) << "0x74 carries no record flag";
    // The record holds the packet as it came, id included.
    EXPECT_EQ(records[0], std::vector<uint8_t>(marker.begin(), marker.end()));
    replay->SetMode(CReplayMgr::kIdle);
}

TEST_F(PacketDispatch, ARecordedPacketKeepsItsTimeSinceTheRecordingStartedAndPlaysBackThen) {
    // Static, so that the lambda below can read it without a capture.
    static uint32_t replayNow = 0;
    CReplayMgr* replay = GetReplayMgr();
    replay->m_clock = [] { return replayNow; };
    testing_support::RecordIntoMemory(*replay);
    replayNow = 20000;
    // Times are stored relative to this call: started at 20000 and pumped at 20750, the packet is
    // stored at 750.
    replay->StartClock();
    replayNow = 20750;
    const std::string marker = Marker();
    Pump(marker);
    const auto bytes = testing_support::RecordedBytes(*replay);
    replay->SetMode(CReplayMgr::kIdle);
    // Removes the test's clock from the shared manager, or later tests would read it.
    replay->m_clock = nullptr;

    CReplayMgr player;
    ASSERT_TRUE(player.OpenStore(std::make_unique<MemoryReplayStore>(bytes), CReplayMgr::kOpenForReading));
    player.SeekToPackets();
    player.m_mode = CReplayMgr::kPlaybackRunning;
    // As large as a uint16_t length can report.
    std::vector<uint8_t> buffer(UINT16_MAX);
    uint16_t id = 0, length = 0;
    player.m_playClock = 749;
    // The early read must also leave the packet in place, because the read at 750 has to return
    // it.
    EXPECT_FALSE(player.ReadNextPacket(buffer, &id, &length)) << "not due before its time";
    player.m_playClock = 750;
    ASSERT_TRUE(player.ReadNextPacket(buffer, &id, &length));
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + length), marker);
}

TEST_F(PacketDispatch, PlaybackFeedsOnlyTheRecordingAndARecordTooLongForTheBufferEndsIt) {
    CReplayMgr* replay = GetReplayMgr();
    // 7200000 ms is two hours, so a notice would be due if playback did not hold it back. The
    // unsigned subtraction wraps below zero.
    g_clientContext.LoginValues().m_loginTime = kNow - 7200000;
    const std::string marker = Marker();
    // The id is the marker's own, 0x0095, so the record is refused for its length and not for an
    // unknown id.
    std::vector<uint8_t> tooLong(20481, 0);
    tooLong[0] = 0x95;
    const std::vector<uint8_t> markerBytes(marker.begin(), marker.end());
    // The marker after the long record is there to show that playback has stopped: were it played,
    // the packet count would be 2.
    testing_support::PlayBackPackets(*replay, {markerBytes, tooLong, markerBytes});
    // Names the same actor differently, so reading the connection would show in the name as well
    // as in the queue size.
    Arrive(ActorName(0x95, kMarkerId, "from the wire"));
    Game().ProcessPackets();
    EXPECT_TRUE(MarkerSeen());
    EXPECT_EQ(replay->m_packetCount, 1u) << "nothing is played after the long record";
    // This buffer could hold the 20481 bytes, so a failed read means that the stream has ended and
    // not that the record does not fit.
    std::vector<uint8_t> buffer(UINT16_MAX);
    uint16_t id = 0, length = 0;
    EXPECT_FALSE(replay->ReadNextPacket(buffer, &id, &length)) << "the stream has ended";
    EXPECT_EQ(GetConnection()->m_recvQueue.GetSize(), 30) << "the connection is not read";
    EXPECT_EQ(Game().Balloons().m_broadcastBalloon, nullptr) << "no notice during playback";
    replay->SetMode(CReplayMgr::kIdle);
}

TEST_F(PacketDispatch, EachNewWholeHourOfPlayFillsTheNoticeOnce) {
    g_clientContext.LoginValues().m_loginTime = kNow;
    // One millisecond short of a full hour since login.
    StageClock::now = kNow + 3599999;
    Pump();
    EXPECT_EQ(Game().Balloons().m_broadcastBalloon, nullptr);
    StageClock::now = kNow + 3600000;
    Pump();
    UITransBalloonText* balloon = Game().Balloons().m_broadcastBalloon;
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->m_lines,
              std::vector<std::string>({"1 시간이 경과했습니다.",
                                        "과도한 게임이용은 정상적인 일상생활에 지장을 줄 수 있습니다."}));
    EXPECT_EQ(balloon->m_fontColor, 0x62B0FFu);
    // Centred on a 640-pixel screen, 51 from the top.
    EXPECT_EQ(balloon->m_x, 320 - balloon->GetWidth() / 2);
    EXPECT_EQ(balloon->m_y, 51);
    // At exactly 20000 ms after the fill the same balloon is still up; one more millisecond takes
    // it away.
    StageClock::now += 20000;
    Pump();
    EXPECT_EQ(Game().Balloons().m_broadcastBalloonTime, kNow + 3600000) << "the same hour is not told twice";
    EXPECT_EQ(Game().Balloons().m_broadcastBalloon, balloon);
    StageClock::now += 1;
    Pump();
    EXPECT_EQ(Game().Balloons().m_broadcastBalloon, nullptr) << "gone 20000 ms after its fill";
    // Two whole hours since login count as a new hour, so the notice is filled again with the new
    // number.
    StageClock::now = kNow + 7200000;
    Pump();
    ASSERT_NE(Game().Balloons().m_broadcastBalloon, nullptr);
    EXPECT_EQ(Game().Balloons().m_broadcastBalloon->m_lines.front(), "2 시간이 경과했습니다.");
}

}  // namespace
}  // namespace game_test
