// Replay files: a recording read back with its head, chunks and packets due by the play clock, the
// play clock's speeds, the recording rule, files damaged in their head, directory and records, and
// the folder's list and names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tagged_records.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "support/fresh_state.h"
#include "support/replay_memory.h"
#include "support/test_env.h"

namespace {

using testing_support::ReplayBytes;

// A clock that moves only when a test sets it. It has a static function because m_clock takes a
// plain function address, and one shared value, so a writer and a reader in the same test see the
// same time.
struct ReplayTestClock {
    static inline uint32_t now = 0;
    static uint32_t Now() { return now; }
};

// Fixture with builders for packets and a state chunk. The clock is static and outlives a test, so
// each one starts it again at 1000.
class ReplayFile : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        ReplayTestClock::now = 1000;
    }
    // Makes a packet with its id in the first two bytes, low byte first, and a fixed filler after
    // it. The length must be at least 2, as both id bytes are written without a check.
    static ReplayBytes Packet(uint16_t id, size_t length) {
        ReplayBytes bytes(length, 0x5A);
        bytes[0] = static_cast<uint8_t>(id);
        bytes[1] = static_cast<uint8_t>(id >> 8);
        return bytes;
    }
    // Chunk content that is known byte for byte, so a chunk read back can be compared as a whole.
    static ReplayBytes StateBlock() {
        ReplayBytes block;
        AppendTagged(block, 1000);
        AppendU32(block, 0xC0FFEE);
        AppendTagged(block, 1001);
        return block;
    }
    // Reads until the manager has no more to give, which means either that nothing further is due
    // yet or that the stream has ended. The buffer is reused, so each packet's bytes are copied
    // out before the next read.
    static std::vector<ReplayBytes> Deliver(CReplayMgr& replay) {
        std::vector<ReplayBytes> delivered;
        std::vector<uint8_t> buffer(20480);
        uint16_t id = 0, length = 0;
        while (replay.ReadNextPacket(buffer, &id, &length))
            delivered.emplace_back(buffer.begin(), buffer.begin() + length);
        return delivered;
    }
};

TEST_F(ReplayFile, ARecordingReadsBackItsHeadItsChunksAndItsPacketsWhenThePlayClockReachesThem) {
    CReplayMgr writer;
    writer.m_clock = &ReplayTestClock::Now;
    ASSERT_TRUE(writer.OpenStore(std::make_unique<MemoryReplayStore>(), CReplayMgr::kOpenForWriting));
    // The values after the map name are the map type, cell x and y, start direction, service type,
    // server type and sex, which the reader compares below in that order.
    ASSERT_TRUE(
        writer.SetClientInfo({2020, 6, 7, 0, 8, 9, 10}, "Tessaly", "brook_field", 4, 120, 87, 3, 1, 2, 1));
    ASSERT_TRUE(writer.WriteChunkVector(3, StateBlock(), CReplayMgr::kAppendChunk));
    ASSERT_TRUE(writer.WriteHeader(CReplayMgr::kHeaderStart));
    writer.BeginPacketChunk();
    writer.SetMode(CReplayMgr::kRecording);
    // Time 0 of the recording is clock 1000, so the packet recorded at 1250 is stamped 250.
    writer.StartClock();
    ReplayTestClock::now = 1250;
    const ReplayBytes seen = Packet(0x95, 30), windowRecord = Packet(CReplayMgr::kUiRecordId, 8);
    EXPECT_TRUE(writer.RecordBuffer(seen, CReplayMgr::kStampNow, 0));
    EXPECT_FALSE(writer.RecordBuffer(Packet(0x74, 3), CReplayMgr::kStampNow, 0)) << "no record flag";
    ReplayTestClock::now = 1300;
    // Stamped 50 past the present moment: 300 + 50 = 350.
    EXPECT_TRUE(writer.RecordBuffer(windowRecord, CReplayMgr::kStampNowPlus, 50));
    ReplayTestClock::now = 4000;
    // Fixes the total time at 4000 - 1000 = 3000, the point where playback ends.
    writer.UpdateElapsed();
    const ReplayBytes file = testing_support::RecordedBytes(writer);

    CReplayMgr reader;
    reader.m_clock = &ReplayTestClock::Now;
    ASSERT_TRUE(reader.OpenStore(std::make_unique<MemoryReplayStore>(file), CReplayMgr::kOpenForReading));
    EXPECT_STREQ(reader.m_playerName, "Tessaly");
    EXPECT_STREQ(reader.m_mapName, "brook_field");
    EXPECT_EQ(std::tie(reader.m_mapType, reader.m_cellX, reader.m_cellY, reader.m_startDirection,
                       reader.m_serviceType, reader.m_serverType, reader.m_sex, reader.m_totalTime,
                       reader.m_packetTotal),
              std::make_tuple(4u, 120u, 87u, 3u, 1u, 2u, 1, 3000u, 2u));
    EXPECT_EQ(reader.m_directory[CReplayMgr::kHeaderChunk].length, 254u);
    const ReplayChunkEntry& state = reader.m_directory[3];
    EXPECT_EQ(state.offset, CReplayMgr::kDataOffset);
    EXPECT_EQ(reader.ReadChunk(3), StateBlock());
    // Stored bytes differ from the content, so the equal result above shows that ReadChunk undoes
    // the encoding.
    EXPECT_NE(ReplayBytes(file.begin() + state.offset, file.begin() + state.offset + state.length),
              StateBlock())
        << "the chunk's bytes are not stored as they are";
    // An id without a stored chunk reads as empty.
    for (int id : {0, 5, 24, 25}) EXPECT_TRUE(reader.ReadChunk(id).empty()) << id;

    reader.SeekToPackets();
    reader.SetMode(CReplayMgr::kPlaybackRunning);
    reader.StartClock();
    EXPECT_TRUE(Deliver(reader).empty()) << "nothing is due at 0";
    // The play clock stands exactly at the first stamp, 250. A packet is due on reaching its
    // stamp, and the second one, at 350, has to wait.
    ReplayTestClock::now += 250;
    EXPECT_TRUE(reader.AdvanceClock());
    EXPECT_EQ(Deliver(reader), std::vector<ReplayBytes>{seen});
    ReplayTestClock::now += 100;
    reader.AdvanceClock();
    EXPECT_EQ(Deliver(reader), std::vector<ReplayBytes>{windowRecord});
    // 350 + 5000 is far past the total, so the play clock is cut to 3000 and the playback goes to
    // held by itself.
    ReplayTestClock::now += 5000;
    EXPECT_FALSE(reader.AdvanceClock()) << "the end is reached";
    EXPECT_EQ(reader.m_playClock, 3000u);
    EXPECT_EQ(reader.m_mode, CReplayMgr::kPlaybackHeld);
}

TEST_F(ReplayFile, TheSpeedStepsScaleThePlayClockAndDropTheFraction) {
    CReplayMgr replay;
    replay.m_clock = &ReplayTestClock::Now;
    replay.m_totalTime = 100000;
    const struct {
        int steps;  // up when positive
        float speed;
        // The advance is the frame time multiplied by the speed and cut to a whole number: 16 * 4
        // = 64, 8 * 0.25 = 2, but 3 * 0.25 = 0.75 gives 0. The counts of 5 and -4 go one or more
        // steps past the ends and stay at 4 and 0.25.
        uint32_t frame, advance;
    } cases[] = {{2, 4, 16, 64}, {5, 4, 16, 64}, {-4, 0.25f, 3, 0}, {-4, 0.25f, 8, 2}, {0, 1, 16, 16}};
    for (const auto& c : cases) {
        replay.m_speedFactor = 1;
        for (int i = 0; i < std::abs(c.steps); ++i) c.steps > 0 ? replay.SpeedUp() : replay.SpeedDown();
        EXPECT_EQ(replay.m_speedFactor, c.speed);
        replay.SetMode(CReplayMgr::kPlaybackRunning);
        replay.m_playClock = 0;
        // The advance is measured from the last tick, so setting it to the present makes c.frame
        // the whole of the step.
        replay.m_lastTick = static_cast<int32_t>(ReplayTestClock::now);
        ReplayTestClock::now += c.frame;
        EXPECT_TRUE(replay.AdvanceClock());
        EXPECT_EQ(replay.m_playClock, c.advance) << c.speed;
    }
    replay.SetMode(CReplayMgr::kPlaybackHeld);
    // The clock still shows 16 from the last case, although 500 have passed.
    ReplayTestClock::now += 500;
    replay.AdvanceClock();
    EXPECT_EQ(replay.m_playClock, 16u) << "a held clock stands";
    // 3723900 ms is 1 h 2 min 3 s and 900 ms. Hours are packed from bit 0, minutes from bit 16 and
    // seconds from bit 24, and the rest is dropped.
    replay.m_totalTime = 3723900;
    EXPECT_EQ(replay.GetPlayTimeHMS(), 1u | 2u << 16 | 3u << 24);
}

TEST_F(ReplayFile, TheChatOptionLeavesOutOnlyTheChatPackets) {
    CReplayMgr replay;
    // With this option at 0, packets 0x8d and 0x97 are left out; other recorded packets and the
    // window records are not affected.
    replay.m_optionBlock[6] = 0;
    EXPECT_FALSE(replay.ShouldRecordPacket(0x8d));
    EXPECT_FALSE(replay.ShouldRecordPacket(0x97));
    EXPECT_TRUE(replay.ShouldRecordPacket(0x95));
    EXPECT_TRUE(replay.ShouldRecordPacket(CReplayMgr::kUiRecordId));
    replay.m_optionBlock[6] = 1;
    EXPECT_TRUE(replay.ShouldRecordPacket(0x8d));
    EXPECT_FALSE(replay.RecordBuffer(Packet(0x95, 30), CReplayMgr::kStampNow, 0)) << "no file is open";
}

// A file copied while it is recorded cannot be played: before the first periodic rewrite its
// directory is empty, after it the header chunk says the recording is under way.
TEST_F(ReplayFile, OnlyAClosedRecordingPlays) {
    CReplayMgr writer;
    writer.OpenStore(std::make_unique<MemoryReplayStore>(), CReplayMgr::kOpenForWriting);
    writer.WriteHeader(CReplayMgr::kHeaderStart);
    writer.BeginPacketChunk();
    // A view into the store the writer still owns, valid only while the writer keeps it open.
    const auto* memory = dynamic_cast<const MemoryReplayStore*>(writer.Store());
    // Copies the bytes as they are at the moment of the call and opens them in a new reader, as if
    // the file had been copied while being recorded.
    const auto opens = [memory] {
        CReplayMgr reader;
        return reader.OpenStore(std::make_unique<MemoryReplayStore>(memory->m_bytes),
                                CReplayMgr::kOpenForReading);
    };
    EXPECT_FALSE(opens()) << "no directory yet";
    // Makes 1199 calls. The 1200th, below, is the one that rewrites the header and sets the count
    // back to 0.
    for (int frame = 1; frame < 1200; ++frame) writer.WriteHeader(CReplayMgr::kHeaderPeriodic);
    EXPECT_FALSE(opens()) << "1199 frames";
    writer.WriteHeader(CReplayMgr::kHeaderPeriodic);
    EXPECT_FALSE(opens()) << "the rewrite marks the recording as under way";
    EXPECT_EQ(writer.m_periodicCalls, 0);
    writer.WriteHeader(CReplayMgr::kHeaderFinal);
    EXPECT_TRUE(opens());
}

// Overwrites four bytes in place, low byte first. The four must lie inside the file, since the
// vector is not grown.
void PutU32At(ReplayBytes& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Files damaged where a reader trusts them: the head is refused, a chunk or record that runs past
// the file reads as absent or ends the stream.
TEST_F(ReplayFile, ADamagedFileIsRefusedOrReadOnlyAsFarAsItHolds) {
    // The undamaged file: state chunk 3 and two packets of 30 bytes, with the second packet at the
    // very end.
    const ReplayBytes good =
        testing_support::BuildReplayBytes({Packet(0x95, 30), Packet(0x95, 30)}, {{3, StateBlock()}});
    // A directory entry takes ten bytes: the id at 0, the length at 2 and the offset at 6. Entry 2
    // is the header chunk's and entry 3 the state chunk's.
    const size_t entry3 = CReplayMgr::kDirectoryOffset + 30, entry2 = CReplayMgr::kDirectoryOffset + 20;
    struct Case {
        const char* what;
        std::function<void(ReplayBytes&)> damage;
        bool opens;
        bool chunkRead;
        size_t packets;
    };
    // The length 0xFFFFFFF0 also tests for overflow: added to an offset of 1024 in 32 bits it
    // wraps to 1008, which would look as if it fitted. The last two cases cut into the second
    // record's 30 bytes and then, with 35 gone, into its head; the first record must still be
    // delivered.
    const Case cases[] = {
        {"intact", [](ReplayBytes&) {}, true, true, 2},
        {"bad magic", [](ReplayBytes& f) { PutU32At(f, 100, 0x12345678); }, false, false, 0},
        {"in-progress magic beside a finished copy",
         [](ReplayBytes& f) { PutU32At(f, 100, CReplayMgr::kInProgressMagic); }, false, false, 0},
        {"no header chunk", [=](ReplayBytes& f) { std::fill_n(f.begin() + entry2, 10, 0); }, false, false, 0},
        {"header chunk past the file", [=](ReplayBytes& f) { PutU32At(f, entry2 + 2, 0xFFFFFFF0); }, false,
         false, 0},
        {"chunk length past the file", [=](ReplayBytes& f) { PutU32At(f, entry3 + 2, 0xFFFFFFF0); }, true,
         false, 2},
        {"chunk offset past the file", [=](ReplayBytes& f) { PutU32At(f, entry3 + 6, 0x7FFFFFFF); }, true,
         false, 2},
        {"directory ends early", [=](ReplayBytes& f) { f[entry3] = 111; }, true, false, 2},
        {"second record cut short", [](ReplayBytes& f) { f.resize(f.size() - 5); }, true, true, 1},
        {"second record's head cut short", [](ReplayBytes& f) { f.resize(f.size() - 35); }, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages its own copy, so no damage carries over to the next.
        ReplayBytes file = good;
        c.damage(file);
        CReplayMgr reader;
        ASSERT_EQ(reader.OpenStore(std::make_unique<MemoryReplayStore>(file), CReplayMgr::kOpenForReading),
                  c.opens);
        // A refused file leaves nothing to read, so the case ends with the check that no store or
        // header value stays behind.
        if (!c.opens) {
            EXPECT_EQ(reader.Store(), nullptr);
            EXPECT_EQ(reader.m_packetTotal, 0u) << "the header fields are cleared";
            continue;
        }
        EXPECT_EQ(reader.ReadChunk(3) == StateBlock(), c.chunkRead);
        reader.SeekToPackets();
        reader.SetMode(CReplayMgr::kPlaybackRunning);
        // The clock is not moved here, so the packets counted are those due from the very start.
        EXPECT_EQ(Deliver(reader).size(), c.packets);
        EXPECT_TRUE(Deliver(reader).empty()) << "an ended stream stays ended";
    }
}

TEST_F(ReplayFile, TheFolderListsExactReplayNamesAndNumbersNewRecordingsIntoTheFirstGap) {
    testing_support::TempDir folder;
    CReplayFileMgr files;
    files.m_folder = folder.path();
    CReplayMgr replay;
    files.SetReplayMgr(&replay);
    files.m_isUserDefinedName = false;
    // Creates a file of one byte: enough to be listed by name, but not a replay that opens.
    const auto touch = [&folder](const std::string& name) { std::ofstream(folder / name).put('x'); };
    touch("QuarnellReplay_0001.qrp");
    touch("QuarnellReplay_0003.qrp");
    touch("QuarnellReplay_12.qrp");    // too short to carry a number
    touch("QuarnellReplay_0002.QRP");  // not listed
    std::filesystem::create_directory(folder / "QuarnellReplay_0009.qrp");
    files.ScanFolder();
    // The two numbered files and the one ending in 12; the upper-case extension and the directory
    // are passed over.
    EXPECT_EQ(files.GetFileCount(), 3);
    // 1 and 3 are taken, so the first gap is 2. The name ending in 12 does not count as a number.
    EXPECT_EQ(files.MakeNextFileName(), 1);
    EXPECT_EQ(files.m_name, folder.path() + "\\QuarnellReplay_0002.qrp");
    touch("QuarnellReplay_0002.qrp");
    // No scan comes between, yet the new file is seen, so the number is not taken from the list of
    // the last scan. With 1 to 3 in use, the next is 4.
    files.MakeNextFileName();
    EXPECT_EQ(files.m_name, folder.path() + "\\QuarnellReplay_0004.qrp");

    // Writes to the name just made. Start header, packet chunk and close are what it takes to get
    // a file that plays, even with no packet in it.
    EXPECT_EQ(files.OpenReplay(CReplayFileMgr::kOpenForWriting), 1);
    replay.WriteHeader(CReplayMgr::kHeaderStart);
    replay.BeginPacketChunk();
    replay.Close();
    // The new file is not in the list until the folder is scanned again.
    files.ScanFolder();
    // An index past the end selects the last entry instead of failing.
    ASSERT_TRUE(files.Select(99));
    EXPECT_EQ(files.m_selection, files.GetFileCount() - 1);
    // Looks a file up by name, so the test does not depend on the order of the list.
    const auto selectNamed = [&files](const std::string& name) {
        for (int i = 0; i < files.GetFileCount(); ++i)
            if (files.GetFileName(i) == name) files.Select(i);
    };
    selectNamed("QuarnellReplay_0004.qrp");
    EXPECT_EQ(files.OpenReplay(CReplayFileMgr::kOpenForReading), 1) << "a closed recording plays";
    EXPECT_EQ(replay.m_packetTotal, 0u);
    selectNamed("QuarnellReplay_0001.qrp");
    EXPECT_EQ(files.OpenReplay(CReplayFileMgr::kOpenForReading), 0) << "a file of one byte does not";

    CReplayFileMgr empty;
    // This folder does not exist. The scan finds nothing, Select still returns true but leaves the
    // selection at -1, and opening then gives 0.
    empty.m_folder = folder / "none";
    empty.SetReplayMgr(&replay);
    empty.ScanFolder();
    EXPECT_TRUE(empty.Select(5));
    EXPECT_EQ(empty.m_selection, -1);
    EXPECT_EQ(empty.OpenReplay(CReplayFileMgr::kOpenForReading), 0);
}

}  // namespace
