// Edge rectangles, the snap test, and the manager's rectangle map that frame windows snap to.
#include "ui/window_rects.h"

#include <cstdlib>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "ui/snap_mgr.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

// Works out how far a moved frame window must shift to sit flush against the screen border or
// another window. UpdateWindowRect keeps m_rectMap current while docking is on, and GetSnapOffset
// tests the moving frame against the screen and then those stored rectangles. SnapEdges does the
// arithmetic for one pair, and the window itself is not moved here.
constexpr int kSnapReach = 10;

bool Near(int a, int b) { return std::abs(a - b) <= kSnapReach; }

// The two ranges intersect, ends included.
bool Overlap(int a0, int a1, int b0, int b1) { return a0 <= b1 && b0 <= a1; }

}  // namespace

UIEdgeRect MakeEdgeRect(int x, int y, int w, int h) {
    return {x, y, y + h, x + w, y, y + h, y, x, x + w, y + h, x, x + w};
}

UIEdgeRect MakeSwappedEdgeRect(int x, int y, int w, int h) {
    // On an 800 wide screen the swapped left is 800, so SnapEdges compares it with the moving
    // window's right edge and pulls the window to the border from inside.
    const UIEdgeRect r = MakeEdgeRect(x, y, w, h);
    return {r.right,  r.rightTop,   r.rightBottom, r.left, r.leftTop, r.leftBottom,
            r.bottom, r.bottomLeft, r.bottomRight, r.top,  r.topLeft, r.topRight};
}

void SnapEdges(const UIEdgeRect& a, const UIEdgeRect& b, int& dx, int& dy) {
    // GetSnapOffset passes uninitialised variables, so both must be set before any return.
    dx = dy = 0;
    if (Overlap(b.rightTop, b.rightBottom, a.leftTop, a.leftBottom)) {
        bool snapped = true;
        // Side contact: a fixed left of 100 and a moving right of 93 give dx 7. Tops or bottoms
        // are lined up only after such a contact.
        if (Near(a.left, b.right))
            dx = a.left - b.right;
        else if (Near(a.right, b.left))
            dx = a.right - b.left;
        else
            snapped = false;
        if (snapped && Near(a.top, b.top))
            dy = a.top - b.top;
        else if (snapped && Near(a.bottom, b.bottom))
            dy = a.bottom - b.bottom;
    }
    if (Overlap(b.bottomLeft, b.bottomRight, a.topLeft, a.topRight)) {
        // When no horizontal edge is near, the return keeps what the side test found. Otherwise
        // this test overrides dy, and dx only where left or right edges also line up.
        if (Near(a.top, b.bottom))
            dy = a.top - b.bottom;
        else if (Near(a.bottom, b.top))
            dy = a.bottom - b.top;
        else
            return;
        if (Near(a.left, b.left))
            dx = a.left - b.left;
        else if (Near(a.right, b.right))
            dx = a.right - b.right;
    }
}

void UIWindowMgr::UpdateWindowRect(UIWindow* frame) {
    if (g_clientContext.GameOptionFlags().m_isWindowDock && frame)
        m_rectMap[frame] = MakeEdgeRect(frame->m_x, frame->m_y, frame->m_w, frame->m_h);
}

void UIWindowMgr::RemoveWindowRect(UIWindow* frame) {
    if (g_clientContext.GameOptionFlags().m_isWindowDock) m_rectMap.erase(frame);
}

void UIWindowMgr::SetWindowDocking(int on) {
    g_clientContext.GameOptionFlags().m_isWindowDock = on;
    // Entries left behind would no longer follow their windows.
    if (!on) m_rectMap.clear();
}

void UIWindowMgr::GetSnapOffset(UIWindow* frame, int* outDx, int* outDy, bool excludeDocked) const {
    int dx = 0, dy = 0;
    const UIEdgeRect moving = MakeEdgeRect(frame->m_x, frame->m_y, frame->m_w, frame->m_h);
    const auto take = [&](const UIEdgeRect& fixed) {
        int sx, sy;
        SnapEdges(fixed, moving, sx, sy);
        // The first non-zero offset wins on each axis, so the screen takes precedence over
        // windows, and two different rectangles can supply dx and dy.
        if (dx == 0) dx = sx;
        if (dy == 0) dy = sy;
        return dx != 0 && dy != 0;
    };
    bool done = take(MakeSwappedEdgeRect(0, 0, GetScreenWidth(), GetScreenHeight()));
    for (auto it = m_rectMap.begin(); !done && it != m_rectMap.end(); ++it) {
        UIWindow* other = it->first;
        if (other == frame) continue;
        const bool inGroup = g_snapMgr.IsDocked(other) || g_snapMgr.IsLinked(frame, other);
        if (excludeDocked && (g_snapMgr.IsBaseWindow(other) || inGroup)) continue;
        if (!excludeDocked && g_snapMgr.IsBaseWindow(frame) && inGroup) continue;
        done = take(it->second);
    }
    *outDx = dx;
    *outDy = dy;
}
