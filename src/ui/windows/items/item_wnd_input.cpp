// The inventory window's mouse: drags, descriptions, quick moves, use by double click and drops.
#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "context/talk_tables.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "platform/window.h"
#include "ui/controls/tab_control.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"
#include "ui/windows/items/item_wnd.h"
#include "ui/windows/items/mail_list_msgs.h"
#include "ui/windows/items/make_target_msgs.h"

namespace {

// Mouse input on the item grid becomes drags, balloons, description windows and mode messages;
// nothing here changes the item lists directly. A press or a quick move first registers the entry
// with g_uiDrag. A drop is then judged by the drag's source: it ends at once, goes through
// TakeDrop, or opens the amount window while the drag stays pending. TakeDrop reads that pending
// drag again from g_uiDrag, so the drag must not be ended before it runs.
constexpr int kInvTitleStrip = 16;
constexpr int kAmountFromStorage = 6;
// Drag kinds.
constexpr int kFromInventory = 1, kFromEquipment = 2, kFromStorage = 6, kFromCart = 9, kFromMakeList = 14,
              kFromMail = 15, kFromEquipmentSecond = 22;
constexpr int kBoxedItemId = 12802;
constexpr int kAnswerNo = 147, kAnswerYes = 146;

void InvModeMsg(int msg, intptr_t v1 = 0, intptr_t v2 = 0) { g_uiMode.SendModeMsg(msg, v1, v2, 0, 0); }

// Returns the code of the chosen answer, and callers differ in which one they test. The boxed item
// stops only on kAnswerNo, while a type 18 item goes ahead only on kAnswerYes, so any third result
// uses the former and leaves the latter alone.
int InvAskYesNo(const std::string& text) {
    return g_windowMgr.ErrorMsg(text.c_str(), 2, 1, 0, 0, "메시지", 280, 120);
}

}  // namespace

void UIItemWnd::OnLBtnDown(int x, int y) {
    // The strip is tested before the replay check, so the frame still gets its presses during
    // playback.
    if (y <= kInvTitleStrip) {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (g_uiReplay.IsReplayPlayback()) return;
    const InventoryItem item = GetItemAtPoint(x, y);
    // An entry whose move to storage or the cart awaits the server stays where it is.
    if (item.m_itemIndex == 0 || item.m_isPending) return;
    // The entry is read again by its index, so the drag carries the count now in the item lists.
    const InventoryItem current = g_clientContext.ItemLists().GetInventoryItem(item.m_itemIndex);
    g_uiDrag.BeginDragItem(kFromInventory, current, current.m_num, -1);
}

void UIItemWnd::OnMouseHover(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) return;
    const std::string text =
        FormatCheckedMsg(GetMsgStr(msg_texts::kNameAndCountMsg), {item.GetDisplayName(), item.m_num});
    // Integer division snaps the point to its cell, so the balloon stays put while the mouse moves
    // inside one. A point two and a half cells right of kGridLeft gives 2, hence kGridLeft + 2 *
    // kCell. The row is counted from kGridTop but placed from 1, which puts the balloon kGridTop -
    // 1 pixels above the cell's top.
    int sx = kGridLeft + kCell * ((x - kGridLeft) / kCell), sy = 1 + kCell * ((y - kGridTop) / kCell);
    ClientToScreen(&sx, &sy);
    g_uiMode.ShowBalloonText(text, sx, sy, CResourceNames::GetItemNameColor(item));
}

void UIItemWnd::OnRBtnDown(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) return;
    // The right button alone describes the item; with Alt held it moves the entry instead.
    if (!g_uiInput.IsKeyHeld(platform::VK_MENU)) {
        if (UIWindow* description = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
            SendShowItem(*description, item, this);
        return;
    }
    // No quick move starts while either of these dialogue windows is open.
    if (g_windowMgr.GetWindow(window_ids::kSayDialogWnd) || g_windowMgr.GetWindow(window_ids::kChooseWnd))
        return;
    QuickMove(g_clientContext.ItemLists().GetInventoryItem(item.m_itemIndex));
}

// The whole count goes to the first open of storage, trade and cart.
void UIItemWnd::QuickMove(const InventoryItem& entry) {
    // The entry is registered as a drag although nothing is dragged, because the two g_uiDrag
    // checks below work on the pending item.
    g_uiDrag.BeginDragItem(kFromInventory, entry, entry.m_num, -1);
    // True means a confirmation has taken over, so no move is sent from here.
    if (g_uiDrag.AskConfirmPendingItem()) return;
    for (const auto& [window, msg] : {std::pair{window_ids::kItemStoreWnd, mode_msgs::kPutInStorage},
                                      {window_ids::kExchangeWnd, mode_msgs::kOfferToTrade},
                                      {window_ids::kMerchantItemWnd, mode_msgs::kPutInCart}}) {
        if (!g_windowMgr.GetWindow(window)) continue;
        if (g_uiDrag.TakeItemMoveReady()) InvModeMsg(msg, entry.m_itemIndex, entry.m_num);
        // The first open window decides, even when the move was not ready. With storage and cart
        // both open the entry can only go to storage.
        return;
    }
}

void UIItemWnd::OnLBtnDblClk(int x, int y) {
    // The same rows as the press handler's title strip: y < 17 here equals y <= 16 there.
    if (y < kMinimisedHeight) {
        ToggleMinimised(m_orgHeight);
        return;
    }
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex != 0) UseItem(item);
}

// The item type picks the request. Types without a case fall to the equipment test in the default
// branch, which drops whatever cannot be worn.
void UIItemWnd::UseItem(const InventoryItem& item) {
    switch (item.m_type) {
        case 0:
        case 1:
        case 2:
            if (item.GetItemId() == kBoxedItemId &&
                InvAskYesNo(GetMsgStr(msg_texts::kBoxedItemMsg)) == kAnswerNo)
                return;
            InvModeMsg(mode_msgs::kUseItem, item.m_itemIndex);
            return;
        case 6: InvModeMsg(mode_msgs::kUseItemOnOther, item.m_itemIndex); return;
        case 10:
        case 16:
        case 17:
        case 19:
            // Worn ammunition sends nothing, so a second double click does not repeat the request.
            if (item.m_wearState == 0)
                InvModeMsg(mode_msgs::kWearAmmunition, item.m_itemIndex, item.m_location);
            return;
        case 18:
            // A negative m_param4 ends the test before the question is asked, so the player sees
            // no dialog and nothing is sent.
            if (g_clientContext.PlayerStatus().m_param4 >= 0 &&
                InvAskYesNo(FormatCheckedMsg(GetMsgStr(msg_texts::kOpenBoxQuestionMsg),
                                             {item.GetDisplayName()})) == kAnswerYes)
                InvModeMsg(mode_msgs::kUseItem, item.m_itemIndex);
            return;
        default:
            // The equipment types but 20, which the grid never wears.
            if (!item.IsEquipment() || item.m_type == 20 || !item.m_isIdentified) return;
            // An ordinary piece needs a location and must not be worn yet. A pet accessory passes
            // whatever its location and wear state, so its message may carry location 0.
            if ((item.m_location != 0 && item.m_wearState == 0) ||
                g_clientContext.TalkTables().IsPetAccessory(item.GetItemId()))
                InvModeMsg(mode_msgs::kEquipItem, item.m_itemIndex, item.m_location);
            return;
    }
}

void UIItemWnd::OnDrop(int x, int y, DragInfo* drag) {
    // While the trade window is open no drop is accepted here, whatever its source.
    if (!drag || g_windowMgr.GetWindow(window_ids::kExchangeWnd)) {
        InvModeMsg(mode_msgs::kEndDrag);
        return;
    }
    switch (drag->m_source) {
        case kFromInventory:
            // Only a drop on the tab control changes the pin; dropped elsewhere in the window, an
            // inventory entry just ends its drag.
            if (drag->m_dropTarget == m_tabControl) SendPinPacket(drag->m_id, m_tabControl->GetTabAt(x, y));
            InvModeMsg(mode_msgs::kEndDrag);
            return;
        case kFromEquipment:
        case kFromMail:
        case kFromEquipmentSecond: TakeDrop(); return;
        case kFromStorage:
        case kFromCart:
            // A single piece needs no amount and is taken at once. For more, the amount window
            // opens and no kEndDrag is sent, because the pending drag still has to be read when
            // the amount is known.
            if (drag->m_value == 1) {
                TakeDrop();
            } else if (g_windowMgr.ShowWindow(window_ids::kItemDropCntWnd, 1)) {
                if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd))
                    amount->SendMsg(this, MsgNo(AmountWndMsg::kSetMode), kAmountFromStorage, 0, 0, 0);
            }
            return;
        case kFromMakeList:
            // The material goes back by name, not by index, and only if the process window is
            // open; the drag ends either way.
            if (UIWindow* process = g_windowMgr.GetWindow(window_ids::kMakeTargetProcessWnd))
                process->SendText(this, MsgNo(MakeTargetMsg::kMaterialBack), drag->m_name.c_str(), 0, 0, 0);
            InvModeMsg(mode_msgs::kEndDrag);
            return;
        default: InvModeMsg(mode_msgs::kEndDrag); return;
    }
}

// Sends the request that fits the pending drag's source. The cases break rather than return so
// that each of them reaches the kEndDrag at the bottom.
void UIItemWnd::TakeDrop() {
    const DragInfo* drag = g_uiDrag.PendingItem();
    if (!drag) return;
    switch (drag->m_source) {
        // Equipment is named by m_value2, unlike storage and cart, which use m_id and the count in
        // m_value. The second equipment source sends the same message with an extra 1 to tell the
        // two apart.
        case kFromEquipment: InvModeMsg(mode_msgs::kTakeOffItem, drag->m_value2); break;
        case kFromStorage: InvModeMsg(mode_msgs::kTakeFromStorage, drag->m_id, drag->m_value); break;
        case kFromCart: InvModeMsg(mode_msgs::kTakeFromCart, drag->m_id, drag->m_value); break;
        case kFromMail:
            // The mail window owns the attachment: its kDropAttached handler sends the take-back
            // and clears its own copy.
            if (UIWindow* mail = g_windowMgr.GetWindow(window_ids::kMailListWnd))
                mail->SendMsg(this, MsgNo(MailListMsg::kDropAttached), drag->m_id, drag->m_value, 0, 0);
            break;
        case kFromEquipmentSecond: InvModeMsg(mode_msgs::kTakeOffItem, drag->m_value2, 1); break;
        default: break;
    }
    InvModeMsg(mode_msgs::kEndDrag);
}

void UIItemWnd::SendPinPacket(int index, int tab) {
    // The flag is 0 for the pinned tab and 1 for any other: a drop on tab 3 sends 0, one on tab 1
    // sends 1.
    g_uiMode.SendModeMsg(mode_msgs::kPinItem, index, tab == kPinnedTab ? 0 : 1, 0, 0);
}
