// Window docking: frame windows whose edges touch form groups; the group that reaches the anchor
// window moves with it, and a window that changes height pushes the windows stacked on it.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/static_object.h"

class UIWindow;

// Edges of a window, paired as opposites: 0 with 2, 1 with 3.
enum UISnapEdge : int { kSnapLeft = 0, kSnapTop = 1, kSnapRight = 2, kSnapBottom = 3, kSnapNone = -1 };

// One registered window with the windows touching each of its edges (symmetric: B in A's list k
// means A is in B's list opposite(k)).
class SnapObject {
public:
    explicit SnapObject(UIWindow* window) : m_window(window) {}
    virtual ~SnapObject() = default;

    // The edge of this window that touches the other, or -1.
    int GetContactEdge(const SnapObject* other) const;
    // Forgets any contact of the two, then, unless edge is -1, enters the contact on that edge.
    void SetContact(SnapObject* other, int edge);

    UIWindow* m_window;
    std::array<std::vector<SnapObject*>, 4> m_contacts;
    int32_t m_visited = 0;
};

class CSnapMgr {
public:
    virtual ~CSnapMgr() { Clear(); }

    // The anchor: registered without contacts, unless registered already or an anchor exists.
    void SetBaseWindow(UIWindow* window);
    void AddWindow(UIWindow* window);
    void RemoveWindow(UIWindow* window);
    void Clear();
    bool IsRegistered(const UIWindow* window) const { return Find(window) != nullptr; }
    bool IsBaseWindow(const UIWindow* window) const { return m_anchor && m_anchor->m_window == window; }
    // The anchor can be reached from the window through contacts (never for the anchor itself).
    bool IsDocked(const UIWindow* window);
    // b can be reached from a through contacts, a itself excluded.
    bool IsLinked(const UIWindow* a, const UIWindow* b);
    // Dragging the anchor: the docked windows keep their origins, measure their own snap offsets
    // (dx, dy in: the displacement; out: the strongest pull per axis) and follow it.
    void SaveDockedOrigins(UIWindow* window);
    void SnapWindow(UIWindow* window, int& dx, int& dy);
    void MoveDocked(UIWindow* window, int dx, int dy);
    // Recomputes every contact, once the window is registered.
    void Relink(UIWindow* window);
    // After the window's height changed by dy: the windows stacked on the edge move with it.
    void UpdateWindow(UIWindow* window, int dx, int dy, int edge);

    SnapObject* Find(const UIWindow* window) const;

private:
    void LinkToAll(SnapObject* object);
    void ClearMarks();
    // A depth-first walk over the contacts from a marked object, never entering a marked one.
    static bool Reaches(SnapObject* from, const SnapObject* target);
    std::vector<SnapObject*> DockedObjects();
    // The window's height plus the heights stacked on its edge, each step to the last window with
    // a positive height; a stale cycle of contacts is walked once.
    static int StackHeight(SnapObject* object, int edge);
    // Reached from the anchor through top contacts only.
    bool IsAboveAnchor(const SnapObject* object) const;
    static void MoveBy(SnapObject* object, int dx, int dy);
    void PushChain(SnapObject* object, int dx, int dy, int edge);

    SnapObject* m_anchor = nullptr;
    std::vector<std::unique_ptr<SnapObject>> m_objects;  // in order of registration
};

inline CStaticObject<CSnapMgr> g_snapMgrObject;
inline constinit CSnapMgr& g_snapMgr = g_snapMgrObject.Object();
