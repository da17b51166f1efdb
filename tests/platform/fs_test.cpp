// Names on disk: parent steps taken back by the text, links told apart in listings, and files
// opened under the client's names.
#include "platform/fs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "platform/file_io.h"
#include "support/test_env.h"

using testing_support::TempDir;

TEST(FsResolve, TakesBackParentStepsThroughMissingFolders) {
    TempDir dir;
    testing_support::WriteFile(dir / "skin/Blue/pic.bmp", "p");
    // "data\texture" exists nowhere, as when the data lives only in the archives.
    const std::string through = dir.path() + "\\data\\texture\\..\\..\\SKIN\\blue\\pic.bmp";
    EXPECT_EQ(platform::fs::Resolve(through), dir / "skin/Blue/pic.bmp");
    EXPECT_TRUE(platform::fs::Exists(through));
    struct Case {
        const char* name;
        const char* path;
    } cases[] = {
        {"a\\..\\..\\b", "../b"}, {"..\\x", "../x"},    {"a\\b\\..\\", "a/"},
        {"a\\..", "."},           {"/..\\etc", "/etc"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::fs::Resolve(c.name), c.path) << c.name;
}

// Sets a folder's modification time as a change at that moment would have stamped it.
void StampFolder(const std::string& folder, timespec when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

timespec ModifiedAt(const std::string& folder) {
    struct stat st {};
    EXPECT_EQ(::stat(folder.c_str(), &st), 0);
    return st.st_mtim;
}

// A folder's listing is remembered for the lookups that miss, and must follow every change to it.
TEST(FsResolve, MatchesTheCaseOfNamesAddedAfterALookupAndNotOfRemovedOnes) {
    TempDir dir;
    testing_support::WriteFile(dir / "keys/Alpha.lua", "a");
    const std::string folder = dir / "keys";
    const timespec longAgo{::time(nullptr) - 60, 0};
    StampFolder(folder, longAgo);
    EXPECT_EQ(platform::fs::Resolve(folder + "/ALPHA.lua"), folder + "/Alpha.lua");
    EXPECT_EQ(platform::fs::Resolve(folder + "/BETA.lua"), folder + "/BETA.lua");
    testing_support::WriteFile(dir / "keys/Beta.lua", "b");
    EXPECT_EQ(platform::fs::Resolve(folder + "/BETA.lua"), folder + "/Beta.lua");

    StampFolder(folder, longAgo);
    EXPECT_EQ(platform::fs::Resolve(folder + "/alpha.LUA"), folder + "/Alpha.lua");
    std::filesystem::remove(dir / "keys/Alpha.lua");
    EXPECT_EQ(platform::fs::Resolve(folder + "/alpha.LUA"), folder + "/alpha.LUA");

    // A change within the file system's time stamp tick leaves the stamp as it was: a listing read
    // that soon after the last change is not trusted again.
    const timespec justNow = ModifiedAt(folder);
    EXPECT_EQ(platform::fs::Resolve(folder + "/GAMMA.lua"), folder + "/GAMMA.lua");
    testing_support::WriteFile(dir / "keys/Gamma.lua", "g");
    StampFolder(folder, justNow);
    EXPECT_EQ(platform::fs::Resolve(folder + "/GAMMA.lua"), folder + "/Gamma.lua");
}

TEST(FsList, TellsLinksApart) {
    TempDir dir;
    testing_support::WriteFile(dir / "target/f.txt", "f");
    testing_support::WriteFile(dir / "list/plain/f.txt", "f");
    std::filesystem::create_directory_symlink(dir / "target", dir / "list/linked");
    std::filesystem::create_symlink(dir / "nowhere", dir / "list/dangling");
    auto entries = platform::fs::List(dir / "list", "*.*");
    std::erase_if(entries, [](const auto& e) { return e.name == "." || e.name == ".."; });
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "dangling");
    EXPECT_TRUE(entries[0].isLink);
    EXPECT_FALSE(entries[0].isDirectory);
    EXPECT_EQ(entries[1].name, "linked");
    EXPECT_TRUE(entries[1].isLink);
    EXPECT_TRUE(entries[1].isDirectory);
    EXPECT_FALSE(entries[2].isLink);
    EXPECT_TRUE(platform::fs::IsLink(dir / "list/linked"));
    EXPECT_FALSE(platform::fs::IsLink(dir / "list/plain"));
}

TEST(FileOpen, FindsTheFileWhateverTheNamesCaseAndRefusesFolders) {
    TempDir dir;
    testing_support::WriteFile(dir / "Logs/Chat.txt", "a");
    // As written, in another case and with backslashes: each appends to the one file on disk.
    for (const std::string& name :
         {dir / "Logs/Chat.txt", dir / "logs/CHAT.txt", dir.path() + "\\LOGS\\chat.txt"}) {
        platform::File file;
        ASSERT_TRUE(file.Open(name, platform::FileMode::Append)) << name;
        EXPECT_TRUE(file.Write("b", 1));
    }
    EXPECT_EQ(testing_support::ReadFile(dir / "Logs/Chat.txt"), "abbb");
    platform::File made;
    ASSERT_TRUE(made.Open(dir / "Logs/New.txt", platform::FileMode::Append));
    EXPECT_TRUE(std::filesystem::exists(dir / "Logs/New.txt"));
    for (const platform::FileMode mode :
         {platform::FileMode::Read, platform::FileMode::Append, platform::FileMode::CreateReadWrite}) {
        platform::File folder;
        EXPECT_FALSE(folder.Open(dir / "logs", mode)) << int(mode);
        EXPECT_FALSE(folder.IsOpen()) << int(mode);
    }
}

// A replaced file keeps its mode; a new one gets what any new file gets.
TEST(FileReplace, KeepsTheReplacedFilesModeAndGivesANewOneTheUsualMode) {
    TempDir dir;
    const mode_t umaskBefore = ::umask(027);
    const struct {
        const char* name;
        int before;  // -1: no file yet
        mode_t after;
    } kCases[] = {{"shared.lua", 0644, 0644},
                  {"group.lua", 0664, 0664},
                  {"own.lua", 0600, 0600},
                  {"new.lua", -1, 0640}};
    for (const auto& c : kCases) {
        const std::string path = dir / c.name;
        if (c.before >= 0) {
            testing_support::WriteFile(path, "old");
            ASSERT_EQ(::chmod(path.c_str(), mode_t(c.before)), 0);
        }
        platform::File file;
        ASSERT_TRUE(file.Open(path, platform::FileMode::Replace)) << c.name;
        EXPECT_TRUE(file.Write("new", 3));
        ASSERT_TRUE(file.Commit()) << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after) << c.name;
        EXPECT_EQ(testing_support::ReadFile(path), "new");
    }
    ::umask(umaskBefore);
}
