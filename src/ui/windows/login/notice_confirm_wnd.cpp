// The notice confirmation's stand-in: its reply to the mode on Enter.
#include "ui/windows/login/notice_confirm_wnd.h"

#include "ui/ui_services.h"
#include "ui/window_messages.h"

namespace {
constexpr int kNoticeConfirmMsgReply = 80;
}  // namespace

int UINoticeConfirmWnd::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    if (msg == kNoticeConfirmMsgReply) m_replyMsg = static_cast<int>(val1);
    if (msg == kMsgEnter && m_replyMsg != 0) g_uiServices.SendModeMsg(m_replyMsg, 0, kIdOk, 0, 0);
    return 0;
}
