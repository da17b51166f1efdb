// The cash shop's cart and catalogue under the mouse: hits, drags and drops, the cart's entries and
// its bar, the purchase with its funds tests in 64 bits (prices are unsigned), and the search.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"
#include "ui/windows/shop/cash_shop_wnd.h"
#include "ui/windows/shop/shop_texts.h"

namespace {

// Turns mouse actions in the shop into changes of the purchase list held by the client context,
// and sends the purchase and search requests. HitTest tells cart from catalogue through m_lastHit,
// and the handlers start a drag or act at once. A drop either asks for an amount or goes on to
// TakeDrop, which adds or removes the pending item. Each add or removal changes the list and
// m_cartTotal together, then calls RebuildCart and adjusts the scroll bar, in that order.
constexpr int kCashFromCart = 4, kCashFromCatalogue = 6;
constexpr int kCashIntoCartMode = 19, kCashOutOfCartMode = 20;
constexpr int kCashHitLeft = 64, kCashHitRight = 620, kCashHitTop = 50, kCashHitBottom = 472;
constexpr int kCashLeftColumnEnd = 251, kCashRightColumnEnd = 443;

void CashEndDrag() { g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0); }

// A count times a unit price the server sent as an unsigned number.
int64_t CashCost(const InventoryItem& item) { return int64_t{item.m_num} * uint32_t(item.m_realPrice); }

// The messages take 32-bit numbers, so a total of 3000000000 is shown as 2147483647 and does not
// wrap to a negative one.
int32_t CashShown(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

void CashOpenAmount(int mode, int count) {
    if (!g_windowMgr.ShowWindow(window_ids::kItemDropCntWnd, 1)) return;
    if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd))
        amount->SendMsg(nullptr, MsgNo(AmountWndMsg::kSetMode), mode, count, 0, 0);
}

}  // namespace

// Returns the item under the mouse and leaves its place in m_lastHit: a catalogue slot as 0 to 7,
// a cart entry as its complement, so entry 0 is -1 and entry 5 is -6. A miss returns an empty item
// and keeps the old m_lastHit, so callers must check the item's index before reading it.
InventoryItem UInCashWnd::HitTest(int x, int y) {
    if (x < kCashHitLeft || x > kCashHitRight || y < kCashHitTop || y > kCashHitBottom || y < kFirstRowY)
        return {};
    // Points above the first row were turned away earlier; otherwise the division would round
    // small negative offsets to row 0.
    const int row = (y - kFirstRowY) / kRowHeight;
    if (row > 3) return {};
    if (x >= kCartColumnX) {
        const int entry = m_cartScroll + row;
        if (entry >= int(m_cartView.size())) return {};
        m_lastHit = ~entry;
        return m_cartView[size_t(entry)];
    }
    // The left column holds slots 0 to 3 and the right one 4 to 7, so on page 1 the third row on
    // the right is index 6.
    const int slot = x <= kCashLeftColumnEnd ? row : row + 4;
    const int index = (m_page - 1) * kPageItems + slot;
    if (index >= int(m_itemList.size())) return {};
    m_lastHit = slot;
    return m_itemList[size_t(index)];
}

void UInCashWnd::OnLBtnDown(int x, int y) {
    // The title strip also goes to the frame's own handling.
    if (y < 17) UIFrameWnd::OnLBtnDown(x, y);
    const InventoryItem item = HitTest(x, y);
    if (item.m_itemIndex == 0) return;
    if (m_lastHit < 0) {
        g_uiDrag.BeginDragItem(kCashFromCart, item, 1, -1);
    } else {
        // Kept aside for AddToCart, which puts it back on the item rebuilt from the drag.
        m_draggedCategory = item.m_category;
        g_uiDrag.BeginDragItem(kCashFromCatalogue, item, 1, -1);
    }
}

void UInCashWnd::OnRBtnDown(int x, int y) {
    const InventoryItem item = HitTest(x, y);
    // Only catalogue items open the description; cart entries have a negative m_lastHit.
    if (item.m_itemIndex == 0 || m_lastHit < 0) return;
    if (UIWindow* describe = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
        SendShowItem(*describe, item, this);
}

void UInCashWnd::OnLBtnDblClk(int x, int y) {
    InventoryItem item = HitTest(x, y);
    if (item.m_itemIndex == 0 || m_lastHit >= 0) return;
    g_clientContext.ItemLists().RemovePurchaseItem(item);
    // The item comes from the cart view, so its whole count leaves the total, not one piece.
    m_cartTotal -= CashCost(item);
    RebuildCart();
    ShowCartBarAfterRemove();
}

void UInCashWnd::OnWheel(int delta) {
    if (m_cartView.size() <= 3) return;
    SendMsg(this, delta >= 0 ? 9 : 10, 0, 0, 0, 0);
}

// Decides by where the drag began and which side of the cart column's edge it ended on; the edge
// itself belongs to the catalogue side. A single piece leaves the cart at once, while more open
// the amount window. In both cases the drag is not ended here, because TakeDrop still reads the
// pending item; a drop that fits neither case ends it.
void UInCashWnd::OnDrop(int x, int, DragInfo* drag) {
    if (!drag || g_windowMgr.GetWindow(window_ids::kExchangeWnd)) return CashEndDrag();
    if (drag->m_source == kCashFromCart && x <= kCartColumnX) {
        const int count = g_clientContext.ItemLists().GetPurchaseCountByName(drag->m_name);
        if (count <= 1) return void(SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0));
        return CashOpenAmount(kCashOutOfCartMode, count);
    }
    if (drag->m_source == kCashFromCatalogue && x > kCartColumnX) return CashOpenAmount(kCashIntoCartMode, 0);
    CashEndDrag();
}

void UInCashWnd::TakeDrop() {
    const DragInfo* drag = g_uiDrag.PendingItem();
    if (!drag) return;
    if (drag->m_source == kCashFromCatalogue) {
        // Tested before adding, so a full cart turns down catalogue drops; removals are not
        // limited.
        if (g_clientContext.ItemLists().GetPurchaseCount() >= kMaxCartEntries) return CashEndDrag();
        AddToCart(*drag);
    } else if (drag->m_source == kCashFromCart) {
        RemoveFromCart(*drag);
    }
    RebuildCart();
    CashEndDrag();
}

void UInCashWnd::AddToCart(const DragInfo& drag) {
    CItemLists& lists = g_clientContext.ItemLists();
    InventoryItem item = shop_texts::ItemFromDrag(drag);
    item.m_category = int16_t(m_draggedCategory);
    lists.AddPurchaseItem(item);
    // Three pieces at 500 raise the total by 1500; RemoveFromCart takes off the same product for
    // the dragged count.
    m_cartTotal += CashCost(item);
    RebuildCart();
    ShowCartBarAfterAdd();
}

void UInCashWnd::RemoveFromCart(const DragInfo& drag) {
    CItemLists& lists = g_clientContext.ItemLists();
    const InventoryItem item = shop_texts::ItemFromDrag(drag);
    lists.RemovePurchaseItem(item);
    m_cartTotal -= CashCost(item);
    RebuildCart();
    ShowCartBarAfterRemove();
}

void UInCashWnd::ShowCartBarAfterAdd() {
    const int entries = g_clientContext.ItemLists().GetPurchaseCount();
    if (entries < 4 || !m_scrollBar) return;
    if (entries == 4) {
        m_cartScroll = 1;
        m_scrollBar->SetShow(1);
        m_scrollBar->SetRange(4, 4, 5);
    } else {
        // Scrolls to the newest entries: with 6 in the cart the view starts at entry 3, leaving 3,
        // 4 and 5 in sight. The four-entry case follows the same rule and also makes the bar
        // visible.
        m_cartScroll = entries - 3;
        m_scrollBar->SetRange(4, 4, entries + 1);
    }
    m_scrollBar->SetPos(m_cartScroll);
    m_scrollBar->Invalidate();
}

void UInCashWnd::ShowCartBarAfterRemove() {
    const int entries = g_clientContext.ItemLists().GetPurchaseCount();
    if (!m_scrollBar) return;
    // Three entries fit without scrolling, so the bar goes back to the start and is hidden.
    if (entries == 3) {
        m_cartScroll = 0;
        m_scrollBar->SetRange(4, 4, 4);
        m_scrollBar->SetPos(0);
        m_scrollBar->Invalidate();
        m_scrollBar->SetShow(0);
    } else if (entries >= 4 && entries <= 6) {
        m_scrollBar->SetRange(4, 4, entries + 1);
        // Going from 6 entries to 5 lowers the furthest start from 3 to 2; a view scrolled less
        // far stays where it is.
        m_cartScroll = std::min(m_cartScroll, entries - 3);
        m_scrollBar->SetPos(m_cartScroll);
        m_scrollBar->Invalidate();
    }
}

void UInCashWnd::Purchase() {
    if (m_cartTotal <= 0) return;
    const int64_t v = m_pointsEdit ? ParseIntText(m_pointsEdit->GetText()) : 0;
    // A negative amount of points would pass both tests and go out as a huge unsigned number.
    if (v < 0) return;
    // The points must be owned, and points plus cash must cover the total. For a total of 1000
    // with 800 cash and 300 points owned, entering 300 passes, but entering 100 reaches only 900
    // and is refused.
    if (v > int64_t{m_points} || m_cartTotal > v + m_cash)
        return shop_texts::ErrorLine(GetMsgStr(msg_texts::kNotEnoughCashMsg));
    // Reached only with enough points, this stops paying more points than the cart costs, which
    // would make the cash part negative.
    if (v > m_cartTotal) return shop_texts::ErrorLine(GetMsgStr(msg_texts::kCashPointsOverTotalMsg));
    const std::string question =
        v != 0 ? FormatCheckedMsg(GetMsgStr(msg_texts::kConfirmCashAndFreeBuyMsg),
                                  {CashShown(m_cartTotal - v), CashShown(v)})
               : FormatCheckedMsg(GetMsgStr(msg_texts::kConfirmCashBuyMsg), {CashShown(m_cartTotal)});
    if (g_windowMgr.ErrorMsg(question.c_str(), 2, 1, 0, 0, "메시지", 280, 120) != kIdAnswerA) return;
    SendPurchase();
}

// The message carries only the points to spend, or 0 when there is no points field.
void UInCashWnd::SendPurchase() {
    g_uiMode.SendModeMsg(mode_msgs::kBuyCashItems, m_pointsEdit ? ParseIntText(m_pointsEdit->GetText()) : 0,
                         0, 0, 0);
}

void UInCashWnd::Search() {
    if (!m_searchEdit) return;
    const std::string wanted = m_searchEdit->GetText();
    if (wanted.empty()) return;
    auto& categories = g_clientContext.ItemLists().m_cashCategories;
    // The results take the place of a category, so they can be shown like any other one.
    std::vector<InventoryItem>& found = categories[kSearchCategory];
    found.clear();
    for (int category = 0; category < kCategories; ++category) {
        // Appending to the results while walking them: walk by position.
        for (size_t i = 0; i < categories[category].size(); ++i) {
            // A copy, because appending to the vector being walked may move its elements.
            const InventoryItem item = categories[category][i];
            if (item.m_secondText.find(wanted) == std::string::npos) continue;
            // An item listed in several categories is found once. The same test keeps the walk
            // over the results from adding to them again.
            if (std::ranges::find(found, item.m_itemName, &InventoryItem::m_itemName) == found.end())
                found.push_back(item);
        }
    }
    if (found.empty())
        g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kCashNothingFoundMsg), 0, 1, 0, 0, "메시지", 280, 120);
    m_searchEdit->SetText("");
    // Selects the results as if their category button had been pressed, even when nothing was
    // found.
    SendMsg(this, kMsgCommand, kFirstCategoryId + kSearchCategory, 0, 0, 0);
}
