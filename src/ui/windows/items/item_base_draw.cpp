// The item grid's drawing: frame, side borders, cells and the visible entries.
#include "ui/windows/items/item_base_wnd.h"
#include "ui/windows/items/item_grid_parts.h"

namespace {

// Paints the grid in layers: title bar, frame and cells, then the icons over them. OnDraw stops
// after the title at the minimised height. DrawGridBody works by default from the window's size,
// DrawEntries from the row and column counts.
constexpr int kIconInset = 4;
constexpr int kMinimisedHeight = 17;

}  // namespace

void UIItemBaseWnd::OnDraw() {
    DrawTitleBar(0, nullptr, m_w);
    if (m_h == kMinimisedHeight) return;
    DrawGridBody(true);
    DrawEntries(false);
}

void UIItemBaseWnd::DrawGridBody(bool leftBorder, int body, int rows) {
    // Negative values ask for the window's own size; body comes first because rows derive from it,
    // and a partial row is dropped.
    if (body < 0) body = m_h - kFrameHeight;
    if (rows < 0) rows = body / kCell;
    DrawGridFrame(leftBorder, body);
    // The cells follow the size, the entries the fields.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < (m_w - kGridLeft) / kCell; ++column)
            DrawItemWinMid(kGridLeft + kCell * column, kGridTop + kCell * row);
}

void UIItemBaseWnd::DrawGridFrame(bool leftBorder, int body) {
    DrawItemGridFrame(*this, leftBorder, body, m_buttonBarStyle == 0 ? 0 : 2);
}

void UIItemBaseWnd::DrawEntries(bool newMarks) {
    for (int cell = 0; cell < m_rowCount * m_columnCount; ++cell) {
        const int position = EntryInCell(cell);
        // The first cell without an entry ends the loop, so entries must fill the cells without
        // gaps.
        if (position < 0) break;
        const InventoryItem& item = m_itemList[size_t(position)];
        // With 7 columns, cell 9 lands in column 2 of row 1, both counted from 0.
        const int x = kGridLeft + kCell * (cell % m_columnCount);
        const int y = kGridTop + kCell * (cell / m_columnCount);
        if (newMarks && item.m_isNew) DrawNewItemMark(x, y);
        if (m_showCount)
            DrawItemWithCount(x + kIconInset, y + kIconInset, item, false, false);
        else
            DrawItemIcon(x + kIconInset, y + kIconInset, item, false);
    }
}
