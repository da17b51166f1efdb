// Sleeping: a plain sleep lasts its time through signals, the event loop's pause ends on one.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <thread>

#include "platform/clock.h"

namespace {

void IgnoreSignal(int) {}

// Sleeps through sleep while another thread signals this one every 20 ms; the milliseconds it took.
template <class Sleep>
uint32_t MsSleptUnderSignals(Sleep sleep) {
    struct sigaction action = {};
    struct sigaction previous = {};
    action.sa_handler = &IgnoreSignal;
    sigaction(SIGUSR1, &action, &previous);
    const pthread_t sleeper = pthread_self();
    std::atomic<bool> done{false};
    std::thread signaller([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!done) pthread_kill(sleeper, SIGUSR1);
        }
    });
    const uint32_t start = platform::NowMs();
    sleep();
    const uint32_t slept = platform::NowMs() - start;
    done = true;
    signaller.join();
    sigaction(SIGUSR1, &previous, nullptr);
    return slept;
}

TEST(Sleep, ASignalEndsOnlyThePauseThatWaitsForIt) {
    EXPECT_GE(MsSleptUnderSignals([] { platform::SleepMs(300); }), 300u);
    EXPECT_LT(MsSleptUnderSignals([] { platform::SleepMsUnlessSignalled(20000); }), 10000u);
}

}  // namespace
