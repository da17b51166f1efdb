// Whether a fresh leg still waits for the server's 4 bare greeting bytes before packets flow; the
// login and the game mode share it.
#pragma once

#include "core/static_object.h"

// Built and destroyed by the static-object list.
extern CStaticObject<bool> g_isAwaitingAccountIdObject;
extern bool& g_isAwaitingAccountId;
