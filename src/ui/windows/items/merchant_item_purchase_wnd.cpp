// The purchase list of a vending shop and the sell list of a buying store: controls, drawing, the
// buttons and the replay block.
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "platform/window.h"
#include "ui/controls/static_controls.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_factory_rows.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"
#include "ui/windows/items/merchant_purchase_wnds.h"
#include "ui/windows/shop/shop_texts.h"

namespace {

constexpr int kMpBuy = 143, kMpCancel = 144;
// The numbers must match the copies in the windows at the other end of a drag: 12 and 13 with the
// vending shop window, 19 and 20 with the mirror. A changed number here makes one side drop the
// other's items unread.
constexpr int kMpFromShop = 12, kMpFromPurchase = 13, kMpFromSellList = 19, kMpFromMirror = 20;
// These select what the amount window is asked for and are a separate numbering from the drag
// kinds, even though 12 occurs in both.
constexpr int kMpIntoPurchase = 12, kMpIntoSellList = 17;
constexpr uint16_t kMpPurchaseOpen = 21150, kMpPurchaseEnd = 21151, kMpSellOpen = 21100, kMpSellEnd = 21101;

// The shop window, the list window and the third window of the list's kind.
struct MerchantWindowSet {
    // A negative third id means that the set has only two windows.
    int shop, list, third;
};
// Index 0 is the vending set and index 1 the buying store set, the order that Buy, Sell and Close
// rely on.
constexpr MerchantWindowSet kMpSets[2] = {
    {window_ids::kMerchantItemShopWnd, window_ids::kMerchantItemPurchaseWnd, -1},
    {window_ids::kBuyingStoreShopWnd, window_ids::kBuyingStoreSellWnd,
     window_ids::kBuyingStoreMirrorSellListWnd},
};

// The set includes the list window whose own method is making the call. Buy and Sell therefore
// call this last, and Close touches no member after it.
void DeleteMerchantSet(const MerchantWindowSet& set) {
    for (int id : {set.shop, set.list, set.third})
        if (id >= 0) g_windowMgr.DeleteWindow(id);
}

}  // namespace

UIWindow* NewMerchantItemPurchaseWnd(const UIWindowRow& row) {
    return new UIMerchantItemPurchaseWnd(row.kind);
}

UIMerchantItemPurchaseWnd::UIMerchantItemPurchaseWnd(int mode) : m_mode(mode) {
    // Both modes work on the same shared purchase list, so a new window empties it before showing
    // anything. Entries of an earlier visit would otherwise be counted in the total.
    g_clientContext.ItemLists().ClearMerchantPurchaseList();
}

void UIMerchantItemPurchaseWnd::OnCreate(int w, int h) {
    // The returned label is kept because Refill rewrites its text and OnResizeAsked places it
    // again.
    m_totalLabel = AddCartControls(
        w, h, 160, GetMsgStr(m_mode == 1 ? msg_texts::kForSaleTitleMsg : msg_texts::kMpPurchaseTitleMsg),
        m_mode == 1 ? "btn_sell" : "btn_buy");
    m_totalLabel->SetText("Total : 0 Zobe", 0);
}

void UIMerchantItemPurchaseWnd::OnSized() {
    // Integer division counts whole rows only; a partly visible row at the bottom is left out.
    m_rowCount = (m_h - kFrameHeight) / kCell;
    PlaceGripAndBar(m_h - kFrameHeight);
}

void UIMerchantItemPurchaseWnd::OnResizeAsked() { PlaceCartControls(m_totalLabel); }

// The shared list is copied into the window first, because the total is then summed from that
// copy. The label test lets a refill run without a label.
void UIMerchantItemPurchaseWnd::Refill() {
    RefillFrom(g_clientContext.ItemLists().m_merchantPurchaseList);
    if (m_totalLabel) m_totalLabel->SetText(shop_texts::TotalLine(shop_texts::Total(m_itemList), "Zobe"), 0);
}

int UIMerchantItemPurchaseWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                       intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), val2, val3, val4); return 0;
        case kMsgReloadData: Refill(); return 0;
        // Buy and Sell pass these two ids on, so this message has to arrive before either button
        // is used.
        case MsgNo(NpcWindowMsg::kSetNpc):
            m_ownerId = uint32_t(val1);
            m_shopId = uint32_t(val2);
            return 0;
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1), kBottomGrip); return 0;
        // The message carries no item. The sender must have a drag pending first, as OnDrop does
        // or as the shop window's right click arranges with BeginDragItem.
        case kMsgTakeDrop: AddDragged(); return 0;
        case kMsgApplyReplayState:
            // The size is tested while still signed, since a negative value cast to size_t would
            // become a huge length.
            if (val1 && val2 > 0) RestoreReplay(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIShopGridWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIMerchantItemPurchaseWnd::OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4) {
    // The event is recorded before the action, because each of the two buttons can end in the
    // deletion of this window.
    RecordUIEvent(id, int(val2), int(val3), int(val4));
    if (id == kMpBuy) return m_mode == 1 ? Sell() : Buy();
    if (id == kMpCancel) Close();
}

// Nothing is bought until the confirmation's own button.
void UIMerchantItemPurchaseWnd::Buy() {
    // The cast gives null both when no window was made and when it is of another type. The ids are
    // handed over before this window goes, and the purchase list is not cleared here as Close
    // does, so the choice is still there to be confirmed.
    auto* confirm = dynamic_cast<UIMerchantItemPurchaseMSGWnd*>(
        g_windowMgr.MakeWindow(window_ids::kMerchantItemPurchaseMsgWnd));
    if (confirm) confirm->Setup(m_ownerId, m_shopId);
    g_uiMode.SendModeMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
    DeleteMerchantSet(kMpSets[0]);
}

void UIMerchantItemPurchaseWnd::Sell() {
    // Without a store window the limit counts as 0, so any positive total is refused.
    const auto* store =
        dynamic_cast<UIMerchantItemShopWnd*>(g_windowMgr.GetWindow(window_ids::kBuyingStoreShopWnd));
    const int64_t limit = store ? store->m_limit : 0;
    // Only a total above the limit is refused: with a limit of 1,000 a total of 1,000 passes and
    // 1,001 does not. The early return leaves the windows and the list as they are, so the player
    // can take items out and try again.
    if (shop_texts::Total(m_itemList) > limit) {
        g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kMpOverLimitMsg), 0, 1, 0, 0, "메시지", 280, 120);
        return;
    }
    // The offer goes out before the shops are left and the windows deleted. The message holds only
    // the two ids, not the items.
    g_uiMode.SendModeMsg(mode_msgs::kSellToBuyingStore, intptr_t(m_ownerId), intptr_t(m_shopId), 0, 0);
    g_uiMode.SendModeMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
    DeleteMerchantSet(kMpSets[1]);
}

void UIMerchantItemPurchaseWnd::Close() {
    // The mode is read before the deletion, and any mode other than 1 uses the vending set. Both
    // shared lists are emptied afterwards, so a cancelled visit leaves no entries behind.
    const MerchantWindowSet set = kMpSets[m_mode == 1 ? 1 : 0];
    DeleteMerchantSet(set);
    g_uiMode.SendModeMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
    CItemLists& lists = g_clientContext.ItemLists();
    lists.ClearMerchantPurchaseList();
    lists.ClearMerchantShopList();
}

void UIMerchantItemPurchaseWnd::OnDrop(int, int, DragInfo* drag) {
    // Drops are refused while an exchange window is open, and the drag is ended so that it does
    // not stay pending.
    if (!drag || g_windowMgr.GetWindow(window_ids::kExchangeWnd)) return EndDrag();
    if (m_mode == 0 && drag->m_source == kMpFromShop) {
        const int type = drag->m_itemType;
        // Types 4, 5, 8, 9 and 11 to 15 are taken one at a time without a question. Type 6 or 16,
        // for example, opens the amount window instead.
        const bool single = type >= 4 && type <= 15 && type != 6 && type != 7 && type != 10;
        if (!single) return OpenAmountWindow(kMpIntoPurchase);
        // A nonzero value means that this id is already on the list, so a second one is refused.
        if (g_clientContext.ItemLists().GetMerchantPurchaseValue(drag->m_id) != 0) {
            EndDrag();
            return shop_texts::ErrorLine(GetMsgStr(msg_texts::kOneEquipmentAtATimeMsg));
        }
        return void(SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0));
    }
    if (m_mode == 1 && drag->m_source == kMpFromMirror) {
        // A count of 1 leaves nothing to ask. From 2 up the amount window opens, and the drag
        // stays pending meanwhile.
        if (drag->m_value < 2) return void(SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0));
        return OpenAmountWindow(kMpIntoSellList);
    }
    // Drags from elsewhere end here without effect, such as an entry of kind 13 dropped back on
    // its own list.
    EndDrag();
}

void UIMerchantItemPurchaseWnd::BeginEntryDrag(const InventoryItem& item) {
    // The entry is looked up again by name in the shared list, so the drag carries the count held
    // there and not that of the window's copy.
    const InventoryItem entry = g_clientContext.ItemLists().FindMerchantPurchaseItemByName(item.m_itemName);
    g_uiDrag.BeginDragItem(m_mode == 1 ? kMpFromSellList : kMpFromPurchase, entry, entry.m_num, -1);
}

// A right click sends the whole entry back to the vending shop by starting a drag and delivering
// it at once. It needs the vending shop window, so without one nothing happens. With Alt held the
// base window handles the click.
void UIMerchantItemPurchaseWnd::OnRBtnDown(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) return;
    if (g_uiInput.IsKeyHeld(platform::VK_MENU)) return UIShopGridWnd::OnRBtnDown(x, y);
    UIWindow* shop = g_windowMgr.GetWindow(window_ids::kMerchantItemShopWnd);
    if (!shop) return;
    g_uiDrag.BeginDragItem(kMpFromPurchase, item, item.m_num, -1);
    shop->SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0);
}

// The price shown is that of a single piece; it is not multiplied by the count beside it.
std::string UIMerchantItemPurchaseWnd::EntryBalloon(const InventoryItem& item) const {
    return item.GetDisplayName() + " " + std::to_string(item.m_num) + " " +
           GetMsgStr(msg_texts::kPiecesText) + " " + shop_texts::Thousands(item.m_realPrice) + " Zobe";
}

std::string UIMerchantItemPurchaseWnd::EntryPrice(const InventoryItem& item) const {
    return shop_texts::PriceText(item, "Zobe");
}

void UIMerchantItemPurchaseWnd::OnDraw() {
    DrawShopBody(m_h - kFrameHeight, m_rowCount);
    if (m_h > kFrameHeight) DrawRows();
}

// Only the opening and closing marks are written. The items are not in the block: on replay they
// come from the shared list.
std::vector<uint8_t> UIMerchantItemPurchaseWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, m_mode == 1 ? kMpSellOpen : kMpPurchaseOpen);
    AppendTagged(out, m_mode == 1 ? kMpSellEnd : kMpPurchaseEnd);
    return out;
}

void UIMerchantItemPurchaseWnd::RestoreReplay(const uint8_t* block, size_t size) {
    TaggedRecordReader reader(std::span(block, size));
    TaggedRecord record;
    // The first record must be one of the two opening tags, otherwise the block is ignored.
    if (!reader.Next(record) || (record.tag != kMpPurchaseOpen && record.tag != kMpSellOpen)) return;
    while (reader.Next(record)) {
        // The end of a sell list also resets both ids to 0 before the reload. Either end tag stops
        // the reading, and a block without one refills nothing.
        if (record.tag == kMpSellEnd) SendMsg(this, MsgNo(NpcWindowMsg::kSetNpc), 0, 0, 0, 0);
        if (record.tag == kMpSellEnd || record.tag == kMpPurchaseEnd) {
            SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
            return;
        }
    }
}
