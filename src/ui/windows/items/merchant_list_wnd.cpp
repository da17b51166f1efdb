// What the cart, the mirror and the own shop share: controls, layout, resizing, refill, balloons.
#include <algorithm>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/resource_names.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/controls/resizer.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/merchant_wnds.h"

namespace {

constexpr int kMerchantGrip = 7, kMerchantInset = 15;
constexpr int kMerchantMinW = 232, kMerchantMaxW = 320, kMerchantMidW = 280, kMerchantMinH = 120,
              kMerchantMaxH = 240;

}  // namespace

std::string ThousandsText(int64_t value) {
    // The longest 64-bit number has 19 digits; with six separators, a sign and the end mark it
    // takes 27 characters and fits. The result is copied into the returned string before the
    // buffer goes out of scope.
    char buffer[32];
    return FormatThousands(value, buffer);
}

void UIMerchantListWnd::StoreInfo() {
    // The layout belongs to the caller of ApplyMerchantLayout. Until one has been given there is
    // nowhere to store the position and size.
    if (!m_layout) return;
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
}

// This must run before any resize, since ResizeMerchant uses the grip and the scroll bar without
// testing them.
void UIMerchantListWnd::MakeGridControls(int w, int h) {
    m_resizer = new UIResizer;
    m_resizer->Create(16, 16);
    m_resizer->Move(w - kMerchantInset, h - kMerchantInset);
    m_resizer->SetDirection(kMerchantGrip);
    m_resizer->SetBitmap("유저인터페이스\\btn_resize.bmp");
    m_resizer->SetColors(0xFFFF00FF, 0xFFFF00FF);
    AddChild(m_resizer);
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - kMerchantInset, 14, UIScrollBar::kVertical, h - kFrameHeight);
    m_columnCount = (w - kGridLeft) / kCell;
    m_rowCount = (h - kFrameHeight) / kCell;
}

UIStaticText* UIMerchantListWnd::MakeTitle(int width, const std::string& text) {
    auto* title = new UIStaticText;
    title->Create(width, 15);
    title->Move(16, 2);
    title->m_hasShadow = 1;
    AddChild(title);
    title->SetText(text, 0);
    return title;
}

// Truncating toward zero: widths 248, 280, 312 and heights 120, 152, 184, 216.
void UIMerchantListWnd::ResizeMerchant(int edge, int w, int h) {
    // Only the corner grip resizes these windows; other edges are ignored.
    if (edge != kMerchantGrip) return;
    // Clamping first keeps the result in range. Each width from 249 to 311 differs from 280 by
    // less than a cell and so gives 280; 248 is a full cell less and stays 248.
    const int width =
        kMerchantMidW + kCell * ((std::clamp(w, kMerchantMinW, kMerchantMaxW) - kMerchantMidW) / kCell);
    // Heights count up from the minimum: 200 gives 80 / 32 = 2 cells and so 184.
    const int height =
        kMerchantMinH + kCell * ((std::clamp(h, kMerchantMinH, kMerchantMaxH) - kMerchantMinH) / kCell);
    // Within one step nothing is moved or recounted. PlaceExtras comes last and lets the derived
    // window move its own controls to the new size.
    if (width != m_w || height != m_h) {
        Resize(width, height);
        m_columnCount = (width - kGridLeft) / kCell;
        m_rowCount = (height - kFrameHeight) / kCell;
        m_resizer->Move(width - kMerchantInset, height - kMerchantInset);
        m_scrollBar->Move(width - kMerchantInset, 14);
        m_scrollBar->Resize(m_scrollBar->m_w, height - kFrameHeight);
        UpdateScrollBar();
        PlaceExtras(width, height);
    }
    g_windowMgr.UpdateWindowRect(this);
}

void UIMerchantListWnd::ApplyMerchantLayout(WndInfo* layout) {
    if (!layout) return;
    // The pointer is kept, so the layout must outlive its use in StoreInfo.
    m_layout = layout;
    if (!layout->IsValid()) layout->Reset();
    // The stored size goes through the window's own resize message, so it is snapped like a drag
    // of the grip.
    SendMsg(this, 14, kMerchantGrip, layout->w, layout->h, 0);
    Move(layout->x, layout->y);
}

void UIMerchantListWnd::RefillWith(int count, InventoryItem (CItemLists::*at)(int) const) {
    m_itemList.clear();
    const CItemLists& lists = g_clientContext.ItemLists();
    for (int i = 0; i < count; ++i) {
        InventoryItem item = (lists.*at)(i);
        // Empty entries are skipped, so the window's list can be shorter than count and its
        // positions need not match those of the source list.
        if (item.m_itemIndex != 0) m_itemList.push_back(std::move(item));
    }
    Invalidate();
    UpdateScrollBar();
}

void UIMerchantListWnd::ShowDescription(const InventoryItem& item) {
    if (UIWindow* description = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
        SendShowItem(*description, item, this);
}

void UIMerchantListWnd::ShowCellBalloon(int x, int y, const std::string& text, const InventoryItem& item) {
    // The point is rounded down to its cell: 70 pixels into the grid is 70 / 32 = 2, so the
    // balloon starts at 64. It stays still while the mouse moves inside the cell.
    int sx = kGridLeft + kCell * ((x - kGridLeft) / kCell), sy = 1 + kCell * ((y - kGridTop) / kCell);
    ClientToScreen(&sx, &sy);
    g_uiMode.ShowBalloonText(text, sx, sy, CResourceNames::GetItemNameColor(item));
}

std::string UIMerchantListWnd::CountBalloon(const InventoryItem& item) {
    // The temporary name lives until the call has finished, so its c_str stays valid for the
    // formatting.
    return FormatStr("%s %d %s", item.GetDisplayName().c_str(), item.m_num,
                     GetMsgStr(msg_texts::kPiecesText));
}
