// The game frame's program-wide values: the texture-page purge time, the mini-map switches, the timer
// display the packet handler switches on, the illustration shown last, the flag that keeps the wheel
// from the target mode and the wait for a shop's answer.
#pragma once
#include <cstdint>
#include <string>

#include "core/static_object.h"

struct GameFrameState {
    uint32_t texturePurgeTime = 0;  // ms; idle texture pages go at most once until then
    // The mini-map in the upper right corner, and the town's marks on it.
    uint8_t miniMapShown = 0;
    uint8_t townMarksShown = 0;
    uint8_t timerShown = 0;
    uint32_t timerValue = 0;
    int32_t timerKind = 0;
    uint32_t timerStartTime = 0;    // kind 0's first frame; 0 before it
    int32_t timeAttackCounter = 0;  // frames of the time-attack sprite drawn, three a picture
    // The illustration the window shows, so an unchanged request is not loaded again.
    int32_t illustShownKind = -1;
    std::string illustShownName;
    // Set while the wheel goes to the short-cut bar: the target mode's wheel messages are skipped.
    uint8_t wheelToShortcuts = 0;
    // When a shop asked to buy or sell from must have answered (0: none asked); past it, or on Esc,
    // the player walks again.
    uint32_t shopAnswerDue = 0;
};

// Built and destroyed by the static-object list.
inline CStaticObject<GameFrameState> g_gameFrameStateObject;
