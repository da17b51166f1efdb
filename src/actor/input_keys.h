// The modifier keys as the game mode's input pass last read them, for the actors' own steps.
#pragma once

// SHIFT was held at the last input pass.
inline bool g_isShiftHeld = false;
