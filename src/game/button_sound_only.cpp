// The button-sound-only switch.
#include "game/button_sound_only.h"

int32_t ButtonSoundOnly = 0;
