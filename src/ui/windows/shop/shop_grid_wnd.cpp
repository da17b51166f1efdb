// The shop lists' and carts' shared parts: controls, layout, sizes, rows and the mouse.
#include "ui/windows/shop/shop_grid_wnd.h"

#include <algorithm>

#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/resizer.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"
#include "ui/windows/items/item_name_parts.h"

namespace {

// Lays out and draws a single column of priced entries and handles the mouse on it, leaving an
// entry's price, balloon and drag to the derived windows. ApplyLayout sends the saved size to the
// window as a resize message, so saved sizes and grip drags both pass through the snapping in
// ResizeShop, which calls OnSized to place rows and controls. StoreInfo writes the geometry back
// into the same record. A press sets m_selected, which DrawRows reads for the highlight.
constexpr int kSgShopGripInset = 15, kSgShopTitleBar = 17;
constexpr int kSgShopMinH = 120, kSgShopMaxH = 336;
constexpr int kSgFirstInset = 106, kSgCancelInset = 61, kSgButtonRise = 24, kSgTotalRise = 20;
constexpr int kSgNameX = 72, kSgNameLeft = 76, kSgTextRise = 29, kSgIconX = 44, kSgIconRise = 21;
constexpr int kSgHighlightRise = 19, kSgHighlightW = 191, kSgHighlightH = 28, kSgPriceInset = 18;
constexpr uint32_t kSgPriceColour = 0x000000;
constexpr char kSgShopResizer[] = "유저인터페이스\\btn_resize.bmp";

void ShopShowInDescription(UIWindow* from, const InventoryItem& item, int always) {
    if (UIWindow* description = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
        SendShowItem(*description, item, from, always);
}

}  // namespace

void UIShopGridWnd::EndDrag() { g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0); }

UIShopGridWnd::UIShopGridWnd() {
    m_buttonBarStyle = 1;
    // With one column a cell number is also a row number, which DrawRows relies on when it passes
    // r to EntryInCell.
    m_columnCount = 1;
}

void UIShopGridWnd::StoreInfo() {
    // No record is known until ApplyLayout has run. Only the pointer is kept, so the record has to
    // outlive its use here.
    if (!m_layout) return;
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
}

void UIShopGridWnd::AddTitle(int w, const std::string& text) {
    m_titleText = new UIStaticText;
    m_titleText->Create(w, 15);
    m_titleText->Move(16, 2);
    m_titleText->m_hasShadow = 1;
    m_titleText->SetText(text, 0);
    AddChild(m_titleText);
}

// Returns the total text, which the base does not keep: the caller stores it and hands it to
// PlaceCartControls when the size changes.
UIStaticText* UIShopGridWnd::AddCartControls(int w, int h, int titleWidth, const std::string& title,
                                             const std::string& firstButton) {
    auto* total = new UIStaticText;
    total->Create(160, 15);
    total->Move(12, h - 21);
    AddChild(total);
    AddTitle(titleWidth, title);
    AddResizer(w, h, kBottomGrip);
    AddScrollBar(w, h - kFrameHeight);
    const std::string folder = "유저인터페이스\\";
    m_buttons[0] = AddBitmapButton(this, folder + firstButton, 143, w - kSgFirstInset, h - kSgButtonRise);
    m_buttons[1] = AddBitmapButton(this, folder + "btn_cancel", 144, w - kSgCancelInset, h - kSgButtonRise);
    m_rowCount = (h - kFrameHeight) / kCell;
    return total;
}

void UIShopGridWnd::PlaceCartControls(UIStaticText* total) {
    if (total) total->Move(12, m_h - kSgTotalRise);
    // The buttons follow the right edge as well as the bottom: at a width of 280 they stand at x
    // 174 and 219.
    if (m_buttons[0]) m_buttons[0]->Move(m_w - kSgFirstInset, m_h - kSgButtonRise);
    if (m_buttons[1]) m_buttons[1]->Move(m_w - kSgCancelInset, m_h - kSgButtonRise);
}

void UIShopGridWnd::AddResizer(int w, int h, int grip) {
    m_resizer = new UIResizer;
    m_resizer->Create(16, 16);
    m_resizer->Move(w - kSgShopGripInset, h - kSgShopGripInset);
    m_resizer->SetDirection(grip);
    // SendMsg compares this with the direction in a resize message and ignores a size asked for by
    // another grip.
    m_grip = grip;
    m_resizer->SetBitmap(kSgShopResizer);
    m_resizer->SetColors(0xFFFF00FF, 0xFFFF00FF);
    AddChild(m_resizer);
}

void UIShopGridWnd::AddScrollBar(int w, int length) {
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - kSgShopGripInset, kGridTop, UIScrollBar::kVertical, length);
}

void UIShopGridWnd::PlaceGripAndBar(int length) {
    if (m_resizer) m_resizer->Move(m_w - kSgShopGripInset, m_h - kSgShopGripInset);
    if (m_scrollBar) {
        m_scrollBar->Move(m_w - kSgShopGripInset, kGridTop);
        m_scrollBar->Resize(m_scrollBar->m_w, length);
    }
}

void UIShopGridWnd::ResizeShop(int w, int h) {
    const int width = SnapWidth(w);
    // Clamped first, then cut down to whole cells above the least height. With 32-pixel cells a
    // wish of 200 gives 184, and 400 is clamped to 336 and ends at 312.
    const int height =
        kSgShopMinH + kCell * ((std::clamp(h, kSgShopMinH, kSgShopMaxH) - kSgShopMinH) / kCell);
    // Wishes that snap to the present size cost no new layout. Resize comes first because OnSized
    // works from the new m_w and m_h, and the scroll bar follows once the rows are counted.
    if (width != m_w || height != m_h) {
        Resize(width, height);
        OnSized();
        UpdateScrollBar();
        Invalidate();
    }
}

int UIShopGridWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    if (msg != kCtlResizing) return UIItemBaseWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    if (val1 == m_grip) ResizeShop(int(val2), int(val3));
    // Called even when the size stayed the same or the grip did not match, so derived windows must
    // cope with repeated calls.
    OnResizeAsked();
    g_windowMgr.UpdateWindowRect(this);
    return 0;
}

void UIShopGridWnd::ApplyLayout(WndInfo* layout, int grip) {
    if (!layout) return;
    m_layout = layout;
    if (!layout->IsValid()) layout->Reset();
    // The grip has to equal the one given to AddResizer, or the saved size is ignored and only the
    // position is applied.
    SendMsg(this, kCtlResizing, grip, layout->w, layout->h, 0);
    Move(layout->x, layout->y);
}

void UIShopGridWnd::OpenAmountWindow(int purpose) {
    // If the window cannot be shown, no purpose is sent and the drag is left as it is.
    if (!g_windowMgr.ShowWindow(window_ids::kItemDropCntWnd, 1)) return;
    if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd))
        amount->SendMsg(this, MsgNo(AmountWndMsg::kSetMode), purpose, 0, 0, 0);
}

void UIShopGridWnd::DrawShopBody(int body, int rows, int fillRows) {
    DrawTitleBar(0, nullptr, m_w);
    // At title bar height there is no body to draw.
    if (m_h == kSgShopTitleBar) return;
    DrawGridBody(true, body, rows);
    // Callers that leave out fillRows pass 0, which becomes the row count here.
    fillRows = std::max(rows, fillRows);
    const uint32_t fill = ColorChipArgb(2, 2);
    // One cell narrower than the grid, because the first cell of a row holds the icon.
    FillRect(kSgNameX, kGridTop, kCell * ((m_w - kGridLeft) / kCell) - kCell, kCell * fillRows, fill);
    // With 7 rows and a fill of 8, this covers the one leftover cell in the icon column.
    if (fillRows > rows) FillRect(kGridLeft, kGridTop + kCell * rows, kCell, kCell * (fillRows - rows), fill);
}

void UIShopGridWnd::DrawRows() {
    for (int r = 0; r < m_rowCount; ++r) {
        const int position = EntryInCell(r);
        // Entries fill the cells from the top, so the first empty cell ends the list.
        if (position < 0) break;
        const InventoryItem& item = m_itemList[size_t(position)];
        const int top = kCell * r;
        // m_selected is a position in the list and not a row, so the highlight scrolls with its
        // entry. It is drawn first to lie under the icon and the name.
        if (position == m_selected)
            FillRect(kSgNameX, kSgHighlightRise + top, kSgHighlightW, kSgHighlightH, ColorChipArgb(6, 2));
        DrawItemWithCount(kSgIconX, kSgIconRise + top, item, false, false);
        DrawItemName(*this, kSgNameLeft, kSgTextRise + top, item, 0, 0, 0, false);
        const std::string price = EntryPrice(item);
        if (!price.empty())
            TextOutRight(m_w - kSgPriceInset, kSgTextRise + top, price.c_str(), int(price.size()), 0, 12,
                         kSgPriceColour);
    }
}

void UIShopGridWnd::OnLBtnDown(int x, int y) {
    // The frame gets presses on the title bar, and the selection below is still worked out for
    // them.
    if (y < kSgShopTitleBar) UIFrameWnd::OnLBtnDown(x, y);
    const int selected = GetIndexAtPoint(x, y);
    if (selected != m_selected) {
        m_selected = selected;
        Invalidate();
    }
    // In playback a press only moves the selection; it opens no description and starts no drag.
    if (g_uiReplay.IsReplayPlayback()) return;
    InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) {
        // Beside the icon: on the name or the price.
        item = GetItemAt(m_selected);
        if (item.m_itemIndex == 0) return;
        ShopShowInDescription(this, item, 1);
    }
    // Reached from the icon and from the name or price alike, so both can start a drag.
    BeginEntryDrag(item);
}

void UIShopGridWnd::OnMouseHover(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) return;
    // The division drops the offset inside the cell, so the balloon stays in one place while the
    // mouse moves over the same icon.
    int sx = kGridLeft + kCell * ((x - kGridLeft) / kCell), sy = 1 + kCell * ((y - kGridTop) / kCell);
    ClientToScreen(&sx, &sy);
    g_uiMode.ShowBalloonText(EntryBalloon(item), sx, sy, CResourceNames::GetItemNameColor(item));
}

void UIShopGridWnd::OnRBtnDown(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    // Passes 0 where a left press on the name passes 1.
    if (item.m_itemIndex != 0) ShopShowInDescription(this, item, 0);
}
