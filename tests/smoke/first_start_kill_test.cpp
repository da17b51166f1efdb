// A first start killed at any moment leaves none of the default settings or all of them, never a part;
// one that quits cleanly has them all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "client_process.h"
#include "platform/clock.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Every value a first start writes, as the settings file holds it.
constexpr const char* kDefaults[] = {
    "ISLEGACY=dword:0",        "SHOWTIPSATSTARTUP=dword:1", "TRILINEARFILTER=dword:0",
    "DEVICENAME=sz:OpenGL",    "SOUNDMODE=dword:1",         "SPEAKERTYPE=dword:0",
    "DIGITALRATETYPE=dword:0", "DIGITALBITSTYPE=dword:0",   "NUMSAMPLETYPE=dword:0",
};

}  // namespace

TEST(FirstStart, KilledAtAnyMomentLeavesNoneOrAllOfTheDefaults) {
    testing_support::TempDir game;
    smoke::CopyDemoFolder(game.path());
    int withDefaults = 0;
    // Kills spread over start-up; the last run waits for the defaults, so at least one sees them.
    constexpr int kRuns = 30;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        testing_support::TempDir home;
        const std::string store = home / "quarnell/registry.txt";
        const pid_t pid = smoke::StartClient(game.path(), home.path());
        ASSERT_NE(pid, 0);
        const uint32_t start = platform::NowMs();
        const bool last = run == kRuns - 1;
        const auto written = [&] {
            return fs::exists(store) &&
                   testing_support::ReadFile(store).find("NUMSAMPLETYPE=") != std::string::npos;
        };
        while (platform::NowMs() - start < (last ? uint32_t(smoke::kEventLimitMs) : run * 25u) &&
               !(last && written()))
            platform::SleepMs(1);
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // Other values may be there already; of the defaults, all or none.
        const std::string text = fs::exists(store) ? testing_support::ReadFile(store) : std::string();
        size_t found = 0;
        for (const char* value : kDefaults) found += text.find(value) != std::string::npos;
        EXPECT_TRUE(found == 0 || found == std::size(kDefaults)) << text;
        withDefaults += found == std::size(kDefaults);
    }
    EXPECT_GE(withDefaults, 1);
}

// The defaults and the measured texel offset are saved once the first frame is on screen: a start
// that quits right after it has them all in its store.
TEST(FirstStart, QuitAfterTheFirstFrameHasSavedTheDefaultsAndTheTexelOffset) {
    testing_support::TempDir game, home;
    smoke::CopyDemoFolder(game.path());
    const pid_t pid = smoke::StartClient(game.path(), home.path(), "", {"--quit-after-first-frame"});
    ASSERT_NE(pid, 0);
    int status = 0;
    ASSERT_TRUE(smoke::WaitForExit(pid, smoke::kEventLimitMs, status));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string text = testing_support::ReadFile(home / "quarnell/registry.txt");
    for (const char* value : kDefaults) EXPECT_NE(text.find(value), std::string::npos) << value;
    EXPECT_NE(text.find("TexelOffset=dword:"), std::string::npos) << text;
    EXPECT_NE(text.find("TexelOffsetDriver=sz:"), std::string::npos) << text;
}
