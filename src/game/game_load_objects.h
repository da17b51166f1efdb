// The game mode's program-wide objects: the chat-log file, the special-id list and the list
// used at zone entry.
#pragma once
#include "core/static_object.h"

// Least stand-in until the game mode and its handlers are built: a closed file, empty lists.
struct CGameLoadObjects {};

inline CStaticObject<CGameLoadObjects> g_gameLoadObjectsObject;
