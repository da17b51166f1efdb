// The whole client with its client information in no archive and not on disk: told once, then started.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "client_process.h"
#include "support/test_env.h"

// The demo archive holds "clientinfo.xml"; the command line names a file that no archive holds.
TEST(MissingClientInfo, ThePlayerIsToldOnceAndTheStartGoesOn) {
    testing_support::TempDir game, home;
    smoke::CopyDemoFolder(game.path());
    testing_support::WriteFile(home / "keys.txt", "wait frames 10\nclose\n");
    const std::string errors = home / "stderr.txt";
    const pid_t pid = smoke::StartClient(game.path(), home.path(), errors,
                                         {"--key-script", home / "keys.txt", "/account:absent.xml"});
    ASSERT_NE(pid, 0);
    int status = 0;
    // Seconds in the sanitizer build.
    const bool ended = smoke::WaitForExit(pid, smoke::kEventLimitMs, status);
    if (!ended) {
        kill(pid, SIGKILL);
        smoke::WaitForExit(pid, 10000, status);
    }
    const std::string text = testing_support::ReadFile(errors);
    ASSERT_TRUE(ended) << "the client did not end\n" << text;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << text;
    EXPECT_EQ(smoke::Occurrences(
                  text,
                  "[Error] data\\absent.xml is in no archive and not in the data folder, so there is "
                  "no server to connect to."),
              1u)
        << text;
}
