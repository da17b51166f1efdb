// The guild table pages: creation, the shared drawing of header, grid and rows, row hits, and what
// each page lists.
#include "ui/windows/community/guild_table_wnd.h"

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/text_utils.h"
#include "data/guild_info.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Draws a scrolling guild list as a grid whose names sit in label controls and whose other columns
// are left to each page. Creation asks for the list and makes one label per layout row; each
// drawing first parks all row controls at (-200, -200), then places those of the entries in view.
// The pages answer layout, count, names and cells through virtual calls that read the shared guild
// object anew, so only the selection and the scroll position are kept here.
constexpr int kTableTextHeight = 12;
constexpr int kTableFirstTextTop = 68;

constexpr int kBanishedWidths[] = {82, 292}, kBanishedHeaders[] = {407, 462};
constexpr int kSummaryWidths[] = {151, 82, 70, 70}, kSummaryHeaders[] = {517, 518, 519, 520};

// A summary line's numbers after its leading value: level, members, maximum members, ranking.
enum SummaryValue { kSummaryLevel = 1, kSummaryMembers, kSummaryMaxMembers, kSummaryRanking };

// A line holding fewer values reads as 0 for the rest: with three values, members (index 2) is
// found and maximum members (index 3) gives 0.
int32_t SummaryValueOf(const GuildTotalInfoLine& line, SummaryValue which) {
    return size_t(which) < line.m_values.size() ? line.m_values[size_t(which)] : 0;
}

}  // namespace

// The label paints its own background, so the caller passes the fill it has just drawn; a wrong
// colour would show as a box behind the text.
void UIGuildTableWnd::PlaceText(UIStaticText* text, const std::string& value, int x, int y, uint32_t under) {
    if (!text) return;
    PaintUnder(text, under);
    text->SetTextEllipsis(value);
    text->Move(x, y);
}

void UIGuildTableWnd::OnCreate(int w, int h) {
    MakeTabs();
    const TableLayout& layout = Layout();
    // While no master name is held, kind 0 is requested as well, ahead of the page's own list.
    if (Guild().m_masterName.empty()) g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, 0, 0, 0, 0);
    g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, layout.askedKind, 0, 0, 0);
    // The row counts must be set before UpdateScrollBar below, which divides by m_perRow and
    // compares with m_visibleRows.
    m_top = 0, m_selected = 0, m_perRow = 1, m_visibleRows = layout.rows, m_scrollable = false;
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - 15, 63, UIScrollBar::kVertical, h - 87);
    for (int r = 0; r < layout.rows; ++r) {
        // Labels start out of sight because only OnDraw knows which rows are filled. The layout's
        // rows must not exceed kMaxRows, the size of the label arrays.
        m_nameTexts[r] = AddLabel(layout.nameWidth, -200, -200);
        MakeRowControls(r);
    }
    UpdateScrollBar();
}

void UIGuildTableWnd::OnDraw() {
    UIGuildWnd::OnDraw();
    const TableLayout& layout = Layout();
    for (int r = 0; r < layout.rows; ++r) {
        // Without this, rows past the end of a list that became shorter would keep showing their
        // old text.
        if (m_nameTexts[r]) m_nameTexts[r]->Move(-200, -200);
        HideRowControls(r);
    }
    DrawTable(layout.widths, layout.headerMsgs, m_h - layout.bodyHeightCut);
    const int skip = m_top * m_perRow, shown = m_visibleRows * m_perRow;
    // With m_top 3, eleven visible rows and one entry per row, this covers indices 3 to 13; index
    // 4 falls on row 1 with its text at y 87.
    for (int index = skip; index < ListCount() && index - skip < shown; ++index) {
        const int row = (index - skip) / m_perRow, y = kTableFirstTextTop + kTableRowHeight * row;
        uint32_t under = ColorChipArgb(2, 2);
        // The fill also changes the colour handed to the labels, so their backgrounds match the
        // selected row. Text at 68 less 3 gives the row top 65, and 18 pixels leave the grid line
        // free.
        if (index == m_selected) FillRect(5, y - 3, m_w - 24, 18, under = ColorChipArgb(6, 2));
        PlaceText(m_nameTexts[row], NameAt(index), 8, y, under);
        ShowCells(index, row, y, under);
    }
}

void UIGuildTableWnd::OnLBtnDown(int x, int y) {
    if (ClickFrame(x, y)) return;  // the page went with a tab switch
    // A press outside the filled rows gives -1, which clears the selection, as no drawn index
    // equals it.
    const int hit = HitTest(x, y);
    if (hit == m_selected) return;
    m_selected = hit;
    Invalidate();
}

int UIGuildTableWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                             intptr_t val4) {
    if (msg == kMsgCommand) {
        if (val1 == kIdCloseButton) g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
        return 0;
    }
    return UIGuildListWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}

const UIGuildTableWnd::TableLayout& UIGuildBanishedMemberWnd::Layout() const {
    // The layout is static because callers hold it by reference. The first column runs from 5 over
    // 82 pixels plus a one-pixel line, so the second starts at 88 and its text, 3 pixels in, at
    // 91.
    static const TableLayout layout{11, kBanishedWidths, kBanishedHeaders, 88, 78, 4};
    return layout;
}

int UIGuildBanishedMemberWnd::ListCount() const { return int(Guild().m_expelled.size()); }

const std::string& UIGuildBanishedMemberWnd::NameAt(int index) const {
    return Guild().m_expelled[size_t(index)].m_texts[0];
}

void UIGuildBanishedMemberWnd::MakeRowControls(int row) { m_reasonTexts[row] = AddLabel(288, -200, -200); }

void UIGuildBanishedMemberWnd::HideRowControls(int row) {
    if (m_reasonTexts[row]) m_reasonTexts[row]->Move(-200, -200);
}

void UIGuildBanishedMemberWnd::ShowCells(int index, int row, int y, uint32_t under) {
    PlaceText(m_reasonTexts[row], Guild().m_expelled[size_t(index)].m_texts[1], 91, y, under);
}

int UIGuildBanishedMemberWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                      intptr_t val4) {
    if (msg != kMsgRefresh) return UIGuildTableWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    // The list may have changed length, so the scroll range is worked out again and the top is
    // pulled back inside it.
    InvalidateAll();
    UpdateScrollBar();
    return 0;
}

const UIGuildTableWnd::TableLayout& UIGuildTotalInfoWnd::Layout() const {
    // Columns start at 5, 157, 240 and 311, each the previous start plus width plus 1; ShowCells'
    // text positions 160, 243 and 314 are these plus 3 and must follow any change of width.
    static const TableLayout layout{12, kSummaryWidths, kSummaryHeaders, 69, 147, 5};
    return layout;
}

int UIGuildTotalInfoWnd::ListCount() const { return int(Guild().m_totalInfo.size()); }

const std::string& UIGuildTotalInfoWnd::NameAt(int index) const {
    return Guild().m_totalInfo[size_t(index)].m_text;
}

// The numbers are painted straight onto the page, so this page needs no row controls to hide and
// ignores the background colour.
void UIGuildTotalInfoWnd::ShowCells(int index, int, int y, uint32_t) {
    const GuildTotalInfoLine& line = Guild().m_totalInfo[size_t(index)];
    TextOut(160, y, FormatStr("%d", SummaryValueOf(line, kSummaryLevel)).c_str(), 0, 0, kTableTextHeight, 0);
    TextOut(
        243, y,
        FormatStr("%d/%d", SummaryValueOf(line, kSummaryMembers), SummaryValueOf(line, kSummaryMaxMembers))
            .c_str(),
        0, 0, kTableTextHeight, 0);
    TextOut(314, y, FormatStr("%d", SummaryValueOf(line, kSummaryRanking)).c_str(), 0, 0, kTableTextHeight,
            0);
}
