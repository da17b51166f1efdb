// The amount modes as one table: where each limit comes from, what an amount below 1 means and
// which window then hears message 38.
#include "ui/windows/items/item_drop_cnt_modes.h"
#include "core/mode_msgs.h"

#include <algorithm>
#include <iterator>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/items/item_drop_cnt_wnd.h"

namespace {

enum class Rule {
    kDrop,            // 1 .. the pending count, else cancel; the game mode drops it
    kCapWithNotice,   // below 1 ends the pending item; capped at 30000 with a red line at the cap
    kCashCart,        // as the cap, but from 100 on only the red line
    kLimitOrCancel,   // limit 0 cancels; below 1 ends the pending item first; clamp
    kLimitOrNothing,  // limit 0 does nothing; below 1 counts as 1; clamp
    kEndFirstClamp,   // below 1 ends the pending item first; clamp (a limit of 0 keeps the count)
    kNoLimit,         // below 1 ends the pending item first; the amount as it is
    kCashShop,        // clamp when the limit or the amount is positive, else cancel
    kNothing,
};

// The limit of a pending record; kSkip: the mode does nothing at all.
constexpr int kSkip = -1;
using LimitOf = int (*)(const DragInfo&);

CItemLists& Lists() { return g_clientContext.ItemLists(); }

constexpr int kDragInventory = 1, kDragStorage = 6, kDragCart = 9, kDragShopMake = 10, kDragMirror = 11,
              kDragMerchant = 13, kDragMail = 15, kDragBuyingWanted = 19, kDragBuyingSell = 20;

int InventoryCount(const DragInfo& d) {
    return Lists().HasInventoryIndex(d.m_id) ? Lists().GetInventoryItem(d.m_id).m_num : 0;
}
int ItemShopValue(const DragInfo& d) { return Lists().GetItemShopValue(d.m_id); }
int PurchaseValue(const DragInfo& d) { return Lists().GetPurchaseCountByName(d.m_name); }
int SellValue(const DragInfo& d) { return Lists().GetSellValue(d.m_id); }
int IntoInventory(const DragInfo& d) {
    switch (d.m_source) {
        case kDragStorage: return Lists().GetStoreItem(d.m_id).m_num;
        case kDragCart:
            return g_windowMgr.GetWindow(window_ids::kMerchantShopMakeWnd)
                       ? kSkip
                       : Lists().GetMerchantItem(d.m_id).m_num;
        case kDragMail: return d.m_value;
        default: return 0;
    }
}
int IntoStorage(const DragInfo& d) {
    if (d.m_source == kDragCart) return Lists().GetMerchantItem(d.m_id).m_num;
    return d.m_source == kDragInventory ? InventoryCount(d) : 0;
}
int IntoCart(const DragInfo& d) {
    if (d.m_source == kDragInventory) return Lists().GetInventoryItem(d.m_id).m_num;
    return d.m_source == kDragStorage ? Lists().GetStoreItem(d.m_id).m_num : 0;
}
template <int kKind>
int MirrorCount(const DragInfo& d) {
    return d.m_source == kKind ? Lists().GetMirrorItem(d.m_id).m_num : 0;
}
int ShopMakeCount(const DragInfo& d) {
    return d.m_source == kDragShopMake ? Lists().GetShopMakeItem(d.m_id).m_num : 0;
}
int MerchantValue(const DragInfo& d) {
    return d.m_source == kDragMerchant ? Lists().GetMerchantPurchaseValueByName(d.m_name) : 0;
}
int WantedCount(const DragInfo& d) {
    return d.m_source == kDragBuyingWanted ? Lists().GetMerchantPurchaseItem(d.m_id).m_num : 0;
}

struct AmountModeRow {
    int mode;
    Rule rule;
    LimitOf limit;
    int target;  // the window that hears message 38
    int val1;
};

// clang-format off
constexpr AmountModeRow kModes[] = {
    {0, Rule::kDrop, nullptr, 0, 0},
    {1, Rule::kCapWithNotice, nullptr, 23, 0},
    {2, Rule::kLimitOrCancel, &ItemShopValue, 24, 0},
    {3, Rule::kLimitOrCancel, &PurchaseValue, 22, 0},
    {4, Rule::kLimitOrCancel, &SellValue, 22, 1},
    {5, Rule::kLimitOrCancel, &InventoryCount, 31, 0},
    {6, Rule::kEndFirstClamp, &IntoInventory, 8, 0},
    {7, Rule::kLimitOrNothing, &IntoStorage, 33, 0},
    {8, Rule::kLimitOrNothing, &IntoCart, 40, 0},
    {9, Rule::kLimitOrNothing, &MirrorCount<kDragMirror>, 41, 0},
    {10, Rule::kLimitOrNothing, &ShopMakeCount, 42, 0},
    {11, Rule::kLimitOrNothing, &MerchantValue, 43, 0},
    {12, Rule::kNoLimit, nullptr, 44, 0},
    {13, Rule::kLimitOrCancel, &InventoryCount, 117, 0},
    {14, Rule::kNothing, nullptr, 0, 0},
    {15, Rule::kLimitOrCancel, &SellValue, 160, 1},
    {16, Rule::kLimitOrCancel, &ItemShopValue, 161, 0},
    {17, Rule::kLimitOrNothing, &MirrorCount<kDragBuyingSell>, 178, 0},
    {18, Rule::kLimitOrNothing, &WantedCount, 179, 0},
    {19, Rule::kCashCart, nullptr, 184, 0},
    {20, Rule::kCashShop, &PurchaseValue, 184, 0},
};
// clang-format on

constexpr int kMaxOfOneItem = 30000, kCashCartNotice = 100;
constexpr uint32_t kWarningRed = 0x0000FF;

void EndPending() { g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0); }

void Notify(const AmountModeRow& row) {
    if (UIWindow* target = g_windowMgr.GetWindow(row.target))
        target->SendMsg(nullptr, kMsgTakeDrop, row.val1, 0, 0, 0);
}

void RedLine(int count) {
    using namespace window_mgr_msgs;
    const std::string text = FormatCheckedMsg(GetMsgStr(msg_texts::kBuyLimitMsg), {count});
    g_windowMgr.SendMsg(kMgrShowChat, 0, 0, 0, 0);
    g_windowMgr.SendText(kMgrChatLine, text.c_str(), kWarningRed, 0, 0);
}

// Below 1 nothing moves; else the amount, at most 30000, becomes the pending count; true when the
// target may hear of it.
bool Capped(DragInfo& drag, int amount, int noticeFrom) {
    if (amount <= 0) {
        EndPending();
        return false;
    }
    drag.m_value = std::min(amount, kMaxOfOneItem);
    if (drag.m_value < noticeFrom) return true;
    RedLine(noticeFrom);
    return noticeFrom == kMaxOfOneItem;
}

}  // namespace

void RunAmountMode(int mode, int amount) {
    const auto row = std::ranges::find(kModes, mode, &AmountModeRow::mode);
    DragInfo* drag = g_uiDrag.PendingItem();
    if (row == std::end(kModes) || !drag) return;
    const int limit = row->limit ? row->limit(*drag) : 0;
    switch (row->rule) {
        case Rule::kDrop:
            if (amount >= 1 && amount <= drag->m_value)
                g_uiMode.SendModeMsg(mode_msgs::kDropDraggedItem, amount, 0, 0, 0);
            else
                EndPending();
            return;
        case Rule::kCapWithNotice:
            if (Capped(*drag, amount, kMaxOfOneItem)) Notify(*row);
            return;
        case Rule::kCashCart:
            if (Capped(*drag, amount, kCashCartNotice)) Notify(*row);
            return;
        case Rule::kLimitOrCancel:
            if (limit == 0) return EndPending();
            if (amount <= 0) EndPending();
            break;
        case Rule::kLimitOrNothing:
            if (limit == 0) return;
            amount = std::max(amount, 1);
            break;
        case Rule::kEndFirstClamp:
            if (limit == kSkip) return;
            if (amount <= 0) EndPending();
            break;
        case Rule::kNoLimit:
            if (amount <= 0) EndPending();
            drag->m_value = amount;
            return Notify(*row);
        case Rule::kCashShop:
            if (limit <= 0 && amount <= 0) return EndPending();
            break;
        case Rule::kNothing: return;
    }
    UIItemDropCntWnd::ClampCount(amount, limit);
    Notify(*row);
}
