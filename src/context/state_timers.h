// The map's clock mode that the state-icon primitives read, and the replay's clock.
#pragma once
#include <cstdint>

#include "core/static_object.h"

// The map's clock mode is a least stand-in until the game mode keeps its per-map settings: nothing
// sets it but tests. The replay manager's SetMode sets the flag and publishes its play clock.
using ReplayClockFn = uint32_t (*)();
struct StateTimerValues {
    // 1: the map hides the status clocks.
    int32_t mapClockMode = 0;
    // Nonzero while a replay plays back; its clock then stands for the system's.
    int32_t replayFlag = 0;
    ReplayClockFn replayClockMs = nullptr;
};
// Built and destroyed by the static-object list; the names below are its fields.
extern CStaticObject<StateTimerValues> g_stateTimerValuesObject;
extern int32_t& g_mapClockMode;
extern int32_t& g_replayFlag;
extern ReplayClockFn& g_replayClockMs;
