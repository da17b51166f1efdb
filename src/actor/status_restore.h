// The program-wide count of status words the player took since entering a map: on the third the
// status effects kept over the map change are restored. Entering a map sets it back to 0.
#pragma once
#include <cstdint>

#include "core/static_object.h"

// Built and destroyed by the static-object list.
extern CStaticObject<uint8_t> g_statusRestoreCountObject;
extern uint8_t& g_statusRestoreCount;
