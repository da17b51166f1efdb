// The player's timed states as the state-icon primitives read them, the map's clock mode and the
// replay's clock.
#pragma once
#include <cstdint>
#include <vector>

// A timed state and its end in milliseconds of the clock; 0 and 999999 mean no time limit.
struct StateTimerRecord {
    int32_t stateId = 0;
    uint32_t endMs = 0;
};
inline constexpr uint32_t kStateTimerEndless = 999999;

// Least stand-ins until the game mode keeps its timed states and per-map settings and the replay
// player publishes its clock: nothing fills them but tests.
extern std::vector<StateTimerRecord> g_stateTimers;
// 1: the map hides the status clocks.
extern int32_t g_mapClockMode;
// Nonzero while a replay plays back; its clock then stands for the system's.
extern int32_t g_replayFlag;
extern uint32_t (*g_replayClockMs)();
