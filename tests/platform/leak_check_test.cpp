// The leak checker of the sanitizer build, as the suites and the fuzz runs have it set up.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/gdi.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Fontconfig keeps its set-up behind pointers it encodes as offsets, which the leak checker cannot
// follow: a check taken while the program runs, as libFuzzer takes one after each input, finds it
// unreached. Such leaks inside a system library are passed over; the client's own are not.
TEST(LeakCheck, FontconfigsOwnSetUpIsNoFindingWhileTheProgramRuns) {
#if defined(__SANITIZE_ADDRESS__)
    const pid_t child = fork();
    if (child == 0) {
        platform::gdi::EnumFontFamilies(platform::gdi::ANSI_CHARSET, [](std::string_view) { return true; });
        _exit(__lsan_do_recoverable_leak_check() == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
#else
    GTEST_SKIP() << "not a sanitizer build";
#endif
}
