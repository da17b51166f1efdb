// The navigation object: routes across maps and their guide marks.
#pragma once
#include "core/static_object.h"

// Least stand-in until navigation is built: empty lists and maps.
class CNaviMgr {};

inline CStaticObject<CNaviMgr> g_naviMgrObject;
