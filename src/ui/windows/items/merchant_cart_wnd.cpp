// The cart window (40): its items with count and weight, drops from the inventory and storage,
// drags out and the right-click transfers to storage or the inventory.
#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "platform/window.h"
#include "ui/controls/button.h"
#include "ui/controls/static_controls.h"
#include "ui/drag_info.h"
#include "ui/rect_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"
#include "ui/windows/items/item_figures_msgs.h"
#include "ui/windows/items/merchant_wnds.h"

namespace {

// Shows the cart's items and turns drags and right-clicks into transfer requests. The cells and
// the label are filled from the client's item lists, and a transfer only sends a mode message
// without changing those lists here. A drop goes through OnDrop, perhaps the amount window, and
// then TakeDrop, which works from the pending drag item. Other open windows decide whether a drag
// or transfer may start and where it goes.
constexpr int kCartTitleStrip = 16;
constexpr int kCartAmountPurpose = 8;
// Drag kinds.
constexpr int kCartFromInventory = 1, kCartFromStorage = 6, kCartDragKind = 9;

void CartModeMsg(int msg, intptr_t v1 = 0, intptr_t v2 = 0) { g_uiMode.SendModeMsg(msg, v1, v2, 0, 0); }

bool CartIsOpen(int id) { return g_windowMgr.GetWindow(id) != nullptr; }

}  // namespace

void UIMerchantItemWnd::OnCreate(int w, int h) {
    MakeTitle(90, GetMsgStr(msg_texts::kCartTitleText));
    m_countLabel = new UIStaticText;
    m_countLabel->Create(220, 15);
    m_countLabel->Move(16, h - 19);
    AddChild(m_countLabel);
    // Writes through m_countLabel, so the label has to exist by now.
    RewriteCountLabel();
    MakeGridControls(w, h);
    m_closeButton = MakeCloseButton("Alt+W", w);
    m_closeButton->Move(w - 14, 3);
    Refill();
}

void UIMerchantItemWnd::PlaceExtras(int w, int h) {
    m_countLabel->Move(16, h - 19);
    m_closeButton->Move(w - 14, 3);
}

void UIMerchantItemWnd::RewriteCountLabel() {
    const CartFigures& cart = g_clientContext.ItemLists().m_cartFigures;
    m_countLabel->SetText(
        FormatStr("Num: %d/%d Weight: %d/%d", cart.count, cart.limit, cart.weight, cart.weightLimit), 0);
}

void UIMerchantItemWnd::Refill() {
    RefillWith(g_clientContext.ItemLists().GetMerchantItemCount(), &CItemLists::GetMerchantItemAt);
}

// The trade and the NPC dialogs keep the cart closed to drops.
void UIMerchantItemWnd::OnDrop(int, int, DragInfo* drag) {
    // The null test comes first so that m_source is not read through a null pointer. A refused
    // drop still has to end the drag.
    if (!drag || CartIsOpen(window_ids::kExchangeWnd) || CartIsOpen(window_ids::kSayDialogWnd) ||
        CartIsOpen(window_ids::kChooseWnd) ||
        (drag->m_source != kCartFromInventory && drag->m_source != kCartFromStorage)) {
        CartModeMsg(mode_msgs::kEndDrag);
        return;
    }
    // On true the drop stops here with the drag not ended; kMsgTakeDrop can still finish it
    // through TakeDrop.
    if (g_uiDrag.AskConfirmPendingItem()) return;
    // A single piece needs no question and moves at once. For any other value the amount window is
    // opened and told that the number is for the cart.
    if (drag->m_value == 1) {
        TakeDrop();
    } else if (g_windowMgr.ShowWindow(window_ids::kItemDropCntWnd, 1)) {
        if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd))
            amount->SendMsg(this, MsgNo(AmountWndMsg::kSetMode), kCartAmountPurpose, 0, 0, 0);
    }
}

void UIMerchantItemWnd::TakeDrop() {
    // Reads the pending item instead of OnDrop's argument, because this can also run later from
    // kMsgTakeDrop. With nothing pending only the end of the drag is sent.
    if (const DragInfo* drag = g_uiDrag.PendingItem()) {
        if (drag->m_source == kCartFromInventory)
            CartModeMsg(mode_msgs::kPutInCart, drag->m_id, drag->m_value);
        if (drag->m_source == kCartFromStorage)
            CartModeMsg(mode_msgs::kStorageToCart, drag->m_id, drag->m_value);
    }
    CartModeMsg(mode_msgs::kEndDrag);
}

// While the vending set-up is open its offer is built from the cart, which then stays put.
void UIMerchantItemWnd::OnLBtnDown(int x, int y) {
    if (y <= kCartTitleStrip) UIFrameWnd::OnLBtnDown(x, y);
    if (g_uiReplay.IsReplayPlayback() || CartIsOpen(window_ids::kMerchantShopMakeWnd)) return;
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0 || item.m_isPending) return;
    // The cell supplies just the index; the record and count given to the drag are looked up in
    // the cart list, and the whole stack is offered.
    const InventoryItem current = g_clientContext.ItemLists().GetMerchantItem(item.m_itemIndex);
    g_uiDrag.BeginDragItem(kCartDragKind, current, current.m_num, -1);
}

// One transfer at a time: the flag comes back when the server takes the item out of the cart.
void UIMerchantItemWnd::OnRBtnDown(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) return;
    // Alt with the right button asks for the description. It is tested before the trade and
    // vending checks, so it works while those windows are open.
    if (g_uiInput.IsKeyHeld(platform::VK_MENU)) {
        ShowDescription(item);
        return;
    }
    if (CartIsOpen(window_ids::kExchangeWnd) || CartIsOpen(window_ids::kMerchantShopMakeWnd)) return;
    int msg = 0;
    // Storage goes first: with both storage and inventory open, the item goes to storage. With
    // neither open the message stays 0 and nothing is sent.
    if (CartIsOpen(window_ids::kItemStoreWnd))
        msg = mode_msgs::kCartToStorage;
    else if (CartIsOpen(window_ids::kItemWnd))
        msg = mode_msgs::kTakeFromCart;
    // The message is tested before TakeItemMoveReady, so a click with no destination does not use
    // up the ready flag. The full count of the cell is moved.
    if (msg && g_uiDrag.TakeItemMoveReady()) CartModeMsg(msg, item.m_itemIndex, item.m_num);
}

void UIMerchantItemWnd::OnMouseHover(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex != 0) ShowCellBalloon(x, y, CountBalloon(item), item);
}

int UIMerchantItemWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) g_windowMgr.DeleteWindow(kWndId);
            return 0;
        case 14: ResizeMerchant(int(val1), int(val2), int(val3)); return 0;
        case kMsgReloadData: Refill(); return 0;
        case kMsgApplyLayout: ApplyMerchantLayout(reinterpret_cast<WndInfo*>(val1)); return 0;
        case kMsgTakeDrop: TakeDrop(); return 0;
        // New figures rewrite only the label; the cells are refilled by kMsgReloadData.
        case MsgNo(ItemFiguresMsg::kFigures): RewriteCountLabel(); return 0;
        default: return UIMerchantListWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
