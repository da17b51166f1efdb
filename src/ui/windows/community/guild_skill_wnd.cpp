// The guild skill page: its buttons, the rebuild from the guild skill list, rows under the mouse,
// raising, using and the menu.
#include "ui/windows/community/guild_skill_wnd.h"

#include <string>

#include "context/client_context.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/guild_info.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/skill_list_msgs.h"

namespace {

// Shows a filtered copy of the guild skill list and turns clicks into requests to raise, use or
// describe a skill. Rebuild refills the copy on kMsgReloadData, then sets the scroll bar and the
// raise buttons. Those buttons stand at fixed screen rows, so they are placed again after each
// scroll. Selection is an index into the copy, and SkillAt turns it into a skill or null for the
// handlers that act on it.
constexpr int kSkillPageAskedKind = 3;
constexpr int kSkillPageFirstRaiseId = 198, kSkillPagePickDescribe = 3;
constexpr int kSkillPageRaiseX = 78;

}  // namespace

void UIGuildSkillWnd::OnCreate(int w, int h) {
    MakeTabs();
    if (Guild().m_masterName.empty()) g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, 0, 0, 0, 0);
    g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, kSkillPageAskedKind, 0, 0, 0);
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - 15, 41, UIScrollBar::kVertical, h - 70);
    m_perRow = 1;
    // Whole rows only: a page height of 318 gives (318 - 62) / 32 = 8. Rebuild and HitTest depend
    // on this count.
    m_visibleRows = (h - 62) / 32;
    const std::string folder = "유저인터페이스\\basic_interface\\";
    for (int i = 0; i < kRaiseButtons; ++i)
        m_raiseButtons[i] = AddButtonWithLooks(
            this, {folder + "skill_up_a.bmp", folder + "skill_up_b.bmp", folder + "skill_up_c.bmp", ""},
            kSkillPageFirstRaiseId + i, kSkillPageRaiseX, 45 + kRowHeight * i);
    m_useButton = AddBitmapButton(this, "유저인터페이스\\btn_use", kIdOk, 46, h - 24);
    m_closeButton = AddBitmapButton(this, "유저인터페이스\\btn_close", kIdCloseButton, 92, h - 24);
    // The first fill comes last because it uses the scroll bar, the row count and the raise
    // buttons made above.
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}

void UIGuildSkillWnd::Rebuild() {
    // Pointers handed out by SkillAt do not survive this refill.
    m_skills.clear();
    // A valid skill is listed if it can be raised or has a level; one at level 0 that cannot be
    // raised is left out.
    for (const PlayerSkillInfo& skill : g_clientContext.SkillLists().m_guildSkills)
        if (skill.m_isValid && (skill.m_isUpgradable || skill.m_level != 0)) m_skills.push_back(skill);
    Invalidate();
    UpdateScrollBar();
    // Follows the refill because each button depends on the skill now in its row.
    PlaceRaiseButtons();
}

void UIGuildSkillWnd::PlaceRaiseButtons() {
    const bool canRaise = Guild().m_isMaster && g_clientContext.SkillLists().m_guildSkillPoints != 0;
    for (int i = 0; i < kRaiseButtons; ++i) {
        if (!m_raiseButtons[i]) continue;
        const int y = kRowHeight + kRowHeight * i;
        // Buttons beyond the visible rows get no skill and so end up out of sight. With m_top 2,
        // button 1 stands for skill 3.
        const PlayerSkillInfo* skill = i < m_visibleRows ? SkillAt(m_top + i) : nullptr;
        if (canRaise && skill && skill->m_isValid && skill->m_isUpgradable)
            m_raiseButtons[i]->Move(kSkillPageRaiseX, y + 11);
        else
            m_raiseButtons[i]->Move(-200, y - 17);
    }
}

// Indexes out of range give null, including the -1 that HitTest returns, so callers can pass
// m_selected unchecked.
PlayerSkillInfo* UIGuildSkillWnd::SkillAt(int index) {
    return index >= 0 && index < int(m_skills.size()) ? &m_skills[size_t(index)] : nullptr;
}

int UIGuildSkillWnd::HitTest(int x, int y) const {
    if (x < 40 || y < kFirstRowTop || y >= kFirstRowTop + m_visibleRows * kRowHeight) return -1;
    // The division drops the offset within a row. With m_top 2 and one skill per row, a point in
    // the third visible row gives 2 + 2 = 4, or -1 if the list is shorter.
    const int index = m_top * m_perRow + (y - kFirstRowTop) / kRowHeight * m_perRow;
    return index < int(m_skills.size()) ? index : -1;
}

void UIGuildSkillWnd::Select(int index) {
    if (index == m_selected) return;
    m_selected = index;
    Invalidate();
}

void UIGuildSkillWnd::OnLBtnDown(int x, int y) {
    // Selecting goes first because ClickFrame may switch tabs, after which this page must not be
    // touched.
    Select(HitTest(x, y));
    ClickFrame(x, y);
}

void UIGuildSkillWnd::OnRBtnDown(int x, int y) { Select(HitTest(x, y)); }

// The press has already selected the row, so the release only has to open the menu for it.
void UIGuildSkillWnd::OnRBtnUp(int, int) { SendMsg(this, kCtlMemberListRight, 0, 0, 0, 0); }

// The page leaves the points alone: they change when the guild skill list comes again.
void UIGuildSkillWnd::Raise(int row) {
    if (g_clientContext.SkillLists().m_guildSkillPoints == 0) return;
    // The button's row counts from the top of the view, so m_top is added to reach the skill in
    // the list.
    if (const PlayerSkillInfo* skill = SkillAt(m_top + row))
        g_uiMode.SendModeMsg(mode_msgs::kRaiseSkill, skill->m_skillId, 0, 0, 0);
}

void UIGuildSkillWnd::UseSelected() {
    PlayerSkillInfo* skill = SkillAt(m_selected);
    // Unlearned skills and an empty selection are ignored.
    if (skill && skill->m_level != 0) SendUseSkill(*this, *skill);
}

void UIGuildSkillWnd::Use(const PlayerSkillInfo* skill) {
    // Checked here as well as in UseSelected, because this is also reached by a message whose val1
    // may be null.
    if (!skill || skill->m_level == 0) return;
    g_uiMode.SendModeMsg(mode_msgs::kUseListedSkill, reinterpret_cast<intptr_t>(skill),
                         g_clientContext.PlayerStatus().GetSkillValue(skill->m_skillId), 0, 0);
}

void UIGuildSkillWnd::OpenMenu() {
    m_menu.clear();
    g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    // The entry is added only with a skill selected; otherwise the menu list stays empty.
    if (SkillAt(m_selected)) m_menu.push_back({GetMsgStr(msg_texts::kSkillInfoText), kSkillPagePickDescribe});
    const UIMouseInput mouse = g_uiInput.ReadMouse();
    OpenMenuWindow(m_menu, window_ids::kGuildSkillWnd, mouse.x, mouse.y);
}

void UIGuildSkillWnd::PickMenu(int index) {
    // The skill is looked up again at the pick, since a rebuild may have changed the list while
    // the menu was open.
    const PlayerSkillInfo* skill = SkillAt(m_selected);
    // The pick is an index into m_menu, and the action is decided by the entry's value and not by
    // its place.
    if (!skill || index < 0 || size_t(index) >= m_menu.size() ||
        m_menu[size_t(index)].value != kSkillPagePickDescribe)
        return;
    if (UIWindow* description = g_windowMgr.MakeWindow(window_ids::kSkillDescribeWnd))
        description->SendMsg(this, kCtlSkillRight, skill->m_skillId, 0, 0, 0);
}

int UIGuildSkillWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                             intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdOk)
                UseSelected();
            else if (val1 == kIdCloseButton)
                g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
            else if (val1 >= kSkillPageFirstRaiseId && val1 < kSkillPageFirstRaiseId + kRaiseButtons)
                Raise(int(val1) - kSkillPageFirstRaiseId);
            return 0;
        case kCtlScrollV:
        case kCtlPageUpV:
        case kCtlPageDownV: {
            // The base class scrolls first, since the buttons are placed from the new m_top; a
            // result of 0 leaves them where they are.
            const int moved = UIGuildListWnd::SendMsg(sender, msg, val1, val2, val3, val4);
            if (moved != 0) PlaceRaiseButtons();
            return moved;
        }
        case kMsgReloadData: Rebuild(); return 0;
        case kCtlImageMenuPick: PickMenu(int(val1)); return 0;
        case kCtlMemberListRight: OpenMenu(); return 0;
        // val1 must be the address of a PlayerSkillInfo that stays alive during the call, or null.
        case MsgNo(SkillListMsg::kUseSkill): Use(reinterpret_cast<const PlayerSkillInfo*>(val1)); return 0;
        default: return UIGuildListWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
