// The map's clock mode and the replay's clock.
#include "context/state_timers.h"

CStaticObject<StateTimerValues> g_stateTimerValuesObject;
constinit int32_t& g_mapClockMode = g_stateTimerValuesObject.Object().mapClockMode;
constinit int32_t& g_replayFlag = g_stateTimerValuesObject.Object().replayFlag;
constinit ReplayClockFn& g_replayClockMs = g_stateTimerValuesObject.Object().replayClockMs;
