// The window manager's frame: per-window processing, the frame start, and composing the windows
// over the 3D scene in draw-list order.
#include "context/window_ids.h"
#include "render/dc.h"
#include "render/display_device.h"
#include "render/primitives_2d.h"
#include "render/surface.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/navigation_wnd.h"
#include "ui/windows/community/world_map_wnd.h"
#include "ui/windows/status/buttons_of_basic_wnd.h"
#include "ui/windows/status/cooltimer_mgr.h"

namespace {

// The button strip is put on the screen button by button in its button colour, in place of its own
// surface in its fading colour: its fade never plays.
const UIButtonsOfBasicWnd* AsButtonStrip(const UIWindow* window) {
    return window->m_id == window_ids::kButtonsOfBasicWnd ? dynamic_cast<const UIButtonsOfBasicWnd*>(window)
                                                          : nullptr;
}

}  // namespace

void UIWindowMgr::ProcessWindows() {
    // Windows only queue deletions here, so the list stays intact while it is walked.
    for (UIWindow* window : m_drawList) window->OnProcess();
    ProcessBrowsers();
}

void UIWindowMgr::BeginFrame() {
    m_dataRefreshDone = false;
    if (m_centerPicture)
        m_centerPicture->DrawSurfaceStretch((g_displayDevice.Width() - GetScreenWidth()) / 2,
                                            (g_displayDevice.Height() - GetScreenHeight()) / 2,
                                            GetScreenWidth(), GetScreenHeight());
}

void UIWindowMgr::DrawWindow(UIWindow* window) {
    if (window->m_id == window_ids::kRedrawnEveryFrameWnd) window->Invalidate();
    if (window->m_id == window_ids::kNavigationWnd)
        if (auto* navigation = dynamic_cast<UINavigationWnd*>(GetWindow(window_ids::kNavigationWnd)))
            navigation->BlinkTick();
    window->DoDraw(false);
    UIBackdrop backdrop;
    if (window->GetBackdrop(&backdrop))
        DrawFilledRect(backdrop.x, backdrop.y, backdrop.w, backdrop.h, backdrop.color);
    else if (window->HasCustomBackdrop(&backdrop))
        window->DrawBackdrop();
    if (window->m_id == window_ids::kWorldMapWnd)
        if (auto* map = dynamic_cast<UIQlMapWnd*>(window)) map->DrawTextured();
    if (const UIButtonsOfBasicWnd* buttons = AsButtonStrip(window)) {
        buttons->DrawToScreen();
    } else {
        const uint32_t color = window->GetColor();
        if (window->m_dc)
            window->m_dc->DrawToScreen(window->m_x, window->m_y, window->m_w, window->m_h, color);
    }
    window->FlushScreenDraws();
    if (CCooltimerMgr* cooltimers = CCooltimerMgr::GetInstance()) cooltimers->FlushWindowClocks();
}

void UIWindowMgr::OnDraw() {
    for (UIWindow* window : m_drawList)
        if (window->m_show) DrawWindow(window);
}

bool UIWindowMgr::WantsFrame() const {
    // The focus edit's window is redrawn every frame for the caret, whose phases are due times of
    // their own; what is typed into it comes as input.
    const UIWindow* caretWindow = m_focusEdit ? m_focusEdit->GetRoot() : nullptr;
    for (const UIWindow* window : m_drawList) {
        if (!window->m_show) continue;
        const bool fading = window->m_alpha != window->m_alphaTarget && !AsButtonStrip(window);
        if (fading || (window != caretWindow &&
                       (window->m_id == window_ids::kRedrawnEveryFrameWnd || window->WantsRedraw())))
            return true;
    }
    return false;
}

void UIWindowMgr::InvalidateAllWindows() {
    for (UIWindow* window : m_drawList) window->InvalidateAll();
}

void UIWindowMgr::InvalidateDataWindows() {
    if (m_dataRefreshDone) return;
    m_dataRefreshDone = true;
    for (UIWindow* window : m_drawList)
        if (window->IsRefreshTarget()) window->InvalidateAll();
}
