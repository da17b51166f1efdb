// Recording a replay by mode message into a file of the test's folder, and steering a playback:
// play, hold, speed, stop and end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "actor/actor_message_steps.h"
#include "actor/game_actor.h"
#include "actor/player.h"
#include "app/mode_host.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/map_properties.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "data/item_records.h"
#include "game/mode_actor_names.h"
#include "game/packed_cells.h"
#include "platform/fs.h"
#include "platform/wall_clock.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "replay/replay_start_state.h"
#include "replay/replay_store.h"
#include "request_fixture.h"
#include "support/fresh_state.h"
#include "support/replay_memory.h"
#include "ui/window_mgr.h"
#include "writers/actor_appearance_writer.h"

namespace {

using testing_support::StageClock;

// 2013-04-30 09:05:07 UTC.
int32_t RecordingStartSeconds() { return 1367312707; }

// Fixture for driving the shared replay manager by mode messages. It pins the wall clock, the time
// zone and the play clock, so a recording's start date and its timings come out the same on each
// run. Tests act through Send, then look at the manager's fields, the chat lines and the file left
// in the Replay folder.
class ReplayControl : public testing_support::RequestTest {
protected:
    // The name a recording gets when the Replay folder holds no numbered one and no user-defined
    // name is in force.
    static constexpr char kFirstFile[] = "Replay/QuarnellReplay_0001.qrp";

    // The base is set up first and torn down last. Both overrides are handed back as null in
    // TearDown before the base's own teardown runs.
    void SetUp() override {
        RequestTest::SetUp();
        // The file stores local time, so a fixed zone keeps 09:05:07 from shifting with the
        // machine's settings.
        platform::SetLocalTimeZone("UTC");
        platform::SetWallClock(&RecordingStartSeconds);
        std::filesystem::create_directory("Replay");
        GetReplayFileMgr()->m_isUserDefinedName = false;
        // Play and hold times use this clock, not the wall clock; a test moves it by setting
        // StageClock::now.
        GetReplayMgr()->m_clock = &StageClock::Now;
    }
    void TearDown() override {
        platform::SetWallClock(nullptr);
        platform::SetLocalTimeZone(nullptr);
        RequestTest::TearDown();
    }
    // Joins the lines without a separator, so a search finds a text anywhere in the chat but
    // cannot tell which line held it.
    static std::string AllChatText() {
        std::string text;
        for (const auto& line : testing_support::ChatLines()) text += line.text;
        return text;
    }
    // Reads the file's raw bytes. A file that cannot be opened gives an empty vector, so callers
    // check the size before indexing.
    static testing_support::ReplayBytes FileBytes(const char* name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(ReplayControl, ARecordingHoldsItsChunksInOrderItsStartDateAndTheStartPacketsFirst) {
    // This value is looked for twice: in the header's map type and in the first start packet.
    g_clientContext.MapProperties().m_mapType = 19;
    // One skill with distinct field values, so that the start packets carry exactly one skill
    // record that can be compared field by field.
    PlayerSkillInfo skill;
    skill.m_skillId = 5;
    skill.m_type = 1;
    skill.m_level = 3;
    skill.m_spCost = 12;
    skill.m_attackRange = 2;
    skill.m_isUpgradable = 1;
    g_clientContext.SkillLists().m_playerSkills.push_back(skill);

    Send(mode_msgs::kReplayRecordStart);
    CReplayMgr& replay = *GetReplayMgr();
    EXPECT_EQ(replay.m_mode, CReplayMgr::kRecording);
    EXPECT_NE(AllChatText().find(GetMsgStr(1990)), std::string::npos);
    // A 22-byte packet: id 0x0091 with its low byte first, then the values 1 to 20, so a shifted
    // or shortened copy would show.
    const uint8_t later[] = {0x91, 0x00, 1,  2,  3,  4,  5,  6,  7,  8,  9,
                             10,   11,   12, 13, 14, 15, 16, 17, 18, 19, 20};
    EXPECT_TRUE(replay.RecordPacket(sizeof later, later, CReplayMgr::kStampNow, 0));
    Send(mode_msgs::kReplayRecordStop);
    EXPECT_EQ(replay.m_mode, CReplayMgr::kIdle);
    EXPECT_FALSE(replay.RecordPacket(sizeof later, later, CReplayMgr::kStampNow, 0))
        << "nothing once stopped";
    const std::string saved = AllChatText();
    // Named under the game folder with '/', never by the machine's own path.
    EXPECT_EQ(saved.find(platform::fs::CurrentDirectory()), std::string::npos) << saved;
    EXPECT_NE(saved.find("Replay/QuarnellReplay_0001.qrp" + std::string(GetMsgStr(1991))), std::string::npos)
        << saved;

    const testing_support::ReplayBytes file = FileBytes(kFirstFile);
    // Guards the fixed offsets read below.
    ASSERT_GT(file.size(), CReplayMgr::kDataOffset);
    // The date follows the four magic bytes at 100. The year comes low byte first, 0x07DD being
    // 2013, then month 4, day 30, a zero byte, and 9, 5, 7 for the time.
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 104, file.begin() + 112),
              (std::vector<uint8_t>{0xDD, 0x07, 4, 30, 0, 9, 5, 7}));

    CReplayMgr reader;
    // The path is given with a backslash here although the file was read with '/' above; both must
    // reach the same file.
    ASSERT_TRUE(reader.Open("Replay\\QuarnellReplay_0001.qrp", CReplayMgr::kOpenForReading));
    std::vector<ReplayChunkEntry> stored;
    // An entry of zero length holds no chunk. The directory is laid out by id, so the rest are
    // sorted by offset to recover the order in which the chunks lie in the file.
    for (const ReplayChunkEntry& entry : reader.m_directory)
        if (entry.length) stored.push_back(entry);
    std::sort(stored.begin(), stored.end(), [](auto& a, auto& b) { return a.offset < b.offset; });
    std::vector<int> order;
    for (const ReplayChunkEntry& entry : stored) order.push_back(entry.id);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order.front(), 23);
    EXPECT_EQ(order[order.size() - 2], 20) << "the last snapshot, before the header chunk";
    EXPECT_EQ(order.back(), CReplayMgr::kHeaderChunk);
    EXPECT_EQ(stored.front().offset, CReplayMgr::kDataOffset);
    EXPECT_EQ(reader.m_mapType, 19u);
    // One map type packet, three skill lists and the one packet recorded by hand.
    EXPECT_EQ(reader.m_packetTotal, 5u);

    const auto packets = testing_support::ReplayPackets(file);
    ASSERT_EQ(packets.size(), 5u);
    EXPECT_EQ(packets[0], (testing_support::ReplayBytes{0xD6, 0x01, 19, 0}));
    const uint16_t skillLists[] = {0x10F, 0x235, 0x29D};
    // Packet ids are stored low byte first: 0x0F, 0x01 reads as 0x10F.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(packets[1 + i][0] | packets[1 + i][1] << 8, skillLists[i]);
    // A four-byte head, made of the id and a length word, and one 37-byte skill record. The length
    // word counts the head too, hence 41.
    ASSERT_EQ(packets[1].size(), 4u + 37u);
    EXPECT_EQ(packets[1][2] | packets[1][3] << 8, 41);
    const auto read = ReadSkillRecords(std::span(packets[1]).subspan(4));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(std::tie(read[0].m_skillId, read[0].m_level, read[0].m_spCost, read[0].m_attackRange,
                       read[0].m_isUpgradable),
              std::make_tuple(5, 3, 12u, 2, 1));
    // The packet recorded during play comes after the four start packets, byte for byte as it was
    // given.
    EXPECT_EQ(packets[4], testing_support::ReplayBytes(std::begin(later), std::end(later)));
}

// A name that cannot be used leaves the recorder idle with no chunk written; only the taken name
// says why.
TEST_F(ReplayControl, AStartThatCannotOpenItsFileRecordsNothing) {
    struct Case {
        const char* name;
        bool folderMissing;
        int boxes;
    };
    // "duel" is taken by a file already there, "..\\outside" would leave the Replay folder, and
    // "fresh" is a usable name but has no folder to go into.
    const Case cases[] = {{"duel", false, 1}, {"..\\outside", false, 0}, {"fresh", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::BoxRecorder boxes;
        // Each case starts from an empty or absent folder, whatever the case before left; removing
        // a missing folder is not an error.
        std::filesystem::remove_all("Replay");
        if (!c.folderMissing) {
            std::filesystem::create_directory("Replay");
            // One byte is enough to tell later that the taken file was neither truncated nor
            // overwritten. The temporary stream closes at the end of the statement, so the byte is
            // on disk before the start.
            std::ofstream("Replay/duel.qrp").put('x');
        }
        CReplayFileMgr& files = *GetReplayFileMgr();
        files.m_isUserDefinedName = true;
        files.SetSaveName(c.name);
        // Emptied so that the check for no chat below sees only what this start adds.
        g_windowMgr.m_pendingChatLines.clear();
        Send(mode_msgs::kReplayRecordStart);
        EXPECT_EQ(GetReplayMgr()->m_mode, CReplayMgr::kIdle);
        EXPECT_EQ(GetReplayMgr()->Store(), nullptr);
        EXPECT_EQ(testing_support::BoxesSaying(boxes, GetMsgStr(1989)), c.boxes);
        EXPECT_TRUE(testing_support::ChatLines().empty());
        if (!c.folderMissing) {
            EXPECT_EQ(std::filesystem::file_size("Replay/duel.qrp"), 1u);
        }
        // The place "..\\outside" would reach from inside the Replay folder.
        EXPECT_FALSE(std::filesystem::exists("outside.qrp"));
    }
}

// The clock start is what play time is measured from. Held from 1500 to 2300, it moves on by 800,
// from 1000 to 1800, so at the resume 2300 - 1800 gives the same 500 that had been played at the
// hold.
TEST_F(ReplayControl, AHoldBetweenTwoPlaysMovesTheClockStartOnByTheHeldTime) {
    CReplayMgr& replay = *GetReplayMgr();
    replay.SetMode(CReplayMgr::kPlaybackHeld);
    StageClock::now = 1000;
    Send(mode_msgs::kReplayPlay);
    EXPECT_EQ(replay.m_mode, CReplayMgr::kPlaybackRunning);
    EXPECT_EQ(replay.m_startTime, 1000) << "the first play starts the clock";
    StageClock::now = 1500;
    Send(mode_msgs::kReplayHold);
    EXPECT_EQ(replay.m_mode, CReplayMgr::kPlaybackHeld);
    StageClock::now = 2300;
    Send(mode_msgs::kReplayPlay);
    EXPECT_EQ(replay.m_mode, CReplayMgr::kPlaybackRunning);
    EXPECT_EQ(replay.m_startTime, 1800);
    StageClock::now = 2400;
    Send(mode_msgs::kReplayPlay);
    EXPECT_EQ(replay.m_startTime, 1800) << "a play while playing adds nothing";
}

// Speed doubles or halves between 0.25 and 4, and a step past either end changes nothing. Each
// doubling takes 0.2 off the motion delay factor and each halving adds 0.2, so 4 gives 0.6 and
// 0.25 gives 1.4.
TEST_F(ReplayControl, SpeedStepsRescaleThePlayersMotion) {
    CReplayMgr& replay = *GetReplayMgr();
    Player().ScaleMotionSpeed(1.0f);
    // The delay at factor 1. Every step is compared with this base, so a factor applied on top of
    // the previous one would fail: 0.8 and then 0.6 must give 0.6, not 0.48.
    const float delay = Player().m_motionSpeed;
    const struct {
        int message;
        float speed, factor;
    } steps[] = {{mode_msgs::kReplaySpeedUp, 2, 0.8f},       {mode_msgs::kReplaySpeedUp, 4, 0.6f},
                 {mode_msgs::kReplaySpeedUp, 4, 0.6f},       {mode_msgs::kReplaySpeedDown, 2, 0.8f},
                 {mode_msgs::kReplaySpeedDown, 1, 1},        {mode_msgs::kReplaySpeedDown, 0.5f, 1.2f},
                 {mode_msgs::kReplaySpeedDown, 0.25f, 1.4f}, {mode_msgs::kReplaySpeedDown, 0.25f, 1.4f}};
    for (const auto& step : steps) {
        Send(step.message);
        EXPECT_EQ(replay.m_speedFactor, step.speed);
        EXPECT_FLOAT_EQ(Player().m_motionSpeed, delay * step.factor);
    }
}

// Both messages ask for mode 0 on login.rsw. They differ in the login state left for it and in the
// replay mode: a stop leaves the playback held, an end leaves the manager idle.
TEST_F(ReplayControl, StopAndEndLeaveForTheLoginMode) {
    const struct {
        int message, loginState, mode;
    } cases[] = {{mode_msgs::kReplayStop, 25, CReplayMgr::kPlaybackHeld},
                 {mode_msgs::kReplayEnd, 26, CReplayMgr::kIdle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        GetReplayMgr()->SetMode(CReplayMgr::kPlaybackRunning);
        // Reset to a value neither case expects, so the second cannot pass on the mode number set
        // by the first.
        g_modeHost.m_nextModeNumber = -1;
        Send(c.message);
        EXPECT_EQ(g_startupState.firstLoginState, c.loginState);
        EXPECT_EQ(GetReplayMgr()->m_mode, c.mode);
        EXPECT_EQ(g_modeHost.m_nextModeNumber, 0);
        EXPECT_STREQ(g_modeHost.m_nextMapName, "login.rsw");
    }
}

// A recording made in the game, played from its start in a fresh client: the player is back under its
// name on its cell with its body and level, and the guide and the jelly stand where they stood.
TEST_F(ReplayControl, APlaybackStartsWithTheRecordedPlayerAndTheActorsAroundIt) {
    constexpr uint32_t kGuide = 110001, kJelly = 110002;
    // Brings an actor in through the packet handler, the way the game meets one, instead of
    // placing it directly.
    const auto appear = [this](uint8_t type, uint32_t id, uint16_t job, int32_t x, int32_t y,
                               const char* name) {
        game_packets::Appearance a;
        a.type = type, a.actorId = id, a.job = job, a.speed = 150, a.name = name;
        PackCellDir(x, y, 0, a.cells);
        testing_support::HandlePacket(Game(), game_packets::ActorAppearance(0x857, a));
    };
    {
        // All of this is set before the start message, and no packet is handled between start and
        // stop, so playback can restore it only from the state the recording itself wrote.
        CClientContext& c = g_clientContext;
        c.PlayerName().SetPlayerName("Ferrow");
        c.PlayerName().SetSex(1);
        c.PlayerStatus().SetJob(4);
        c.PlayerStatus().m_baseLevel = 12;
        std::strcpy(c.LoginValues().m_curMapName, "stage");
        PlaceOnCell(Player(), 12, 9);
        appear(6, kGuide, 86, 15, 9, "Guide");
        appear(5, kJelly, 1002, 17, 11, "Jelly");
        Send(mode_msgs::kReplayRecordStart);
        Send(mode_msgs::kReplayRecordStop);
    }
    // Taken into memory now, so playback needs nothing but these bytes once the program state is
    // rebuilt.
    const testing_support::ReplayBytes file = FileBytes(kFirstFile);
    // Taken down in the reverse of the order they are made again below, before the state is
    // rebuilt.
    m_packets.reset();
    m_stage.reset();
    testing_support::RebuildProgramState();

    CReplayMgr& replay = *GetReplayMgr();
    ASSERT_TRUE(replay.OpenStore(std::make_unique<MemoryReplayStore>(file), CReplayMgr::kOpenForReading));
    // The start state goes into the context before the stage is entered, so that entering builds
    // the player from the recorded values. Held mode keeps the play clock standing meanwhile.
    replay.SetMode(CReplayMgr::kPlaybackHeld);
    ApplyReplayStartState(replay, g_clientContext);
    m_stage.emplace();
    testing_support::WriteMessageTable();
    // A fatal failure inside Enter would return only from Enter; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(m_stage->Enter(kNow));
    m_packets.emplace();

    EXPECT_STREQ(g_clientContext.PlayerName().GetPlayerName(), "Ferrow");
    EXPECT_EQ(Game().Names().m_actorNames[Player().m_gid], "Ferrow");
    EXPECT_EQ(std::make_tuple(Player().m_cellX, Player().m_cellY), std::make_tuple(12, 9));
    EXPECT_EQ(std::make_tuple(Player().m_job, Player().m_sex), std::make_tuple(4, 1));
    EXPECT_EQ(g_clientContext.PlayerStatus().m_baseLevel, 12);
    for (const auto& [id, name, x, y] :
         {std::make_tuple(kGuide, "Guide", 15, 9), std::make_tuple(kJelly, "Jelly", 17, 11)}) {
        SCOPED_TRACE(name);
        const CGameActor* actor = Game().FindActor(id);
        // Stops here if the actor did not come back, as it is dereferenced next.
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(std::make_tuple(actor->m_cellX, actor->m_cellY), std::make_tuple(x, y));
        EXPECT_EQ(Game().Names().m_actorNames[id], name);
    }
    // Takes the shared manager out of playback before the fixture is torn down.
    replay.SetMode(CReplayMgr::kIdle);
}

}  // namespace
