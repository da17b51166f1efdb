// The navigation object: routes across maps and their guide marks.
#pragma once
#include "core/static_object.h"

class CLuaHost;
struct Matrix;

// Least stand-in until navigation is built: empty lists and maps.
class CNaviMgr {
public:
    bool LoadFromLua(CLuaHost*) { return true; }
    // Draws the current route with the view matrix; there is none yet.
    void RenderRoute(const Matrix&) {}
};

inline CStaticObject<CNaviMgr> g_naviMgrObject;
