// Window docking: contacts between registered windows, the anchor's group and the push chains.
#include "ui/snap_mgr.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

// Keeps a graph of registered windows whose edges coincide, with each contact stored on both
// windows, and answers grouping questions by walking it. Dragging the anchor runs
// SaveDockedOrigins, then SnapWindow and MoveDocked, and each of these derives the docked set
// afresh from the stored contacts. A height change goes through UpdateWindow, which measures the
// stacks, pushes one chain and relinks last. The walks behind IsDocked and IsLinked share the
// m_visited marks with the push chain, so each starts from cleared marks and none may run inside
// another.
int SnapOppositeEdge(int edge) { return (edge + 2) % 4; }

// The closed ranges share at least one value: touching at a corner counts.
bool SnapRangesMeet(int a0, int a1, int b0, int b1) { return a0 <= b1 && b0 <= a1; }

}  // namespace

// Contact needs exactly equal coordinates; there is no tolerance. Left and right are tested before
// top and bottom, so a corner touch counts as sideways: a 100 by 50 window at (0, 0) and another
// at (100, 50) give kSnapRight, although the bottom edge matches too.
int SnapObject::GetContactEdge(const SnapObject* other) const {
    const UIWindow& a = *m_window;
    const UIWindow& b = *other->m_window;
    const bool rows = SnapRangesMeet(a.m_y, a.m_y + a.m_h, b.m_y, b.m_y + b.m_h);
    const bool columns = SnapRangesMeet(a.m_x, a.m_x + a.m_w, b.m_x, b.m_x + b.m_w);
    if (a.m_x == b.m_x + b.m_w && rows) return kSnapLeft;
    if (a.m_x + a.m_w == b.m_x && rows) return kSnapRight;
    if (a.m_y == b.m_y + b.m_h && columns) return kSnapTop;
    if (a.m_y + a.m_h == b.m_y && columns) return kSnapBottom;
    return kSnapNone;
}

void SnapObject::SetContact(SnapObject* other, int edge) {
    const auto forget = [](SnapObject* from, const SnapObject* gone) {
        for (auto& list : from->m_contacts) {
            auto it = std::find(list.begin(), list.end(), gone);
            if (it != list.end()) list.erase(it);
        }
    };
    // Forgetting on both sides first keeps a pair from being listed twice or on two edges, which
    // is also why erasing a single match per list is enough.
    forget(this, other);
    forget(other, this);
    if (edge == kSnapNone) return;
    m_contacts[edge].push_back(other);
    other->m_contacts[SnapOppositeEdge(edge)].push_back(this);
}

SnapObject* CSnapMgr::Find(const UIWindow* window) const {
    for (const auto& object : m_objects)
        if (object->m_window == window) return object.get();
    return nullptr;
}

void CSnapMgr::SetBaseWindow(UIWindow* window) {
    // An anchor stays until RemoveWindow or Clear drops it, and a window already added by
    // AddWindow cannot be promoted to anchor.
    if (!window || m_anchor || Find(window)) return;
    m_objects.push_back(std::make_unique<SnapObject>(window));
    m_anchor = m_objects.back().get();
}

void CSnapMgr::AddWindow(UIWindow* window) {
    if (!window || IsBaseWindow(window) || Find(window)) return;
    auto object = std::make_unique<SnapObject>(window);
    // Linked before it is stored, so the loop over m_objects does not compare the object with
    // itself.
    LinkToAll(object.get());
    m_objects.push_back(std::move(object));
}

void CSnapMgr::LinkToAll(SnapObject* object) {
    for (const auto& other : m_objects) object->SetContact(other.get(), object->GetContactEdge(other.get()));
}

void CSnapMgr::RemoveWindow(UIWindow* window) {
    SnapObject* gone = Find(window);
    if (!gone) return;
    if (gone == m_anchor) m_anchor = nullptr;
    // The contact lists hold plain pointers, so every list must drop the object before the erase
    // below destroys it.
    for (const auto& object : m_objects)
        for (auto& list : object->m_contacts) std::erase(list, gone);
    std::erase_if(m_objects, [gone](const auto& object) { return object.get() == gone; });
}

void CSnapMgr::Clear() {
    m_objects.clear();
    m_anchor = nullptr;
}

void CSnapMgr::ClearMarks() {
    for (const auto& object : m_objects) object->m_visited = 0;
}

bool CSnapMgr::Reaches(SnapObject* from, const SnapObject* target) {
    // Contacts are symmetric, so each neighbour leads straight back. The marks stop that, and the
    // caller must have marked the starting object.
    for (const auto& list : from->m_contacts) {
        for (SnapObject* next : list) {
            if (next->m_visited) continue;
            next->m_visited = 1;
            if (next == target || Reaches(next, target)) return true;
        }
    }
    return false;
}

bool CSnapMgr::IsDocked(const UIWindow* window) {
    if (!m_anchor || IsBaseWindow(window)) return false;
    SnapObject* object = Find(window);
    if (!object) return false;
    ClearMarks();
    object->m_visited = 1;
    return Reaches(object, m_anchor);
}

bool CSnapMgr::IsLinked(const UIWindow* a, const UIWindow* b) {
    SnapObject* from = Find(a);
    const SnapObject* to = Find(b);
    if (!from || !to) return false;
    ClearMarks();
    // With the start marked, a window asked about itself gets false, even when it has neighbours.
    from->m_visited = 1;
    return Reaches(from, to);
}

std::vector<SnapObject*> CSnapMgr::DockedObjects() {
    std::vector<SnapObject*> docked;
    // Each window gets its own walk, which clears and rewrites the marks, so this must not be
    // called while a push chain is using them.
    for (const auto& object : m_objects)
        if (IsDocked(object->m_window)) docked.push_back(object.get());
    return docked;
}

void CSnapMgr::SaveDockedOrigins(UIWindow* window) {
    if (!IsBaseWindow(window)) return;
    for (SnapObject* object : DockedObjects()) object->m_window->SaveOrigin();
}

void CSnapMgr::SnapWindow(UIWindow* window, int& dx, int& dy) {
    int bestX = 0, bestY = 0;
    if (IsBaseWindow(window)) {
        for (SnapObject* object : DockedObjects()) {
            UIWindow* member = object->m_window;
            // The members are really moved to the trial position before their offsets are
            // measured.
            member->MoveFromOrigin(dx, dy);
            int ox = 0, oy = 0;
            g_windowMgr.GetSnapOffset(member, &ox, &oy, true);
            // The axes are chosen separately, and on a tie the earlier registered window wins:
            // offsets (3, 2) and (-5, 0) give (-5, 2).
            if (std::abs(ox) > std::abs(bestX)) bestX = ox;
            if (std::abs(oy) > std::abs(bestY)) bestY = oy;
        }
    }
    // For a window other than the anchor both values come back as 0.
    dx = bestX;
    dy = bestY;
}

void CSnapMgr::MoveDocked(UIWindow* window, int dx, int dy) {
    if (!IsBaseWindow(window)) return;
    for (SnapObject* object : DockedObjects()) {
        object->m_window->MoveFromOrigin(dx, dy);
        g_windowMgr.UpdateWindowRect(object->m_window);
    }
}

void CSnapMgr::Relink(UIWindow* window) {
    if (!Find(window)) return;
    // All pairs are measured again, not just those of the given window, because a push may have
    // moved a whole chain.
    for (const auto& a : m_objects)
        for (const auto& b : m_objects)
            if (a != b) a->SetContact(b.get(), a->GetContactEdge(b.get()));
}

// Follows one column only: where several windows touch the edge, the last with a positive height
// is taken and its siblings are not added. Heights 100, 40 and 30 in a column give 170.
int CSnapMgr::StackHeight(SnapObject* object, int edge) {
    int height = object->m_window->m_h;
    std::set<const SnapObject*> seen{object};
    for (SnapObject* current = object;;) {
        SnapObject* next = nullptr;
        for (SnapObject* candidate : current->m_contacts[edge])
            if (candidate->m_window->m_h > 0) next = candidate;
        // Contacts may be stale between relinks; a cycle among them must not walk forever.
        if (!next || !seen.insert(next).second) return height;
        height += next->m_window->m_h;
        current = next;
    }
}

bool CSnapMgr::IsAboveAnchor(const SnapObject* object) const {
    if (!m_anchor || object == m_anchor) return false;
    // Its own marks: the push chain's marks must survive this walk.
    std::set<const SnapObject*> seen{m_anchor};
    std::vector<const SnapObject*> pending{m_anchor};
    while (!pending.empty()) {
        const SnapObject* current = pending.back();
        pending.pop_back();
        // Only top contacts are followed, so a window that merely touches the side of the anchor's
        // stack is not above it.
        for (const SnapObject* next : current->m_contacts[kSnapTop]) {
            if (next == object) return true;
            if (seen.insert(next).second) pending.push_back(next);
        }
    }
    return false;
}

void CSnapMgr::MoveBy(SnapObject* object, int dx, int dy) {
    UIWindow* window = object->m_window;
    // Placed as is: a pushed window is not snapped again.
    window->UIWindow::Move(window->m_x + dx, window->m_y + dy);
    g_windowMgr.UpdateWindowRect(window);
}

// Moves the windows beyond the object, not the object itself, which the caller must have marked.
// Unlike StackHeight it follows every contact on the edge; the mark makes a window resting on two
// pushed neighbours move once, not twice.
void CSnapMgr::PushChain(SnapObject* object, int dx, int dy, int edge) {
    for (SnapObject* next : object->m_contacts[edge]) {
        if (next->m_visited) continue;
        next->m_visited = 1;
        MoveBy(next, dx, dy);
        PushChain(next, dx, dy, edge);
    }
}

void CSnapMgr::UpdateWindow(UIWindow* window, int dx, int dy, int edge) {
    ClearMarks();
    SnapObject* object = Find(window);
    if (!object) return;
    if (edge != kSnapNone) {
        object->m_visited = 1;
        // Both sums include the window's own height, which is already the new one.
        const int up = StackHeight(object, kSnapTop), down = StackHeight(object, kSnapBottom);
        const UIWindow& w = *window;
        // Taking dy off gives the stack's lower end before the change. For a window at y 400 grown
        // from 100 to 150 with 100 below it, 400 - 50 + 250 = 600, so on a screen 600 high the
        // stack stood on the bottom.
        const bool onScreenBottom = w.m_y - dy + down == g_windowMgr.GetScreenHeight();
        // This is the top of the stack above the window. At 0 it already touches the screen's top,
        // so the edge is not turned round.
        if (w.m_y + w.m_h - up != 0) {
            if (object == m_anchor && !onScreenBottom) {
                // The anchor stays; the windows below it are pushed.
            } else if (edge == kSnapBottom && (IsAboveAnchor(object) || onScreenBottom)) {
                // Growth is turned upwards: the window and those above it move up by the growth,
                // and its lower edge stays put. Grown by 50 at y 400, it moves to 350.
                edge = kSnapTop;
                dy = -dy;
            }
            if (edge == kSnapTop) MoveBy(object, dx, dy);
        }
        PushChain(object, dx, dy, edge);
    }
    // Relinking comes last because the push relies on the contacts from before the height change;
    // measured earlier, the neighbours would no longer touch and would be left behind.
    Relink(window);
}
