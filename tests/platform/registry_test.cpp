// The settings store: typed values, key paths without regard to case, and the file it survives in.
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/test_env.h"

using namespace platform::registry;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", m_dir.path().c_str(), 1);
        Reload();
    }
    void TearDown() override { Reload(); }
    testing_support::TempDir m_dir;
};

}  // namespace

TEST_F(RegistryTest, ValuesSurviveAReloadWithTheirTypes) {
    const std::string odd = std::string("a=b[c]%\n\xB9\xF6", 10) + std::string(1, '\0');
    ASSERT_TRUE(SetDword(Root::LocalMachine, "Software\\Test", "WIDTH", 1024));
    ASSERT_TRUE(SetString(Root::CurrentUser, "Software\\Test", "Na=me", odd));
    ASSERT_TRUE(SetBinary(Root::LocalMachine, "Software\\Test", "GUID", {0, 1, 254, 255}));
    Reload();
    EXPECT_EQ(QueryDword(Root::LocalMachine, "software\\TEST", "width"), 1024u);
    auto s = Query(Root::CurrentUser, "Software\\Test", "NA=ME");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(std::string(s->data.begin(), s->data.end()), odd);
    EXPECT_EQ(Query(Root::LocalMachine, "Software\\Test", "GUID")->data,
              (std::vector<uint8_t>{0, 1, 254, 255}));
    EXPECT_FALSE(QueryDword(Root::CurrentUser, "Software\\Test", "WIDTH").has_value());
    EXPECT_FALSE(QueryString(Root::LocalMachine, "Software\\Test", "WIDTH").has_value());  // wrong type
}

TEST_F(RegistryTest, KeysHaveParentsAndDeleteWithTheirChildren) {
    ASSERT_TRUE(CreateKey(Root::LocalMachine, "A\\B\\C"));
    EXPECT_TRUE(KeyExists(Root::LocalMachine, "a\\b"));
    EXPECT_FALSE(KeyExists(Root::CurrentUser, "A"));
    ASSERT_TRUE(DeleteKey(Root::LocalMachine, "A\\B"));
    EXPECT_FALSE(KeyExists(Root::LocalMachine, "A\\B\\C"));
    EXPECT_TRUE(KeyExists(Root::LocalMachine, "A"));
    EXPECT_FALSE(DeleteValue(Root::LocalMachine, "A", "missing"));
}

// Lookups keep the last key they found: a deletion or a re-read must not leave it in use, and a key
// another client wrote without its parents gets them with its first change, in a batch too.
TEST_F(RegistryTest, TheLastKeyFoundIsNotUsedOnceTheStoreChangesUnderIt) {
    ASSERT_TRUE(SetDword(Root::LocalMachine, "A\\B", "V", 1));
    ASSERT_TRUE(DeleteKey(Root::LocalMachine, "A"));
    EXPECT_FALSE(QueryDword(Root::LocalMachine, "A\\B", "V").has_value());
    ASSERT_TRUE(SetDword(Root::LocalMachine, "A\\B", "V", 2));
    EXPECT_TRUE(KeyExists(Root::LocalMachine, "A"));
    for (const bool batched : {false, true}) {
        testing_support::WriteFile(StoreFile(), "[HKLM\\A\\B]\nV=dword:3\n");
        Reload();
        EXPECT_EQ(QueryDword(Root::LocalMachine, "A\\B", "V"), 3u);
        EXPECT_FALSE(KeyExists(Root::LocalMachine, "A"));
        {
            std::optional<Batch> batch;
            if (batched) batch.emplace();
            ASSERT_TRUE(SetDword(Root::LocalMachine, "A\\B", "V", 4));
            EXPECT_TRUE(KeyExists(Root::LocalMachine, "A")) << batched;
        }
        Reload();
        EXPECT_EQ(QueryDword(Root::LocalMachine, "A\\B", "V"), 4u) << batched;
        EXPECT_TRUE(KeyExists(Root::LocalMachine, "A")) << batched;
    }
}

TEST_F(RegistryTest, WritesReplaceTheFileWhole) {
    SetDword(Root::LocalMachine, "K", "V", 1);
    EXPECT_TRUE(std::filesystem::exists(StoreFile()));
    // The store and its lock file, no temporary file left behind.
    std::vector<std::string> names;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(StoreFile()).parent_path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"registry.txt", "registry.txt.lock"}));
    // A damaged line is skipped, the rest still reads.
    testing_support::WriteFile(StoreFile(), "[HKLM\\K]\nV=dword:7\nbroken line\nW=hex3:zz\nX=sz:ok\n");
    Reload();
    EXPECT_EQ(QueryDword(Root::LocalMachine, "K", "V"), 7u);
    EXPECT_EQ(QueryString(Root::LocalMachine, "K", "X"), "ok");
    EXPECT_FALSE(Query(Root::LocalMachine, "K", "W").has_value());
}

// Setting what the store holds already writes nothing (a pass at exit sets every value again), on
// its own or in a batch; a changed value, type or a new name is saved.
TEST_F(RegistryTest, OnlyAChangeRewritesTheFile) {
    ASSERT_TRUE(SetDword(Root::LocalMachine, "K", "V", 1));
    ASSERT_TRUE(SetString(Root::LocalMachine, "K", "S", "text"));
    const auto inode = [] {
        struct stat st {};
        return ::stat(StoreFile().c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t first = inode();
    EXPECT_TRUE(SetDword(Root::LocalMachine, "k", "v", 1));
    {
        Batch batch;
        SetDword(Root::LocalMachine, "K", "V", 1);
        SetString(Root::LocalMachine, "K", "S", "text");
    }
    EXPECT_EQ(inode(), first) << "an unchanged value was saved again";
    struct Case {
        const char* what;
        bool (*set)();
    };
    const Case changes[] = {
        {"another number", [] { return SetDword(Root::LocalMachine, "K", "V", 2); }},
        {"another type",
         [] {
             return SetBinary(Root::LocalMachine, "K", "V", {2, 0, 0, 0});
         }},
        {"a new name", [] { return SetDword(Root::LocalMachine, "K", "W", 2); }},
        {"another root", [] { return SetDword(Root::CurrentUser, "K", "V", 2); }},
    };
    for (const Case& change : changes) {
        const ino_t before = inode();
        EXPECT_TRUE(change.set()) << change.what;
        EXPECT_NE(inode(), before) << change.what;
    }
    Reload();
    EXPECT_EQ(Query(Root::LocalMachine, "K", "V")->type, kBinary);
    EXPECT_EQ(QueryDword(Root::LocalMachine, "K", "W"), 2u);
    EXPECT_EQ(QueryString(Root::LocalMachine, "K", "S"), "text");
}

// A save killed between its temporary file and the rename leaves the file behind; the next start
// clears such files, whether it first reads or first writes, and nothing else of the folder.
TEST_F(RegistryTest, TheFirstUseRemovesTheTemporaryFilesOfKilledSaves) {
    const std::filesystem::path folder = m_dir / "quarnell";
    const std::vector<std::string> kept = {"registry.txt", "registry.txt.lock", "registry.txt.old",
                                           "registry.txt.a1-2b3", "other.txt.Ab12Cd"};
    for (const bool readFirst : {true, false}) {
        SCOPED_TRACE(readFirst ? "read first" : "write first");
        for (const std::string& name : kept)
            testing_support::WriteFile(folder / name, "[HKLM\\K]\nV=dword:7\n");
        for (const char* stale : {"registry.txt.Ab12Cd", "registry.txt.000000"})
            testing_support::WriteFile(folder / stale, "[HKLM\\K]\nV=dw");
        Reload();
        if (readFirst)
            EXPECT_EQ(QueryDword(Root::LocalMachine, "K", "V"), 7u);
        else
            EXPECT_TRUE(SetDword(Root::LocalMachine, "K", "W", 8));
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = kept;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
    }
}

// Clients sharing one settings folder: each writes its own values while the others write theirs,
// and none is lost, since every change is made to the store as it is on disk under the lock.
TEST_F(RegistryTest, ConcurrentWritersLoseNoValue) {
    constexpr int kWriters = 6, kValues = 15;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t child = fork();
        if (child == 0) {
            Reload();
            bool ok = true;
            for (int v = 0; v < kValues; ++v)
                ok = SetDword(Root::LocalMachine, "Shared", "W" + std::to_string(w) + "V" + std::to_string(v),
                              static_cast<uint32_t>(w * 100 + v)) &&
                     ok;
            _exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Reload();
    for (int w = 0; w < kWriters; ++w)
        for (int v = 0; v < kValues; ++v)
            EXPECT_EQ(
                QueryDword(Root::LocalMachine, "Shared", "W" + std::to_string(w) + "V" + std::to_string(v)),
                static_cast<uint32_t>(w * 100 + v))
                << w << " " << v;
}

// A client does not parse the file again when it holds what it last read or wrote; another client's
// save in between, before or inside a batch (written here as the file, since a forked client would
// inherit the batch), and a rewrite of the same length are still read before this client's next
// save, so none of them is lost.
TEST_F(RegistryTest, AnotherClientsSaveIsReadBeforeThisOnesNextSave) {
    const auto otherClient = [](const char* name) {
        const pid_t child = fork();
        if (child == 0) {
            Reload();
            _exit(SetDword(Root::LocalMachine, "K", name, 7) ? 0 : 1);
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    const auto rewrite = [](const std::string& from, const std::string& to) {
        std::string text = testing_support::ReadFile(StoreFile());
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        testing_support::WriteFile(StoreFile(), text.replace(at, from.size(), to));
    };
    for (const bool batched : {false, true}) {
        SCOPED_TRACE(batched ? "batched" : "alone");
        ASSERT_TRUE(SetDword(Root::LocalMachine, "K", "Mine", 1));
        ASSERT_TRUE(otherClient("Between"));
        {
            std::optional<Batch> batch;
            if (batched) batch.emplace();
            ASSERT_TRUE(SetDword(Root::LocalMachine, "K", "Mine", 2));
            rewrite("Between=", "During=dword:7\nBetween=");
            ASSERT_TRUE(SetDword(Root::LocalMachine, "K", "Mine", 3));
            rewrite("Between=dword:7", "Between=dword:8");  // the same length
            ASSERT_TRUE(SetDword(Root::LocalMachine, "K", "Mine", 4));
        }
        Reload();
        EXPECT_EQ(QueryDword(Root::LocalMachine, "K", "Mine"), 4u);
        EXPECT_EQ(QueryDword(Root::LocalMachine, "K", "Between"), 8u);
        EXPECT_EQ(QueryDword(Root::LocalMachine, "K", "During"), 7u);
        ASSERT_TRUE(DeleteKey(Root::LocalMachine, "K"));
    }
}

TEST_F(RegistryTest, ChangesGoOutInOneSave) {
    Changes changes;
    changes.CreateKey(Root::LocalMachine, "Empty");
    changes.Set(Root::LocalMachine, "K", "A", DwordValue(1));
    changes.Set(Root::LocalMachine, "K", "B", StringValue("two"));
    // Before the commit nothing is there, after it everything is, in the file as in memory.
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
    ASSERT_TRUE(changes.Commit());
    Reload();
    EXPECT_TRUE(KeyExists(Root::LocalMachine, "Empty"));
    EXPECT_EQ(QueryDword(Root::LocalMachine, "K", "A"), 1u);
    EXPECT_EQ(QueryString(Root::LocalMachine, "K", "B"), "two");
}

TEST_F(RegistryTest, ABatchWritesTheFileOnceWhenItsLastScopeEnds) {
    SetDword(Root::LocalMachine, "Batch", "before", 1);
    const auto size = std::filesystem::file_size(StoreFile());
    {
        Batch outer;
        {
            Batch inner;
            SetDword(Root::LocalMachine, "Batch", "a", 2);
        }
        SetDword(Root::LocalMachine, "Batch", "b", 3);
        EXPECT_EQ(std::filesystem::file_size(StoreFile()), size);
        EXPECT_EQ(QueryDword(Root::LocalMachine, "Batch", "a"), 2u);
    }
    Reload();
    EXPECT_EQ(QueryDword(Root::LocalMachine, "Batch", "a"), 2u);
    EXPECT_EQ(QueryDword(Root::LocalMachine, "Batch", "b"), 3u);
}

// Settings that cannot be saved stay in memory, and the log says once per session where and why.
TEST_F(RegistryTest, ASaveThatFailsIsLoggedOnceWithTheFileAndTheReason) {
    struct Case {
        const char* what;
        std::function<void(const std::string& folder)> spoil;
        const char* reason;
        uint64_t fileLimit = 0;  // none
    };
    const Case cases[] = {
        {"a file where the folder belongs",
         [](const std::string& folder) { testing_support::WriteFile(folder, "x"); }, "Not a directory"},
        {"a folder where the store belongs",
         [](const std::string& folder) { std::filesystem::create_directories(folder + "/registry.txt"); },
         "Is a directory"},
        {"a full disk", [](const std::string&) {}, "File too large", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir home;
        setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
        Reload();
        c.spoil(home / "quarnell");
        testing_support::LogCapture log(platform::log::Category::File, {"registry.txt"});
        {
            std::optional<testing_support::FileSizeLimit> full;
            if (c.fileLimit != 0) full.emplace(c.fileLimit);
            EXPECT_FALSE(SetDword(Root::LocalMachine, "K", "V", 1));
            EXPECT_FALSE(SetDword(Root::LocalMachine, "K", "W", 2));
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text,
                  "Settings cannot be saved to " + home.path() + "/quarnell/registry.txt: " + c.reason);
    }
}

// Reading settings that were never saved is no failed save; a save failing later in the run is.
TEST_F(RegistryTest, AReadBeforeAnySaveLogsNothingAndALaterFailedSaveIsLogged) {
    testing_support::LogCapture log(platform::log::Category::File, {"registry.txt"});
    EXPECT_FALSE(QueryDword(Root::LocalMachine, "K", "V"));
    EXPECT_TRUE(log.Lines().empty());
    testing_support::WriteFile(m_dir / "quarnell", "x");
    EXPECT_FALSE(SetDword(Root::LocalMachine, "K", "V", 1));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "Settings cannot be saved to " + m_dir.path() + "/quarnell/registry.txt: Not a directory");
}

// The lines the reader skipped are kept aside before the save that drops them, and only then.
TEST_F(RegistryTest, AStoreWithUnreadableLinesIsKeptAsBadBeforeTheSaveThatDropsThem) {
    const std::string damaged = "[HKLM\\K]\nV=dword:7\nbroken line\nW=hex3:zz\n";
    testing_support::WriteFile(StoreFile(), damaged);
    Reload();
    testing_support::LogCapture log(platform::log::Category::File, {"registry.txt"});
    ASSERT_TRUE(SetDword(Root::LocalMachine, "K", "X", 8));
    EXPECT_EQ(testing_support::ReadFile(StoreFile() + ".bad"), damaged);
    EXPECT_EQ(testing_support::ReadFile(StoreFile()).find("broken"), std::string::npos);
    ASSERT_TRUE(SetDword(Root::LocalMachine, "K", "Y", 9));
    EXPECT_EQ(testing_support::ReadFile(StoreFile() + ".bad"), damaged);
    EXPECT_EQ(QueryDword(Root::LocalMachine, "K", "V"), 7u);
    ASSERT_EQ(log.Lines().size(), 1u) << "named once";
    EXPECT_EQ(log.Lines()[0].text,
              "Damaged settings in " + StoreFile() + " kept aside as " + StoreFile() + ".bad");
}
