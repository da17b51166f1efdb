// The replay's clock, which the state-icon primitives read while a replay plays.
#pragma once
#include <cstdint>

#include "core/static_object.h"

// The replay manager's SetMode sets the flag and publishes its play clock.
using ReplayClockFn = uint32_t (*)();
struct StateTimerValues {
    // Nonzero while a replay plays back; its clock then stands for the system's.
    int32_t replayFlag = 0;
    ReplayClockFn replayClockMs = nullptr;
};
// Built and destroyed by the static-object list; the names below are its fields.
extern CStaticObject<StateTimerValues> g_stateTimerValuesObject;
extern int32_t& g_replayFlag;
extern ReplayClockFn& g_replayClockMs;
