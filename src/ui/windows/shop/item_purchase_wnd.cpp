// The buy cart: its controls, drawing, sizes, the items dropped into it and its replay state.
#include "ui/windows/shop/item_purchase_wnd.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/drag_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"
#include "ui/windows/shop/shop_texts.h"

namespace {

// Runs the buy cart window: it lays out the controls, accepts drops from the shop list, shows the
// rows with their total and sends the purchase. The entries live in the shared purchase list, and
// kMsgReloadData copies them into m_itemList and recomputes the total. m_pointMode, set by
// kShopMode, chooses the currency word, the place of the points field and the way of buying. A
// mode change shows a total of zero, so a reload has to follow it.
constexpr int kPcCartMargin = 58, kPcEditMaxChars = 9;
constexpr int kPcEditX = 110, kPcEditRise = 50, kPcHiddenAt = -100;
constexpr int kPcIntoBuyCart = 1;
constexpr uint16_t kPcCartStateOpen = 20700, kPcCartStateClose = 20701;

}  // namespace

void UIItemPurchaseWnd::OnCreate(int w, int h) {
    m_pointEdit = new UIEditCtrl;
    m_pointEdit->Create(64, 16);
    m_pointEdit->SetMaxLength(kPcEditMaxChars);
    m_pointEdit->SetBackColor(232, 232, 232);
    m_pointEdit->SetText("0");
    // The field is made in both modes but parked outside the window; OnResizeAsked brings it in
    // once the point mode is set.
    m_pointEdit->Move(kPcHiddenAt, kPcHiddenAt);
    AddChild(m_pointEdit);
    g_windowMgr.SetFocusEdit(m_pointEdit);
    m_okId = kCommitId;
    m_totalText = AddCartControls(w, h, 160, GetMsgStr(msg_texts::kPcCartTitleMsg), "btn_buy");
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}

void UIItemPurchaseWnd::OnSized() {
    // Whole rows only: the division drops a partial cell, and the margin keeps room for the total
    // and points lines.
    m_rowCount = (m_h - kPcCartMargin) / kCell;
    PlaceGripAndBar(m_h - kPcCartMargin);
}

void UIItemPurchaseWnd::OnResizeAsked() {
    PlaceCartControls(m_totalText);
    if (!m_pointEdit) return;
    if (m_pointMode)
        m_pointEdit->Move(kPcEditX, m_h - kPcEditRise);
    else
        m_pointEdit->Move(kPcHiddenAt, kPcHiddenAt);
}

void UIItemPurchaseWnd::ShowTotal(int64_t total) {
    if (m_totalText)
        m_totalText->SetTextAutoSize(shop_texts::TotalLine(total, shop_texts::CurrencyWord(m_pointMode)));
}

// The total is taken from the rows just copied, so RefillFrom has to come first.
void UIItemPurchaseWnd::Refill() {
    RefillFrom(g_clientContext.ItemLists().m_purchaseList);
    ShowTotal(shop_texts::Total(m_itemList));
}

int UIItemPurchaseWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), val2, val3, val4); return 0;
        case kMsgReloadData: Refill(); return 0;
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1), kBottomGrip); return 0;
        case MsgNo(NpcWindowMsg::kShopMode):
            m_pointMode = int32_t(val1);
            // Placing the controls depends on m_pointMode, so the mode is stored before this call.
            OnResizeAsked();
            ShowTotal(0);
            return 0;
        case kMsgTakeDrop: AddDragged(); return 0;
        case kMsgApplyReplayState:
            // The size is tested while still signed; a negative val2 cast to size_t would become a
            // huge length.
            if (val1 && val2 > 0) RestoreReplayState(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIShopGridWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIItemPurchaseWnd::OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4) {
    // Recorded before the switch, because the branches below can delete this window.
    RecordUIEvent(id, int(val2), int(val3), int(val4));
    switch (id) {
        case kBuyId:
            if (m_pointMode) return BuyForPoints();
            // The message carries no items itself, so the shared lists are cleared only after it
            // has been sent.
            g_uiMode.SendModeMsg(mode_msgs::kBuyFromNpc, 0, 0, 0, 0);
            g_uiMode.SendModeMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
            g_clientContext.ItemLists().ClearShopLists();
            return;
        case kCancelId:
            g_windowMgr.DeleteWindow(window_ids::kItemShopWnd);
            g_windowMgr.DeleteWindow(window_ids::kItemPurchaseWnd);
            g_uiMode.SendModeMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
            // Once the windows are deleted, this branch uses only globals and no member of this
            // object.
            g_clientContext.ItemLists().ClearShopLists();
            return;
        case kCommitId:
            if (!m_pointMode) return;
            // INT64_MAX means no cap from the cart, so the number is held only between 0 and the
            // second balance.
            ClampedPointValue(INT64_MAX);
            if (g_windowMgr.GetFocusEdit() == m_pointEdit) g_windowMgr.SetFocusEdit(nullptr);
            return;
        default: return;
    }
}

void UIItemPurchaseWnd::OnDrop(int, int, DragInfo* drag) {
    // A drop is refused while an exchange window is open, or when it does not come from the shop
    // list, and the drag is ended so that it does not stay pending.
    if (!drag || g_windowMgr.GetWindow(window_ids::kExchangeWnd) || drag->m_source != kFromShopList)
        return EndDrag();
    // One-at-a-time equipment needs no amount and goes straight to AddDragged; other items open
    // the amount window first.
    if (IsOneAtATime(drag->m_itemType)) return void(SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0));
    OpenAmountWindow(kPcIntoBuyCart);
}

// Cart entries are found by name, and the drag carries the shared list's record and count rather
// than the row's.
void UIItemPurchaseWnd::BeginEntryDrag(const InventoryItem& item) {
    const InventoryItem entry = g_clientContext.ItemLists().FindPurchaseItemByName(item.m_itemName);
    g_uiDrag.BeginDragItem(kFromBuyCart, entry, entry.m_num, -1);
}

std::string UIItemPurchaseWnd::EntryBalloon(const InventoryItem& item) const {
    return shop_texts::BalloonText(item, true, shop_texts::CurrencyWord(m_pointMode));
}

std::string UIItemPurchaseWnd::EntryPrice(const InventoryItem& item) const {
    return shop_texts::PriceText(item, shop_texts::CurrencyWord(m_pointMode));
}

void UIItemPurchaseWnd::OnDraw() {
    // The total line, and in a point shop the points to spend, take the last row's room.
    DrawShopBody(m_h - kFrameHeight, m_rowCount, (m_h - kFrameHeight) / kCell);
    // A window no taller than its frame has no room for rows or the points line.
    if (m_h <= kFrameHeight) return;
    DrawRows();
    if (!m_pointMode) return;
    const char* use = GetMsgStr(msg_texts::kFreeCashUseText);
    const char* word = GetMsgStr(msg_texts::kCashText);
    TextOut(12, m_h - 48, use, 0, 0, 12, 0);
    TextOut(179, m_h - 48, word, 0, 0, 12, 0);
    // The grey box is one pixel larger on each side than the 64 by 16 field at (110, m_h - 50),
    // which gives it a border.
    FillRect(109, m_h - 51, 66, 18, 0xFF8E8E8E);
}

// Only the opening and closing records are written; the cart's entries and the point mode are not
// stored.
std::vector<uint8_t> UIItemPurchaseWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kPcCartStateOpen);
    AppendTagged(out, kPcCartStateClose);
    return out;
}

// A block cut before its closing record brings nothing back.
void UIItemPurchaseWnd::RestoreReplayState(const uint8_t* block, size_t size) {
    TaggedRecordReader reader(std::span(block, size));
    TaggedRecord record;
    if (!reader.Next(record) || record.tag != kPcCartStateOpen) return;
    while (reader.Next(record)) {
        // Records with other tags are skipped, so extra ones before the closing record do no harm.
        if (record.tag != kPcCartStateClose) continue;
        if (UIWindow* shop = g_windowMgr.MakeWindow(window_ids::kItemShopWnd)) {
            shop->SendMsg(this, MsgNo(NpcWindowMsg::kShopMode), 0, 0, 0, 0);
            shop->SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
        }
        // Mode 0 takes the cart out of the point form and zeroes the total, which the reload after
        // it fills in again.
        SendMsg(this, MsgNo(NpcWindowMsg::kShopMode), 0, 0, 0, 0);
        SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
        return;
    }
}
