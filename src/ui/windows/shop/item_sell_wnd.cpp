// The sell and exchange carts: controls, drawing, the items taken from the shop list and given back,
// the sell and exchange requests and their replay states.
#include "ui/windows/shop/item_sell_wnd.h"

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/static_controls.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"
#include "ui/windows/shop/shop_texts.h"

namespace {

// Runs one window class as two carts, selling for Zobe or exchanging, with m_isExchange choosing
// the texts, the partner shop window, the requests and the replay tags. Items move between the
// shared shop list and the shared sell list, and both windows are reloaded after a transfer. Both
// ways out go through Close, which sends the mode messages, deletes the window pair and clears the
// shared lists last.
constexpr int kScIntoSellCart = 2, kScIntoExchangeCart = 16;
constexpr uint16_t kScSellOpen = 20750, kScSellClose = 20751;
constexpr uint16_t kScExchangeOpen = 20800, kScExchangeClose = 20801, kScExchangeModeTag = 20802;

}  // namespace

// The partner window must match the cart's kind, as reloads, double clicks and replay all reach
// the shop through this id.
int UIItemSellWnd::ShopId() const {
    return m_isExchange ? window_ids::kItemShopWnd2 : window_ids::kItemShopWnd;
}

void UIItemSellWnd::OnCreate(int w, int h) {
    m_totalText = AddCartControls(
        w, h, 90, GetMsgStr(m_isExchange ? msg_texts::kScCartExchangeTitleMsg : msg_texts::kForSaleTitleMsg),
        m_isExchange ? "btn_exchange" : "btn_sell");
    if (!m_isExchange) m_totalText->SetText(shop_texts::TotalLine(0, "Zobe"), 0);
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}

void UIItemSellWnd::OnSized() {
    m_rowCount = (m_h - kFrameHeight) / kCell;
    PlaceGripAndBar(m_h - kFrameHeight);
}

// The exchange cart's empty line stays where it was made.
void UIItemSellWnd::OnResizeAsked() { PlaceCartControls(m_isExchange ? nullptr : m_totalText); }

// Only the sell cart has a total; the exchange cart's line is left alone.
void UIItemSellWnd::Refill() {
    RefillFrom(g_clientContext.ItemLists().m_sellList);
    if (!m_isExchange && m_totalText)
        m_totalText->SetText(shop_texts::TotalLine(shop_texts::Total(m_itemList), "Zobe"), 0);
}

int UIItemSellWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), val2, val3, val4); return 0;
        case kMsgReloadData:
            // A reload may carry a new exchange mode in val1; zero means a plain reload and keeps
            // the current one, as in OnCreate.
            if (m_isExchange && val1 != 0) m_exchangeMode = int32_t(val1);
            Refill();
            return 0;
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1), kBottomGrip); return 0;
        case kMsgTakeDrop: TakeDragged(); return 0;
        case kMsgApplyReplayState:
            if (val1 && val2 > 0) RestoreReplayState(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIShopGridWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIItemSellWnd::OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4) {
    // Only the sell cart's commands are recorded for replay, and before anything can close the
    // window.
    if (!m_isExchange) RecordUIEvent(id, int(val2), int(val3), int(val4));
    CItemLists& lists = g_clientContext.ItemLists();
    if (id == kCancelId) return Close(false);
    if (id != kSellId) return;
    if (!m_isExchange) {
        // A list that no longer matches the inventory is not sent; the shop closes all the same.
        if (lists.IsSellListValid()) g_uiMode.SendModeMsg(mode_msgs::kSellToNpc, 0, 0, 0, 0);
        return Close(false);
    }
    // An empty exchange cart asks nothing and stays open.
    if (lists.GetSellCount() == 0) return;
    const int answer =
        g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kMixConsumesQuestionMsg), 2, 1, 0, 0, "메시지", 280, 120);
    // Any answer other than kIdAnswerA also closes the windows, but as a cancelled exchange.
    Close(answer == kIdAnswerA);
}

void UIItemSellWnd::Close(bool exchanged) {
    if (m_isExchange) {
        // Sent before the windows are deleted, because m_exchangeMode is a member of one of them.
        g_uiMode.SendModeMsg(exchanged ? mode_msgs::kSellForExchange : mode_msgs::kCloseExchangeSale,
                             m_exchangeMode, 0, 0, 0);
        g_windowMgr.DeleteWindow(window_ids::kItemShopWnd2);
        g_windowMgr.DeleteWindow(window_ids::kItemSellWnd2);
    } else {
        g_windowMgr.DeleteWindow(window_ids::kItemShopWnd);
        g_windowMgr.DeleteWindow(window_ids::kItemSellWnd);
        g_uiMode.SendModeMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
    }
    // Cleared last, so the requests sent before it still find the sell list; by now the window may
    // be gone, and only a global is used.
    g_clientContext.ItemLists().ClearShopLists();
}

void UIItemSellWnd::OnDrop(int, int, DragInfo* drag) {
    if (!drag || g_windowMgr.GetWindow(window_ids::kExchangeWnd) || drag->m_source != kFromShopList)
        return EndDrag();
    // A single item needs no amount, and m_itemShopOption skips the question for stacks too,
    // taking the number in the drag.
    if (drag->m_value == 1 || g_windowMgr.m_itemShopOption)
        return void(SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0));
    OpenAmountWindow(m_isExchange ? kScIntoExchangeCart : kScIntoSellCart);
}

void UIItemSellWnd::TakeDragged() {
    const DragInfo* drag = g_uiDrag.PendingItem();
    CItemLists& lists = g_clientContext.ItemLists();
    // The item must still be in the shop list when the message arrives; if it is not, the drag
    // just ends and neither list changes.
    if (drag && lists.HasItemShopIndex(drag->m_id)) {
        // One copy goes to both calls below, so the amount added to the cart is the amount asked
        // to leave the shop list.
        const InventoryItem item = shop_texts::ItemFromDrag(*drag);
        lists.AddSellItem(item);
        lists.RemoveItemShopItem(item);
        // The shop window shows the list just changed, so it is told to reload; it may be closed,
        // hence the test.
        if (UIWindow* shop = g_windowMgr.GetWindow(ShopId())) shop->SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
        Refill();
    }
    EndDrag();
}

// Gives an item back without a drag by hand: the press starts a drag from the row under the point,
// and that drag is then dropped on the shop. It works only with m_itemShopOption set and the shop
// window open.
void UIItemSellWnd::OnLBtnDblClk(int x, int y) {
    UIWindow* shop = g_windowMgr.GetWindow(ShopId());
    if (!g_windowMgr.m_itemShopOption || !shop) return;
    OnLBtnDown(x, y);
    DragInfo* drag = g_uiDrag.PendingItem();
    // The press may have hit no row, so go on only if the pending drag came from this cart.
    if (!drag || drag->m_source != kFromSellCart) return;
    // Recorded before the drop is handed over, while the drag is still pending.
    RecordItemDrop(x, y, drag, ShopId());
    shop->OnDrop(x, y, drag);
}

// The record is looked up in the shared list by item index, while the amount comes from the row.
void UIItemSellWnd::BeginEntryDrag(const InventoryItem& item) {
    const InventoryItem entry = g_clientContext.ItemLists().GetSellItem(item.m_itemIndex);
    g_uiDrag.BeginDragItem(kFromSellCart, entry, item.m_num, -1);
}

std::string UIItemSellWnd::EntryBalloon(const InventoryItem& item) const {
    return shop_texts::BalloonText(item, true, "Zobe");
}

std::string UIItemSellWnd::EntryPrice(const InventoryItem& item) const {
    return m_isExchange ? std::string() : shop_texts::PriceText(item, "Zobe");
}

void UIItemSellWnd::OnDraw() {
    DrawShopBody(m_h - kFrameHeight, (m_h - kFrameHeight) / kCell);
    if (m_h > kFrameHeight) DrawRows();
}

// The sell cart writes just its opening and closing tags; the exchange cart puts a record with its
// four-byte mode between them. RestoreReplayState expects the same tags in this order.
std::vector<uint8_t> UIItemSellWnd::GetReplayState() {
    std::vector<uint8_t> out;
    if (!m_isExchange) {
        AppendTagged(out, kScSellOpen);
        AppendTagged(out, kScSellClose);
        return out;
    }
    uint8_t mode[4];
    PutU32At(mode, uint32_t(m_exchangeMode));
    AppendTagged(out, kScExchangeOpen);
    AppendTagged(out, kScExchangeModeTag, mode);
    AppendTagged(out, kScExchangeClose);
    return out;
}

void UIItemSellWnd::RestoreReplayState(const uint8_t* block, size_t size) {
    TaggedRecordReader reader(std::span(block, size));
    TaggedRecord record;
    const uint16_t open = m_isExchange ? kScExchangeOpen : kScSellOpen;
    const uint16_t close = m_isExchange ? kScExchangeClose : kScSellClose;
    // A block of the other cart's kind starts with a different tag and is ignored.
    if (!reader.Next(record) || record.tag != open) return;
    auto reopenShop = [this] {
        if (UIWindow* shop = g_windowMgr.MakeWindow(ShopId())) {
            shop->SendMsg(this, MsgNo(NpcWindowMsg::kShopMode), 1, 0, 0, 0);
            shop->SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
        }
    };
    // The exchange shop is reopened as soon as the opening record is read, so it exists before a
    // mode record reloads this cart. The sell shop waits for the closing record.
    if (m_isExchange) reopenShop();
    while (reader.Next(record) && record.tag != close) {
        if (!m_isExchange || record.tag != kScExchangeModeTag) continue;
        m_exchangeMode = int32_t(TaggedU32(record.payload, uint32_t(m_exchangeMode)));
        SendMsg(this, kMsgReloadData, m_exchangeMode, 0, 0, 0);
    }
    // The loop ends at the closing record or when the data runs out, and the tag tells which. A
    // sell block cut short therefore reopens nothing.
    if (m_isExchange || record.tag != close) return;
    reopenShop();
    Refill();
}
