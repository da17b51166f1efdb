// The talk-box trap's message: the edit line, the prompt and the skill request with the text.
#include "ui/windows/dialogs/talkbox_trap_input_wnd.h"

#include <string>

#include "context/skill_use_record.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/talkbox_trap_input_msgs.h"

namespace {

// Collects the text for a ground skill that has already been cast but not yet sent. Message 68
// stores the skill's record in m_skill, and OK sends a copy of it with the edit line's text to the
// game mode. OK and cancel both remove the window, while other button ids are ignored.
constexpr int kTrapEditX = 22, kTrapEditY = 50, kTrapEditW = 240, kTrapEditH = 16, kTrapEditGrey = 242;
constexpr int kTrapOkX = 189, kTrapCancelX = 234, kTrapButtonY = 96;
constexpr int kTrapTextHeight = 12;
constexpr uint32_t kTrapWhite = 0xFFFFFF, kTrapBlack = 0;

}  // namespace

void UITalkboxTrapInputWnd::OnCreate(int, int) {
    m_edit = new UIEditCtrl;
    m_edit->Create(kTrapEditW, kTrapEditH);
    m_edit->Move(kTrapEditX, kTrapEditY);
    m_edit->SetMaxLength(kTextMaxLength);
    m_edit->SetBackColor(kTrapEditGrey, kTrapEditGrey, kTrapEditGrey);
    AddChild(m_edit);
    g_windowMgr.SetFocusEdit(m_edit);
    const std::string folder = "유저인터페이스\\";
    AddBitmapButton(this, folder + "btn_ok", kIdOk, kTrapOkX, kTrapButtonY);
    AddBitmapButton(this, folder + "btn_cancel", kIdCancel, kTrapCancelX, kTrapButtonY);
    m_okId = kIdOk;
    m_cancelId = kIdCancel;
}

// Gives the title bar no text. OnDraw writes the title over it afterwards, so this has to run
// first or the bar would cover the title.
void UITalkboxTrapInputWnd::DrawPromptFrame() {
    const int top = DrawTitleBar(0, nullptr, 0);
    DrawBody(top, 0, nullptr);
    DrawButtonBar(2, 0, 1);
    TextOutWithShadow(16, 22, GetMsgStr(msg_texts::kTrapPromptMsg), 0, kTrapBlack, kTrapWhite, 0,
                      kTrapTextHeight);
}

void UITalkboxTrapInputWnd::OnDraw() {
    DrawPromptFrame();
    TextOutWithShadow(16, 2, GetMsgStr(msg_texts::kTrapTitleMsg), 0, kTrapBlack, kTrapWhite, 0,
                      kTrapTextHeight);
}

int UITalkboxTrapInputWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                   intptr_t val4) {
    switch (msg) {
        case MsgNo(TalkboxTrapInputMsg::kSetSkill):
            // Copied by value, so the sender's record may go away once the message returns. A null
            // pointer leaves the earlier record in place.
            if (const auto* skill = reinterpret_cast<const SkillUseRecord*>(val1)) m_skill = *skill;
            return 0;
        case kMsgCommand: {
            if (val1 != kIdOk && val1 != kIdCancel) return 0;
            if (val1 == kIdOk) {
                // The text goes into a copy, and m_skill stays as it was received. The request
                // carries the address of this local, so it is valid only while the call runs.
                SkillUseRecord record = m_skill;
                record.text = m_edit->GetText();
                g_uiMode.SendModeMsg(mode_msgs::kUseGroundSkillWithText, reinterpret_cast<intptr_t>(&record),
                                     0, 0, 0);
            }
            // Comes after the send, because the text is read from this window's own edit; no
            // member is touched from here on.
            g_windowMgr.RemoveWindow(this);
            return 0;
        }
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
