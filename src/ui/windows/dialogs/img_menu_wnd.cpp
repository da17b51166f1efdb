// The image menu's pop-up: its size, its place inside the screen and the messages its menu takes.
#include "ui/windows/dialogs/img_menu_wnd.h"

#include "ui/controls/control_messages.h"
#include "ui/controls/img_menu.h"
#include "ui/window_mgr.h"

namespace {

// Wraps an image menu in a window of its own, sizing both alike and passing messages on to the
// menu.
constexpr char kImgMenuPictures[] = "유저인터페이스\\basic_interface\\auction_menu";

}  // namespace

void UIImgMenuWnd::OnCreate(int w, int h) {
    m_menu = new UIImgMenu;
    m_menu->Setup(w, h, 0, 0, kImgMenuPictures);
    AddChild(m_menu);
}

// The border is added on each call, so pass the wanted size, never m_w and m_h: 100 becomes 103.
void UIImgMenuWnd::Resize(int w, int h) {
    UIWindow::Resize(w + kBorder, h + kBorder);
    if (m_menu) m_menu->Resize(w + kBorder, h + kBorder);
}

void UIImgMenuWnd::Move(int x, int y) {
    const int right = g_windowMgr.GetScreenWidth() - m_w, bottom = g_windowMgr.GetScreenHeight() - m_h;
    // On a screen 1024 wide, a window of 200 may start at 824 at most; x 900 becomes 814.
    if (x > right) x = right - kEdgeGap;
    if (y > bottom) y = bottom - kEdgeGap;
    UIWindow::Move(x, y);
}

void UIImgMenuWnd::OnDraw() { ClearDC(kKeyColour); }

int UIImgMenuWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    return m_menu ? m_menu->SendMsg(sender, msg, val1, val2, val3, val4) : 0;
}
