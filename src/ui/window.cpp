// The window tree: construction, destruction, children, coordinates, hit tests and focus order.
#include "ui/window.h"
#include "core/mode_msgs.h"

#include <algorithm>

#include "render/dc.h"
#include "render/display_device.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"

namespace {}  // namespace

UIWindow::UIWindow() : m_fadeStartTime(g_uiInput.Now()) {}

UIWindow::~UIWindow() {
    // Runs the base's own operation: a subclass's override is gone by now.
    UIWindow::OnDestroy();
    delete m_dc;
    m_dc = nullptr;
    DeleteChildren();
    if (g_windowMgrObject.IsBuilt()) g_windowMgr.ForgetWindow(this);
}

void UIWindow::MakeSurface(int w, int h) {
    delete m_dc;
    m_dc = g_displayDevice.CreateUIDC(w, h);
    m_w = w;
    m_h = h;
    Invalidate();
}

void UIWindow::Resize(int w, int h) { MakeSurface(w, h); }

void UIWindow::Create(int w, int h) {
    MakeSurface(w, h);
    OnCreate(w, h);
    AfterCreate(w, h);
}

void UIWindow::Move(int x, int y) {
    m_x = x;
    m_y = y;
}

void UIWindow::OnDrop(int, int, DragInfo*) { g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0); }

void UIWindow::OnMouseShape(int, int) { g_uiInput.SetCursor(0); }

int UIWindow::SendMsg(UIWindow*, int msg, intptr_t, intptr_t, intptr_t, intptr_t) {
    // Enter and Esc climb to the first ancestor that handles them.
    if ((msg == kMsgEnter || msg == kMsgCancel) && m_parent) m_parent->SendMsg(this, msg, 0, 0, 0, 0);
    return 0;
}

void UIWindow::AddChild(UIWindow* child) {
    child->m_parent = this;
    m_children.push_back(child);
}

void UIWindow::RemoveChild(UIWindow* child) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    // Its destructor drops every pointer the manager holds to it or its descendants.
    delete child;
}

void UIWindow::DeleteChildren() {
    // Unlinked one by one, so a child's destruction never meets a list that holds freed windows.
    while (!m_children.empty()) {
        UIWindow* child = m_children.front();
        m_children.pop_front();
        delete child;
    }
}

UIWindow* UIWindow::GetRoot() {
    UIWindow* window = this;
    while (window->m_parent) window = window->m_parent;
    return window;
}

bool UIWindow::IsChildOf(const UIWindow* ancestor) const {
    for (const UIWindow* window = m_parent; window; window = window->m_parent)
        if (window == ancestor) return true;
    return false;
}

void UIWindow::ClientToScreen(int* x, int* y) const {
    for (const UIWindow* window = this; window; window = window->m_parent) {
        *x += window->m_x;
        *y += window->m_y;
    }
}

UIWindow* UIWindow::HitTest(int x, int y) {
    if (!IsHitTarget() || !m_show) return nullptr;
    if (x < m_x || x >= m_x + m_w || y < m_y || y >= m_y + m_h) return nullptr;
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        if (UIWindow* hit = (*it)->HitTest(x - m_x, y - m_y)) return hit;
    return this;
}

namespace {

// The first focusable window after current in [first, last), current itself focusable.
template <class Iterator>
UIWindow* NextFocusable(Iterator first, Iterator last, UIWindow* current) {
    auto it = std::find(first, last, current);
    if (it == last || !current->CanTakeFocus()) return nullptr;
    auto next = std::find_if(std::next(it), last, [](UIWindow* w) { return w->CanTakeFocus(); });
    return next == last ? nullptr : *next;
}

}  // namespace

UIWindow* UIWindow::FindNextFocus(UIWindow* current) {
    return NextFocusable(m_children.begin(), m_children.end(), current);
}

UIWindow* UIWindow::FindPrevFocus(UIWindow* current) {
    return NextFocusable(m_children.rbegin(), m_children.rend(), current);
}
