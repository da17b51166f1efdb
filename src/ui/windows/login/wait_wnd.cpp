// The wait window: its text, its Cancel button and the login mode's give-up request.
#include "ui/windows/login/wait_wnd.h"
#include "core/mode_msgs.h"

#include <string>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/login/login_ui_names.h"

namespace {

// Shows a text that can be replaced while waiting, and turns a press of Cancel into the login
// mode's give-up request. The window does not close itself here; what follows is left to the mode.
constexpr int kWaitMsgMoveCancel = 88;
constexpr int kWaitWrapChars = 38;

}  // namespace

void UIWaitWnd::OnCreate(int w, int h) {
    m_cancelButton = AddBitmapButton(this, std::string(kLoginUIFolder) + "btn_cancel", kIdCancel, 0, 50);
    // Centring needs the button's own width, so it is created at x = 0 and moved afterwards: w =
    // 280 and a width of 42 give 119.
    m_cancelButton->Move((w - m_cancelButton->m_w) / 2, 50);
    m_cancelButton->SetToolTip("");
    m_textViewer = new UITextViewer;
    GetColorChip(2, 2, &m_textViewer->m_bgRed, &m_textViewer->m_bgGreen, &m_textViewer->m_bgBlue);
    m_textViewer->Setup(10, 22, w - 20, h - 55, 0);
    AddChild(m_textViewer);
    // Has to follow the viewer's creation, as SetText does nothing without one.
    SetText(GetMsgStr(msg_texts::kWaitFirstText));
}

void UIWaitWnd::OnDraw() {
    DrawBitmap(0, 0, LoadUIBitmap((std::string(kLoginUIFolder) + "win_msgbox.bmp").c_str()), 0);
}

void UIWaitWnd::SetText(const char* text) {
    if (!m_textViewer) return;
    // The message below appends, so the old text must go first.
    m_textViewer->Clear();
    m_textViewer->SendText(this, kCtlAppendText, text, kWaitWrapChars, 0, 0);
}

int UIWaitWnd::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    if (msg == kMsgCommand && val1 == kIdCancel) {
        g_uiMode.SendModeMsg(mode_msgs::kLoginGiveUpWaiting, 0, 0, 0, 0);
    } else if (msg == kWaitMsgMoveCancel && m_cancelButton) {
        // Leaves 5 pixels under the button: a height of 120 and a button of 20 put it at y = 95.
        m_cancelButton->Move((m_w - m_cancelButton->m_w) / 2, m_h - m_cancelButton->m_h - 5);
    }
    return 0;
}
