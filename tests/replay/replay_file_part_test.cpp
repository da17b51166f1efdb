// Recording into "<name>.part": until Close finishes the file, the name keeps whatever it held (an
// older recording, or nothing), which is what a killed recording leaves; the list never shows the
// part file. Reading a chunk into a caller's buffer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/tagged_records.h"
#include "platform/le_bytes.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "support/fresh_state.h"
#include "support/game_folder.h"

namespace replay_test {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr char kName[] = "Replay\\duel.qrp";
constexpr char kDisk[] = "Replay/duel.qrp", kPartDisk[] = "Replay/duel.qrp.part";

Bytes DiskBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplayPartFile : public testing_support::FreshStateTest, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        std::filesystem::create_directory("Replay");
        CReplayFileMgr& files = *GetReplayFileMgr();
        files.SetReplayMgr(&m_recorder);
        files.m_isRepeatedFileCheck = false;  // a typed name that exists is recorded over
    }
    // The list makes the typed name the file's path, in the folder, and opens it for writing.
    static int OpenTypedName() {
        CReplayFileMgr& files = *GetReplayFileMgr();
        files.SetSaveName("duel");
        return files.OpenReplay(CReplayFileMgr::kOpenForWriting);
    }
    // Opened by the list, the header and a packet written, the file not closed.
    void StartRecording() {
        ASSERT_EQ(OpenTypedName(), 1);
        m_recorder.SetMode(CReplayMgr::kRecording);
        ASSERT_TRUE(m_recorder.WriteHeader(CReplayMgr::kHeaderStart));
        m_recorder.BeginPacketChunk();
        const Bytes mapKind = {0xD6, 0x01, 3, 0};
        ASSERT_TRUE(m_recorder.RecordBuffer(mapKind, CReplayMgr::kNoStamp, 0));
    }

    CReplayMgr m_recorder;
};

TEST_F(ReplayPartFile, ARecordingKilledBeforeCloseLeavesTheOlderFileWholeAndNoNewQrp) {
    const Bytes older = {'o', 'l', 'd', 'e', 'r'};
    for (bool hadOlder : {true, false}) {
        SCOPED_TRACE(hadOlder ? "an older file" : "no older file");
        std::filesystem::remove(kDisk);
        if (hadOlder) std::ofstream(kDisk, std::ios::binary).write("older", 5);
        ASSERT_NO_FATAL_FAILURE(StartRecording());
        // What is on the disk now is what a kill leaves.
        EXPECT_TRUE(std::filesystem::exists(kPartDisk));
        EXPECT_EQ(std::filesystem::exists(kDisk), hadOlder);
        if (hadOlder) {
            EXPECT_EQ(DiskBytes(kDisk), older);
        }
        CReplayFileMgr& files = *GetReplayFileMgr();
        files.ScanFolder();
        EXPECT_EQ(files.GetFileCount(), hadOlder ? 1 : 0) << "the part file is not listed";
        m_recorder.SetMode(CReplayMgr::kIdle);
        m_recorder.ResetHeader();  // dropped unfinished
        EXPECT_FALSE(std::filesystem::exists(kPartDisk));
        EXPECT_EQ(std::filesystem::exists(kDisk), hadOlder);
    }
}

TEST_F(ReplayPartFile, CloseFinishesThePartFileOntoTheName) {
    std::ofstream(kDisk, std::ios::binary).write("older", 5);
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    m_recorder.SetMode(CReplayMgr::kIdle);
    m_recorder.UpdateElapsed();
    m_recorder.Close();
    EXPECT_FALSE(std::filesystem::exists(kPartDisk));
    CReplayMgr reader;
    ASSERT_TRUE(reader.Open(kName, CReplayMgr::kOpenForReading)) << "the finished recording replaced it";
    EXPECT_EQ(reader.m_packetTotal, 1u);
    CReplayFileMgr& files = *GetReplayFileMgr();
    files.ScanFolder();
    ASSERT_EQ(files.GetFileCount(), 1);
    EXPECT_STREQ(files.GetFileName(0), "duel.qrp");
}

TEST_F(ReplayPartFile, ReadChunkIntoCopiesAWholeChunkOrNothing) {
    Bytes state;
    AppendTagged(state, 1000);
    AppendTagged(state, 1001);
    ASSERT_EQ(OpenTypedName(), 1);
    ASSERT_TRUE(m_recorder.WriteChunkVector(3, state, CReplayMgr::kAppendChunk));
    ASSERT_TRUE(m_recorder.WriteHeader(CReplayMgr::kHeaderStart));
    m_recorder.BeginPacketChunk();
    m_recorder.Close();
    CReplayMgr reader;
    ASSERT_TRUE(reader.Open(kName, CReplayMgr::kOpenForReading));

    Bytes exact(state.size(), 0xEE), roomy(state.size() + 5, 0xEE), tight(state.size() - 1, 0xEE);
    EXPECT_EQ(reader.ReadChunkInto(3, exact), state.size());
    EXPECT_EQ(exact, state);
    EXPECT_EQ(reader.ReadChunkInto(3, roomy), state.size());
    EXPECT_EQ(Bytes(roomy.begin(), roomy.begin() + long(state.size())), state);
    EXPECT_EQ(roomy.back(), 0xEE) << "nothing past the chunk is written";
    EXPECT_EQ(reader.ReadChunkInto(3, tight), 0u) << "a buffer that cannot hold it takes none of it";
    EXPECT_EQ(tight, Bytes(state.size() - 1, 0xEE));
    EXPECT_EQ(reader.ReadChunkInto(3, {}), 0u) << "no buffer";
    EXPECT_EQ(reader.ReadChunkInto(CReplayMgr::kHeaderChunk, roomy), 0u) << "too small for 254 bytes";
    Bytes header(254);
    EXPECT_EQ(reader.ReadChunkInto(CReplayMgr::kHeaderChunk, header), 254u);
    for (int id : {0, 4, 24, 25}) EXPECT_EQ(reader.ReadChunkInto(id, roomy), 0u) << id;
}

}  // namespace
}  // namespace replay_test
