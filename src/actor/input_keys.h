// The modifier keys as the game mode's input pass last read them, for the actors' own steps.
#pragma once
#include "core/static_object.h"

// SHIFT was held at the last input pass. Built and destroyed by the static-object list.
inline CStaticObject<bool> g_isShiftHeldObject;
inline constinit bool& g_isShiftHeld = g_isShiftHeldObject.Object();
