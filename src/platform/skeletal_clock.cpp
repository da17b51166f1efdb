// The skeletal layer's clock: steady seconds in the library's clock record, replaceable by tests.
#include <time.h>

#include <cstring>

#include "platform/skeletal.h"

namespace platform {

namespace {

double SteadySeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Not null at any time, since the setter swaps null for SteadySeconds; callers therefore need no
// test.
GrannySecondsSource g_grannySecondsSource = SteadySeconds;

double ClockSeconds(const GrannySystemClock* clock) {
    double seconds = 0;
    // Copied bytewise, as Data has no double alignment; a null record counts as 0 seconds.
    if (clock) std::memcpy(&seconds, clock->Data, sizeof seconds);
    return seconds;
}

}  // namespace

void GrannyGetSystemSeconds(GrannySystemClock* out) {
    if (!out) return;
    const double seconds = g_grannySecondsSource();
    // The double takes 8 of the 16 bytes; the rest stay zero.
    std::memset(out->Data, 0, sizeof out->Data);
    std::memcpy(out->Data, &seconds, sizeof seconds);
}

float GrannyGetSecondsElapsed(const GrannySystemClock* start, const GrannySystemClock* end) {
    // Subtracted as doubles first: near 1,000,000 s a float moves in steps of 0.0625 s.
    return float(ClockSeconds(end) - ClockSeconds(start));
}

void GrannySetSecondsSource(GrannySecondsSource source) {
    g_grannySecondsSource = source ? source : SteadySeconds;
}

}  // namespace platform
