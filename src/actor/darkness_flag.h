// DarknessFlag: set while the local player is blind (or the map says so); models and ground then
// take the ambient colour.
#pragma once
#include "core/static_object.h"

// Least stand-in until the actors are built: nothing sets it yet but tests.
// Built and destroyed by the static-object list.
extern CStaticObject<bool> g_darknessFlagObject;
extern bool& DarknessFlag;
