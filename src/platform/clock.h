// Millisecond clock, sleeping and the timer-period calls of the frame loop.
#pragma once
#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start, wrapping at 2^32 like the system tick it replaces.
uint32_t NowMs();
void SleepMs(uint32_t ms);
// As SleepMs, but a signal caught meanwhile (the quit request SIGTERM makes) ends the sleep early.
void SleepMsUnlessSignalled(uint32_t ms);
// For tests: while on, NowMs answers a manual time that only SleepMs moves on, at once, so a paced
// loop runs its course in no wall time and takes the same milliseconds on any machine.
void UseManualClock(bool on, uint32_t startMs = 0);
bool UsesManualClock();

// The timer-resolution range; always available here.
bool GetTimerPeriodRange(uint32_t& minPeriod, uint32_t& maxPeriod);
// Kernel timers are already fine-grained, so a period needs no setting: both report success.
bool BeginTimerPeriod(uint32_t period);
bool EndTimerPeriod(uint32_t period);

}  // namespace platform
