// The window-snapping manager.
#pragma once
#include "core/static_object.h"

// Least stand-in until window snapping is built: no window, no set.
class CSnapMgr {};

inline CStaticObject<CSnapMgr> g_snapMgrObject;
