// The whisper window's stand-in face and its layout.
#include "ui/windows/community/chat_windows.h"

#include "ui/rect_info.h"

// Moves a whisper window to its saved position, leaving its size alone, and draws its title bar,
// adding the body when height remains below. A null layout record moves nothing.
int UIWhisperWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    if (msg != kMsgApplyLayout) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    if (const auto* info = reinterpret_cast<const WndInfo*>(val1)) UIWindow::Move(info->x, info->y);
    return 0;
}

void UIWhisperWnd::OnDraw() {
    const int top = DrawTitleBar(0, m_title.c_str(), 0);
    if (m_h > top) DrawBody(top, 0, nullptr);
}
