// The calendar clock in 32-bit seconds since 1970, replaceable by tests, and the local time zone.
#pragma once
#include <cstdint>

namespace platform {

// Seconds since 1 January 1970 UTC: the system's, or the clock a test has set.
int32_t WallClockSeconds();
// Null returns to the system's clock.
void SetWallClock(int32_t (*clock)());
// The zone that local times are converted in, such as "UTC" or "Asia/Seoul"; null or empty returns
// to the system's zone.
void SetLocalTimeZone(const char* zone);

}  // namespace platform
