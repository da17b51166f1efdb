// The window-snapping manager.
#pragma once
#include "core/static_object.h"

class UIWindow;

// Least stand-in until window snapping is built: no window, no set.
class CSnapMgr {
public:
    void RemoveWindow(UIWindow*) {}
};

inline CStaticObject<CSnapMgr> g_snapMgrObject;
inline constinit CSnapMgr& g_snapMgr = g_snapMgrObject.Object();
