// The skill's new name: the line starts with the current name and the answer closes the window.
#include "ui/windows/dialogs/skill_name_change_wnd.h"
#include "core/mode_msgs.h"

#include "context/window_ids.h"
#include "data/skill_queries.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/input_line_parts.h"

namespace {

// Asks for a skill's new name in one edit line. Message 68 brings the skill and must come after
// OnCreate, because SetSkill writes straight into the edit made there. OK then sends the skill id
// with the typed text to the game mode and deletes the window.
constexpr int kSkillNameSetSkill = 68;
constexpr int kSkillNameOkFromBottom = 32;

}  // namespace

void UISkillNameChangeWnd::OnCreate(int w, int) {
    m_edit = AddInputLine(this, InputLineWidth(w), kNameMaxLength, "", true);
    AddInputOkButton(this, kSkillNameOkFromBottom);
}

void UISkillNameChangeWnd::OnDraw() { DrawInputBody(this, m_skillName.c_str()); }

int UISkillNameChangeWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                  intptr_t val4) {
    switch (msg) {
        case kSkillNameSetSkill: SetSkill(int32_t(val1)); return 0;
        case kMsgCommand:
            if (val1 != kIdOk) return 0;
            // With no skill set (-1) or an empty line nothing is sent, but the window still
            // closes.
            if (m_skillId != -1 && m_edit->GetTextLength() > 0)
                g_uiMode.SendModeText(mode_msgs::kSkillNameChanged, m_skillId, m_edit->GetText(), 0, 0);
            g_windowMgr.DeleteWindow(window_ids::kSkillNameChangeWnd);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UISkillNameChangeWnd::SetSkill(int32_t skillId) {
    m_skillId = skillId;
    const char* name = GetSkillName(skillId);
    // Assigning a null pointer to std::string is undefined, so a missing name becomes an empty
    // one.
    m_skillName = name ? name : "";
    m_edit->SetText(m_skillName.c_str());
    g_windowMgr.SetFocusEdit(m_edit);
    // Selected after the text is set, so that typing replaces the old name.
    m_edit->SelectAll();
    Invalidate();
}
