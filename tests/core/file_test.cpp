// The file layer: data-path names, the lookup order between archives and disk, reads, seeks
// and written files.
#include "core/file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/archive_test_util.h"
#include "support/fresh_state.h"
#include "support/game_folder.h"
#include "support/test_env.h"
#include "writers/archive_writer.h"

using testing_support::BoxRecorder;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

// Runs in a fresh game folder with an empty archive set.
class FileLayer : public testing::Test {
protected:
    // The folder member is built before this body runs, so the global archive set and search order
    // are rebuilt with the new folder already there.
    FileLayer() { testing_support::RebuildProgramState(); }
    // Runs before the folder member is destroyed, so the archives a test added are let go before
    // their files disappear, and no setting reaches the next test.
    ~FileLayer() override { testing_support::RebuildProgramState(); }

    void WriteArchive(const std::string& file,
                      const std::vector<std::pair<std::string, std::string>>& entries) {
        ArchiveWriter writer;
        for (const auto& [name, content] : entries) writer.Add(name, content);
        WriteFile(m_dir / file, writer.Finish());
    }

    static std::string ReadWhole(const std::string& name, bool diskOnly = false) {
        CFile file;
        // The marker keeps a file that failed to open apart from one that opened with no content.
        if (!file.Open(name, CFile::kRead, true, diskOnly)) return "<missing>";
        return std::string(reinterpret_cast<const char*>(file.GetBuffer()), file.GetLength());
    }

    testing_support::GameFolder m_dir;
};

}  // namespace

TEST(MakeDataPath, Forms) {
    struct Case {
        const char* name;
        const char* path;
    } cases[] = {
        {"sprite\\x.spr", "data\\sprite\\x.spr"}, {"x//y.txt", "data\\x/y.txt"}, {"a///b", "data\\a/b"},
        {"D:\\save\\a.txt", "D:\\save\\a.txt"},   {"a\\\\b", "data\\a\\\\b"},    {"", "data\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeDataPath(c.name), c.path) << c.name;
}

TEST_F(FileLayer, LookupOrderOfArchivesAndDisk) {
    WriteArchive("data.dpf", {{"data\\both.txt", "data archive"}, {"data\\event.txt", "data archive"}});
    WriteArchive("event.dpf", {{"data\\event.txt", "event archive"}});
    WriteFile(m_dir / "data/both.txt", "disk");
    WriteFile(m_dir / "data/Disk.TXT", "disk only");
    EXPECT_TRUE(g_archiveSet.AddPak("data.dpf"));
    EXPECT_TRUE(g_archiveSet.AddPak("event.dpf"));

    EXPECT_EQ(ReadWhole("both.txt"), "data archive");
    EXPECT_EQ(ReadWhole("BOTH.TXT"), "data archive");
    EXPECT_EQ(ReadWhole("event.txt"), "event archive");  // the newer archive hides the older
    // With diskOnly set the archives are passed over, although data.dpf holds the same name.
    EXPECT_EQ(ReadWhole("both.txt", true), "disk");
    EXPECT_EQ(ReadWhole("disk.txt"), "disk only");  // disk names ignore case too
    // Turns the order round: disk first, then the archives. event.txt has no disk copy, so it
    // still comes from the newest archive.
    g_fileSearchOrder.readFolder = true;
    EXPECT_EQ(ReadWhole("both.txt"), "disk");
    EXPECT_EQ(ReadWhole("event.txt"), "event archive");
    EXPECT_EQ(ReadWhole("nowhere.txt"), "<missing>");
}

TEST_F(FileLayer, EmptyFilesAndExistence) {
    WriteArchive("data.dpf", {{"data\\empty.txt", ""}});
    WriteFile(m_dir / "data/zero.txt", "");
    g_archiveSet.AddPak("data.dpf");

    CFile file;
    ASSERT_TRUE(file.Open("empty.txt"));  // an empty entry is empty content
    EXPECT_EQ(file.GetLength(), 0u);
    // The buffer can be read even for empty content, since zero bytes follow it.
    EXPECT_EQ(file.GetBuffer()[0], 0);
    EXPECT_FALSE(file.Open("zero.txt"));  // an empty disk file counts as missing
    EXPECT_TRUE(IsFileExist("zero.txt", false));
    EXPECT_TRUE(IsFileExist("EMPTY.txt", false));
    // The second argument limits the check to the disk, where this name does not exist.
    EXPECT_FALSE(IsFileExist("empty.txt", true));
    EXPECT_TRUE(IsFileExist("", true));  // the data folder itself
    EXPECT_FALSE(IsFileExist("none.txt", false));
}

TEST_F(FileLayer, BadOrMissingArchivesStayAndFindNothing) {
    WriteFile(m_dir / "bad.dpf", std::string(100, 'x'));
    WriteFile(m_dir / "empty.dpf", "");
    WriteArchive("whole.dpf", {{"data\\b.txt", "archive"}});
    const std::string whole = ReadFile(m_dir / "whole.dpf");
    // The table lies at the end of the file, so losing four bytes damages it while the header
    // stays whole. That is why this one is reported as damaged and not as something other than an
    // archive.
    WriteFile(m_dir / "cut.dpf", whole.substr(0, whole.size() - 4));
    WriteFile(m_dir / "data/a.txt", "disk");
    for (const char* name : {"missing.dpf", "bad.dpf", "empty.dpf", "cut.dpf"})
        EXPECT_FALSE(g_archiveSet.AddPak(name));
    EXPECT_TRUE(g_archiveSet.AddPak("whole.dpf"));
    // Four failures and one good archive: AddPak returns false for a bad one but keeps its place
    // in the set, and lookups pass over it.
    EXPECT_EQ(g_archiveSet.GetPakCount(), 5u);
    EXPECT_EQ(ReadWhole("a.txt"), "disk");
    // Each failure is kept with what the disk says of it, for start-up's message.
    std::vector<std::string> failed;
    for (const FailedArchive& f : g_archiveSet.GetFailedArchives())
        failed.push_back(f.fileName + " " + DescribeArchiveFault(f.fault));
    EXPECT_EQ(failed, (std::vector<std::string>{"missing.dpf is missing", "bad.dpf is not an archive",
                                                "empty.dpf is not an archive",
                                                "cut.dpf is damaged (its table cannot be read)"}));
    g_archiveSet.RemoveAll();
    EXPECT_TRUE(g_archiveSet.GetFailedArchives().empty());
}

TEST_F(FileLayer, DamagedEntryFallsThroughToTheNextSource) {
    ArchiveWriter writer;
    writer.Add("data\\a.txt", "newer");
    // 16 MB lies far beyond this small file. The archive still opens and the name is found, but
    // its content cannot be read.
    writer.Records()[0].offset = 1u << 24;
    WriteFile(m_dir / "new.dpf", writer.Finish());
    WriteArchive("old.dpf", {{"data\\a.txt", "older"}});
    g_archiveSet.AddPak("old.dpf");
    // Added last, so it is searched first; the read must fail there before the older archive gets
    // its turn.
    g_archiveSet.AddPak("new.dpf");
    EXPECT_EQ(ReadWhole("a.txt"), "older");
}

TEST_F(FileLayer, ReadAndSeekStayInBounds) {
    WriteFile(m_dir / "data/f.bin", "0123456789");
    CFile file;
    ASSERT_TRUE(file.Open("f.bin"));
    EXPECT_EQ(file.GetName(), "data\\f.bin");
    EXPECT_EQ(file.GetBuffer()[10], 0);  // zero bytes follow the content
    char buf[16] = {};
    ASSERT_TRUE(file.Read(buf, 4));
    // Six bytes remain after the first four. A read is all or nothing, which the next read of
    // exactly six relies on.
    EXPECT_FALSE(file.Read(buf, 7));  // more than remains: nothing read, position kept
    EXPECT_EQ(file.GetPosition(), 4u);
    EXPECT_TRUE(file.Read(buf, 6));
    EXPECT_EQ(std::string(buf, 6), "456789");

    struct SeekCase {
        int32_t distance, origin;
        bool ok;
        uint32_t position;
    } seeks[] = {
        {0, 2, true, 10},   {3, 0, true, 3},     {2, 1, true, 5},  {11, 0, false, 10},
        {-1, 0, false, 10}, {-20, 1, false, 10}, {-4, 2, true, 6}, {5, 7, true, 6},
    };
    // The cases build on each other, starting at position 10. Origin 0 is the start, 1 the current
    // position and 2 the end, so -4 from the end gives 6. A failed seek leaves the position at the
    // end: 11 from the start moves it from 5 to 10. An unknown origin succeeds and moves nothing.
    for (const SeekCase& s : seeks) {
        EXPECT_EQ(file.Seek(s.distance, s.origin), s.ok) << s.distance << "/" << s.origin;
        EXPECT_EQ(file.GetPosition(), s.position) << s.distance << "/" << s.origin;
    }
    file.Close();
    EXPECT_FALSE(file.Read(buf, 1));
    EXPECT_FALSE(file.Seek(0, 0));
}

TEST_F(FileLayer, WrittenFiles) {
    // Creating a file does not create its folder, as the failing case further down shows.
    std::filesystem::create_directory("SaveData");
    {
        CFile file;
        ASSERT_TRUE(file.Open("SaveData\\out.txt", CFile::kCreate));
        EXPECT_TRUE(file.Write("hello", 5));
        EXPECT_TRUE(file.Seek(0, 0));
        char buf[5];
        EXPECT_TRUE(file.Read(buf, 5));
        EXPECT_EQ(std::string(buf, 5), "hello");
    }
    EXPECT_EQ(ReadFile(m_dir / "SaveData/out.txt"), "hello");

    // Has to exist before the failing Open, to catch the message box that call shows.
    BoxRecorder boxes;
    CFile file;
    EXPECT_FALSE(file.Open("no\\folder\\x.txt", CFile::kCreate));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "no\\folder\\x.txt\ncannot be written: No such file or directory");
    EXPECT_FALSE(file.Open("SaveData\\out.txt", 2));  // neither reading nor writing
    EXPECT_FALSE(file.Write("x", 1));
}
