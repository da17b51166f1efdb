// The e-mail prompt: a masked line, its caption by service, and the answer that ends the modal loop.
#include "ui/windows/dialogs/email_address_wnd.h"
#include "core/mode_msgs.h"

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/input_line_parts.h"

namespace {

// Asks for one line of masked text, under a caption chosen by the service type, and reports the
// pressed button as a modal result. OnCreate makes the line that SendMsg later reads, so it must
// run before a command arrives. The window does not remove itself.
constexpr int kEmailOkFromBottom = 28;

}  // namespace

void UIEmailAddressWnd::OnCreate(int w, int) {
    m_edit = AddInputLine(this, InputLineWidth(w), kAddressMaxLength, "", true, '*');
    AddInputOkButton(this, kEmailOkFromBottom);
}

void UIEmailAddressWnd::OnDraw() {
    DrawInputBody(this, GetMsgStr(g_serviceSettings.serviceType == 0 ? msg_texts::kEmailBirthDateCaptionMsg
                                                                     : msg_texts::kEmailCaptionMsg));
}

int UIEmailAddressWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    // The text goes out before the result is set, while the modal loop is still running; an empty
    // line is sent like any other.
    if (val1 == kIdOk) g_uiMode.SendModeText(mode_msgs::kLoginDeleteAnswer, m_edit->GetText(), 0, 0, 0);
    g_windowMgr.m_modalResult = int(val1);
    return 0;
}
