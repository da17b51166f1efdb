// The window manager's mouse routing, once a frame: deferred deletion, then the captured, modal or
// hovered window gets the frame's button, move and wheel events.
#include <initializer_list>

#include "context/window_ids.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kPressed = 1, kReleased = 3, kDoubleClick = 4;
// Windows that animate all the time and so redraw every frame (the skill window asks for its
// figure's steps itself).
constexpr int kAnimatedWnds[] = {5, 10, 184, 139, 127};

// Double clicks reach windows during playback only while the login mode runs.
bool DoubleClicksAllowed() { return !g_uiReplay.IsReplayPlayback() || g_uiMode.IsLoginMode(); }

}  // namespace

// Calls one handler of the window being served, unless an earlier handler deleted it.
template <class... Args>
void UIWindowMgr::CallTarget(void (UIWindow::*handler)(Args...), Args... args) {
    if (m_inputTarget) (m_inputTarget->*handler)(args...);
}

void UIWindowMgr::RaiseRootOf(UIWindow* window) {
    UIWindow* root = window->GetRoot();
    if (root->IsFrameWnd()) BringToFront(root);
}

void UIWindowMgr::Dispatch(UIWindow* target, int mx, int my, const UIMouseInput& mouse, bool captured) {
    int lx, ly;
    ToLocal(target, mx, my, lx, ly);
    m_inputTarget = target;
    const bool doubleClick = mouse.primary == kDoubleClick && DoubleClicksAllowed();
    if (captured) {
        if (mouse.primary == kPressed) {
            RaiseRootOf(target);
            CallTarget(&UIWindow::OnLBtnDown, lx, ly);
        }
        if (doubleClick) {
            CallTarget(&UIWindow::OnLBtnDown, lx, ly);
            CallTarget(&UIWindow::OnLBtnDblClk, lx, ly);
        }
    } else {
        // A double click is the second press: a hovered window does not hear it as a press again.
        if (doubleClick) CallTarget(&UIWindow::OnLBtnDblClk, lx, ly);
        if (mouse.secondary == kDoubleClick) CallTarget(&UIWindow::OnRBtnDblClk, lx, ly);
        if (mouse.primary == kPressed && m_inputTarget) {
            RaiseRootOf(target);
            CallTarget(&UIWindow::OnLBtnDown, lx, ly);
        }
        if (mouse.secondary == kPressed && m_inputTarget) {
            RaiseRootOf(target);
            CallTarget(&UIWindow::OnRBtnDown, lx, ly);
        }
    }
    CallTarget(&UIWindow::OnMouseShape, lx, ly);
    if (mx == m_lastMouseX && my == m_lastMouseY)
        CallTarget(&UIWindow::OnMouseHover, lx, ly);
    else
        CallTarget(&UIWindow::OnMouseMove, lx, ly);
    if (mouse.wheel != 0) CallTarget(&UIWindow::OnWheel, int(mouse.wheel));
    if (!captured && mouse.secondary == kReleased) CallTarget(&UIWindow::OnRBtnUp, lx, ly);
    if (mouse.primary == kReleased) CallTarget(&UIWindow::OnLBtnUp, lx, ly);
}

void UIWindowMgr::HandOverHover(UIWindow* hit, int mx, int my) {
    if (m_hoverWnd && m_hoverWnd != hit) {
        // The point lies outside the old window now, so it drops its hover look.
        int lx, ly;
        ToLocal(m_hoverWnd, mx, my, lx, ly);
        m_inputTarget = m_hoverWnd;
        CallTarget(&UIWindow::OnMouseMove, lx, ly);
        CallTarget(&UIWindow::OnMouseShape, lx, ly);
    }
    m_hoverWnd = hit;
}

int UIWindowMgr::ProcessInput() {
    const UIMouseInput mouse = g_uiInput.ReadMouse();
    const int mx = mouse.x, my = mouse.y;
    int result = 0;
    if (!m_modalWnd) DestroyQueuedWindows();
    if (m_captureWnd) {
        result = 1;
        Dispatch(m_captureWnd, mx, my, mouse, true);
    } else {
        UIWindow* hit = HitTest(mx, my);
        // A modal window swallows every click outside itself.
        if (m_modalWnd && hit && hit != m_modalWnd && !hit->IsChildOf(m_modalWnd)) hit = nullptr;
        m_inputTarget = nullptr;
        if (hit) {
            result = hit->IsClickThrough() ? 2 : 1;
            Dispatch(hit, mx, my, mouse, false);
            hit = m_inputTarget;
        }
        UIWindow* dropDown = GetWindow(window_ids::kComboBoxWnd);
        if (mouse.primary == kPressed && dropDown && hit != dropDown && !(hit && hit->IsChildOf(dropDown)))
            DeleteWindow(window_ids::kComboBoxWnd);
        for (int id : kAnimatedWnds)
            if (UIWindow* window = GetWindow(id)) window->Invalidate();
        if (hit) HandOverHover(hit, mx, my);
    }
    m_inputTarget = nullptr;
    if (m_focusEdit) RedrawFocusEditOnChange();
    m_lastMouseX = mx;
    m_lastMouseY = my;
    BroadcastMouseLeave(mx, my);
    return m_modalWnd || IsBrowserActive() ? 1 : result;
}

// The caret blinks and the input method's text shows in the focused edit: the edit and the window
// that shows it redraw when either changes the picture (every frame for a focus of another kind),
// and otherwise draw from what they uploaded.
void UIWindowMgr::RedrawFocusEditOnChange() {
    const auto* edit = dynamic_cast<const UIEditCtrl*>(m_focusEdit);
    std::string look = edit ? edit->FocusLook() : std::string();
    const bool changed = !edit || edit != m_lookedEdit || look != m_focusEditLook;
    m_lookedEdit = edit;
    m_focusEditLook = std::move(look);
    if (!changed) return;
    m_focusEdit->Invalidate();
    UIWindow* root = m_focusEdit->GetRoot();
    if (root != GetWindow(window_ids::kGuildPositionManageWnd)) root->Invalidate();
}

void UIWindowMgr::BroadcastMouseLeave(int x, int y) {
    for (auto it = m_drawList.rbegin(); it != m_drawList.rend(); ++it) (*it)->OnMouseLeave(x, y);
}
