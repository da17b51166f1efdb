// Monotonic millisecond clock on CLOCK_MONOTONIC.
#include "platform/clock.h"

#include <time.h>

#include <atomic>

namespace platform {

namespace {

// NowMs and both sleeps check this flag on each call, so UseManualClock switches them together
// between the kernel's clock and a counter that sleeping advances at once.
std::atomic<bool> g_manual{false};
std::atomic<uint32_t> g_manualNowMs{0};

}  // namespace

uint32_t NowMs() {
    if (g_manual.load(std::memory_order_relaxed)) return g_manualNowMs.load();
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Worked out in 64 bits, then cut to the low 32: an uptime of 4294968 s is 4294968000 ms and
    // reads as 704.
    const uint64_t ms =
        static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void SleepMs(uint32_t ms) {
    if (g_manual.load(std::memory_order_relaxed)) {
        g_manualNowMs += ms;
        return;
    }
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // An interrupted nanosleep writes the time left back into ts, so each retry sleeps only the
    // remainder.
    while (nanosleep(&ts, &ts) != 0) {
    }
}

void SleepMsUnlessSignalled(uint32_t ms) {
    if (g_manual.load(std::memory_order_relaxed)) return SleepMs(ms);
    const timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}

void UseManualClock(bool on, uint32_t startMs) {
    g_manualNowMs = startMs;
    g_manual = on;
}

bool UsesManualClock() { return g_manual.load(std::memory_order_relaxed); }

bool GetTimerPeriodRange(uint32_t& minPeriod, uint32_t& maxPeriod) {
    minPeriod = 1;
    maxPeriod = 1000000;
    return true;
}

bool BeginTimerPeriod(uint32_t) { return true; }
bool EndTimerPeriod(uint32_t) { return true; }

}  // namespace platform
