// The community windows' program-wide lists: the two Lua-filled map lists, the job-list
// selection map and window map, and the guild tip window's list.
#pragma once
#include "core/static_object.h"

// Least stand-in until the chat and community windows are built: empty containers.
struct CCommunityLoadObjects {};

inline CStaticObject<CCommunityLoadObjects> g_communityLoadObjectsObject;
