// The buy cart's additions and its point purchase: the equipment and entry limits, the per-item
// cap and the funds test, all in 64 bits.
#include <algorithm>
#include <climits>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/shop/item_purchase_wnd.h"
#include "ui/windows/shop/shop_texts.h"

namespace {

// Puts dragged items into the shared purchase list and buys that list with the point shop's two
// balances. A drop waits in g_uiDrag until AddDragged checks it, adds it and reloads the window,
// so m_itemList is current for the next drop. BuyForPoints then compares the total with both
// balances, asks the player and sends only the part to be taken from the second balance. Sums are
// kept in int64_t so that amount times price cannot wrap at 32 bits.
constexpr char kPbTooManyEntries[] = "한 번에 10개 이상 구매 할 수 없습니다.";

// Both balances as the unsigned numbers the server sent.
int64_t CartPointFunds(const CItemLists& lists) {
    // Each balance goes through uint32_t before the sum, so 3,000,000,000 and 2,000,000,000 give
    // 5,000,000,000.
    return int64_t{uint32_t(lists.m_firstPoints)} + uint32_t(lists.m_secondPoints);
}

// Used only for numbers in the question text: 5,000,000,000 is shown as 2147483647, while the
// funds test uses the full value.
int32_t CartShownNumber(int64_t value) { return int32_t(std::min<int64_t>(value, INT32_MAX)); }

}  // namespace

// Type 20 is equipment the shops sell by amount.
bool UIItemPurchaseWnd::IsOneAtATime(int32_t type) {
    // A blank record with just the type set lets IsEquipment decide, so the rule is not repeated
    // here.
    InventoryItem probe;
    probe.m_type = uint32_t(type);
    return type != 20 && probe.IsEquipment();
}

void UIItemPurchaseWnd::AddDragged() {
    const DragInfo* drag = g_uiDrag.PendingItem();
    if (!drag) return;
    CItemLists& lists = g_clientContext.ItemLists();
    // A copy, so the count can be lowered below without touching the pending drag.
    InventoryItem item = shop_texts::ItemFromDrag(*drag);
    if (IsOneAtATime(drag->m_itemType) && lists.GetPurchaseCountByName(item.m_itemName) > 0) {
        EndDrag();
        return shop_texts::ErrorLine(GetMsgStr(msg_texts::kOneEquipmentAtATimeMsg));
    }
    const int64_t total = shop_texts::Total(lists.m_purchaseList);
    int64_t funds = g_clientContext.PlayerStatus().m_money;
    if (m_pointMode) {
        // Even an item that would join an entry already there.
        if (lists.GetPurchaseCount() >= kMaxPointEntries) {
            shop_texts::ErrorLine(kPbTooManyEntries);
            return EndDrag();
        }
        funds = CartPointFunds(lists);
    }
    // Decided on the count asked for, before the cap.
    const bool affordable = funds >= total + int64_t{item.m_num} * item.m_realPrice;
    // The amount already in the cart comes from this window's rows, which match the shared list as
    // of the last reload.
    const auto row = std::ranges::find(m_itemList, item.m_itemName, &InventoryItem::m_itemName);
    const int already = row == m_itemList.end() ? 0 : row->m_num;
    if (int64_t{already} + item.m_num > kMaxOfOneItem) {
        // Only the room left is taken: with 29990 in the cart and 50 asked for, 10 are added; with
        // 30000 there, 0 remain and nothing is added.
        item.m_num = kMaxOfOneItem - already;
        shop_texts::ErrorLine(FormatCheckedMsg(GetMsgStr(msg_texts::kBuyLimitMsg), {kMaxOfOneItem}));
    }
    if (item.m_num > 0) {
        if (affordable) {
            lists.AddPurchaseItem(item);
            SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
        } else {
            shop_texts::ErrorLine(
                GetMsgStr(m_pointMode ? msg_texts::kNotEnoughCashMsg : msg_texts::kNoMoneyMsg));
        }
    }
    EndDrag();
}

// The result is written back so the player sees the amount that will be used. With 900 typed, a
// second balance of 500 and a cap of 300, both the field and the result become 300.
int64_t UIItemPurchaseWnd::ClampedPointValue(int64_t cap) {
    const CItemLists& lists = g_clientContext.ItemLists();
    int64_t value = m_pointEdit ? ParseIntText(m_pointEdit->GetText()) : 0;
    value = std::clamp<int64_t>(value, 0, uint32_t(lists.m_secondPoints));
    value = std::min(value, cap);
    if (m_pointEdit) m_pointEdit->SetText(std::to_string(value).c_str());
    return value;
}

void UIItemPurchaseWnd::BuyForPoints() {
    const CItemLists& lists = g_clientContext.ItemLists();
    if (lists.GetPurchaseCount() == 0) return;
    const int64_t total = shop_texts::Total(lists.m_purchaseList);
    // Runs before the funds test, so the field is corrected even when the purchase is refused.
    const int64_t value = ClampedPointValue(total);
    if (CartPointFunds(lists) < total) return shop_texts::ErrorLine(GetMsgStr(msg_texts::kNotEnoughCashMsg));
    // Both balances together suffice but the first alone does not, and no second points were
    // entered. With 100 and 500 against a total of 300, the player is told and nothing is sent.
    if (value == 0 && int64_t{uint32_t(lists.m_firstPoints)} < total) {
        g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kPbAskSecondPointsMsg), 0, 1, 0, 0, "메시지", 280, 120);
        return;
    }
    // The two numbers add up to the total: 300 with 120 entered asks about 180 and 120.
    const std::string question =
        value >= 1 ? FormatCheckedMsg(GetMsgStr(msg_texts::kConfirmCashAndFreeBuyMsg),
                                      {CartShownNumber(total - value), CartShownNumber(value)})
                   : FormatCheckedMsg(GetMsgStr(msg_texts::kConfirmCashBuyMsg), {CartShownNumber(total)});
    if (g_windowMgr.ErrorMsg(question.c_str(), 2, 1, 0, 0, "메시지", 280, 120) != kIdAnswerA) return;
    // The amount is already held in value, so clearing the field does not change what is sent.
    if (m_pointEdit) m_pointEdit->SetText("0");
    g_uiMode.SendModeMsg(mode_msgs::kBuyForPoints, intptr_t(value), 0, 0, 0);
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}
