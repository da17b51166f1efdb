// The player's timed states as the state-icon primitives read them, the map's clock mode and the
// replay's clock.
#pragma once
#include <cstdint>
#include <vector>

#include "core/static_object.h"

// A timed state and its end in milliseconds of the clock; 0 and 999999 mean no time limit.
struct StateTimerRecord {
    int32_t stateId = 0;
    uint32_t endMs = 0;
};
inline constexpr uint32_t kStateTimerEndless = 999999;

// The timers and the map's clock mode are least stand-ins until the game mode keeps its timed states
// and per-map settings: nothing fills them but tests. The replay manager's SetMode sets the flag and
// publishes its play clock.
using ReplayClockFn = uint32_t (*)();
struct StateTimerValues {
    std::vector<StateTimerRecord> timers;
    // 1: the map hides the status clocks.
    int32_t mapClockMode = 0;
    // Nonzero while a replay plays back; its clock then stands for the system's.
    int32_t replayFlag = 0;
    ReplayClockFn replayClockMs = nullptr;
};
// Built and destroyed by the static-object list; the names below are its fields.
extern CStaticObject<StateTimerValues> g_stateTimerValuesObject;
extern std::vector<StateTimerRecord>& g_stateTimers;
extern int32_t& g_mapClockMode;
extern int32_t& g_replayFlag;
extern ReplayClockFn& g_replayClockMs;
