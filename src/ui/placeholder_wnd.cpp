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
    // Until the basic information window is built, its inventory (153) and skill (155) commands
    // toggle their windows.
    constexpr int kInventoryCommand = 153, kSkillCommand = 155;
    if (m_className == "UIBasicInfoWnd" && msg == kMsgCommand &&
        (val1 == kInventoryCommand || val1 == kSkillCommand)) {
        const int id = val1 == kInventoryCommand ? window_ids::kItemWnd : window_ids::kSkillListWnd;
        if (!g_windowMgr.DeleteWindow(id)) g_windowMgr.MakeWindow(id);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}
