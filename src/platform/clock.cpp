// Monotonic millisecond clock on CLOCK_MONOTONIC.
#include "platform/clock.h"

#include <time.h>

namespace platform {

uint32_t NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const uint64_t ms =
        static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void SleepMs(uint32_t ms) {
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0) {
    }
}

bool GetTimerPeriodRange(uint32_t& minPeriod, uint32_t& maxPeriod) {
    minPeriod = 1;
    maxPeriod = 1000000;
    return true;
}

bool BeginTimerPeriod(uint32_t) { return true; }
bool EndTimerPeriod(uint32_t) { return true; }

}  // namespace platform
