// The NPC shop windows' check box, one flag for the process: while it is set the sell window takes
// items by double click and a replayed drop onto the shop lists is refused.
#pragma once
#include <cstdint>

inline uint8_t g_shopCheckBoxFlag = 0;
