// The timed states, the map's clock mode and the replay's clock.
#include "context/state_timers.h"

std::vector<StateTimerRecord> g_stateTimers;
int32_t g_mapClockMode = 0;
int32_t g_replayFlag = 0;
uint32_t (*g_replayClockMs)() = nullptr;
