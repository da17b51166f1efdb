// The sound-effect switches, read by PlayWave.
#pragma once
#include <cstdint>

// The option: 0 silences every sound effect.
extern int32_t isSoundOn;
// Mutes every sound effect but the interface click. Toggled by a chat command of the game mode;
// cleared when sound effects are switched on.
extern int32_t ButtonSoundOnly;
