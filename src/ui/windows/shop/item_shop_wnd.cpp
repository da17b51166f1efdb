// The shop lists: their forms, drawing, quick sell and the items taken back from the carts.
#include "ui/windows/shop/item_shop_wnd.h"

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/drag_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"
#include "ui/windows/shop/shop_texts.h"

namespace {

// Runs one list window in three forms: the NPC's goods, the player's items to sell, and the
// exchange list, chosen by m_isExchange and the form message. The rows are copied from the shared
// item shop list; a drag or double click carries an entry out, and a drop from a cart brings it
// back. TakeBack changes the shared lists first and only then has the cart and this window reload,
// so both show the same state. The quick option sits in the window manager and lets a sold stack
// skip the amount window.
constexpr int kSlListMargin = 46, kSlPointLine = 20, kSlCheckRise = 20, kSlCheckX = 12;
constexpr int kSlShopSellTitleMsg = 185, kSlShopBuyTitleMsg = 186, kSlShopExchangeTitleMsg = 1568;
constexpr int kSlPointsMsg = 1210, kSlPortalPointsMsg = 1290, kSlSecondPointsMsg = 1305;
constexpr int kSlBackFromBuyCart = 3, kSlBackFromSellCart = 4, kSlBackFromExchangeCart = 15;
constexpr int kSlNameCut = 100, kSlPointsX = 12, kSlPointsRise = 21, kSlSecondPointsRise = 50;

// A balance line: the "%d" takes the balance as the unsigned number the server sent.
std::string ShopPointsLine(int msg, const char* name, int32_t balance) {
    // Both positions are found before either marker is replaced, and %d, the later one, goes first
    // so that s still points at its own marker. A text that lacks a marker, or has them the other
    // way round, comes back unchanged. A balance of -1 prints as 4294967295.
    std::string text = GetMsgStr(msg);
    const size_t s = text.find("%s"), d = text.find("%d");
    if (s == std::string::npos || d == std::string::npos || d < s) return text;
    text.replace(d, 2, std::to_string(uint32_t(balance)));
    return text.replace(s, 2, name);
}

}  // namespace

void UIItemShopWnd::OnCreate(int w, int h) {
    AddTitle(70, GetMsgStr(msg_texts::kSlShopTitleMsg));
    AddResizer(w, h, kCornerGrip);
    m_quickCheck = new UICheckBox;
    m_quickCheck->Create(200, 12);
    m_quickCheck->SetBitmapsAndCaption("유저인터페이스\\checkbox_1.bmp", "유저인터페이스\\checkbox_0.bmp",
                                       GetMsgStr(msg_texts::kSlQuickCaptionMsg));
    m_quickCheck->m_id = kQuickId;
    m_quickCheck->Move(kSlCheckX, h - kSlCheckRise);
    // The box starts from the shared option, which the NPC list and the exchange list both write.
    m_quickCheck->m_state = g_windowMgr.m_itemShopOption ? 1 : 0;
    AddChild(m_quickCheck);
    AddScrollBar(w, h - m_pointLineHeight - kSlListMargin);
    m_rowCount = (h - kSlListMargin) / kCell;
    // Comes last so that the refill's scroll bar update finds the bar and the row count already
    // set.
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}

int UIItemShopWnd::CartId() const {
    return m_isExchange ? window_ids::kItemSellWnd2 : window_ids::kItemSellWnd;
}

void UIItemShopWnd::SetForm(bool selling, bool pointShop) {
    m_pointShop = pointShop;
    m_sellMode = selling;
    const int title = m_isExchange ? kSlShopExchangeTitleMsg
                      : selling    ? kSlShopSellTitleMsg
                                   : kSlShopBuyTitleMsg;
    if (m_titleText) m_titleText->SetText(GetMsgStr(title), 0);
    if (m_quickCheck) {
        m_quickCheck->SetHide(selling ? 0 : 1);
        m_quickCheck->m_isDisabled = selling ? 0 : 1;
    }
    // Has to be set before OnSized, since GridLength subtracts it. At a height of 312 the length
    // is 266 without point lines and 246 with them; with 32-pixel cells that is 8 rows against 7.
    m_pointLineHeight = pointShop ? kSlPointLine : 0;
    OnSized();
    UpdateScrollBar();
    Invalidate();
}

void UIItemShopWnd::OnSized() {
    m_rowCount = GridLength() / kCell;
    PlaceGripAndBar(GridLength());
    if (m_quickCheck) m_quickCheck->Move(kSlCheckX, m_h - kSlCheckRise);
}

void UIItemShopWnd::OnQuickCheck(int state) {
    // Stored for the exchange list too, but only the NPC list records the change. In playback the
    // box is set here to match the replayed state.
    g_windowMgr.m_itemShopOption = state;
    if (m_isExchange) return;
    RecordUIEvent(kQuickId, state, 0, 0);
    if (g_uiReplay.IsReplayPlayback() && m_quickCheck) m_quickCheck->m_state = state;
}

int UIItemShopWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kQuickId) OnQuickCheck(int(val2));
            return 0;
        case kMsgReloadData: RefillFrom(g_clientContext.ItemLists().m_itemShopList); return 0;
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1), kCornerGrip); return 0;
        case MsgNo(NpcWindowMsg::kShopMode):
            // The exchange list always shows the player's items.
            SetForm(m_isExchange || val1 != 0, !m_isExchange && val2 != 0);
            return 0;
        // val1 is 0 for the buy cart and anything else for a sell or exchange cart; the item
        // itself comes from the pending drag.
        case kMsgTakeDrop: TakeBack(int(val1)); return 0;
        default: return UIShopGridWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIItemShopWnd::BeginEntryDrag(const InventoryItem& item) {
    // An entry whose index the inventory holds offers its whole stack, so a stack of 30 starts a
    // drag of 30; any other entry offers 1.
    const bool held = g_clientContext.ItemLists().HasInventoryIndex(item.m_itemIndex);
    g_uiDrag.BeginDragItem(kFromShopList, item, held ? item.m_num : 1, -1);
}

std::string UIItemShopWnd::EntryBalloon(const InventoryItem& item) const {
    const std::string word = m_isExchange ? "Zobe" : shop_texts::CurrencyWord(m_pointShop);
    return shop_texts::BalloonText(item, m_sellMode != 0, word);
}

std::string UIItemShopWnd::EntryPrice(const InventoryItem& item) const {
    // An empty text makes DrawRows leave the price out.
    if (m_isExchange) return {};
    return shop_texts::PriceText(item, shop_texts::CurrencyMark(m_pointShop));
}

void UIItemShopWnd::OnDraw() {
    // The point lines take the last row's room.
    DrawShopBody(m_h - kFrameHeight - m_pointLineHeight, m_rowCount, (m_h - kSlListMargin) / kCell);
    if (m_h <= kFrameHeight) return;
    DrawRows();
    if (m_pointShop) DrawPointLines();
}

void UIItemShopWnd::DrawPointLines() {
    const CItemLists& lists = g_clientContext.ItemLists();
    const std::string name =
        CutTextToWidth(g_clientContext.PlayerName().GetPlayerName(), kSlNameCut, 0, 12, 0);
    const bool portal = g_clientContext.LoginValues().m_isPortal == 1;
    const std::string first =
        ShopPointsLine(portal ? kSlPortalPointsMsg : kSlPointsMsg, name.c_str(), lists.m_firstPoints);
    const std::string second = ShopPointsLine(kSlSecondPointsMsg, name.c_str(), lists.m_secondPoints);
    TextOut(kSlPointsX, m_h - kSlPointsRise, first.c_str(), int(first.size()), 0, 12, 0);
    // Stands above the first line: at a height of 312 this one is at 262 and the first at 291.
    TextOut(kSlPointsX, m_h - kSlSecondPointsRise, second.c_str(), int(second.size()), 0, 12, 0);
}

// Sells by double click: the normal press selects the entry and starts its drag, and that drag is
// dropped on the cart at once.
void UIItemShopWnd::OnLBtnDblClk(int x, int y) {
    if (!m_sellMode || !g_windowMgr.m_itemShopOption) return;
    UIWindow* cart = g_windowMgr.GetWindow(CartId());
    if (!cart) return;
    OnLBtnDown(x, y);
    DragInfo* drag = g_uiDrag.PendingItem();
    // The press may have started no drag, for instance on an empty row or in playback, so what is
    // pending has to be checked for its source.
    if (!drag || drag->m_source != kFromShopList) return;
    RecordItemDrop(x, y, drag, CartId());
    cart->OnDrop(x, y, drag);
}

void UIItemShopWnd::OnDrop(int, int, DragInfo* drag) {
    if (!drag || g_windowMgr.GetWindow(window_ids::kExchangeWnd)) return EndDrag();
    // A single piece needs no amount window, and the quick option sends a whole stack back from a
    // sell or exchange cart.
    const bool single = drag->m_value == 1, quick = g_windowMgr.m_itemShopOption != 0;
    const int source = drag->m_source;
    // A drag from the cart of the other form stays in the hand.
    if (m_isExchange && (source == kFromBuyCart || source == kFromSellCart)) {
        if (!m_sellMode) return;
        if (single || quick) return void(SendMsg(this, kMsgTakeDrop, 1, 0, 0, 0));
        return OpenAmountWindow(kSlBackFromExchangeCart);
    }
    if (source == kFromBuyCart) {
        if (m_sellMode) return;
        // The quick option has no say for the buy cart: a stack of 5 opens the amount window even
        // when it is on.
        if (single) return void(SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0));
        return OpenAmountWindow(kSlBackFromBuyCart);
    }
    if (source == kFromSellCart) {
        if (!m_sellMode) return;
        if (single || quick) return void(SendMsg(this, kMsgTakeDrop, 1, 0, 0, 0));
        return OpenAmountWindow(kSlBackFromSellCart);
    }
    // Drags from elsewhere, this list's own entries included, end here without effect.
    EndDrag();
}

void UIItemShopWnd::TakeBack(int fromSellCart) {
    if (const DragInfo* drag = g_uiDrag.PendingItem()) {
        // A copy whose count is the dragged amount, so the lists change by that amount and not by
        // the full stack in the cart.
        const InventoryItem item = shop_texts::ItemFromDrag(*drag);
        CItemLists& lists = g_clientContext.ItemLists();
        UIWindow* cart = nullptr;
        if (fromSellCart == 0) {
            // Nothing goes back to the shop list in this case, unlike below, where the pieces have
            // to move from the cart to the list.
            lists.RemovePurchaseItem(item);
            cart = g_windowMgr.GetWindow(window_ids::kItemPurchaseWnd);
        } else {
            lists.AddItemShopItem(item);
            lists.RemoveSellItem(item);
            cart = g_windowMgr.GetWindow(CartId());
        }
        if (cart) cart->SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
    }
    // Runs without a pending drag too. The drag ends last, after its record has been read.
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
    EndDrag();
}
