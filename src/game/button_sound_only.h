// The switch that mutes every sound effect but the interface click.
#pragma once
#include <cstdint>

// Toggled by a chat command of the game mode; cleared when sound effects are switched on.
extern int32_t ButtonSoundOnly;
