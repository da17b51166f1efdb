// The skill window's mouse: the grid's cells, drags, uses, raises by click, pinning and the hovered
// skill's description.
#include <algorithm>

#include "context/client_context.h"
#include "context/options.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "ui/controls/control_messages.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/skill_list_msgs.h"
#include "ui/windows/community/skill_list_wnd.h"

namespace {

// Turns mouse positions into cells and cells into skill records, then starts whatever the press,
// release, wheel or hover calls for. m_hoveredCell ties the handlers together: a press, a right
// release or a hover sets it, and the drag, the double click and the raise act on it rather than
// on their own coordinates. Above kTopMargin the left button belongs to the frame. m_pending
// blocks drags and m_pinned holds the highlight, so both shape what a click does.
constexpr int kSkillWndSkillDragSource = 8;
constexpr int kSkillWndCellW = 68, kSkillWndCellH = 56, kSkillWndGridLeft = 76, kSkillWndGridTop = 44,
              kSkillWndListTop = 34;

void SkillWndHideDescription() {
    UIWindow* description = g_windowMgr.GetWindow(window_ids::kSkillDescribeWnd);
    if (description && description->m_show) g_windowMgr.ShowWindow(window_ids::kSkillDescribeWnd, 0);
}

}  // namespace

bool UINewSkillListWnd::IsInGrid(int x, int y) const {
    if (IsListView()) return y >= kTopMargin && y < m_rows * kListRowHeight + kSkillWndListTop && x >= 40;
    return y >= kTopMargin && y < m_rows * kSkillWndCellH + kSkillWndGridTop && x >= kSkillWndGridLeft &&
           x <= 504;
}

// Integer division rounds toward zero, so the strip above the first row counts as that row.
int UINewSkillListWnd::GetCellAt(int x, int y) const {
    // Cells count from the first row of the page, not from the first visible one, so m_firstRow is
    // added. m_columns is 1 in the list view, which makes the cell a plain index there.
    if (!IsInGrid(x, y)) return -1;
    if (IsListView()) return ((y - kSkillWndListTop) / kListRowHeight + m_firstRow) * m_columns;
    const int column = (x - kSkillWndGridLeft) / kSkillWndCellW,
              row = (y - kSkillWndGridTop) / kSkillWndCellH;
    // Just the top left part of a tree cell counts. At x 150, y 110 the column is 74 / 68 = 1 and
    // the row 66 / 56 = 1, within the limits 168 and 114; x 170 is still column 1 but past 168, so
    // it gives -1.
    if (x > column * kSkillWndCellW + 100 || y > row * kSkillWndCellH + 58) return -1;
    return column + (row + m_firstRow) * kTreeColumns;
}

void UINewSkillListWnd::OnWheel(int delta) {
    if (!m_scrollable) return;
    // At most m_rows - 1 rows go by, so a row seen before stays in view.
    const int rows = std::min(m_rows - 1, 3);
    SendMsg(this, 7, delta < 0 ? rows : -rows, 0, 0, 0);
}

void UINewSkillListWnd::OnLBtnDown(int x, int y) {
    if (y < kTopMargin) return UIFrameWnd::OnLBtnDown(x, y);
    const int cell = GetCellAt(x, y);
    if (cell != m_hoveredCell) {
        m_hoveredCell = cell;
        Invalidate();
    }
    if (!IsInGrid(x, y) || m_pending || m_hoveredCell < 0 || g_uiReplay.IsReplayPlayback()) return;
    const PlayerSkillInfo skill = GetRecordAt(m_hoveredCell);
    // Passive skills (type 0) are never used, so never dragged to a bar.
    if (!skill.m_isValid || skill.m_level == 0 || skill.m_type == 0 || !g_uiDrag.beginDragSkill) return;
    // A stored value above 0 wins over the record's level: stored 3 at level 5 drags 3, stored 0
    // drags 5.
    const int stored = g_clientContext.PlayerStatus().GetSkillValue(skill.m_skillId);
    g_uiDrag.beginDragSkill(kSkillWndSkillDragSource, skill.m_skillId, skill.m_skillName,
                            stored > 0 ? stored : skill.m_level, -1);
}

void UINewSkillListWnd::OnLBtnDblClk(int x, int y) {
    if (y < kTopMargin) return UIFrameWnd::OnLBtnDblClk(x, y);
    PlayerSkillInfo skill = GetRecordAt(m_hoveredCell);
    if (skill.m_isValid && skill.m_level != 0) SendUseSkill(*this, skill);
}

void UINewSkillListWnd::OnLBtnUp(int x, int y) {
    if (y < kTopMargin) {
        UIFrameWnd::OnLBtnUp(x, y);
        StoreInfo();
        return;
    }
    if (IsListView() || !IsInGrid(x, y)) return;
    const PlayerSkillInfo skill = GetRecordAt(m_hoveredCell);
    if (!skill.m_isValid || skill.m_treeValue == 0 || !TryRaise(skill.m_skillId)) return;
    // ArrangeButtons reads m_pending to enable apply and reset, so the flag is set first.
    m_pending = 1;
    m_fullRedraw = 1;
    ArrangeButtons();
    Invalidate();
}

void UINewSkillListWnd::OnRBtnUp(int x, int y) {
    m_hoveredCell = GetCellAt(x, y);
    if (m_hoveredCell < 0) {
        m_pinned = 0;
        m_highlight.clear();
        ClearTabTints();
    } else if (m_hoveredCell == m_pinnedCell) {
        m_pinned = m_pinned ? 0 : 1;
    } else {
        m_pinned = 1;
        BuildPrerequisiteHighlight();
    }
    // m_pinnedCell survives unpinning, so a right click on the same cell pins it again.
    if (m_pinned) m_pinnedCell = m_hoveredCell;
    m_fullRedraw = 1;
    Invalidate();
}

void UINewSkillListWnd::OnMouseHover(int x, int y) {
    if (!IsInGrid(x, y) || (IsListView() && x > 96)) return SkillWndHideDescription();
    const int cell = GetCellAt(x, y);
    if (cell != m_hoveredCell) {
        m_hoveredCell = cell;
        if (!m_pinned) BuildPrerequisiteHighlight();
        m_fullRedraw = 1;
        Invalidate();
    }
    if (m_hoveredCell < 0 || !g_clientContext.Options().m_bShowSkillDescript)
        return SkillWndHideDescription();
    UpdateDescription(x, y);
}

// The description stays on the screen: left of the cursor at the right edge, above it at the bottom.
void UINewSkillListWnd::UpdateDescription(int x, int y) {
    const PlayerSkillInfo skill = GetRecordAt(m_hoveredCell);
    if (!skill.m_isValid) return SkillWndHideDescription();
    UIWindow* description = g_windowMgr.MakeWindow(window_ids::kSkillDescribeWnd);
    if (!description) return;
    description->SendMsg(this, kCtlSkillRight, skill.m_skillId, skill.m_isUpgradable, skill.m_level, 1);
    int left = m_x + x + 24, top = m_y + y;
    // 48 is the 24 pixel gap twice: on a 1024 wide screen with the cursor at 900 and a description
    // 200 wide, left 924 becomes 676 and the window ends 24 before the cursor.
    if (left + description->m_w > g_windowMgr.GetScreenWidth()) left -= 48 + description->m_w;
    if (top + description->m_h > g_windowMgr.GetScreenHeight()) top -= description->m_h;
    description->Move(left, std::max(top, 0));
    g_windowMgr.ShowWindow(window_ids::kSkillDescribeWnd, 1);
}
