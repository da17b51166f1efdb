// The sound mode: none until the setup settings are read.
#include "res/sound_mode.h"

uint32_t g_soundOn = 0;
