// The screen effect that a player's status puts over the scene: the actors start it, the renderer
// counts it down and the drawing of actors, effects and shadows asks after it.
#pragma once
#include <cstdint>

#include "core/static_object.h"

struct ScreenEffectState {
    int32_t counter = 0;  // frames left; the renderer counts down every kind but 2
    uint8_t kind = 0;     // kind 2 lasts until its status ends
};

// Built and destroyed by the static-object list.
extern CStaticObject<ScreenEffectState> g_screenEffectStateObject;
extern ScreenEffectState& g_screenEffectState;
