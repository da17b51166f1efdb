// The guild notice page: its fields filled from the guild's notice, the edits reported as they lose
// the focus, and the send of the joined body.
#include "ui/windows/community/guild_notice_wnd.h"

#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "data/guild_info.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Fills one subject field and nine body fields from the guild's stored notice and turns what they
// hold back into one message to the game mode. The fields report through SendMsg as commands, each
// setting one of two flags, and the send button comes into view only for the guild master with
// both flags set. A send clears both flags, so the next one needs a new report from the subject
// and from the body.
constexpr int kNoticeSendId = 236, kNoticeSubjectId = 240, kNoticeBodyId = 241;
constexpr int kNoticeSubjectBytes = 60, kNoticeLineBytes = 120;

}  // namespace

void UIGuildNoticeWnd::OnCreate(int w, int) {
    MakeTabs();
    m_subjectCommitted = m_bodyCommitted = false;
    CGuildInfo& guild = Guild();
    if (guild.m_masterName.empty()) g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, 0, 0, 0, 0);
    m_subjectEdit = AddField(w - 60, 50, 66, kNoticeSubjectBytes, kNoticeSubjectId);
    g_windowMgr.SetFocusEdit(m_subjectEdit);
    for (int i = 0; i < kBodyLines; ++i)
        m_bodyEdits[i] = AddField(w - 10, 5, 104 + 19 * i, kNoticeLineBytes, kNoticeBodyId);
    m_subjectEdit->SetText(guild.m_noticeSubject.c_str());
    // The whole stored text goes into the first line; the other eight are given none.
    m_bodyEdits[0]->SetText(guild.m_noticeText.c_str());
    m_sendButton = AddBitmapButton(this, "유저인터페이스\\btn_send", kNoticeSendId, -200, -200);
    PlaceSendButton();
}

void UIGuildNoticeWnd::OnDraw() {
    UIGuildWnd::OnDraw();
    TextOut(5, 67, FormatStr("%s:", GetMsgStr(msg_texts::kNoticeSubjectLabelMsg)).c_str(), 0, 0, 12, 0);
    TextOut(5, 86, FormatStr("%s:", GetMsgStr(msg_texts::kNoticeBodyLabelMsg)).c_str(), 0, 0, 12, 0);
}

void UIGuildNoticeWnd::PlaceSendButton() {
    if (!m_sendButton) return;
    if (Guild().m_isMaster && m_subjectCommitted && m_bodyCommitted)
        m_sendButton->Move(m_w - 46, m_h - 24);
    else
        m_sendButton->Move(-200, -200);
}

void UIGuildNoticeWnd::SendNotice() {
    std::string body;
    for (UIEditCtrlVarId* line : m_bodyEdits) {
        const std::string text = line ? line->GetText() : "";
        // Empty lines are left out and each kept line gets a space after it: "a", "", "b" becomes
        // "a b ".
        if (!text.empty()) body += text + " ";
    }
    const CGuildInfo& guild = Guild();
    if (guild.m_isMaster && m_subjectEdit) {
        // The message carries bare pointers into subject and body, so both strings must outlive
        // the call.
        const std::string subject = m_subjectEdit->GetText();
        g_uiMode.SendModeMsg(mode_msgs::kSendGuildNotice, guild.m_guildId,
                             reinterpret_cast<intptr_t>(subject.c_str()),
                             reinterpret_cast<intptr_t>(body.c_str()), 0);
    }
    m_subjectCommitted = m_bodyCommitted = false;
    PlaceSendButton();
    InvalidateAll();
}

int UIGuildNoticeWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) {
                g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
            } else if (val1 == kNoticeSendId) {
                SendNotice();
            } else if (val1 == kNoticeSubjectId || val1 == kNoticeBodyId) {
                (val1 == kNoticeSubjectId ? m_subjectCommitted : m_bodyCommitted) = true;
                PlaceSendButton();
            }
            return 0;
        case kMsgRefresh:
            // Checked again here because the player's master status may differ after new guild
            // data; the typed texts stay untouched.
            PlaceSendButton();
            InvalidateAll();
            return 0;
        default: return UIGuildWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
