// The replay windows' play/pause button and file list.
#include "replay/replay_controls.h"

#include "core/mode_msgs.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/static_controls.h"
#include "ui/replay_window_msgs.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

// Gives the replay windows a button that reports its release straight to its parent, a list that
// reports each press, and helpers that build buttons and fit text. A release inside the button
// sends the command first and the swap second, so the parent acts on the press before it redraws
// the pair.
void UIReplayButton::OnLBtnUp(int x, int y) {
    if (m_isDisabled || g_windowMgr.GetCapture() != this) return;
    if (Contains(x, y)) {
        m_state = kHover;
        if (m_parent) {
            m_parent->SendMsg(this, kMsgCommand, m_id, m_valueWord, 0, 0);
            m_parent->SendMsg(this, MsgNo(ReplayControlMsg::kSwapPlayPause), 0, 0, 0, 0);
        } else {
            g_uiMode.SendModeMsg(mode_msgs::kLoginCommand, m_id, m_valueWord, 0, 0);
        }
    } else {
        m_state = kNormal;
    }
    Invalidate();
    g_windowMgr.ReleaseCapture();
}

void UIReplayListBox::OnLBtnDown(int x, int y) {
    // The base class handles the press first, so the parent finds the new selection when it is
    // told.
    UIListBox::OnLBtnDown(x, y);
    if (m_parent) m_parent->SendMsg(this, MsgNo(SelectReplayDataMsg::kRowPicked), 0, 0, 0, 0);
}

UIBitmapButton* AddReplayButton(UIWindow* parent, UIBitmapButton* button, const std::string& name, int id,
                                int x, int y) {
    const std::string base = "유저인터페이스\\replay_interface\\" + name;
    // Normal and hover share the "a" picture, and the fourth look is left without one.
    return AddButtonWithLooks(parent, button, {base + "a.bmp", base + "a.bmp", base + "b.bmp", ""}, id, x, y);
}

void SetTextCutToWidth(UIStaticText* line, const std::string& text) {
    line->SetText(line->CutTextToWidth(text.c_str(), line->GetWidth(), 0, 12, 0), 0);
}
