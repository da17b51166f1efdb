// The placeholder frame's drawing.
#include "ui/placeholder_wnd.h"

#include "context/window_ids.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

void UIPlaceholderWnd::OnDraw() {
    // A class name is no title for a player: without one from the message table the bar stays empty.
    const int top = DrawTitleBar(0, m_title.c_str(), 0);
    if (m_h > top) DrawBody(top, 0, nullptr);
}

int UIPlaceholderWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    constexpr int kInventoryCommand = 153;
    if (m_className == "UIBasicInfoWnd" && msg == kMsgCommand && val1 == kInventoryCommand) {
        if (!g_windowMgr.DeleteWindow(window_ids::kItemWnd)) g_windowMgr.MakeWindow(window_ids::kItemWnd);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}
