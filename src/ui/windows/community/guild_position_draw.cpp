// The guild position page's drawing: the grid, the headers and each visible position in the
// master's controls or, for everyone else, in texts and pictures of the two rights.
#include <string>

#include "core/text_utils.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/community/guild_position_manage_wnd.h"

namespace {

// Paints the visible slice of the position list and lays out the row controls as part of the same
// pass. OnDraw parks every control out of sight, then DrawRow fills and moves back those of each
// row it draws. Which look a row gets follows from the controls that exist: edits and boxes if
// they were made, otherwise texts and pictures.
constexpr int kPositionColumnWidths[5] = {50, 142, 60, 60, 60};
constexpr int kPositionHeaderMsgs[5] = {510, 511, 512, 513, 514};
constexpr int kPositionTextHeight = 12;
constexpr int kPositionJoinX = 202, kPositionPunishX = 263, kPositionPercentX = 324, kPositionNameX = 59;

}  // namespace

void UIGuildPositionManageWnd::OnDraw() {
    UIGuildWnd::OnDraw();
    // Parking comes first so that a row without a position shows no leftover control. With four
    // positions, rows 4 to 10 stay at -200.
    for (int r = 0; r < kRows; ++r)
        for (UIWindow* control :
             {static_cast<UIWindow*>(m_joinBoxes[r]), static_cast<UIWindow*>(m_punishBoxes[r]),
              static_cast<UIWindow*>(m_percentEdits[r]), static_cast<UIWindow*>(m_nameEdits[r]),
              static_cast<UIWindow*>(m_percentTexts[r]), static_cast<UIWindow*>(m_nameTexts[r])})
            if (control) control->Move(-200, -200);
    DrawTable(kPositionColumnWidths, kPositionHeaderMsgs, m_h - 19 - 69);
    // With one position per row, m_top 3 and 11 visible rows, indexes 3 to 13 land in rows 0 to
    // 10.
    const int skip = m_top * m_perRow, shown = m_visibleRows * m_perRow;
    for (int index = skip; index < int(m_positions.size()) && index - skip < shown; ++index)
        DrawRow(m_positions[size_t(index)], index, (index - skip) / m_perRow);
}

void UIGuildPositionManageWnd::DrawRow(const GuildPositionInfo& position, int index, int row) {
    const int t = kRowHeight * row;
    uint32_t under = ColorChipArgb(2, 2);
    // The call also stores the selection colour in under, so the texts painted below match the bar
    // behind them.
    if (index == m_selected) FillRect(5, t + 65, m_w - 24, 18, under = ColorChipArgb(6, 2));
    TextOut(8, t + 68, FormatStr("%d", position.m_first).c_str(), 0, 0, kPositionTextHeight, 0);
    if (m_nameEdits[row]) {
        // The field is refilled from the list at each draw, so typed text that never reached
        // m_positions is replaced here.
        m_nameEdits[row]->SetText(position.m_title.c_str());
        m_nameEdits[row]->Move(kPositionNameX, t + 66);
    } else if (m_nameTexts[row]) {
        PaintUnder(m_nameTexts[row], under);
        m_nameTexts[row]->SetTextEllipsis(position.m_title);
        m_nameTexts[row]->Move(kPositionNameX, t + 66);
    }
    DrawRightBox(m_joinBoxes[row], position.m_values[0], kPositionJoinX, t + 68);
    DrawRightBox(m_punishBoxes[row], position.m_values[1], kPositionPunishX, t + 68);
    const int percent = position.m_values[2];
    if (m_percentEdits[row]) {
        m_percentEdits[row]->SetText(FormatStr("%d", percent).c_str());
        m_percentEdits[row]->Move(kPositionPercentX, t + 66);
        TextOut(354, t + 68, "%", 0, 0, kPositionTextHeight, 0);
    } else if (m_percentTexts[row]) {
        PaintUnder(m_percentTexts[row], under);
        // The percent sign goes in as an argument, since a bare one in the format would start a
        // conversion.
        m_percentTexts[row]->SetText(FormatStr("%d %s", percent, "%"), 0);
        m_percentTexts[row]->Move(kPositionPercentX, t + 66);
    }
}

// The master's box takes the right as its state without a message; everyone else sees its picture.
void UIGuildPositionManageWnd::DrawRightBox(UICheckBox* box, int32_t flag, int x, int y) {
    if (box) {
        box->m_state = flag ? 1 : 0;
        box->Invalidate();
        box->Move(x, y);
        return;
    }
    const std::string name = FormatStr("유저인터페이스\\checkbox_%d.bmp", flag ? 1 : 0);
    // A picture that fails to load is skipped and its cell stays blank.
    if (const CBitmapRes* bitmap = LoadUIBitmap(name.c_str())) DrawBitmap(x, y, bitmap, 0);
}
