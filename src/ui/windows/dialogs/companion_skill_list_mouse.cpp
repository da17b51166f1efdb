// The companion skill list's mouse: selection, skill drags, use by double click and the right-click
// menu with the skill's description.
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/control_messages.h"
#include "ui/ui_services.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/companion_skill_list_wnd.h"

namespace {

// Turns mouse input into a selection and acts on it. A press selects the row, and on the icon it
// may also start a drag; a double click and the menu then work on the selected skill and not on
// the point. The right button selects on the press and opens the menu on the release, and the
// menu's answer returns as a message that ends in PickMenu.
constexpr int kSlTitleBottom = 16, kSlSkillDragKind = 8;
constexpr int kSlDescribeAction = 3;

}  // namespace

void UISkillListWnd::Select(int index) {
    if (index == m_selectedIndex) return;
    // An index of -1, from a click beside the rows, clears the selection.
    m_selectedIndex = index;
    Invalidate();
}

// Only a learned skill with a use kind goes to the bars: a passive one (kind 0) is never used.
void UISkillListWnd::OnLBtnDown(int x, int y) {
    if (y <= kSlTitleBottom) return UIFrameWnd::OnLBtnDown(x, y);
    Select(GetIndexAtPoint(x, y));
    // The whole row selects, but a drag begins on the icon alone: elsewhere the index is -1 and
    // the skill comes back invalid.
    const PlayerSkillInfo skill = GetSkillAt(GetSkillAtIcon(x, y));
    if (!skill.m_isValid || skill.m_type == 0 || skill.m_level == 0 || !g_uiServices.beginDragSkill) return;
    g_uiServices.beginDragSkill(kSlSkillDragKind, skill.m_skillId, skill.m_skillName,
                                g_clientContext.PlayerName().GetAnySkillValue(skill.m_skillId), -1);
}

void UISkillListWnd::OnLBtnDblClk(int x, int y) {
    if (y <= kSlTitleBottom) return UIFrameWnd::OnLBtnDown(x, y);
    // Ignores the point and relies on an earlier press having selected the row.
    UseSelected();
}

void UISkillListWnd::OnMouseHover(int, int) { EndBlink(); }

void UISkillListWnd::OnRBtnDown(int x, int y) { Select(GetIndexAtPoint(x, y)); }

void UISkillListWnd::OnRBtnUp(int, int) { SendMsg(this, kCtlMemberListRight, 0, 0, 0, 0); }

void UISkillListWnd::OpenMenu() {
    m_menuEntries.clear();
    // Closes a menu that is still open, so that the new one starts with the entries built below.
    if (g_windowMgr.GetWindow(window_ids::kMenuWnd)) g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    if (GetSkillAt(m_selectedIndex).m_isValid)
        m_menuEntries.push_back({GetMsgStr(msg_texts::kSkillInfoText), kSlDescribeAction});
    const UIMouseInput mouse = g_uiServices.ReadMouse();
    OpenMenuWindow(m_menuEntries, WindowId(), mouse.x, mouse.y);
}

void UISkillListWnd::PickMenu(int index) {
    // Looked up afresh, because a refill while the menu was open may have left the selection past
    // the end of the list. The index is checked against the entries for the same reason of not
    // reading out of bounds.
    const PlayerSkillInfo skill = GetSkillAt(m_selectedIndex);
    if (!skill.m_isValid || index < 0 || size_t(index) >= m_menuEntries.size() ||
        m_menuEntries[size_t(index)].value != kSlDescribeAction)
        return;
    if (UIWindow* description = g_windowMgr.MakeWindow(window_ids::kSkillDescribeWnd))
        description->SendMsg(this, kCtlSkillRight, skill.m_skillId, 0, 0, 0);
}
