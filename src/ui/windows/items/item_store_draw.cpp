// The storage windows' drawing: the one-column list with names beside the icons, the main window's
// count, the small windows' frame.
#include "ui/ui_bitmaps.h"
#include "ui/windows/items/item_store_wnds.h"

namespace {

// Paints the storage windows from m_itemList: frame and background first, then the empty cells,
// then icons and names over them. The main window adds its count text at the bottom, and the two
// small windows share one routine whose name box follows the window's width.
constexpr int kStoreMinimised = 17, kStoreNameRow = 12;
constexpr uint32_t kStoreTextBlack = 0x000000;

}  // namespace

void UIItemStoreWnd::OnDraw() {
    DrawTitleBar(0, nullptr, m_w);
    // Minimised, the window is only its title bar; the list would have no height to be drawn in.
    if (m_h == kStoreMinimised) return;
    const int body = m_h - kFrameHeight;
    const uint32_t fill = ColorChipArgb(2, 2);
    FillRect(0, kGridTop, m_w, body, fill);
    DrawButtonBar(3, m_w, 1);
    // The cell backgrounds follow the window's height, while the entries below follow m_rowCount.
    const int rows = (m_h - 74) / kCell;
    for (int row = 0; row < rows; ++row) DrawItemWinMid(kGridLeft, kGridTop + kCell * row);
    for (int row = 0; row < m_rowCount; ++row) {
        const int position = EntryInCell(row);
        // The first cell without an entry ends the list, so nothing after it is looked up.
        if (position < 0) break;
        const InventoryItem& item = m_itemList[size_t(position)];
        DrawItemWithCount(44, 21 + kCell * row, item, false, false);
        DrawItemNameBox(80, 29 + kCell * row, 180, item, 0, 0, kStoreNameRow);
    }
    TextOut(12, m_h - 20, m_countText.c_str(), 0, 0, 12, kStoreTextBlack);
}

void UIItemStoreListWnd::DrawSmallWindow() {
    DrawTitleBar(0, nullptr, m_w);
    FillRect(0, kGridTop, m_w, m_h - kFrameHeight, ColorChipArgb(2, 2));
    DrawButtonBar(0, m_w, 1);
    for (int row = 0; row < (m_h - kFrameHeight) / kCell; ++row) DrawItemWinMid(10, kGridTop + kCell * row);
    for (int row = 0; row < m_rowCount; ++row) {
        const int position = EntryInCell(row);
        if (position < 0) break;
        const InventoryItem& item = m_itemList[size_t(position)];
        DrawItemWithCount(14, 21 + kCell * row, item, false, false);
        // The name starts at 50 and leaves 26 pixels free at the right edge.
        DrawItemNameBox(50, 29 + kCell * row, m_w - 76, item, 0, 0, kStoreNameRow);
    }
}

void UIItemStoreSubWnd::OnDraw() { DrawSmallWindow(); }

void UIItemStoreFindWnd::OnDraw() { DrawSmallWindow(); }
