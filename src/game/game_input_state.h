// The input's program-wide values: the follow target, the homunculus's and mercenary's ground
// orders and the key-state reader the input passes ask (tests set their own).
#pragma once
#include <cstdint>

#include "core/static_object.h"

struct FollowTarget {
    uint32_t actorId = 0;      // 0: none
    uint32_t lastStep = 0;     // ms of the last follow step
    uint32_t missedSince = 0;  // ms the target was first missing from the world; 0 while seen
};

// What the ALT clicks told one companion.
struct CompanionCommand {
    uint32_t attackTarget = 0;
    int32_t destX = 0, destY = 0;
    uint8_t moveSent = 0;
    uint8_t clickConsumed = 0;  // the press that armed an attack is not also a walk
    uint8_t attackArmed = 0;
};

struct GameInputState {
    FollowTarget follow;
    CompanionCommand homun, merc;
    // Bit 15 set while the key is held; null reads the window's keys.
    int16_t (*keyState)(uint32_t virtualKey) = nullptr;
};

// Built and destroyed by the static-object list.
inline CStaticObject<GameInputState> g_gameInputStateObject;

bool IsGameKeyDown(uint32_t virtualKey);
