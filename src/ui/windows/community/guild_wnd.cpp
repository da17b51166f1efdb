// The guild window's shared frame: tab labels, tab clicks and switches, the frame drawing and the
// shared layout record.
#include "ui/windows/community/guild_wnd.h"

#include <algorithm>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/guild_info.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/guild_msgs.h"

namespace {

// Gives the guild pages a common frame and, for those with lists, common scrolling. A page builds
// its labels through MakeTabs, and a press in the tab row goes through ClickFrame to SwitchTab,
// which checks the rights, deletes the open page and makes the window of the chosen tab. Place and
// tab pass between pages through one layout record that each page points to rather than copies.
// List pages supply their entry count, and UpdateScrollBar derives the range from it and keeps the
// top row valid.
constexpr int kGuildTabRowTop = 17, kGuildTabRowBottom = 41, kGuildBodyTop = 41;
// Indexed by tab: 0 opens the tab to everyone, otherwise one shared bit is enough. Rights of 0x11
// allow tabs 0, 1, 3 and 4 but not 2 or 5.
constexpr int32_t kGuildTabRights[] = {0, 0x01, 0x02, 0, 0x10, 0x80};

}  // namespace

CGuildInfo& UIGuildWnd::Guild() { return g_guildInfoObject.Object(); }

// Splits the packed colour into bytes and drops the alpha: 0xFFF2E0D0 gives red 242, green 224 and
// blue 208.
void UIGuildWnd::PaintUnder(UIStaticText* label, uint32_t argb) {
    label->m_isOpaque = 1;
    label->m_backRed = int32_t(argb >> 16 & 0xFF);
    label->m_backGreen = int32_t(argb >> 8 & 0xFF);
    label->m_backBlue = int32_t(argb & 0xFF);
}

UIStaticText* UIGuildWnd::AddLabel(int w, int x, int y) {
    auto* text = new UIStaticText;
    text->Create(w, 15);
    text->Move(x, y);
    AddChild(text);
    return text;
}

UIEditCtrlVarId* UIGuildWnd::AddField(int w, int x, int y, int maxBytes, int id) {
    auto* edit = new UIEditCtrlVarId;
    edit->Create(w, 16);
    edit->Move(x, y);
    edit->SetMaxLength(maxBytes);
    edit->SetBackColor(242, 242, 242);
    edit->m_id = id;
    AddChild(edit);
    return edit;
}

// The button moves only on this call, so a change of the pending state shows after the next one.
// On a page of 400 by 317 it lands at (339, 294).
void UIGuildWnd::ShowOkWhilePending(UIBitmapButton* ok, bool pending) {
    if (!ok) return;
    if (Guild().m_isMaster && pending)
        ok->Move(m_w - 61, m_h - 23);
    else
        ok->Move(-200, -200);
}

// At 66 pixels a tab, x 395 gives 5 and x 396 gives 6, the place right of the labels, which
// IsTabAllowed refuses. A negative x gives 0.
int UIGuildWnd::TabAt(int x) { return std::clamp(x / kTabWidth, 0, kTabs); }

bool UIGuildWnd::IsTabAllowed(int tab, int32_t rights) {
    if (tab < 0 || tab >= kTabs) return false;
    return kGuildTabRights[tab] == 0 || (rights & kGuildTabRights[tab]) != 0;
}

void UIGuildWnd::MakeTabs() {
    // The first label doubles as the mark that the tabs were already made, so a second call adds
    // nothing.
    if (m_tabLabels[0]) return;
    // A mask of -1 is the state in which the rights are requested.
    if (Guild().m_pageAccessMask == -1) g_uiMode.SendModeMsg(mode_msgs::kGuildRightsRequest, 0, 0, 0, 0);
    for (int i = 0; i < kTabs; ++i) {
        auto* label = new UIStaticText;
        label->Create(kTabWidth - 4, 15);
        PaintUnder(label, i == GetTabIndex() ? ColorChipArgb(2, 2) : ColorChipArgb(14, 6));
        // The six label texts must have consecutive message ids in tab order.
        label->SetTextEllipsis(GetMsgStr(msg_texts::kGuildTabLabelMsg + i));
        label->Move(3 + kTabWidth * i, 22);
        AddChild(label);
        m_tabLabels[i] = label;
    }
    MakeCloseButton("Alt+G", 0);
}

void UIGuildWnd::StoreInfo() {
    // Without a record there is nowhere to store: none is held before the layout message, nor
    // after a tab switch handed it on.
    if (!m_info) return;
    m_info->x = m_x, m_info->y = m_y, m_info->w = m_w, m_info->h = m_h;
    m_info->extra[0] = GetTabIndex();
}

void UIGuildWnd::OnDraw() {
    FillRect(0, kGuildTabRowTop, m_w, 24, ColorChipArgb(10, 2));
    const int own = GetTabIndex();
    // Each tab is 64 pixels wide in a step of 66, so two pixels of the strip show between
    // neighbours. Tabs end at y 41 where the body begins, and the open one has the body's colour,
    // so the two join.
    for (int i = 0; i < kTabs; ++i)
        FillRect(1 + kTabWidth * i, 18, kTabWidth - 2, 23,
                 i == own ? ColorChipArgb(2, 2) : ColorChipArgb(14, 6));
    DrawTitleBar(0, "", 0);
    FillRect(0, kGuildBodyTop, m_w, m_h - kGuildBodyTop, ColorChipArgb(14, 6));
    // One pixel narrower on each side than the fill before it, which therefore remains as the side
    // borders.
    FillRect(1, kGuildBodyTop, m_w - 2, m_h - kGuildBodyTop, ColorChipArgb(2, 2));
    DrawButtonBar(2, 0, 1);
}

void UIGuildWnd::OnLBtnDown(int x, int y) { ClickFrame(x, y); }

bool UIGuildWnd::ClickFrame(int x, int y) {
    if (y < kGuildTabRowTop) {
        UIFrameWnd::OnLBtnDown(x, y);
        return false;
    }
    const int tab = TabAt(x);
    // The order matters: SwitchTab runs only for a press in the row on a tab other than the open
    // one, and its result tells the caller whether this page is gone. Presses below the row give
    // false and are left to the page.
    return y <= kGuildTabRowBottom && tab != GetTabIndex() && SwitchTab(tab);
}

// The open page goes (storing its place and tab) and the new one takes the same record.
bool UIGuildWnd::SwitchTab(int tab) {
    if (!IsTabAllowed(tab, Guild().m_pageAccessMask)) return false;
    g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    if (g_windowMgr.GetWindow(m_id) == this) return false;  // a modal box holds the windows
    // Stored already; the record now belongs to the new page, whose tab it keeps.
    m_info = nullptr;
    // Page window ids run in tab order, so tab 4 opens the window four above the first page's.
    g_windowMgr.MakeWindow(window_ids::kGuildInfoManageWnd + tab);
    return true;
}

int UIGuildWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                        intptr_t val4) {
    switch (msg) {
        case kMsgApplyLayout:
            // The record is kept by pointer and written back by StoreInfo, so it must outlive the
            // page's use of it. Only the place is taken from it, not the size.
            m_info = reinterpret_cast<WndInfo*>(val1);
            if (!m_info) return 0;
            if (!m_info->IsValid()) m_info->Reset();
            Move(m_info->x, m_info->y);
            return 0;
        case kMsgRefresh: InvalidateAll(); return 0;
        case MsgNo(GuildMsg::kSwitchTab): SwitchTab(int(val1)); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIGuildWnd::OpenPopup(const std::vector<std::string>& rows, int w, int h, int x, int y) {
    // An open pop-up is removed first so that the new one starts without its rows.
    g_windowMgr.DeleteWindow(window_ids::kComboBoxWnd);
    UIWindow* popup = g_windowMgr.MakeWindow(window_ids::kComboBoxWnd);
    if (!popup) return;
    for (const std::string& row : rows)
        popup->SendMsg(nullptr, kCtlAddRow, reinterpret_cast<intptr_t>(row.c_str()), 0, 0, 0);
    popup->SendMsg(nullptr, kCtlSelectRow, 0, 0, 0, 0);
    popup->Resize(w, h);
    popup->SendMsg(nullptr, kCtlSetTarget, m_id, 0, 0, 0);
    // Converts the page point in place; the pop-up is positioned in screen coordinates.
    ClientToScreen(&x, &y);
    popup->Move(x + 1, y + 1);
}

void UIGuildListWnd::UpdateScrollBar() {
    if (!m_scrollBar) return;
    const int count = ListCount();
    // A partly filled last row counts as a whole one: 15 entries at 7 per row make 3 rows.
    const int rows = count / m_perRow + (count % m_perRow ? 1 : 0);
    const int extra = rows - m_visibleRows;
    m_scrollable = extra > 0;
    if (m_scrollable) {
        m_scrollBar->SetRange(extra, m_visibleRows, rows);
        // With 25 rows and 11 visible, extra is 14, so the top may lie from 0 to 14; this also
        // corrects a top left too far down when the list shrinks.
        m_top = std::clamp(m_top, 0, extra);
        m_scrollBar->SetPos(m_top);
    } else {
        m_top = 0;
        m_scrollBar->SetRange(0, m_visibleRows, rows);
    }
    m_scrollBar->Invalidate();
}

// Answers the distance really moved after clamping: from top 13 with a limit of 14, asking for 16
// ends at 14 and gives 1.
int UIGuildListWnd::ScrollTo(int top) {
    const int old = m_top;
    m_top = top;
    UpdateScrollBar();
    if (m_top != old) Invalidate();
    return m_top - old;
}

void UIGuildListWnd::DrawTable(std::span<const int> widths, std::span<const int> headerMsgs, int bodyHeight) {
    // This fill is what shows as grid lines, since the cells drawn over it are 18 pixels high in a
    // step of 19 and one pixel apart sideways.
    FillRect(4, 45, m_w - 22, bodyHeight, ColorChipArgb(14, 6));
    for (int r = 0; r < 12; ++r) {
        int x = 5;
        for (int width : widths) {
            FillRect(x, kTableRowHeight * r + 46, width, 18, ColorChipArgb(2, 2));
            x += width + 1;
        }
    }
    int x = 5;
    for (size_t c = 0; c < widths.size() && c < headerMsgs.size(); ++c) {
        TextOut(x + 3, 49, GetMsgStr(headerMsgs[c]), 0, 0, 12, 0);
        x += widths[c] + 1;
    }
}

int UIGuildListWnd::HitTestTable(int x, int y) const {
    // The lower limit is the end of the last visible row: for 11 rows 19 * 12 + 46 = 274, the same
    // as 65 + 19 * 11.
    if (x < 4 || x > m_w - 14 || y < kTableFirstRowTop || y >= kTableRowHeight * (m_visibleRows + 1) + 46)
        return -1;
    // The division comes first, so the result is the index of the row's first entry. At y 90 with
    // top 3 and one entry per row, (90 - 65) / 19 is 1 and the index is 4.
    const int index = m_top * m_perRow + (y - kTableFirstRowTop) / kTableRowHeight * m_perRow;
    return index < ListCount() ? index : -1;
}

void UIGuildListWnd::OnWheel(int delta) {
    if (!m_scrollable) return;
    // Moves three rows, or fewer when the view is small, so that at least one row stays in sight.
    // A negative delta scrolls down.
    const int step = std::min(m_visibleRows - 1, 3);
    SendMsg(this, kCtlScrollV, delta < 0 ? step : -step, 0, 0, 0);
}

int UIGuildListWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    switch (msg) {
        case kCtlScrollV: return ScrollTo(m_top + int(val1));
        // Paging keeps one row in common: with 11 visible rows, a page down from top 0 leads to
        // top 10.
        case kCtlPageUpV: return ScrollTo(m_top - m_visibleRows + 1);
        case kCtlPageDownV: return ScrollTo(m_top + m_visibleRows - 1);
        default: return UIGuildWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
