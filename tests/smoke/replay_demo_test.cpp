// The whole client started with "Replay" in the demo folder: the list shows the demo recordings, the
// unfinished one is refused with a box and the finished one plays in the game mode.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client_process.h"
#include "support/test_env.h"

namespace {

// The notice, the list, the unfinished recording refused, the finished one played until the control
// window has shown for a while. The rows come in the folder's order, which the keys follow.
std::string ReplayKeys(bool unfinishedFirst) {
    const char* toUnfinished = unfinishedFirst ? "" : "key Down\n";
    const char* toFinished = unfinishedFirst ? "key Down\n" : "key Up\n";
    return std::string("wait window 20\nkey Return\nwait window 186\nwait frames 5\n") + toUnfinished +
           "key Return\nwait box  # No Replay File.\nkey Return\nwait frames 5\n" + toFinished +
           "key Return\nwait window 187\nwait frames 120\nclose\n";
}

TEST(ReplayDemo, TheListRefusesTheUnfinishedRecordingAndPlaysTheFinishedOne) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    // The copy leaves out the folders a run makes; the demo's recordings are what this run needs.
    const char* demo = std::getenv("QN_DEMO_DIR");
    ASSERT_NE(demo, nullptr);
    std::filesystem::copy(std::filesystem::path(demo) / "Replay", game / "Replay");
    std::string first;
    for (const auto& entry : std::filesystem::directory_iterator(game / "Replay")) {
        first = entry.path().filename().string();
        break;
    }
    testing_support::WriteFile(work / "keys.txt", ReplayKeys(first == "cut_short.qrp"));
    const std::string errors = work / "stderr.txt";
    const pid_t pid =
        smoke::StartClient(game.path(), home.path(), errors, {"--key-script", work / "keys.txt", "Replay"});
    ASSERT_NE(pid, 0);
    int status = 0;
    if (!smoke::WaitForExit(pid, 4 * smoke::kEventLimitMs, status)) {
        kill(pid, SIGKILL);
        smoke::WaitForExit(pid, 10000, status);
        FAIL() << "the client did not end\n" << testing_support::ReadFile(errors);
    }
    const std::string errorText = testing_support::ReadFile(errors);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << errorText;
    EXPECT_EQ(errorText.find("key script"), std::string::npos) << errorText;
    EXPECT_EQ(errorText.find("Sanitizer"), std::string::npos) << errorText;
}

}  // namespace
