// The item grid's drawing: frame, side borders, cells and the visible entries.
#include "ui/ui_bitmaps.h"
#include "ui/windows/items/item_base_wnd.h"

namespace {

constexpr int kBorderStep = 8, kFillLeft = 20;
constexpr int kChipX = 2, kChipY = 2;
constexpr int kIconInset = 4;
constexpr int kMinimisedHeight = 17;
constexpr char kLeftBorder[] = "유저인터페이스\\basic_interface\\itemwin_left.bmp";
constexpr char kRightBorder[] = "유저인터페이스\\basic_interface\\itemwin_right.bmp";

}  // namespace

void UIItemBaseWnd::OnDraw() {
    DrawTitleBar(0, nullptr, m_w);
    if (m_h == kMinimisedHeight) return;
    DrawGridBody(true);
    DrawEntries(false);
}

void UIItemBaseWnd::DrawGridBody(bool leftBorder, int body) {
    if (body < 0) body = m_h - kFrameHeight;
    DrawGridFrame(leftBorder, body);
    // The cells follow the size, the entries the fields.
    for (int row = 0; row < body / kCell; ++row)
        for (int column = 0; column < (m_w - kGridLeft) / kCell; ++column)
            DrawItemWinMid(kGridLeft + kCell * column, kGridTop + kCell * row);
}

void UIItemBaseWnd::DrawGridFrame(bool leftBorder, int body) {
    const CBitmapRes* left = leftBorder ? LoadUIBitmap(kLeftBorder) : nullptr;
    const CBitmapRes* right = LoadUIBitmap(kRightBorder);
    for (int i = 0; i < (body + kBorderStep - 1) / kBorderStep; ++i) {
        if (left) DrawBitmap(0, kGridTop + i * kBorderStep, left, 0);
        DrawBitmap(m_w - BitmapWidth(right), kGridTop + i * kBorderStep, right, 0);
    }
    const uint32_t fill = ColorChipArgb(kChipX, kChipY);
    FillRect(kFillLeft, kGridTop, (m_w - 60) % kCell, body, fill);
    FillRect(kFillLeft, kGridTop + kCell * (body / kCell), m_w - 24, body % kCell, fill);
    DrawButtonBar(m_buttonBarStyle == 0 ? 0 : 2, m_w, 1);
}

void UIItemBaseWnd::DrawEntries(bool newMarks) {
    for (int cell = 0; cell < m_rowCount * m_columnCount; ++cell) {
        const int position = EntryInCell(cell);
        if (position < 0) break;
        const InventoryItem& item = m_itemList[size_t(position)];
        const int x = kGridLeft + kCell * (cell % m_columnCount);
        const int y = kGridTop + kCell * (cell / m_columnCount);
        if (newMarks && item.m_isNew) DrawNewItemMark(x, y);
        if (m_showCount)
            DrawItemWithCount(x + kIconInset, y + kIconInset, item, false, false);
        else
            DrawItemIcon(x + kIconInset, y + kIconInset, item, false);
    }
}
