// The music fades' threads when none can be had.
#include "app/bgm_fade_threads.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/test_env.h"

namespace {

std::thread::id g_ranOn;
int g_target = 0;

int RecordFade(int target) {
    g_ranOn = std::this_thread::get_id();
    g_target = target;
    return 0;
}

}  // namespace

// Under a memory limit a fade gets no thread: it runs to its end on the caller's instead of ending
// the program; once threads can start again, fades get their own.
TEST(BgmFadeThreads, AFadeWithoutAThreadRunsOnTheCallersThread) {
    CBgmFadeThreads fades;
    {
        testing_support::ThreadsCannotStart noThreads;
        fades.Start(RecordFade, 42);
    }
    EXPECT_EQ(g_target, 42);
    EXPECT_EQ(g_ranOn, std::this_thread::get_id());
    fades.Start(RecordFade, 7);
    fades.StopAll();
    EXPECT_EQ(g_target, 7);
    EXPECT_NE(g_ranOn, std::this_thread::get_id());
}
