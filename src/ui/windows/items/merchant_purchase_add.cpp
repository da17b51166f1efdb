// An item dragged into the purchase or sell list: cut to the shop's stock and to the per-item cap,
// then tested against the player's money, every sum in 64 bits.
#include <climits>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/merchant_purchase_wnds.h"
#include "ui/windows/shop/shop_texts.h"

namespace {

// Decides how much of a dragged item joins the purchase list (mode 0) or the sell list (mode 1).
// AddDragged takes the pending drag, has CutToStockAndCap reduce its count, and checks the cost
// against the player's money before the shared lists change. A changed list is followed by a
// reload message, and the drag is ended whatever the outcome.
constexpr int kPaBuyCapMsg = 1704, kPaSellCapMsg = 1705, kPaBuyStockMsg = 1706, kPaSellStockMsg = 1739;

void PaRedLine(int msg, int32_t number) { shop_texts::ErrorLine(FormatCheckedMsg(GetMsgStr(msg), {number})); }

}  // namespace

// With 8 held, 5 dragged and a stock of 10, running is 13, so 2 come back. The result can be zero
// or negative, as when no shop entry matches and stock stays 0, so the caller must test it.
int32_t UIMerchantItemPurchaseWnd::CutToStockAndCap(const InventoryItem& item, int32_t held) const {
    int32_t stock = 0;
    for (const InventoryItem& entry : g_clientContext.ItemLists().m_merchantShopList) {
        const bool same =
            m_mode == 1 ? entry.GetItemId() == item.GetItemId() : entry.m_itemIndex == item.m_itemIndex;
        if (entry.m_itemIndex != 0 && same) {
            stock = entry.m_num;
            break;
        }
    }
    int64_t count = item.m_num, running = int64_t{held} + count;
    if (stock < running) {
        count = int64_t{stock} - held;
        PaRedLine(m_mode == 1 ? kPaSellStockMsg : kPaBuyStockMsg, stock);
        // The cap is tested on the cut figure: 36000 dragged, none held and a stock of 35000 gives
        // 35000, then 30000, with a red line for each cut.
        running = stock;
    }
    if (running > kMaxOfOneItem) {
        count = int64_t{kMaxOfOneItem} - held;
        PaRedLine(m_mode == 1 ? kPaSellCapMsg : kPaBuyCapMsg, kMaxOfOneItem);
    }
    return int32_t(count);
}

void UIMerchantItemPurchaseWnd::AddDragged() {
    if (const DragInfo* drag = g_uiDrag.PendingItem()) {
        CItemLists& lists = g_clientContext.ItemLists();
        InventoryItem item = shop_texts::ItemFromDrag(*drag);
        item.m_num = CutToStockAndCap(item, lists.GetMerchantPurchaseValue(item.m_itemIndex));
        const int64_t cost = int64_t{item.m_num} * item.m_realPrice;
        // This total does not yet hold the dragged item, so both money tests add cost themselves.
        const int64_t total = shop_texts::Total(lists.m_merchantPurchaseList);
        const int64_t money = g_clientContext.PlayerStatus().m_money;
        if (item.m_num > 0 && m_mode == 0) {
            if (money >= total + cost) {
                lists.AddMerchantPurchaseItem(item);
                SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
            } else {
                shop_texts::ErrorLine(GetMsgStr(msg_texts::kNoMoneyMsg));
            }
        } else if (item.m_num > 0) {
            // Selling raises the player's money, so money, the listed total and this cost together
            // must stay within INT32_MAX.
            if (cost > INT32_MAX || total + money + cost > INT32_MAX) {
                shop_texts::ErrorLine(GetMsgStr(msg_texts::kPaOverMaxMoneyMsg));
            } else {
                lists.AddMerchantPurchaseItem(item);
                lists.RemoveMirrorItem(item, 2);
                SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
                if (UIWindow* mirror = g_windowMgr.GetWindow(window_ids::kBuyingStoreMirrorSellListWnd))
                    mirror->SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
            }
        }
    }
    EndDrag();
}
