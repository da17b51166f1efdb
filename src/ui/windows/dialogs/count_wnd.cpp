// The number prompt's controls and messages.
#include "ui/windows/dialogs/count_wnd.h"

#include <cstdlib>
#include <string>

#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/input_line_parts.h"

namespace {

// Shows a caption, a short input line and an OK button, and turns the typed text into a number for
// a mode message. The opener fills the prompt through messages, which may come in any order but
// only after OnCreate, since the caption and number handlers write straight to the controls made
// there. A command closes the window, and when it is OK the number goes out first under the id
// stored in m_modeMsg.
constexpr int kCntEditW = 80, kCntEditMaxLength = 6;
// At the window's width of 182 the caption is 182 - 30 = 152 wide from x 15, which leaves 15 free
// on the right as well.
constexpr int kCntLabelX = 15, kCntLabelY = 6, kCntLabelH = 15, kCntLabelMargin = 30;
constexpr int kCntOkFromBottom = 32;

}  // namespace

void UICntWnd::OnCreate(int w, int) {
    m_edit = AddInputLine(this, kCntEditW, kCntEditMaxLength, "", true);
    m_label = new UIStaticText;
    m_label->Create(w - kCntLabelMargin, kCntLabelH);
    m_label->Move(kCntLabelX, kCntLabelY);
    AddChild(m_label);
    AddInputOkButton(this, kCntOkFromBottom);
    m_cancelId = kIdCancel;
}

void UICntWnd::OnDraw() { DrawInputBody(this, nullptr); }

int UICntWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3, intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            // A typed "12a" counts as 12 and an empty line as 0, as the number has always been read.
            if (val1 == kIdOk) g_uiMode.SendModeMsg(m_modeMsg, std::atoi(m_edit->GetText()), 0, 0, 0);
            g_windowMgr.RemoveWindow(this);
            return 0;
        case kSetLabel:
            // A null val1 clears the caption.
            m_label->SetText(val1 ? reinterpret_cast<const char*>(val1) : "", 0);
            Invalidate();
            return 0;
        case kSetModeMsg: m_modeMsg = int32_t(val1); return 0;
        case kSetNumber: m_edit->SetText(std::to_string(int32_t(val1)).c_str()); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
