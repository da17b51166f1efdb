// The whole client in a game folder it cannot write: told once at start, and each settings file the
// exit cannot save is named with the real reason.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

#include "client_process.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

// The game folder loses its write permission before the client starts and regains it once the
// client has ended. The messages are counted, so a line told twice fails as surely as a missing
// one.
TEST(ReadOnlyFolder, TheStartSaysSoOnceAndTheExitGivesThePermissionAsTheReason) {
    testing_support::TempDir game, home;
    smoke::CopyDemoFolder(game.path());
    testing_support::WriteFile(home / "keys.txt", "wait frames 10\nclose\n");
    const std::string errors = home / "stderr.txt";
    // Only the folder itself changes, not what lies in it: no entry can be created directly in it,
    // while the copied subfolders keep their own permissions.
    fs::permissions(game.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const pid_t pid =
        smoke::StartClient(game.path(), home.path(), errors, {"--key-script", home / "keys.txt"}, true);
    ASSERT_NE(pid, 0);
    int status = 0;
    const bool ended = smoke::WaitForExit(pid, smoke::kEventLimitMs, status);
    // A hung client is killed and then waited for again; ended stays false, so the test still
    // fails below, with the log at hand.
    if (!ended) {
        kill(pid, SIGKILL);
        smoke::WaitForExit(pid, 10000, status);
    }
    // Comes before the checks on the outcome, because a failing ASSERT returns at once and would
    // leave a folder whose entries cannot be deleted.
    fs::permissions(game.path(), fs::perms::owner_write, fs::perm_options::add);
    const std::string text = testing_support::ReadFile(errors);
    ASSERT_TRUE(ended) << "the client did not end\n" << text;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << text;
    EXPECT_EQ(smoke::Occurrences(text, "[Error] Settings cannot be saved in this folder (" + game.path() +
                                           "): Permission denied"),
              1u)
        << text;
    EXPECT_EQ(smoke::Occurrences(text, "SaveData\\OptionInfo.lua\ncannot be written: Permission denied"), 1u)
        << text;
    EXPECT_EQ(smoke::Occurrences(text, "No such file or directory"), 0u) << text;
}
