// The shop set-up window's controls, scrolling, mouse, offer building and replay block.
#include "ui/windows/items/merchant_shop_make_wnd.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "platform/window.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/drag_info.h"
#include "ui/rect_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_factory_rows.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/items/item_base_wnd.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"

namespace {

// Runs the set-up window in which the player builds an offer for a vending shop or a buying store,
// the kind being fixed by m_buying at construction. The offer itself lives in the client context's
// lists; m_itemList is a copy refreshed by kMsgReloadData and used for drawing and hit tests.
// Drops reach OnDrop and then TakeOffer, either directly or by a later kMsgTakeDrop, and TakeOffer
// moves entries from a mirror list into the offer. The two-element tables are indexed 0 for
// vending and 1 for buying.
constexpr int kMakeTitleTexts[2] = {224, 1720};
constexpr int kMakeDuplicateText = 1729;
constexpr int kMakeMaxOfOneItem = 30000;
constexpr int kMakeAmountPurpose = 9;
// Drag kinds: from the vending mirror, from the buying mirror; the offer's own.
constexpr int kFromVendingMirror = 11, kFromBuyingMirror = 18, kVendingOfferDrag = 10, kBuyingOfferDrag = 17;
constexpr uint32_t kMakeRed = 0x0000FF;
constexpr uint16_t kMakeReplayOpen[2] = {21300, 21350};
constexpr uint16_t kMakeReplayMirror[2] = {21301, 21351};
constexpr int kMakeMirrors[2] = {window_ids::kMerchantMirrorItemWnd, window_ids::kBuyingStoreMirrorItemWnd};

UIEditCtrl* MakeRowEdit(UIWindow* parent, int w, int x, int y, int maxLength, const char* text) {
    auto* edit = new UIEditCtrl;
    edit->Create(w, 16);
    edit->Move(x, y);
    edit->SetMaxLength(maxLength);
    edit->SetBackColor(232, 232, 232);
    parent->AddChild(edit);
    edit->SetText(text);
    return edit;
}

void MakeEndDrag() { g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0); }

void MakeBox(int text) { g_windowMgr.ErrorMsg(GetMsgStr(text), 0, 1, 0, 0, "메시지", 280, 120); }

}  // namespace

UIWindow* NewMerchantShopMakeWnd(const UIWindowRow& row) { return new UIMerchantShopMakeWnd(row.kind); }

int UIMerchantShopMakeWnd::WndId() const {
    return m_buying ? window_ids::kBuyingStoreMakeWnd : window_ids::kMerchantShopMakeWnd;
}

void UIMerchantShopMakeWnd::OnCreate(int w, int h) {
    const CItemLists& lists = g_clientContext.ItemLists();
    m_titleText = GetMsgStr(kMakeTitleTexts[m_buying ? 1 : 0]);
    // The clamp keeps the row count within the edit arrays: 20 vending slots still give 13 rows,
    // and a negative number gives none.
    m_rowCount = m_buying ? std::clamp(lists.m_buyingStoreKinds, 0, kMaxBuyingRows)
                          : std::clamp(lists.m_vendingSlots, 0, kMaxVendingRows);
    m_nameEdit = MakeRowEdit(this, w - 66, 41, 22, 36, "");
    g_windowMgr.SetFocusEdit(m_nameEdit);
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    // The scroll bar must exist before the reload at the end of this method, since UpdateScrollBar
    // uses it without a null check.
    m_scrollBar->Setup(w - 15, 17, UIScrollBar::kVertical, h - 58);
    m_columns = 1;
    m_visibleRows = kVisibleRows;
    // These y positions are provisional; OnDraw moves the row edits to their place for the scroll
    // position. Amount edits exist only in a buying store.
    for (int i = 0; i < m_rowCount; ++i) {
        if (m_buying) m_amountEdits[i] = MakeRowEdit(this, 42, w - 201, 40 + 18 * i, 5, "0");
        m_priceEdits[i] = MakeRowEdit(this, 64, w - 89, 40 + 18 * i, 12, "0,000");
    }
    if (m_buying) {
        const char* caption = GetMsgStr(msg_texts::kBuyLimitCaption);
        // The edit starts right after the measured caption, so its place follows the length of the
        // caption text.
        m_limitEdit = MakeRowEdit(this, 74, 10 + GetTextWidth(caption, 0, 0, 12, 0), h - 17, 11, "0,000");
    }
    AddBitmapButton(this, "유저인터페이스\\btn_ok", kIdOk, w - 92, h - 24);
    AddBitmapButton(this, "유저인터페이스\\btn_cancel", kIdCancel, w - 46, h - 24);
    m_okId = kIdOk;
    // During playback the offer is kept, so the reload below shows what the lists already hold
    // instead of an empty window.
    if (!g_uiReplay.IsReplayPlayback()) g_clientContext.ItemLists().ClearShopMakeList();
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}

void UIMerchantShopMakeWnd::StoreInfo() {
    // There is no layout record until kMsgApplyLayout has supplied one.
    if (!m_layout) return;
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
}

// Scrolling goes by m_rowCount, the rows available, not by the number of items offered. With 13
// rows and 4 visible, m_firstRow is held within 0 to 9; with 4 rows or fewer it is reset to 0 and
// the wheel is ignored.
void UIMerchantShopMakeWnd::UpdateScrollBar() {
    const int total = m_rowCount;
    if (total - m_visibleRows > 0) {
        m_scrolled = 1;
        m_firstRow = std::clamp(m_firstRow, 0, total - m_visibleRows);
        m_scrollBar->SetRange(total - m_visibleRows, m_visibleRows, total);
    } else {
        m_scrolled = 0;
        m_firstRow = 0;
        m_scrollBar->SetRange(0, m_visibleRows, total);
    }
    m_scrollBar->SetPos(m_firstRow);
    m_scrollBar->Invalidate();
}

// Returns the rows really moved, after UpdateScrollBar has clamped the position: from row 8 of 13,
// a step of 3 stops at 9 and returns 1.
int UIMerchantShopMakeWnd::Scroll(int rows) {
    const int old = m_firstRow;
    m_firstRow += rows;
    UpdateScrollBar();
    if (m_firstRow != old) Invalidate();
    return m_firstRow - old;
}

void UIMerchantShopMakeWnd::OnWheel(int delta) {
    if (!m_scrolled) return;
    // One row less than the visible count, at most 3, so a wheel step keeps at least one old row
    // in view.
    const int step = std::min(m_visibleRows - 1, 3);
    SendMsg(m_scrollBar, kCtlScrollV, delta < 0 ? step : -step, 0, 0, 0);
}

InventoryItem UIMerchantShopMakeWnd::GetItemAt(int x, int y) const {
    // Only the icon column counts, x from 1 to 34; with four visible rows y must lie below 172.
    if (x <= 0 || x >= m_w - 20 || y <= 26 || y >= m_visibleRows * 32 + 44 || x > 34) return {};
    // At y 110 with m_firstRow 3 this is 66 / 32 = 2, plus 3, so row 5. Between y 27 and 43 the
    // negative quotient truncates to 0, which still means the first visible row.
    const int row = (y - 44) / 32 + m_firstRow;
    int shown = 0;
    for (const InventoryItem& item : m_itemList) {
        // Hidden entries are not counted, so row is a position among the shown entries, not an
        // index into m_itemList.
        if (UIItemBaseWnd::IsHiddenEntry(item)) continue;
        if (shown++ == row) return item;
    }
    return {};
}

void UIMerchantShopMakeWnd::OnLBtnDown(int x, int y) {
    if (y <= 16) UIFrameWnd::OnLBtnDown(x, y);
    if (g_uiReplay.IsReplayPlayback()) return;
    const InventoryItem item = GetItemAt(x, y);
    if (item.m_itemIndex == 0) return;
    // The entry is looked up again in the offer, so the drag carries the current count rather than
    // that of the window's copy.
    const InventoryItem offered = g_clientContext.ItemLists().GetShopMakeItem(item.m_itemIndex);
    g_uiDrag.BeginDragItem(m_buying ? kBuyingOfferDrag : kVendingOfferDrag, offered, offered.m_num, -1);
}

// A right click gives the whole entry back to the vending mirror.
void UIMerchantShopMakeWnd::OnRBtnDown(int x, int y) {
    const InventoryItem item = GetItemAt(x, y);
    if (item.m_itemIndex == 0) return;
    // With Alt held the click opens the item's description and leaves the offer alone.
    if (g_uiInput.IsKeyHeld(platform::VK_MENU)) {
        if (UIWindow* description = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
            SendShowItem(*description, item, this);
        return;
    }
    UIWindow* mirror = g_windowMgr.GetWindow(window_ids::kMerchantMirrorItemWnd);
    if (!mirror) return;
    const InventoryItem offered = g_clientContext.ItemLists().GetShopMakeItem(item.m_itemIndex);
    // The drag is begun in code and the mirror is then told to take it, so the click follows the
    // same route as a real drop; the drag has to be pending before the message goes out.
    g_uiDrag.BeginDragItem(kVendingOfferDrag, offered, offered.m_num, -1);
    mirror->SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0);
}

void UIMerchantShopMakeWnd::OnDrop(int, int, DragInfo* drag) {
    if (!drag || g_windowMgr.GetWindow(window_ids::kExchangeWnd)) {
        MakeEndDrag();
        return;
    }
    // Any count other than 1 from the vending mirror first opens the amount window. The drag is
    // deliberately not ended here, because TakeOffer reads the pending item when kMsgTakeDrop
    // arrives.
    if (drag->m_source == kFromVendingMirror && drag->m_value != 1) {
        if (g_windowMgr.ShowWindow(window_ids::kItemDropCntWnd, 1))
            if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd))
                amount->SendMsg(this, MsgNo(AmountWndMsg::kSetMode), kMakeAmountPurpose, 0, 0, 0);
        return;
    }
    if (drag->m_source == kFromVendingMirror || drag->m_source == kFromBuyingMirror)
        TakeOffer();
    else
        MakeEndDrag();
}

bool UIMerchantShopMakeWnd::PrimeEmptyEdit(UIEditCtrl* edit) {
    if (!edit || edit->GetTextLength() > 0) return false;
    edit->SetText("0");
    g_windowMgr.SetFocusEdit(edit);
    edit->SelectAll();
    return true;
}

// The last offer row's index stays within the rows: a replayed offer may hold more entries.
void UIMerchantShopMakeWnd::TakeOffer() {
    CItemLists& lists = g_clientContext.ItemLists();
    const DragInfo* drag = g_uiDrag.PendingItem();
    if (drag && drag->m_source == kFromVendingMirror) {
        InventoryItem entry = lists.GetMirrorItem(drag->m_id);
        const int offered = lists.GetShopMakeItemCount(drag->m_id);
        int count = drag->m_value;
        // The cap covers what is already offered: with 29990 offered and 20 dragged, count becomes
        // 10. At 30000 offered it becomes 0 and nothing moves, though the chat line still appears.
        if (int64_t(offered) + count > kMakeMaxOfOneItem) {
            count = kMakeMaxOfOneItem - offered;
            g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
            const std::string text =
                FormatCheckedMsg(GetMsgStr(msg_texts::kMakeTooManyText), {kMakeMaxOfOneItem});
            g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, text.c_str(), kMakeRed, 0, 0);
        }
        if (count > 0 && entry.m_itemIndex != 0) {
            entry.m_num = count;
            // A free row admits any entry the mirror still holds; with all rows taken, only an
            // item already in the offer can grow.
            const bool room = lists.GetShopMakeCount() < m_rowCount;
            if ((room && lists.GetMirrorValue(drag->m_id) != 0) || (!room && offered > 0)) {
                lists.AddShopMakeItem(entry, false);
                // The mirror loses the same entry and count that the offer gained, so the two
                // lists stay in balance.
                lists.RemoveMirrorItem(entry, 0);
            }
            // Three entries give index 2 and an empty offer gives 0. The inner max keeps the
            // clamp's upper bound from falling below its lower one when there are no rows; the
            // null edit is then passed over by PrimeEmptyEdit.
            const int last = std::clamp(lists.GetShopMakeCount() - 1, 0, std::max(0, m_rowCount - 1));
            PrimeEmptyEdit(m_priceEdits[last]);
        }
    } else if (drag && drag->m_source == kFromBuyingMirror) {
        InventoryItem entry = lists.GetMirrorItem(drag->m_id);
        if (entry.m_itemIndex != 0 && lists.GetShopMakeCount() < m_rowCount) {
            entry.m_num = drag->m_value;
            // The mirror entry is removed only after the offer has accepted it, so a refused
            // duplicate stays where it was.
            if (!lists.AddShopMakeItem(entry, true))
                MakeBox(kMakeDuplicateText);
            else
                lists.RemoveMirrorItem(entry, 1);
        }
        const int last = std::clamp(lists.GetShopMakeCount() - 1, 0, std::max(0, m_rowCount - 1));
        // The amount edit gets the focus only when the price edit already holds text, so the
        // player is led to one empty edit at a time.
        if (!PrimeEmptyEdit(m_priceEdits[last])) PrimeEmptyEdit(m_amountEdits[last]);
    }
    MakeEndDrag();
}

// Two records without data, the open tag first: RestoreReplay gives up unless the block begins
// with one of the open tags.
std::vector<uint8_t> UIMerchantShopMakeWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kMakeReplayOpen[m_buying ? 1 : 0]);
    AppendTagged(out, kMakeReplayMirror[m_buying ? 1 : 0]);
    return out;
}

void UIMerchantShopMakeWnd::RestoreReplay(const uint8_t* block, size_t size) {
    if (!block) return;
    TaggedRecordReader reader(std::span(block, size));
    TaggedRecord record;
    if (!reader.Next(record) || (record.tag != kMakeReplayOpen[0] && record.tag != kMakeReplayOpen[1]))
        return;
    // Unknown records are skipped, and the first mirror tag decides which mirror window is made
    // and reloaded. The kind comes from the tag, not from m_buying.
    while (reader.Next(record))
        for (int kind = 0; kind < 2; ++kind)
            if (record.tag == kMakeReplayMirror[kind]) {
                if (UIWindow* mirror = g_windowMgr.MakeWindow(kMakeMirrors[kind]))
                    mirror->SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
                return;
            }
}

int UIMerchantShopMakeWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                   intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdOk) OpenShop();
            if (val1 == kIdCancel) GiveUp();
            return 0;
        case kCtlScrollV: return Scroll(int(val1));
        // A page is one row less than the visible count, so one row stays in view as an anchor.
        case kCtlPageUpV: return Scroll(-(m_visibleRows - 1));
        case kCtlPageDownV: return Scroll(m_visibleRows - 1);
        case kMsgTakeDrop: TakeOffer(); return 0;
        // The copy is rebuilt from the whole offer, hidden entries included; a changed offer
        // becomes visible only through this message.
        case kMsgReloadData: {
            const CItemLists& lists = g_clientContext.ItemLists();
            m_itemList.clear();
            for (int i = 0; i < lists.GetShopMakeCount(); ++i)
                m_itemList.push_back(lists.GetShopMakeItemAt(i));
            UpdateScrollBar();
            Invalidate();
            return 0;
        }
        case kMsgApplyLayout:
            if (auto* layout = reinterpret_cast<WndInfo*>(val1)) {
                // The pointer is kept and StoreInfo writes through it later, so the record must
                // outlive its use by this window. An invalid layout is reset before its position
                // is used, and only the position is applied, not the size.
                m_layout = layout;
                if (!layout->IsValid()) layout->Reset();
                Move(layout->x, layout->y);
            }
            return 0;
        case kMsgApplyReplayState:
            RestoreReplay(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
