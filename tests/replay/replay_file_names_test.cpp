// The replay folder's list leaves unfinished ".part" files out, and a recording with every number
// taken is refused rather than written over the last one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/temp_dir.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "support/fresh_state.h"

namespace {

// Runs a CReplayFileMgr over a temporary folder and checks which files it lists and which numbered
// name it picks for the next recording. SetUp points it at the folder and ties it to the fixture's
// own CReplayMgr. Touch writes the word "kept" into each file, so a test can tell whether a
// recording wrote over it.
class ReplayFileNames : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        m_files.m_folder = m_folder.path();
        m_files.SetReplayMgr(&m_replay);
        m_files.m_isUserDefinedName = false;
    }
    void Touch(const std::string& name) const { std::ofstream(m_folder / name) << "kept"; }
    static std::string Numbered(int number) {
        char name[32];
        std::snprintf(name, sizeof name, "QuarnellReplay_%04d.qrp", number);
        return name;
    }

    testing_support::TempDir m_folder;
    CReplayMgr m_replay;
    // Declared last so that it is destroyed first, as it was handed a pointer to m_replay.
    CReplayFileMgr m_files;
};

TEST_F(ReplayFileNames, AnUnfinishedPartFileIsNotListed) {
    Touch("QuarnellReplay_0001.qrp.part");
    Touch("walk.qrp");
    m_files.ScanFolder();
    ASSERT_EQ(m_files.GetFileCount(), 1);
    EXPECT_STREQ(m_files.GetFileName(0), "walk.qrp");
    EXPECT_EQ(m_files.MakeNextFileName(), 1);
    EXPECT_EQ(m_files.m_name, m_folder.path() + "\\" + Numbered(1)) << "a part file holds no number";
}

TEST_F(ReplayFileNames, WithEveryNumberTakenNothingIsRecordedAndTheLastFileStays) {
    for (int number = 1; number <= 9999; ++number) Touch(Numbered(number));
    EXPECT_EQ(m_files.MakeNextFileName(), 0);
    EXPECT_EQ(m_files.OpenReplay(CReplayFileMgr::kOpenForWriting), 0);
    EXPECT_EQ(m_replay.Store(), nullptr);
    std::string kept;
    // Reads one word; had the file been emptied, the string would stay empty and the comparison
    // fail.
    std::ifstream(m_folder / Numbered(9999)) >> kept;
    EXPECT_EQ(kept, "kept");
    EXPECT_FALSE(std::filesystem::exists(m_folder / (Numbered(9999) + ".part")));

    // A gap below the highest number, so a search that only counted on from the last file would
    // miss it.
    std::filesystem::remove(m_folder / Numbered(9998));
    EXPECT_EQ(m_files.OpenReplay(CReplayFileMgr::kOpenForWriting), 1) << "a freed number is taken again";
    EXPECT_EQ(m_files.m_name, m_folder.path() + "\\" + Numbered(9998));
}

}  // namespace
