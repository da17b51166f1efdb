// The replay's clock.
#include "context/state_timers.h"

// Holds the replay flag and clock function in one static object and binds both global references
// to its fields.
CStaticObject<StateTimerValues> g_stateTimerValuesObject;
constinit int32_t& g_replayFlag = g_stateTimerValuesObject.Object().replayFlag;
constinit ReplayClockFn& g_replayClockMs = g_stateTimerValuesObject.Object().replayClockMs;
