// DarknessFlag: set while the local player is blind; models and ground then take the ambient
// colour.
#pragma once
#include <cstdint>

#include "core/static_object.h"

// Built and destroyed by the static-object list.
extern CStaticObject<bool> g_darknessFlagObject;
extern bool& DarknessFlag;

// The flag follows the blindness bit of the local player's health state; the player's status words
// and each map's settings tell it.
void SetDarknessFromHealth(int32_t playerHealthState);
