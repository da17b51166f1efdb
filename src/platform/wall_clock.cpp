// The calendar clock and the local time zone on the C library.
#include "platform/wall_clock.h"

#include <atomic>
#include <cstdlib>
#include <ctime>

namespace platform {

namespace {

std::atomic<int32_t (*)()> g_wallClock{nullptr};

}  // namespace

int32_t WallClockSeconds() {
    if (int32_t(*clock)() = g_wallClock.load()) return clock();
    return static_cast<int32_t>(std::time(nullptr));
}

void SetWallClock(int32_t (*clock)()) { g_wallClock.store(clock); }

void SetLocalTimeZone(const char* zone) {
    if (zone && *zone)
        setenv("TZ", zone, 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace platform
