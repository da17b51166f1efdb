// The whole client, headless: starts in a copy of the demo folder, runs frames, quits cleanly on request.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client_process.h"
#include "platform/clock.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Starts the client in the game folder with its settings under home, lets it run until its modes
// do, and ends it with SIGTERM; maps receives its memory map while it runs.
void RunClient(const testing_support::TempDir& game, const testing_support::TempDir& home,
               std::string* maps) {
    fs::remove_all(game / "Replay");
    const pid_t pid = smoke::StartClient(game.path(), home.path());
    ASSERT_NE(pid, 0);

    // Running means start-up got through to the modes: the folders it makes late exist.
    const uint32_t start = platform::NowMs();
    int status = 0;
    bool exitedEarly = false;
    while (!fs::exists(game / "Replay") && platform::NowMs() - start < uint32_t(smoke::kEventLimitMs)) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exitedEarly = true;
            break;
        }
        platform::SleepMs(50);
    }
    ASSERT_FALSE(exitedEarly) << "the client ended before its modes ran";
    platform::SleepMs(500);
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the client ended by itself";
    *maps = testing_support::ReadFile("/proc/" + std::to_string(pid) + "/maps");
    kill(pid, SIGTERM);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

TEST(ClientRun, StartsInTheDemoFolderAndShutsDownOnTermination) {
    testing_support::TempDir game, home;
    smoke::CopyDemoFolder(game.path());
    std::string maps;
    ASSERT_NO_FATAL_FAILURE(RunClient(game, home, &maps));
    // The demo folder has no opening movie, so the video library was never loaded.
    EXPECT_NE(maps.find("libSDL2"), std::string::npos);
    EXPECT_EQ(maps.find("libavcodec"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(game / "savedata"));
    // The options were saved at exit, after the demo's switch script wrote its part.
    const std::string options = testing_support::ReadFile(game / "savedata/OptionInfo.lua");
    EXPECT_EQ(options.rfind("-- written by the demo client at exit\r\n", 0), 0u);
    EXPECT_NE(options.find("OptionInfoList[\"WIDTH\"] = "), std::string::npos);
    // First start without the setup tool: the defaults were written.
    EXPECT_NE(testing_support::ReadFile(home / "quarnell/registry.txt").find("SOUNDMODE=dword:1"),
              std::string::npos);
}

TEST(ClientRun, TheWindowLayoutIsSavedAndADamagedOneRepaired) {
    testing_support::TempDir game, home;
    smoke::CopyDemoFolder(game.path());
    std::string maps;
    ASSERT_NO_FATAL_FAILURE(RunClient(game, home, &maps));
    const fs::path settings = home / "quarnell/registry.txt";
    std::string text = testing_support::ReadFile(settings);
    for (const char* value : {"M_ISDRAGALL=dword:0", "ITEMWNDINFO.CURRADIO3=dword:4",
                              "M_MINIMAPARGB=dword:2868903935", "REPLAYRECCONTROLWNDINFO.W=dword:194"})
        EXPECT_NE(text.find(value), std::string::npos) << value;

    // Hand-edited: the colour zeroed, a junk line added, the drag-all flag gone.
    const std::string colour = "M_MINIMAPARGB=dword:2868903935", dragAll = "M_ISDRAGALL=dword:0\n";
    ASSERT_NE(text.find(colour), std::string::npos);
    text.replace(text.find(colour), colour.size(), "M_MINIMAPARGB=dword:0\nthis is no setting");
    ASSERT_NE(text.find(dragAll), std::string::npos);
    text.erase(text.find(dragAll), dragAll.size());
    {
        std::ofstream out(settings, std::ios::binary | std::ios::trunc);
        out << text;
    }
    ASSERT_NO_FATAL_FAILURE(RunClient(game, home, &maps));
    const std::string repaired = testing_support::ReadFile(settings);
    EXPECT_NE(repaired.find("M_MINIMAPARGB=dword:2868903935"), std::string::npos);
    EXPECT_NE(repaired.find("M_ISDRAGALL=dword:1"), std::string::npos);
}
