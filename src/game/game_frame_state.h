// The game frame's program-wide values: the texture-page purge time, the rank and timer displays
// the packet handlers switch on, and the flag that keeps the wheel from the target mode.
#pragma once
#include <cstdint>

#include "core/static_object.h"

struct GameFrameState {
    uint32_t texturePurgeTime = 0;  // ms; idle texture pages go at most once until then
    uint8_t rankShown = 0;
    uint8_t timerShown = 0;
    uint32_t timerValue = 0;
    int32_t timerKind = 0;
    // Set while the wheel goes to the short-cut bar: the target mode's wheel messages are skipped.
    uint8_t wheelToShortcuts = 0;
};

// Built and destroyed by the static-object list.
inline CStaticObject<GameFrameState> g_gameFrameStateObject;
