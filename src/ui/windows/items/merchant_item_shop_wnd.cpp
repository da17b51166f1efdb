// Another player's vending shop or buying store: its rows with prices, the owner in the title, the
// store's limit, the items taken back from the purchase list and the replay block.
#include <algorithm>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "platform/window.h"
#include "ui/controls/static_controls.h"
#include "ui/drag_info.h"
#include "ui/rect_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_world_port.h"
#include "ui/window_factory_rows.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"
#include "ui/windows/items/merchant_purchase_wnds.h"
#include "ui/windows/shop/shop_texts.h"

namespace {

// The drag kinds are the same numbers that the purchase window uses. The last value is a mode for
// the amount window, not a drag kind.
constexpr int kMsFromShop = 12, kMsFromPurchase = 13, kMsBackIntoShop = 11;
constexpr int kMsMaxW = 320, kMsMaxBuyingW = 426, kMsMinW = 232, kMsMidW = 280;
// The heights named Rise are those of the first row; drawing adds kCell for each row below it.
constexpr int kMsPriceInset = 18, kMsTextRise = 29, kMsIconX = 44, kMsIconRise = 21, kMsNameLeft = 76;
constexpr int kMsNameSpare = 106, kMsNameX = 72, kMsHighlightRise = 19, kMsHighlightW = 191,
              kMsHighlightH = 28;
constexpr uint32_t kMsWhite = 0xFFFFFF, kMsRed = 0x0000FF;
// This text is only measured, not drawn. It reserves a fixed width for the price so that the
// wanted counts line up in one column.
constexpr char kMsWidestPrice[] = "  100,000,000Z";
// The vending block has just two marks, while the buying block carries the limit between its own.
constexpr uint16_t kMsVendingOpen = 21200, kMsVendingEnd = 21201, kMsBuyingOpen = 21250, kMsBuyingEnd = 21251,
                   kMsBuyingLimit = 21253;

// " %s " with equal prices, else " %d -> %s ".
std::string ShopPriceText(const InventoryItem& item) {
    const std::string second = shop_texts::Thousands(item.m_realPrice);
    // The first price is written without separators and the second with them, so 1500 and 1200
    // give " 1500 -> 1,200 ".
    if (item.m_price == item.m_realPrice) return " " + second + " ";
    return " " + std::to_string(item.m_price) + " -> " + second + " ";
}

}  // namespace

UIWindow* NewMerchantItemShopWnd(const UIWindowRow& row) { return new UIMerchantItemShopWnd(row.kind); }

void UIMerchantItemShopWnd::OnCreate(int w, int h) {
    AddResizer(w, h, kBottomGrip);
    AddScrollBar(w, h - kFrameHeight);
    m_rowCount = (h - kFrameHeight) / kCell;
    // Only a buying store has a limit label, so other code must test the pointer. SetLimit comes
    // last because it writes into the label.
    if (m_mode == 1) {
        m_limitLabel = new UIStaticText;
        m_limitLabel->Create(160, 15);
        m_limitLabel->Move(12, h - 21);
        AddChild(m_limitLabel);
        SetLimit(0);
    }
}

int UIMerchantItemShopWnd::SnapWidth(int w) const {
    // The width is clamped and then moved from 280 in whole cells, truncating toward zero. With a
    // cell of 32, 232 gives -48 / 32 = -1 and so 248, while 250 gives -30 / 32 = 0 and stays at
    // 280. The widest buying store, 426, gives 146 / 32 = 4 and so 408.
    return kMsMidW +
           kCell * ((std::clamp(w, kMsMinW, m_mode == 1 ? kMsMaxBuyingW : kMsMaxW) - kMsMidW) / kCell);
}

void UIMerchantItemShopWnd::OnSized() {
    m_rowCount = (m_h - kFrameHeight) / kCell;
    PlaceGripAndBar(m_h - kFrameHeight);
    // The same offsets as in OnCreate keep the label at the bottom edge when the height changes.
    if (m_limitLabel) m_limitLabel->Move(12, m_h - 21);
}

void UIMerchantItemShopWnd::SetLimit(int32_t limit) {
    // The value is kept even when there is no label, because the sell window reads m_limit from
    // here to check its total.
    m_limit = limit;
    if (m_limitLabel)
        m_limitLabel->SetText(
            FormatCheckedMsg(GetMsgStr(msg_texts::kPriceLimitMsg), {shop_texts::Thousands(limit)}), 0);
}

int UIMerchantItemShopWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                   intptr_t val4) {
    switch (msg) {
        case kMsgReloadData: RefillFrom(g_clientContext.ItemLists().m_merchantShopList); return 0;
        case MsgNo(NpcWindowMsg::kSetNpc):
            m_ownerId = uint32_t(val1);
            // The title is drawn from the owner's name, so a new id needs a redraw.
            Invalidate();
            return 0;
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1), kBottomGrip); return 0;
        case kMsgTakeDrop: TakeBack(); return 0;
        case MsgNo(NpcWindowMsg::kSetLimit): SetLimit(int32_t(val1)); return 0;
        case kMsgApplyReplayState:
            if (val1 && val2 > 0) RestoreReplay(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIShopGridWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

// An item goes back by being removed from the shared purchase list; then both windows are refilled
// so that they agree. This is for vending shops only. The pending drag is read before EndDrag,
// which runs in every case so that no drag stays behind.
void UIMerchantItemShopWnd::TakeBack() {
    const DragInfo* drag = g_uiDrag.PendingItem();
    if (m_mode == 0 && drag) {
        g_clientContext.ItemLists().RemoveMerchantPurchaseItem(shop_texts::ItemFromDrag(*drag));
        // The purchase window may be closed; the shared list has been changed all the same.
        if (UIWindow* purchase = g_windowMgr.GetWindow(window_ids::kMerchantItemPurchaseWnd))
            purchase->SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
        SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
    }
    EndDrag();
}

void UIMerchantItemShopWnd::OnDrop(int, int, DragInfo* drag) {
    // Only entries dragged from the vending purchase list are accepted here.
    if (!drag || g_windowMgr.GetWindow(window_ids::kExchangeWnd) || drag->m_source != kMsFromPurchase)
        return EndDrag();
    // A single piece goes back at once; any other count is asked for in the amount window.
    if (drag->m_value == 1) return void(SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0));
    OpenAmountWindow(kMsBackIntoShop);
}

// A buying store's wants are not dragged out: its sellers drag from the mirror.
void UIMerchantItemShopWnd::OnLBtnDown(int x, int y) {
    if (m_mode == 0) return UIShopGridWnd::OnLBtnDown(x, y);
    // In a buying store only the part above the grid reacts, and it goes straight to the frame,
    // past the grid's own drag handling.
    if (y < kGridTop) UIFrameWnd::OnLBtnDown(x, y);
}

void UIMerchantItemShopWnd::BeginEntryDrag(const InventoryItem& item) {
    // A left drag starts with a count of 1, since the purchase window decides on the drop whether
    // to ask for an amount. The right click below offers the full count instead.
    g_uiDrag.BeginDragItem(kMsFromShop, item, 1, -1);
}

void UIMerchantItemShopWnd::OnRBtnDown(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) return;
    if (g_uiInput.IsKeyHeld(platform::VK_MENU)) return UIShopGridWnd::OnRBtnDown(x, y);
    // The item goes directly to the vending purchase list, so no amount is asked. Without that
    // window the click does nothing.
    UIWindow* purchase = g_windowMgr.GetWindow(window_ids::kMerchantItemPurchaseWnd);
    if (!purchase) return;
    g_uiDrag.BeginDragItem(kMsFromShop, item, item.m_num, -1);
    purchase->SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0);
}

void UIMerchantItemShopWnd::OnMouseHover(int x, int y) {
    // Over an item itself the base window shows the balloon. Elsewhere in the row the entry is
    // found by its index, and a balloon with the item's name appears beside the name column.
    if (GetItemAtPoint(x, y).m_itemIndex != 0) return UIShopGridWnd::OnMouseHover(x, y);
    const InventoryItem item = GetItemAt(GetIndexAtPoint(x, y));
    if (item.m_itemIndex == 0) return;
    // Dividing and multiplying by the cell rounds y down to the start of its row, so the balloon
    // stays put while the mouse moves within the row.
    int sx = kMsNameX - 2, sy = kCell * ((y - kGridTop) / kCell) + 24;
    ClientToScreen(&sx, &sy);
    g_uiMode.ShowBalloonText(item.GetDisplayName(), sx, sy, CResourceNames::GetItemNameColor(item));
}

std::string UIMerchantItemShopWnd::EntryBalloon(const InventoryItem& item) const {
    return item.GetDisplayName();
}

void UIMerchantItemShopWnd::OnDraw() {
    DrawShopBody(m_h - kFrameHeight, m_rowCount);
    const std::string text =
        GetMsgStr(m_mode == 1 ? msg_texts::kMsBuyingTitleMsg : msg_texts::kMsVendingTitleMsg);
    const std::string owner = g_uiWorld.ActorName(m_ownerId);
    // While the owner's name is not known, the title shows without it and each draw hands the
    // window to AddUniqueWindow.
    if (owner.empty()) g_windowMgr.AddUniqueWindow(this);
    const std::string title = owner.empty() ? text : text + " - " + owner;
    // The white text is drawn first, one pixel right and down, so that the black text lies over it
    // and the white shows as an edge.
    TextOut(17, 3, title.c_str(), int(title.size()), 0, 12, kMsWhite);
    TextOut(16, 2, title.c_str(), int(title.size()), 0, 12, 0);
    if (m_h <= kFrameHeight) return;
    DrawShopRows();
}

void UIMerchantItemShopWnd::DrawShopRows() {
    const int zWidth = GetTextWidth("Z", 1, 0, 12, 0);
    // The wanted counts end where the widest expected price would begin.
    const int wantedRight = m_w - kMsPriceInset - GetTextWidth(kMsWidestPrice, -1, 0, 12, 0);
    for (int r = 0; r < m_rowCount; ++r) {
        const int position = EntryInCell(r);
        // The first cell without an entry ends the list, so no later row needs a look.
        if (position < 0) break;
        const InventoryItem& item = m_itemList[size_t(position)];
        const int top = kCell * r;
        // The highlight is filled before the icon and texts, which would otherwise be covered by
        // it.
        if (position == m_selected)
            FillRect(kMsNameX, kMsHighlightRise + top, kMsHighlightW, kMsHighlightH, ColorChipArgb(6, 2));
        if (m_mode == 1) {
            // A buying store writes its count as text, so its icon is drawn without one; a vending
            // shop has the count drawn with the icon.
            const std::string wanted = FormatCheckedMsg(GetMsgStr(msg_texts::kMsWantedMsg), {item.m_num});
            TextOutRight(wantedRight, kMsTextRise + top, wanted.c_str(), int(wanted.size()), 0, 12, kMsRed);
            DrawItemIcon(kMsIconX, kMsIconRise + top, item, false);
        } else {
            DrawItemWithCount(kMsIconX, kMsIconRise + top, item, false, false);
        }
        // The row is laid out from the right: the Z, then the price, then what is left for the
        // name. At a width of 280, with a Z of 7 and a price of 60, the Z ends at 262 and the
        // price starts at 195. The name box gets 280 - 60 - 7 - 106 = 107, so it runs from 76 to
        // 183, clear of the price.
        TextOutRight(m_w - kMsPriceInset, kMsTextRise + top, "Z", 1, 0, 12, 0);
        const std::string price = ShopPriceText(item);
        const int priceWidth = GetTextWidth(price.c_str(), int(price.size()), 0, 12, 0);
        DrawAmountText(item.m_price, price.c_str(), m_w - kMsPriceInset - zWidth - priceWidth,
                       kMsTextRise + top);
        DrawItemNameBox(kMsNameLeft, kMsTextRise + top, m_w - priceWidth - zWidth - kMsNameSpare, item, 0, 0,
                        0);
    }
}

std::vector<uint8_t> UIMerchantItemShopWnd::GetReplayState() {
    std::vector<uint8_t> out;
    if (m_mode == 0) {
        AppendTagged(out, kMsVendingOpen);
        AppendTagged(out, kMsVendingEnd);
        return out;
    }
    AppendTagged(out, kMsBuyingOpen);
    // The limit is window state, not part of the item list, so it is the one value that the block
    // has to carry.
    AppendTaggedInt(out, kMsBuyingLimit, m_limit);
    AppendTagged(out, kMsBuyingEnd);
    return out;
}

void UIMerchantItemShopWnd::RestoreReplay(const uint8_t* block, size_t size) {
    TaggedRecordReader reader(std::span(block, size));
    TaggedRecord record;
    // A block has to begin with either opening tag; anything else is ignored.
    if (!reader.Next(record) || (record.tag != kMsVendingOpen && record.tag != kMsBuyingOpen)) return;
    while (reader.Next(record)) {
        // A second opening tag would start another block, so the reading stops there. Other tags,
        // the end marks included, are passed over.
        if (record.tag == kMsVendingOpen || record.tag == kMsBuyingOpen) return;
        if (record.tag != kMsBuyingLimit) continue;
        // The current limit is the starting value, so SetLimit gets a defined number whatever the
        // read yields.
        int32_t limit = m_limit;
        ReadTaggedInt(record.payload, limit);
        SetLimit(limit);
    }
}
