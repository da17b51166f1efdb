// The notice confirmation: its question, its two buttons and the answer it gives the mode.
#include "ui/windows/login/notice_confirm_wnd.h"
#include "core/mode_msgs.h"

#include <string>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/windows/login/login_ui_names.h"

namespace {

// Builds the question box and turns its two buttons into messages for the mode. OnCreate makes the
// buttons and the text; SendMsg then takes either the reply number that OK is to send or a button
// press. Message 80 has to arrive before OK is pressed, or OK sends the default in m_replyMsg.
constexpr int kNoticeConfirmMsgReply = 80;
constexpr int kNoticeConfirmWrap = 38, kNoticeConfirmButtonY = 96;

}  // namespace

void UINoticeConfirmWnd::OnCreate(int w, int h) {
    const std::string folder = kLoginUIFolder;
    AddBitmapButton(this, folder + "btn_ok", kIdOk, 189, kNoticeConfirmButtonY);
    AddBitmapButton(this, folder + "btn_cancel", kIdCancel, 234, kNoticeConfirmButtonY);
    m_okId = kIdOk;
    m_textViewer = new UITextViewer;
    GetColorChip(2, 2, &m_textViewer->m_bgRed, &m_textViewer->m_bgGreen, &m_textViewer->m_bgBlue);
    // The viewer keeps 10 pixels free on each side and ends above the buttons: with h at 120 it is
    // 65 high and covers rows 22 to 86, while the buttons start at 96.
    m_textViewer->Setup(10, 22, w - 20, h - 55, 0);
    AddChild(m_textViewer);
    m_textViewer->SendText(this, kCtlAppendText, GetMsgStr(msg_texts::kNoticeConfirmQuestion),
                           kNoticeConfirmWrap, 0, 0);
}

void UINoticeConfirmWnd::OnDraw() {
    DrawBitmap(0, 0, LoadUIBitmap((std::string(kLoginUIFolder) + "win_msgbox.bmp").c_str()), 0);
}

int UINoticeConfirmWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                intptr_t val4) {
    if (msg == kNoticeConfirmMsgReply) {
        m_replyMsg = static_cast<int>(val1);
        return 0;
    }
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    // Neither answer closes the window here; that is left to whoever handles the mode message.
    // Other button ids are swallowed with a result of 0.
    if (val1 == kIdOk) g_uiMode.SendModeMsg(m_replyMsg, 0, 0, 0, 0);
    if (val1 == kIdCancel) g_uiMode.SendModeMsg(mode_msgs::kQuit, 0, 0, 0, 0);
    return 0;
}
