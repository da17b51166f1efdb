// The mirror window (42, 175, 179): what may still go into an offer or a sell list, filled per
// mode, with the drags out and the items taken back.
#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/tagged_records.h"
#include "platform/window.h"
#include "ui/drag_info.h"
#include "ui/rect_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_factory_rows.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"
#include "ui/windows/items/merchant_wnds.h"

namespace {

// The tables are indexed by mode: 0 fills a vending offer, 1 a buying offer and 2 a sell list. The
// drag kind tells the receiving window which mirror an item came from.
constexpr int kMirrorTitleTexts[3] = {232, 1733, 1738};
constexpr int kMirrorDragKinds[3] = {11, 18, 20};
constexpr int kMirrorTitleStrip = 16;
// Drag kinds: from the vending offer, the buying offer, the sell list.
constexpr int kFromVendingOffer = 10, kFromBuyingOffer = 17, kFromSellList = 19;
constexpr int kSellListRefresh = 23;
// The block is two marks; the second one asks for a refill.
constexpr uint16_t kMirrorReplayOpen = 21400, kMirrorReplayRefill = 21401;

CItemLists& MirrorLists() { return g_clientContext.ItemLists(); }

void MirrorEndDrag() { g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0); }

// The list entry the drag came from, with the dragged count.
InventoryItem DraggedEntry(InventoryItem entry, const DragInfo& drag) {
    // The entry is a copy, so changing its count leaves the list alone. From an entry of 30 with 5
    // dragged this gives the same item with a count of 5, which is what has to be moved.
    entry.m_num = drag.m_value;
    return entry;
}

}  // namespace

UIWindow* NewMerchantMirrorItemWnd(const UIWindowRow& row) { return new UIMerchantMirrorItemWnd(row.kind); }

void UIMerchantMirrorItemWnd::OnCreate(int w, int h) {
    // The clamp keeps the title index inside the table. The filling below tests the mode itself,
    // so another mode would build no list.
    const int mode = std::clamp(int(m_mode), 0, 2);
    MakeTitle(150, GetMsgStr(kMirrorTitleTexts[mode]));
    MakeGridControls(w, h);
    CItemLists& lists = MirrorLists();
    // The shared mirror list must be built before Refill copies it into the window. In a playback
    // mode 0 does not copy the merchant's items and shows what the mirror list already holds.
    if (m_mode == 0 && !g_uiReplay.IsReplayPlayback()) lists.CopyMerchantItemsToMirror();
    if (m_mode == 1) lists.RebuildMirrorFromInventory();
    if (m_mode == 2) lists.RebuildMirrorWithPrices();
    Refill();
}

void UIMerchantMirrorItemWnd::Refill() {
    RefillWith(MirrorLists().GetMirrorItemCount(), &CItemLists::GetMirrorItemAt);
}

void UIMerchantMirrorItemWnd::OnDrop(int, int, DragInfo* drag) {
    // With an exchange window open the drop is refused, but the drag still has to be ended.
    if (!drag || g_windowMgr.GetWindow(window_ids::kExchangeWnd)) {
        MirrorEndDrag();
        return;
    }
    switch (drag->m_source) {
        case kFromVendingOffer:
        case kFromSellList:
            // One piece goes back at once. For more, the amount window is opened, with mode 18 for
            // the sell list and 10 otherwise, and the drag is left pending because TakeBack still
            // has to read it.
            if (drag->m_value == 1) {
                TakeBack();
            } else if (g_windowMgr.ShowWindow(window_ids::kItemDropCntWnd, 1)) {
                if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd))
                    amount->SendMsg(this, MsgNo(AmountWndMsg::kSetMode), m_mode == 2 ? 18 : 10, 0, 0, 0);
            }
            return;
        // Items of a buying offer go back without a question about the amount.
        case kFromBuyingOffer: TakeBack(); return;
        default: MirrorEndDrag(); return;
    }
}

// The entry is found again in its source list by the dragged id, and only the count is taken from
// the drag. An index of 0 means that the entry is no longer there, and nothing is moved. The drag
// is ended last, after its fields have been read, and also when nothing was pending.
void UIMerchantMirrorItemWnd::TakeBack() {
    CItemLists& lists = MirrorLists();
    if (const DragInfo* drag = g_uiDrag.PendingItem()) {
        switch (drag->m_source) {
            case kFromVendingOffer: {
                const InventoryItem offered = lists.GetShopMakeItem(drag->m_id);
                if (offered.m_itemIndex == 0) break;
                const InventoryItem back = DraggedEntry(offered, *drag);
                // Adding and removing use the same count, so with 5 of 30 dragged the mirror gains
                // 5 and the offer is told to give up 5.
                lists.AddMirrorItem(back, 0);
                lists.RemoveShopMakeItem(back, false);
                break;
            }
            case kFromBuyingOffer: {
                const InventoryItem back = DraggedEntry(lists.GetShopMakeItem(drag->m_id), *drag);
                // The offer loses the item only if the mirror took it, so a refused item stays in
                // the offer.
                if (back.m_itemIndex != 0 && lists.AddMirrorItem(back, m_mode))
                    lists.RemoveShopMakeItem(back, true);
                break;
            }
            case kFromSellList: {
                const InventoryItem back = DraggedEntry(lists.GetMerchantPurchaseItem(drag->m_id), *drag);
                if (back.m_itemIndex == 0) break;
                lists.AddMirrorItem(back, m_mode);
                lists.RemoveMerchantPurchaseItem(back);
                // The sell window shows its own copy of the shared list and has to be told that an
                // entry was taken out. It may be closed, which leaves the list change in place.
                if (UIWindow* sell = g_windowMgr.GetWindow(window_ids::kBuyingStoreSellWnd))
                    sell->SendMsg(this, kSellListRefresh, 0, 0, 0, 0);
                break;
            }
            default: break;
        }
    }
    MirrorEndDrag();
}

void UIMerchantMirrorItemWnd::OnLBtnDown(int x, int y) {
    if (y <= kMirrorTitleStrip) UIFrameWnd::OnLBtnDown(x, y);
    // A playback starts no drags from here, though the title strip above still reacts.
    if (g_uiReplay.IsReplayPlayback()) return;
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) return;
    // The entry is read again by its index, so the drag carries the count now in the mirror list
    // and not the one in the window's copy.
    const InventoryItem current = MirrorLists().GetMirrorItem(item.m_itemIndex);
    g_uiDrag.BeginDragItem(kMirrorDragKinds[std::clamp(int(m_mode), 0, 2)], current, current.m_num, -1);
}

// A right click offers the whole entry to an open vending set-up.
void UIMerchantMirrorItemWnd::OnRBtnDown(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) return;
    // With Alt held the click only shows the description and moves nothing.
    if (g_uiInput.IsKeyHeld(platform::VK_MENU)) {
        ShowDescription(item);
        return;
    }
    UIWindow* setUp = g_windowMgr.GetWindow(window_ids::kMerchantShopMakeWnd);
    if (!setUp) return;
    const InventoryItem current = MirrorLists().GetMirrorItem(item.m_itemIndex);
    // The receiver is the vending set-up, so its kind is used whatever the mode of this mirror.
    // The drag must be pending before the message, which carries no item itself.
    g_uiDrag.BeginDragItem(kMirrorDragKinds[0], current, current.m_num, -1);
    setUp->SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0);
}

void UIMerchantMirrorItemWnd::OnMouseHover(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex != 0) ShowCellBalloon(x, y, CountBalloon(item), item);
}

std::vector<uint8_t> UIMerchantMirrorItemWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kMirrorReplayOpen);
    AppendTagged(out, kMirrorReplayRefill);
    return out;
}

void UIMerchantMirrorItemWnd::RestoreReplay(const uint8_t* block, size_t size) {
    if (!block) return;
    TaggedRecordReader reader(std::span(block, size));
    TaggedRecord record;
    // A block that does not begin with the opening mark is ignored.
    if (!reader.Next(record) || record.tag != kMirrorReplayOpen) return;
    while (reader.Next(record))
        if (record.tag == kMirrorReplayRefill) {
            // One refill is enough, as the items come from the shared mirror list and not from the
            // block.
            Refill();
            return;
        }
}

int UIMerchantMirrorItemWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                     intptr_t val4) {
    switch (msg) {
        // This is the message that ApplyMerchantLayout sends to itself to apply a stored size.
        case 14: ResizeMerchant(int(val1), int(val2), int(val3)); return 0;
        case kMsgReloadData: Refill(); return 0;
        case kMsgApplyLayout: ApplyMerchantLayout(reinterpret_cast<WndInfo*>(val1)); return 0;
        case kMsgTakeDrop: TakeBack(); return 0;
        case kMsgApplyReplayState:
            // RestoreReplay tests the pointer itself, so a null block ends there.
            RestoreReplay(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIMerchantListWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
