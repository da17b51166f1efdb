// The sound mode, silent until the setup settings are read.
#include "res/sound_mode.h"

CStaticObject<uint32_t> g_soundModeObject;
constinit uint32_t& g_soundOn = g_soundModeObject.Object();
