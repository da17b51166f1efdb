// The whole client, headless: starts in a copy of the demo folder, runs frames, quits cleanly on request.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "client_process.h"
#include "platform/clock.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

TEST(ClientRun, StartsInTheDemoFolderAndShutsDownOnTermination) {
    testing_support::TempDir game, home;
    smoke::CopyDemoFolder(game.path());
    const pid_t pid = smoke::StartClient(game.path(), home.path());
    ASSERT_NE(pid, 0);

    // Running means start-up got through to the modes: the folders it makes late exist.
    const uint32_t start = platform::NowMs();
    int status = 0;
    bool exitedEarly = false;
    while (!fs::exists(game / "Replay") && platform::NowMs() - start < 30000) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exitedEarly = true;
            break;
        }
        platform::SleepMs(50);
    }
    ASSERT_FALSE(exitedEarly) << "the client ended before its modes ran";
    platform::SleepMs(500);
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the client ended by itself";
    // The demo folder has no opening movie, so the video library was never loaded.
    const std::string maps = testing_support::ReadFile("/proc/" + std::to_string(pid) + "/maps");
    EXPECT_NE(maps.find("libSDL2"), std::string::npos);
    EXPECT_EQ(maps.find("libavcodec"), std::string::npos);
    kill(pid, SIGTERM);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::is_directory(game / "savedata"));
    // The options were saved at exit, after the demo's switch script wrote its part.
    const std::string options = testing_support::ReadFile(game / "savedata/OptionInfo.lua");
    EXPECT_EQ(options.rfind("-- written by the demo client at exit\r\n", 0), 0u);
    EXPECT_NE(options.find("OptionInfoList[\"WIDTH\"] = "), std::string::npos);
    // First start without the setup tool: the defaults were written.
    EXPECT_NE(testing_support::ReadFile(home / "quarnell/registry.txt").find("SOUNDMODE=dword:1"),
              std::string::npos);
}
