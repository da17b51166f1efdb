// The guild member page: its controls, scrolling, row hits and messages.
#include "ui/windows/community/guild_member_manage_wnd.h"

#include <algorithm>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// One id for all the row buttons; OpenPositionPopup tells them apart by the sender.
constexpr int kMemberPositionButtonId = 232;

}  // namespace

void UIGuildMemberManageWnd::OnCreate(int w, int h) {
    MakeTabs();
    CGuildInfo& guild = Guild();
    if (guild.m_masterName.empty()) g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, 0, 0, 0, 0);
    // Marked as asked before the request goes out, so the flag is already set when the answer
    // comes.
    guild.m_memberListAsked = 1;
    g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, 1, 0, 0, 0);
    // A copy, so positions picked on this page leave the guild's own list alone. Members that
    // arrive later come in through Refresh.
    m_members = guild.m_members;
    m_top = 0, m_selected = 10, m_perRow = 1, m_visibleRows = kRows, m_scrollable = false;
    for (int r = 0; r < kRows; ++r) {
        const int y = 63 + kRowHeight * r;
        m_nameTexts[r] = AddLabel(85 / 2 + 2, 8, y);
        m_positionTexts[r] = AddLabel(68 - 16, 8, y);
        m_jobTexts[r] = AddLabel(39, 58, y);
        m_memoTexts[r] = AddLabel(39, 101, y);
    }
    // For anyone but the master the button array is left unfilled, and code that uses it checks
    // for null.
    if (guild.m_isMaster) {
        const std::string folder = "유저인터페이스\\basic_interface\\";
        for (int r = 0; r < kRows; ++r)
            m_positionButtons[r] = AddButtonWithLooks(
                this,
                {folder + "txtbox_btn_a.bmp", folder + "txtbox_btn_b.bmp", folder + "txtbox_btn_c.bmp", ""},
                kMemberPositionButtonId, 142, kFirstRowTop + kRowHeight * r);
    }
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - 15, 63, UIScrollBar::kVertical, h - 87);
    // Starts out of sight; PlaceOkButton below decides whether it shows, so the button has to
    // exist before that call.
    m_okButton = AddBitmapButton(this, "유저인터페이스\\btn_ok", kIdOk, -200, -200);
    m_okId = kIdOk;
    PlaceOkButton();
    UpdateScrollBar();
}

// Has to follow a change of m_pending for the button to match it; PickPosition and Refresh both
// call it.
void UIGuildMemberManageWnd::PlaceOkButton() { ShowOkWhilePending(m_okButton, !m_pending.empty()); }

// Gives the member's index, not the row on screen, or -1 outside the table and on rows past the
// last member.
int UIGuildMemberManageWnd::HitTestRow(int x, int y) const {
    if (x <= 3 || x > m_w - 14 || y <= kFirstRowTop - 1 || y >= kFirstRowTop + kRowHeight * m_visibleRows)
        return -1;
    // The division comes first and drops the remainder, giving whole rows before they are turned
    // into members. With m_top 3 and one member a row, a click on the second row gives 3 + 1 = 4.
    const int index = m_top * m_perRow + (y - kFirstRowTop) / kRowHeight * m_perRow;
    return index < int(m_members.size()) ? index : -1;
}

void UIGuildMemberManageWnd::OnLBtnDown(int x, int y) {
    // Nothing of this object may be touched after a true result.
    if (ClickFrame(x, y)) return;  // the page went with a tab switch
    const int hit = HitTestRow(x, y);
    if (hit != m_selected) Invalidate();
    // A click outside the rows stores -1 and so clears the selection.
    m_selected = hit;
}

// Selects on the press, so that the menu opened on release has its member.
void UIGuildMemberManageWnd::OnRBtnDown(int x, int y) {
    const int hit = HitTestRow(x, y);
    if (hit != m_selected) Invalidate();
    m_selected = hit;
}

// Ignores where the button is released: the menu belongs to the row that was pressed.
void UIGuildMemberManageWnd::OnRBtnUp(int, int) { SendMsg(this, kCtlMemberListRight, 0, 0, 0, 0); }

// Drops picks that were not sent, because the fresh list carries the guild's positions and would
// no longer show them. m_pending is cleared before PlaceOkButton reads it. The selection stays as
// an index, so it may now mean another member or none.
void UIGuildMemberManageWnd::Refresh() {
    m_pending.clear();
    m_members = Guild().m_members;
    InvalidateAll();
    PlaceOkButton();
    UpdateScrollBar();
}

int UIGuildMemberManageWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                    intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdOk)
                SendChanges();
            else if (val1 == kIdCloseButton)
                g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
            else if (val1 == kMemberPositionButtonId)
                OpenPositionPopup(sender);
            return 0;
        // The picked row is used directly as the position id, which holds because
        // OpenPositionPopup builds its rows by id.
        case kCtlComboPick: PickPosition(int32_t(val1)); return 0;
        case kCtlImageMenuPick: PickMenu(int(val1)); return 0;
        case kCtlMemberListRight: OpenMenu(); return 0;
        case kMsgRefresh: Refresh(); return 0;
        default: return UIGuildListWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
