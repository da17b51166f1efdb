// The setup settings and the flags derived from them.
#include "app/setup_options.h"

SetupOptions g_setupOptions;
uint32_t g_soundOn = 0;
uint32_t g_isLegacyBoard = 0;
