// The switch that mutes every sound effect but the interface click.
#pragma once
#include <cstdint>

#include "core/static_object.h"

struct ButtonSoundOnlySwitch {
    int32_t on = 0;
};

// Built and destroyed by the static-object list.
extern CStaticObject<ButtonSoundOnlySwitch> g_buttonSoundOnlyObject;
// Toggled by a chat command of the game mode; cleared when sound effects are switched on.
extern int32_t& ButtonSoundOnly;
