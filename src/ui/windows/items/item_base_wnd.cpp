// The item grid's list, scrolling, resizing and point lookups.
#include "ui/windows/items/item_base_wnd.h"

#include <algorithm>

#include "context/item_lists.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/resizer.h"
#include "ui/controls/row_scroll.h"
#include "ui/controls/scroll_bar.h"
#include "ui/snap_mgr.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_grid_parts.h"

namespace {

// Shows a list of item entries on a grid of fixed cells and maps points to cells and cells to list
// positions. m_scrollPos, m_rowCount and m_columnCount are shared by the lookups, the scrolling
// and the resizing, so a change to one of them shifts what each cell stands for. Scroll messages
// reach ScrollTo and grip messages reach ResizeGrid, and both finish through UpdateScrollBar,
// which fits the bar to the list again. Code that changes m_itemList itself has to call
// UpdateScrollBar afterwards.
constexpr int kCornerGrip = 7;         // the resizer's bottom-right direction
constexpr int kGripInset = 15;         // resizer and scroll bar stand this far from the right edge
constexpr int kRightOutsideGrid = 20;  // the scroll bar's strip, outside GetItemAtPoint's grid
constexpr int kBaseMinimisedHeight = 17;
// The limits apply before the height is rounded to whole rows: 102 is 38 + 2 * 32, so two rows are
// the least, while 240 comes down to 230, which is six rows.
constexpr int kMinH = 102, kMaxH = 240;

}  // namespace

bool UIItemBaseWnd::IsHiddenEntry(const InventoryItem& item) {
    return item.m_stateFlag != 0 && CItemLists::IsItemId9001To9099(item.GetItemId());
}

// Without columns the grid is empty: a window too narrow for a cell, or a subclass that never set
// the count, shows and scrolls nothing.
void UIItemBaseWnd::UpdateScrollBar() {
    if (!m_scrollBar) return;
    const int entries = static_cast<int>(m_itemList.size());
    // Rounds up so that a part-filled last row can be reached: 13 entries in 6 columns give (13 +
    // 5) / 6 = 3 rows. Hidden entries are counted too.
    const int totalRows = m_columnCount > 0 ? (entries + m_columnCount - 1) / m_columnCount : 0;
    m_needScroll = SetRowScroll(*m_scrollBar, totalRows, m_rowCount, m_scrollPos) ? 1 : 0;
}

int UIItemBaseWnd::EntryInCell(int cell) const {
    if (m_columnCount <= 0 || cell < 0 || cell >= m_rowCount * m_columnCount) return -1;
    // Hidden entries count in the skipped rows but take no cell after them.
    int shown = 0;
    // With 6 columns and m_scrollPos 2 the walk begins at position 12. The clamp to 0 comes before
    // the cast, as a negative product would turn into a huge size_t.
    const size_t skip = size_t(std::max(0, m_columnCount * m_scrollPos));
    for (size_t i = skip; i < m_itemList.size(); ++i) {
        // If position 13 is hidden, cell 0 shows 12 and cell 1 shows 14.
        if (IsHiddenEntry(m_itemList[i])) continue;
        if (shown++ == cell) return static_cast<int>(i);
    }
    return -1;
}

InventoryItem UIItemBaseWnd::GetItemAt(int position) const {
    if (position < 0 || size_t(position) >= m_itemList.size()) return {};
    return m_itemList[size_t(position)];
}

InventoryItem UIItemBaseWnd::GetItemAtPoint(int x, int y) const {
    // With no columns the last test is 0 > -1 or more, so the grid rejects the point before the
    // lookup.
    if (x < kGridLeft || x >= m_w - kRightOutsideGrid || y < kGridTop || y >= kCell * m_rowCount + kGridTop ||
        (x - kGridLeft) / kCell > m_columnCount - 1)
        return {};
    // At x 105, y 50 with 6 columns, the column is 65 / 32 = 2 and the row 33 / 32 = 1, so the
    // cell is 8. An empty cell gives -1, which GetItemAt turns into the empty record.
    return GetItemAt(EntryInCell((x - kGridLeft) / kCell + (y - kGridTop) / kCell * m_columnCount));
}

int UIItemBaseWnd::GetIndexAtPoint(int x, int y) const {
    if (m_columnCount <= 0 || x < kGridLeft || y < kGridTop || y >= kCell * m_rowCount + kGridTop) return -1;
    // With 6 columns, x 400 gives 360 / 32 = 11, held to column 5.
    const int column = std::min(m_columnCount - 1, (x - kGridLeft) / kCell);
    return EntryInCell(column + (y - kGridTop) / kCell * m_columnCount);
}

void UIItemBaseWnd::OnWheel(int delta) {
    if (!m_needScroll) return;
    // The window sends itself the scroll bar's own message, so a subclass that overrides SendMsg
    // sees the wheel and the bar alike.
    SendMsg(m_scrollBar, kCtlScrollV, ItemGridWheelRows(m_rowCount, delta), 0, 0, 0);
}

int UIItemBaseWnd::ScrollTo(int position) {
    const int old = m_scrollPos;
    m_scrollPos = position;
    if (m_scrollPos != old) {
        // The wanted row is stored unclamped and UpdateScrollBar brings it into range, so the
        // difference returned below is the rows really moved: from row 3, a wish for 10 with 5 as
        // the last allowed row returns 2.
        UpdateScrollBar();
        Invalidate();
    }
    return m_scrollPos - old;
}

int UIItemBaseWnd::SnapGridWidth(int w) { return SnapItemGridWidth(w); }

void UIItemBaseWnd::ResizeGrid(int edge, int w, int h) {
    if (edge != kCornerGrip) return;
    const int width = SnapGridWidth(w);
    // Truncating toward zero keeps the height on whole rows.
    const int height = kFrameHeight + kCell * ((std::clamp(h, kMinH, kMaxH) - kFrameHeight) / kCell);
    if (width != m_w || height != m_h) {
        // The window is resized first because PlaceGripAndScrollBar reads m_w and m_h.
        // UpdateScrollBar comes last, as it needs the new counts.
        Resize(width, height);
        // The widths 248, 280 and 312 give 6, 7 and 8 columns; the remainder is the strip on the
        // right.
        m_columnCount = (width - kGridLeft) / kCell;
        m_rowCount = (height - kFrameHeight) / kCell;
        PlaceGripAndScrollBar(height - kFrameHeight);
        UpdateScrollBar();
    }
    g_windowMgr.UpdateWindowRect(this);
}

void UIItemBaseWnd::PlaceGripAndScrollBar(int barLength) {
    if (m_resizer) m_resizer->Move(m_w - kGripInset, m_h - kGripInset);
    if (m_scrollBar) {
        m_scrollBar->Move(m_w - kGripInset, kGridTop);
        m_scrollBar->Resize(m_scrollBar->m_w, barLength);
    }
}

void UIItemBaseWnd::MakeGripAndScrollBar(int w, int h, int barLength) {
    m_resizer = AddItemGridResizer(this, w, h, kCornerGrip);
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - kGripInset, kGridTop, UIScrollBar::kVertical, barLength);
}

void UIItemBaseWnd::ToggleMinimised(int32_t& orgHeight) {
    const int old = m_h;
    // The height itself tells whether the window is minimised. orgHeight is written only on the
    // way down, so the caller must keep the same variable until the window is restored.
    if (m_h == kBaseMinimisedHeight) {
        Resize(m_w, orgHeight);
    } else {
        orgHeight = m_h;
        Resize(m_w, kBaseMinimisedHeight);
    }
    g_windowMgr.UpdateWindowRect(this);
    g_windowMgr.BringToFront(this);
    // The snap manager gets the change in height: minimising from 230 passes 17 - 230 = -213.
    if (m_h != old) g_snapMgr.UpdateWindow(this, 0, m_h - old, 3);
}

int UIItemBaseWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
        case kMsgReloadData: return 0;
        case kCtlScrollV: return ScrollTo(m_scrollPos + int(val1));
        // A page is one row less than the grid shows, so one row stays in sight: six rows move by
        // five.
        case kCtlPageUpV: return ScrollTo(m_scrollPos - (m_rowCount - 1));
        case kCtlPageDownV: return ScrollTo(m_scrollPos + (m_rowCount - 1));
        case kCtlResizing: ResizeGrid(int(val1), int(val2), int(val3)); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
