// The sound-effects option.
#include "context/sound_effect_option.h"

// On until the options say otherwise.
int32_t isSoundOn = 1;
