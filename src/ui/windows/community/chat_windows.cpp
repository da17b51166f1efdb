// The chat windows' stand-in faces and the whisper window's layout.
#include "ui/windows/community/chat_windows.h"

#include "ui/rect_info.h"

namespace {

void DrawChatFrame(UIFrameWnd* window, const char* title) {
    const int top = window->DrawTitleBar(0, title, 0);
    if (window->m_h > top) window->DrawBody(top, 0, nullptr);
}

}  // namespace

void UINewChatWnd::OnDraw() { DrawChatFrame(this, ""); }

int UIWhisperWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    if (msg != kMsgApplyLayout) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    if (const auto* info = reinterpret_cast<const WndInfo*>(val1)) UIWindow::Move(info->x, info->y);
    return 0;
}

void UIWhisperWnd::OnDraw() { DrawChatFrame(this, m_title.c_str()); }

void UISubChatHisWnd::OnDraw() { DrawChatFrame(this, ""); }
