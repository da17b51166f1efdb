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

constexpr int kPbOneAtATimeMsg = 119, kPbNoZobeMsg = 55, kPbNoPointsMsg = 1254, kPbCapMsg = 1704;
constexpr int kPbAskSecondPointsMsg = 1329, kPbConfirmBothMsg = 1312, kPbConfirmPointsMsg = 1253;
constexpr char kPbTooManyEntries[] = "한 번에 10개 이상 구매 할 수 없습니다.";

// Both balances as the unsigned numbers the server sent.
int64_t CartPointFunds(const CItemLists& lists) {
    return int64_t{uint32_t(lists.m_firstPoints)} + uint32_t(lists.m_secondPoints);
}

int32_t CartShownNumber(int64_t value) { return int32_t(std::min<int64_t>(value, INT32_MAX)); }

}  // namespace

// Type 20 is equipment the shops sell by amount.
bool UIItemPurchaseWnd::IsOneAtATime(int32_t type) {
    InventoryItem probe;
    probe.m_type = uint32_t(type);
    return type != 20 && probe.IsEquipment();
}

void UIItemPurchaseWnd::AddDragged() {
    const DragInfo* drag = g_uiDrag.PendingItem();
    if (!drag) return;
    CItemLists& lists = g_clientContext.ItemLists();
    InventoryItem item = shop_texts::ItemFromDrag(*drag);
    if (IsOneAtATime(drag->m_itemType) && lists.GetPurchaseCountByName(item.m_itemName) > 0) {
        EndDrag();
        return shop_texts::ErrorLine(GetMsgStr(kPbOneAtATimeMsg));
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
    const auto row = std::ranges::find(m_itemList, item.m_itemName, &InventoryItem::m_itemName);
    const int already = row == m_itemList.end() ? 0 : row->m_num;
    if (int64_t{already} + item.m_num > kMaxOfOneItem) {
        item.m_num = kMaxOfOneItem - already;
        shop_texts::ErrorLine(FormatCheckedMsg(GetMsgStr(kPbCapMsg), {kMaxOfOneItem}));
    }
    if (item.m_num > 0) {
        if (affordable) {
            lists.AddPurchaseItem(item);
            SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
        } else {
            shop_texts::ErrorLine(GetMsgStr(m_pointMode ? kPbNoPointsMsg : kPbNoZobeMsg));
        }
    }
    EndDrag();
}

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
    const int64_t value = ClampedPointValue(total);
    if (CartPointFunds(lists) < total) return shop_texts::ErrorLine(GetMsgStr(kPbNoPointsMsg));
    if (value == 0 && int64_t{uint32_t(lists.m_firstPoints)} < total) {
        g_windowMgr.ErrorMsg(GetMsgStr(kPbAskSecondPointsMsg), 0, 1, 0, 0, "메시지", 280, 120);
        return;
    }
    const std::string question =
        value >= 1 ? FormatCheckedMsg(GetMsgStr(kPbConfirmBothMsg),
                                      {CartShownNumber(total - value), CartShownNumber(value)})
                   : FormatCheckedMsg(GetMsgStr(kPbConfirmPointsMsg), {CartShownNumber(total)});
    if (g_windowMgr.ErrorMsg(question.c_str(), 2, 1, 0, 0, "메시지", 280, 120) != kIdAnswerA) return;
    if (m_pointEdit) m_pointEdit->SetText("0");
    g_uiMode.SendModeMsg(mode_msgs::kBuyForPoints, intptr_t(value), 0, 0, 0);
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}
