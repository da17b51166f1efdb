// The whole client with a missing or damaged data archive: one box that names it, then a failed exit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "client_process.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Damages the demo's data archive in one way after another and starts the client on each,
// expecting it to end by itself with a failure status after a single error box that gives the
// reason. The intact bytes are read once at the start and written back after each case, so every
// kind of damage begins from a good archive. The table's offset is worked out from the archive
// itself, so that one of the cuts falls just inside the table.
uint32_t TableOffset(const std::string& archive) {
    uint32_t v = 0;
    // Bytes 30 to 33, lowest first: 10 02 00 00 gives 0x210, or 528, and the table then starts at
    // 574. The cast keeps a byte above 127 from turning negative and spoiling the higher bits.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(archive[30 + i]);
    return v + 46;
}

}  // namespace

TEST(BrokenArchive, StartStopsWithOneBoxNamingTheArchiveAndWhy) {
    testing_support::TempDir game;
    smoke::CopyDemoFolder(game.path());
    const std::string archive = game / "data.dpf", good = testing_support::ReadFile(archive);
    // The fixed seed gives the same noise in every run.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* reason;
    } cases[] = {
        {"missing", [&] { fs::remove(archive); }, "data.dpf is missing."},
        {"empty", [&] { testing_support::WriteFile(archive, ""); }, "data.dpf is not an archive."},
        {"random bytes", [&] { testing_support::WriteFile(archive, noise); }, "data.dpf is not an archive."},
        {"cut", [&] { testing_support::WriteFile(archive, good.substr(0, good.size() / 2)); },
         "data.dpf is damaged"},
        {"table cut", [&] { testing_support::WriteFile(archive, good.substr(0, TableOffset(good) + 12)); },
         "data.dpf is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        // A new home for each case, so the log read below holds this run's box alone.
        testing_support::TempDir home;
        const std::string errors = home / "stderr.txt";
        const pid_t pid = smoke::StartClient(game.path(), home.path(), errors);
        ASSERT_NE(pid, 0);
        int status = 0;
        // About 1.5 s in the sanitizer build on an idle machine.
        const bool ended = smoke::WaitForExit(pid, smoke::kEventLimitMs, status);
        // A client that hangs is killed and reaped, so it cannot run on into the next case.
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        EXPECT_TRUE(ended) << "still running";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
        const std::string text = testing_support::ReadFile(errors);
        EXPECT_EQ(smoke::Occurrences(text, "[Error]"), 1u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_NE(text.find("without data\\clientinfo.xml"), std::string::npos) << text;
        // The log file in the state folder has the box too.
        const std::string logFile = testing_support::ReadFile(home / "quarnell/quarnell.log");
        EXPECT_EQ(smoke::Occurrences(logFile, "warn ui: [Error] "), 1u) << logFile;
        testing_support::WriteFile(archive, good);
    }
}
