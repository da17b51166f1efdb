// The NPC shop windows' check box, one flag for the process: while it is set the sell window takes
// items by double click and a replayed drop onto the shop lists is refused.
#pragma once
#include <cstdint>

#include "core/static_object.h"

// Built and destroyed by the static-object list.
inline CStaticObject<uint8_t> g_shopCheckBoxFlagObject;
inline constinit uint8_t& g_shopCheckBoxFlag = g_shopCheckBoxFlagObject.Object();
