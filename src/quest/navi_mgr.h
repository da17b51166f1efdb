// The navigation object: routes across maps and their guide marks.
#pragma once
#include "core/static_object.h"

class CLuaHost;

// Least stand-in until navigation is built: empty lists and maps.
class CNaviMgr {
public:
    bool LoadFromLua(CLuaHost*) { return true; }
};

inline CStaticObject<CNaviMgr> g_naviMgrObject;
