// What the storage windows share: filling from storage, sort keys, sorting and search, drops in,
// take-out by drag or Alt + right button, the name balloon and the small windows' frame.
#include <algorithm>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/resource_names.h"
#include "core/mode_msgs.h"
#include "platform/window.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/resizer.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/drag_info.h"
#include "ui/rect_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"
#include "ui/windows/items/item_name_parts.h"
#include "ui/windows/items/item_store_wnds.h"

namespace {

// Keeps a storage window's own list of items and turns mouse actions on it into moves.
// RefillFromStorage copies the wanted items into m_itemList, which sorting and filtering then
// reorder or shrink without touching the storage. Drags and quick moves out start from
// GetItemAtPoint; drops in pass through TakeDropIn, and MovePendingIn sends the move for the drag
// still pending. MakeSmallControls has to run before ResizeSmall, which moves the controls it
// creates.
constexpr int kStoreTitleStrip = 16, kStoreIconWidth = 32;
constexpr int kStoreAmountPurpose = 7;
// Drag kinds.
constexpr int kStoreFromInventory = 1, kStoreFromStorage = 6, kStoreFromCart = 9;
constexpr int kStoreSmallGrip = 7, kStoreGripInset = 15;
constexpr int kStoreSmallMinW = 140, kStoreSmallMaxW = 320, kStoreSmallMinH = 145, kStoreSmallMaxH = 336,
              kStoreSmallHeightBase = 160;
constexpr char kStoreResizer[] = "유저인터페이스\\btn_resize.bmp";

void StoreModeMsg(int msg, intptr_t v1 = 0, intptr_t v2 = 0) { g_uiMode.SendModeMsg(msg, v1, v2, 0, 0); }

}  // namespace

// Maps an item type to a group from 0 to 6. An unlisted type gives -1, so RefillFromStorage shows
// it only when it is asked for all groups with a negative category.
int UIItemStoreListWnd::CategoryOf(uint32_t type) {
    switch (type) {
        case 0:
        case 1:
        case 2: return 0;
        case 18: return 1;
        case 4:
        case 11:
        case 12:
        case 13:
        case 14: return 2;
        case 5:
        case 8:
        case 9:
        case 15: return 3;
        case 10:
        case 16:
        case 17:
        case 19: return 4;
        case 6: return 5;
        case 3:
        case 7: return 6;
        default: return -1;
    }
}

bool UIItemStoreListWnd::BuildSortKeys() {
    if (m_itemList.empty()) return false;
    for (InventoryItem& item : m_itemList) {
        ItemNameParts parts;
        // The key is the full composed name with refine level, cards and slot count, so sorting
        // and search work on more than the bare item name. The null window keeps this from
        // queueing redraws.
        BuildItemNameParts(nullptr, item, parts, true);
        item.m_secondText = std::string(parts.Text());
    }
    return true;
}

// std::string compares its bytes as unsigned values, a prefix first.
void UIItemStoreListWnd::SortList() {
    if (!BuildSortKeys()) return;
    // Stable, so items with the same full name keep their storage order from one refill to the
    // next.
    std::stable_sort(
        m_itemList.begin(), m_itemList.end(),
        [](const InventoryItem& a, const InventoryItem& b) { return a.m_secondText < b.m_secondText; });
}

bool UIItemStoreListWnd::FilterByText(const std::string& text) {
    if (!BuildSortKeys()) return false;
    // The match is on exact bytes and so case-sensitive. Items that fail are dropped from the
    // list, so a new search over everything needs a refill first.
    std::erase_if(m_itemList, [&text](const InventoryItem& item) {
        return item.m_secondText.find(text) == std::string::npos;
    });
    // True means that there was a list to search, even if no item is left.
    return true;
}

void UIItemStoreListWnd::RefillFromStorage(int category) {
    m_itemList.clear();
    const CItemLists& lists = g_clientContext.ItemLists();
    for (int i = 0; i < lists.GetStoreCount(); ++i) {
        InventoryItem item = lists.GetStoreItemAt(i);
        // Index 0 marks an empty entry, which is left out whatever the category.
        if (item.m_itemIndex != 0 && (category < 0 || CategoryOf(item.m_type) == category))
            m_itemList.push_back(std::move(item));
    }
    // The refill restores storage order, so a chosen sorting has to be applied again.
    if (m_sorted) SortList();
}

InventoryItem UIItemStoreListWnd::GetItemAtPoint(int x, int y) const {
    // Only the 32-pixel icon column reacts, not the name beside it. The empty item returned has
    // index 0, which the callers test for.
    if (x < m_iconLeft || x >= m_iconLeft + kStoreIconWidth || y <= kGridTop - 1 ||
        y >= kCell * m_rowCount + kGridTop)
        return {};
    // The row times the column count is the first cell of that row.
    return GetItemAt(EntryInCell((y - kGridTop) / kCell * m_columnCount));
}

void UIItemStoreListWnd::StoreInfo() {
    if (!m_layout) return;
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
}

void UIItemStoreListWnd::OnLBtnDown(int x, int y) {
    if (y <= kStoreTitleStrip) UIFrameWnd::OnLBtnDown(x, y);
    if (g_uiReplay.IsReplayPlayback()) return;
    const InventoryItem item = GetItemAtPoint(x, y);
    // A move awaiting the server leaves the entry where it is.
    if (item.m_itemIndex == 0 || item.m_isPending) return;
    // The drag starts from the storage's current entry, not the copy in this list, and offers its
    // whole amount.
    const InventoryItem stored = g_clientContext.ItemLists().GetStoreItem(item.m_itemIndex);
    g_uiDrag.BeginDragItem(kStoreFromStorage, stored, stored.m_num, -1);
}

void UIItemStoreListWnd::OnRBtnDown(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) return;
    // Without Alt the right button only shows the item's description; the quick move is below.
    if (!g_uiInput.IsKeyHeld(platform::VK_MENU)) {
        if (UIWindow* description = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
            SendShowItem(*description, item, this);
        return;
    }
    // One quick move at a time: the flag comes back when the server confirms a move.
    int msg = 0;
    // An open inventory window is preferred to the cart as the target; with neither open msg stays
    // 0.
    if (g_windowMgr.GetWindow(window_ids::kItemWnd))
        msg = mode_msgs::kTakeFromStorage;
    else if (g_windowMgr.GetWindow(window_ids::kMerchantItemWnd))
        msg = mode_msgs::kStorageToCart;
    // msg is tested first, so the ready flag is not taken when there is nowhere to move to. The
    // whole stack goes.
    if (msg && g_uiDrag.TakeItemMoveReady()) StoreModeMsg(msg, item.m_itemIndex, item.m_num);
}

void UIItemStoreListWnd::OnMouseHover(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) return;
    // The integer division snaps the balloon to the cell: with 32-pixel cells, 40 pixels past the
    // left edge becomes 32.
    int sx = kGridLeft + kCell * ((x - kGridLeft) / kCell), sy = 1 + kCell * ((y - kGridTop) / kCell);
    ClientToScreen(&sx, &sy);
    g_uiMode.ShowBalloonText(item.GetDisplayName(), sx, sy, CResourceNames::GetItemNameColor(item));
}

void UIItemStoreListWnd::TakeDropIn(const DragInfo* drag) {
    // Only drags from the inventory or cart are taken, and none while an exchange is open;
    // anything else just ends the drag.
    if (!drag || g_windowMgr.GetWindow(window_ids::kExchangeWnd) ||
        (drag->m_source != kStoreFromInventory && drag->m_source != kStoreFromCart)) {
        StoreModeMsg(mode_msgs::kEndDrag);
        return;
    }
    // When a confirmation is asked for, the drag is left pending and nothing is moved yet.
    if (g_uiDrag.AskConfirmPendingItem()) return;
    // A single piece needs no amount, so it is taken at once; for more, the amount window is
    // opened and set to this purpose.
    if (drag->m_value == 1) {
        SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0);
    } else if (g_windowMgr.ShowWindow(window_ids::kItemDropCntWnd, 1)) {
        if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd))
            amount->SendMsg(this, MsgNo(AmountWndMsg::kSetMode), kStoreAmountPurpose, 0, 0, 0);
    }
}

void UIItemStoreListWnd::MovePendingIn() {
    if (const DragInfo* drag = g_uiDrag.PendingItem()) {
        if (drag->m_source == kStoreFromInventory)
            StoreModeMsg(mode_msgs::kPutInStorage, drag->m_id, drag->m_value);
        if (drag->m_source == kStoreFromCart)
            StoreModeMsg(mode_msgs::kCartToStorage, drag->m_id, drag->m_value);
    }
    // Sent last because the pending drag is read above, and sent even when there is none.
    StoreModeMsg(mode_msgs::kEndDrag);
}

void UIItemStoreListWnd::MakeSmallControls(int w, int h, int scrollLength, int resizeDirection,
                                           int titleWidth) {
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - kStoreGripInset, 14, UIScrollBar::kVertical, scrollLength);
    m_titleText = new UIStaticText;
    m_titleText->Create(titleWidth, 15);
    m_titleText->Move(16, 2);
    m_titleText->m_hasShadow = 1;
    AddChild(m_titleText);
    m_resizer = new UIResizer;
    m_resizer->Create(16, 16);
    m_resizer->Move(w - kStoreGripInset, h - kStoreGripInset);
    m_resizer->SetDirection(resizeDirection);
    m_resizer->SetBitmap(kStoreResizer);
    m_resizer->SetColors(0xFFFF00FF, 0xFFFF00FF);
    AddChild(m_resizer);
}

// Truncating toward zero: heights 145, 177, ... 305.
void UIItemStoreListWnd::ResizeSmall(int edge, int w, int h, UIWindow* closeButton) {
    if (edge != kStoreSmallGrip) return;
    const int width = kStoreSmallMinW +
                      kCell * ((std::clamp(w, kStoreSmallMinW, kStoreSmallMaxW) - kStoreSmallMinW) / kCell);
    // The steps count from 160 but are added to 145: a height of 200 gives (200 - 160) / 32 = 1
    // and so 177, and 145 gives -15 / 32 = 0 and stays 145.
    const int height =
        kStoreSmallMinH +
        kCell * ((std::clamp(h, kStoreSmallMinH, kStoreSmallMaxH) - kStoreSmallHeightBase) / kCell);
    if (width != m_w || height != m_h) {
        Resize(width, height);
        // The row count is about to change, so the list goes back to its top instead of keeping a
        // position that may no longer fit.
        m_scrollPos = 0;
        m_resizer->Move(width - kStoreGripInset, height - kStoreGripInset);
        m_scrollBar->Move(width - kStoreGripInset, 14);
        m_scrollBar->Resize(m_scrollBar->m_w, height - kFrameHeight);
        if (closeButton) closeButton->Move(width - 16, 3);
        // Set before UpdateScrollBar, so that the bar is fitted to the new number of rows.
        m_rowCount = (height - kFrameHeight) / kCell;
        UpdateScrollBar();
    }
    g_windowMgr.UpdateWindowRect(this);
}
