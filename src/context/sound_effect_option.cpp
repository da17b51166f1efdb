// The sound-effect switches.
#include "context/sound_effect_option.h"

// On until the options say otherwise.
int32_t isSoundOn = 1;
int32_t ButtonSoundOnly = 0;
