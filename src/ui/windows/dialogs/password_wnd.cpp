// The chat room password: a masked line under the room's question, sent with the room's id.
#include "ui/windows/dialogs/password_wnd.h"
#include "core/mode_msgs.h"

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/input_line_parts.h"

namespace {

// Builds a masked one-line prompt and turns OK into a join request carrying the room id and the
// typed text. The id arrives by its own message and must come before OK: until then m_roomId is 0,
// and the request would name room 0. The window closes itself right after sending, without waiting
// for an answer.
constexpr int kPasswordSetRoom = 47;
constexpr int kPasswordLineW = 90, kPasswordOkFromBottom = 32;
constexpr int kPasswordQuestionX = 15, kPasswordQuestionY = 6, kPasswordQuestionH = 15,
              kPasswordQuestionMargin = 30;

}  // namespace

void UIPasswordWnd::OnCreate(int w, int) {
    m_amountEdit = AddInputLine(this, kPasswordLineW, kPasswordMaxLength, "", false, '*');
    m_nameLabel = new UIStaticText;
    // Starting at x 15 and 30 narrower than the window, the label keeps 15 pixels free on both
    // sides.
    m_nameLabel->Create(w - kPasswordQuestionMargin, kPasswordQuestionH);
    m_nameLabel->Move(kPasswordQuestionX, kPasswordQuestionY);
    AddChild(m_nameLabel);
    m_nameLabel->SetText(GetMsgStr(msg_texts::kPasswordQuestionMsg), 0);
    AddInputOkButton(this, kPasswordOkFromBottom);
}

void UIPasswordWnd::OnDraw() { DrawInputBody(this, nullptr); }

int UIPasswordWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kPasswordSetRoom: m_roomId = uint32_t(val1); return 0;
        case kMsgCommand:
            // Other commands end here: the window stays open and the frame never sees them.
            if (val1 != kIdOk) return 0;
            // An empty line asks with an empty password.
            g_uiMode.SendModeText(mode_msgs::kJoinChatRoom, m_roomId, m_amountEdit->GetText(), 0, 0);
            g_windowMgr.DeleteWindow(window_ids::kPasswordWnd);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
