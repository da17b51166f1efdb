// The chat mini window: two toggle icons that follow the main chat window's bottom-right corner.
#include "ui/rect_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/chat_title_buttons.h"
#include "ui/windows/community/sub_chat_his_wnd.h"

namespace {

// Shows and flips two flags of the window manager's m_rectInfo, one for each icon. The window
// keeps no state of its own: OnDraw picks the pictures from the flags, and a click, real or sent
// as kMiniClickIcon, goes through OnLBtnDown, which changes the flag and redraws.
constexpr int kMiniFollowChat = 156, kMiniClickIcon = 161, kMiniToggled = 230;

}  // namespace

void UISubChatMiniWnd::OnCreate(int, int) { Resize(kIcons * kIconW, kIconH); }

void UISubChatMiniWnd::OnDraw() {
    const UIRectInfo& info = g_windowMgr.m_rectInfo;
    const char* left = info.m_onStSubChat ? "st_a.tga" : "st_b.tga";
    const char* right = info.m_onBtSubChat ? "bt_a.tga" : "bt_b.tga";
    if (const CBitmapRes* icon = LoadUIBitmap(ChatPicture(left).c_str())) DrawBitmap(0, 0, icon, 1);
    if (const CBitmapRes* icon = LoadUIBitmap(ChatPicture(right).c_str())) DrawBitmap(kIconW, 0, icon, 1);
}

// The left icon spans x 1 .. 32; every other x is the right one.
void UISubChatMiniWnd::OnLBtnDown(int x, int) {
    UIRectInfo& info = g_windowMgr.m_rectInfo;
    uint8_t& flag = x >= 1 && x <= kIconW ? info.m_onStSubChat : info.m_onBtSubChat;
    flag = !flag;
    SendMsg(this, kMsgCommand, kMiniToggled, 0, 0, 0);
    Invalidate();
}

int UISubChatMiniWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    if (msg == kMsgCommand && val1 == kMiniFollowChat) {
        // val3 is the bottom edge, so the icon height comes off: 600 puts the window at y 568.
        Move(int(val2), int(val3) - kIconH);
        return 0;
    }
    if (msg == kMsgCommand && val1 == kMiniClickIcon) {
        // The + 1 matches the hit test: icon 0 becomes x 1, the left one, and icon 1 becomes x 33,
        // the right one.
        OnLBtnDown(int(val2) * kIconW + 1, 0);
        return 0;
    }
    if (msg == kMsgCommand && val1 == kMiniToggled) return 0;
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}
