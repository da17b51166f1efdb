// The guild position page: its controls, scrolling, row hits and the master's edits collected
// until OK.
#include "ui/windows/community/guild_position_manage_wnd.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Works on the page's own copy of the guild's positions, which the master changes through boxes
// and edits. Each change goes into the copy and then, as a whole position, into m_pending; a
// non-empty m_pending is what brings up the OK button. OK rewrites the pending entries as the
// guild's m_pendingPositionChanges and asks the mode to send them. A refresh takes a new copy of
// the positions and leaves m_pending as it is.
constexpr int kPositionNameEditId = 234, kPositionPercentEditId = 235;
constexpr int kPositionNameBytes = 30, kPositionPercentBytes = 2;

UICheckBox* AddPositionBox(UIWindow* page, int x, int y) {
    auto* box = new UICheckBox;
    box->Create(12, 12);
    box->SetBitmapsAndCaption("유저인터페이스\\checkbox_1.bmp", "유저인터페이스\\checkbox_0.bmp", "");
    box->Move(x, y);
    box->m_state = 0;  // directly: a message would count as a change
    box->Invalidate();
    page->AddChild(box);
    return box;
}

}  // namespace

void UIGuildPositionManageWnd::OnCreate(int w, int h) {
    MakeTabs();
    CGuildInfo& guild = Guild();
    // A copy, so edits do not alter the guild's own list.
    m_positions = guild.m_positions;
    if (guild.m_masterName.empty()) g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, 0, 0, 0, 0);
    guild.m_positionListAsked = 1;
    g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, 2, 0, 0, 0);
    m_top = 0, m_selected = 0, m_perRow = 1, m_visibleRows = kRows, m_scrollable = false;
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - 15, 41, UIScrollBar::kVertical, h - 70);
    for (int r = 0; r < kRows; ++r) {
        const int y = kRowHeight * r + 66;
        // Only one set of controls is made, and the other arrays stay null. Later code goes by
        // those null pointers and does not ask again who is master.
        if (guild.m_isMaster) {
            m_joinBoxes[r] = AddPositionBox(this, w - 148, y);
            m_punishBoxes[r] = AddPositionBox(this, w - 48, y);
            m_nameEdits[r] = AddField(138, 59, y, kPositionNameBytes, kPositionNameEditId);
            m_percentEdits[r] = AddField(26, 324, y, kPositionPercentBytes, kPositionPercentEditId);
        } else {
            m_nameTexts[r] = AddLabel(138, 59, y);
            m_percentTexts[r] = AddLabel(26, 324, y);
        }
    }
    m_okButton = AddBitmapButton(this, "유저인터페이스\\btn_ok", kIdOk, -200, -200);
    m_okId = kIdOk;
    PlaceOkButton();
    // Comes last, after the bar exists and the row counts and list are set.
    UpdateScrollBar();
}

void UIGuildPositionManageWnd::Invalidate() {
    UIGuildWnd::Invalidate();
    // A leaving edit reports itself, and that report redraws the page again: drop it here.
    if (m_droppingFocus) return;
    // The flag must be up before the focus is dropped: it stops a nested Invalidate above and
    // makes TakeEdit ignore the report of the edit that loses the focus.
    m_droppingFocus = true;
    g_windowMgr.SetFocusEdit(nullptr);
    m_droppingFocus = false;
}

void UIGuildPositionManageWnd::PlaceOkButton() { ShowOkWhilePending(m_okButton, !m_pending.empty()); }

GuildPositionInfo* UIGuildPositionManageWnd::GetPositionAt(int index) {
    return index >= 0 && index < int(m_positions.size()) ? &m_positions[size_t(index)] : nullptr;
}

int UIGuildPositionManageWnd::HitTestRow(int x, int y) const { return HitTestTable(x, y); }

void UIGuildPositionManageWnd::OnLBtnDown(int x, int y) {
    if (ClickFrame(x, y)) return;  // the page went with a tab switch
    OnRBtnDown(x, y);
}

void UIGuildPositionManageWnd::OnRBtnDown(int x, int y) {
    const int hit = HitTestRow(x, y);
    // A click outside the rows gives -1, which clears the selection; a click on the selected row
    // causes no redraw, so an edit there keeps its focus.
    if (hit == m_selected) return;
    m_selected = hit;
    Invalidate();
}

// Taking the array by reference lets one search serve boxes and edits while the compiler checks
// the length. Null entries are skipped, so a null sender matches nothing.
template <class Control>
int UIGuildPositionManageWnd::RowOf(Control* const (&controls)[kRows], const UIWindow* sender) const {
    for (int r = 0; r < kRows; ++r)
        if (controls[r] && controls[r] == sender) return r;
    return -1;
}

void UIGuildPositionManageWnd::AfterChange() {
    PlaceOkButton();
    InvalidateAll();
}

void UIGuildPositionManageWnd::TickBox(const UIWindow* sender, int state) {
    if (!m_joinBoxes[0] || !m_punishBoxes[0]) return;
    // The loop number is also the index in m_values: 0 for the join right, 1 for the punish right.
    // A box belongs to one of the two arrays, so at most one pass finds a row.
    for (int right = 0; right < 2; ++right) {
        const int row = RowOf(right == 0 ? m_joinBoxes : m_punishBoxes, sender);
        if (row < 0) continue;
        // Controls belong to screen rows, not positions: with m_top 3, the box in row 2 changes
        // position 5.
        if (GuildPositionInfo* position = GetPositionAt(m_top + row)) {
            position->m_values[right] = state;
            // Keyed by position id and stored whole, so a second edit of the same position
            // replaces the entry and still carries the first, which the copy already holds.
            m_pending[position->m_positionId] = *position;
        }
    }
    AfterChange();
}

void UIGuildPositionManageWnd::TakeEdit(const UIWindow* sender, bool percent) {
    UIEditCtrlVarId* const(&edits)[kRows] = percent ? m_percentEdits : m_nameEdits;
    if (!edits[0] || m_droppingFocus) return;  // a redraw's focus drop is no Enter
    // A sender found in no row gives -1, raised to 0 here so that it can index the array.
    const int row = std::max(RowOf(edits, sender), 0);
    if (GuildPositionInfo* position = GetPositionAt(m_top + row)) {
        const char* text = edits[row]->GetText();
        // Text that does not start with a number reads as 0: "7" gives 7, an empty field 0.
        if (percent)
            position->m_values[2] = int32_t(std::strtol(text, nullptr, 10));
        else
            position->m_title = text;
        m_pending[position->m_positionId] = *position;
    }
    AfterChange();
}

void UIGuildPositionManageWnd::SendChanges() {
    if (m_pending.empty()) return;
    auto& settings = Guild().m_pendingPositionChanges;
    // Emptied first, so the map holds this batch and nothing from an earlier one.
    settings.clear();
    // The two rights are packed into one number, 0x01 for join and 0x10 for punish, so a position
    // with both gets 0x11. The position's m_first and percentage follow as a pair.
    for (const auto& [id, position] : m_pending)
        settings[id] = {position.m_title,
                        (position.m_values[0] ? 0x01 : 0) | (position.m_values[1] ? 0x10 : 0),
                        {position.m_first, position.m_values[2]}};
    // The message itself carries no data, so the map has to be filled before it goes out.
    g_uiMode.SendModeMsg(mode_msgs::kSendPositionSettings, 0, 0, 0, 0);
    // With nothing pending the OK button has to leave as well, or it would offer an empty send.
    m_pending.clear();
    if (m_okButton) m_okButton->Move(-200, -200);
    InvalidateAll();
}

void UIGuildPositionManageWnd::Refresh() {
    m_positions = Guild().m_positions;
    InvalidateAll();
    PlaceOkButton();
    UpdateScrollBar();
}

int UIGuildPositionManageWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                      intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdOk)
                SendChanges();
            else if (val1 == kIdCloseButton)
                g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
            else if (val1 == kIdCheckBox)
                TickBox(sender, int(val2));
            else if (val1 == kPositionNameEditId || val1 == kPositionPercentEditId)
                TakeEdit(sender, val1 == kPositionPercentEditId);
            return 0;
        case kMsgRefresh: Refresh(); return 0;
        default: return UIGuildListWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
