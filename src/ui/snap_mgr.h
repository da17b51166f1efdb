// The window-snapping manager.
#pragma once
#include "core/static_object.h"

class UIWindow;

// Least stand-in until window snapping is built: no window, no anchor, no docked group.
class CSnapMgr {
public:
    void AddWindow(UIWindow*) {}
    void SetBaseWindow(UIWindow*) {}
    void RemoveWindow(UIWindow*) {}
    bool IsBaseWindow(const UIWindow*) const { return false; }
    bool IsDocked(const UIWindow*) const { return false; }
    bool IsLinked(const UIWindow*, const UIWindow*) const { return false; }
    bool IsRegistered(const UIWindow*) const { return false; }
    void SaveDockedOrigins(UIWindow*) {}
    void SnapWindow(UIWindow*, int& dx, int& dy) { dx = dy = 0; }
    void MoveDocked(UIWindow*, int, int) {}
    void Relink(UIWindow*) {}
};

inline CStaticObject<CSnapMgr> g_snapMgrObject;
inline constinit CSnapMgr& g_snapMgr = g_snapMgrObject.Object();
