// The leave and expel reason windows: a prompt, one line and OK and cancel.
#include "ui/windows/community/guild_reason_wnds.h"

#include <cstring>
#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/input_line_parts.h"

namespace {
// Asks for a one-line reason and passes it to the game mode when OK is pressed. Both windows build
// the same parts through MakeParts and differ in the prompt and the request. The expel window must
// also be told its member by kMsgApplyLayout before OK, since those three numbers go out with the
// reason. Either button closes the window.
constexpr int kLeavePromptMsg = 523, kExpelPromptMsg = 524;
constexpr int kReasonMaxBytes = 39;
}  // namespace

void UIGuildLeaveReasonDescWnd::MakeParts(int w, int h, int promptMsg) {
    AddBitmapButton(this, "유저인터페이스\\btn_ok", kIdOk, w - 101, h - 32);
    AddBitmapButton(this, "유저인터페이스\\btn_cancel", kIdCancel, w - 55, h - 32);
    // Both message handlers read this edit on OK without testing it, so it must exist before a
    // command can arrive.
    m_reasonEdit = AddInputLine(this, w - 32, kReasonMaxBytes, "", false);
    m_prompt = new UIStaticText;
    m_prompt->Create(w - 30, 15);
    m_prompt->Move(15, 6);
    m_prompt->SetText(GetMsgStr(promptMsg), 0);
    AddChild(m_prompt);
    m_okId = kIdOk;
}

void UIGuildLeaveReasonDescWnd::OnCreate(int w, int h) { MakeParts(w, h, kLeavePromptMsg); }

void UIGuildLeaveReasonDescWnd::OnDraw() { DrawSysBox(0, 0, 0, 0); }

int UIGuildLeaveReasonDescWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                       intptr_t val4) {
    if (msg == kMsgCommand && (val1 == kIdOk || val1 == kIdCancel)) {
        // The text is sent before the window is deleted, because it is read from the window's own
        // edit.
        if (val1 == kIdOk) g_uiMode.SendModeText(mode_msgs::kLeaveGuild, m_reasonEdit->GetText());
        g_windowMgr.DeleteWindow(window_ids::kGuildLeaveReasonDescWnd);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}

void UIGuildBanReasonDescWnd::OnCreate(int w, int h) { MakeParts(w, h, kExpelPromptMsg); }

int UIGuildBanReasonDescWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                     intptr_t val4) {
    if (msg == kMsgApplyLayout) {
        // val1 is the address of three 32-bit numbers, copied here so the sender need not keep
        // them. A null address leaves m_member unchanged, all zeros at first.
        if (val1) std::memcpy(m_member.data(), reinterpret_cast<const int32_t*>(val1), sizeof m_member);
        return 0;
    }
    if (msg == kMsgCommand && (val1 == kIdOk || val1 == kIdCancel)) {
        // The request goes after the close, from copies: the window is gone by then.
        const std::array<int32_t, 3> member = m_member;
        const std::string reason = m_reasonEdit->GetText();
        g_windowMgr.DeleteWindow(window_ids::kGuildBanReasonDescWnd);
        if (val1 == kIdOk)
            g_uiMode.SendModeText(mode_msgs::kExpelFromGuild, reinterpret_cast<intptr_t>(member.data()),
                                  reason.c_str());
        return 0;
    }
    // Goes straight to the frame's handler, past the leave window's, so nothing here can end in a
    // request to leave the guild.
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}
