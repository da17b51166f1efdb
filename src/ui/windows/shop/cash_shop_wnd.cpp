// The cash shop's controls, messages and pages, and the category kept between runs.
#include "ui/windows/shop/cash_shop_wnd.h"

#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "platform/registry.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_shell_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/shop/cash_shop_msgs.h"

namespace {

// Builds the cash shop's controls, answers its messages and keeps the picked category in the
// registry. Button presses arrive as kMsgCommand and go through OnCommand to a page change, a
// category pick, a search, a purchase or an emptied cart. Opening and picking a category both end
// in kRecount, which goes back to page 1 and sends kMsgRefresh to copy the category into
// m_itemList. The lists in g_clientContext are the source, while m_itemList and m_cartView are
// filtered copies that must be rebuilt after the source changes.
constexpr int kCashFirstCategoryTipMsg = 1846;
constexpr int kCashEditGrey = 215, kCashBarTop = 17, kCashBarLength = 463;
constexpr char kCashBasicFolder[] = "유저인터페이스\\basic_interface\\";
constexpr char kCashUiFolder[] = "유저인터페이스\\";
// The position is the category number used for the buttons, for m_cashCategories and for the saved
// registry value, so a reorder would change what a saved number means. The words are also the
// stems of the button pictures' file names, and the last one has to stay at kSearchCategory.
constexpr const char* kCashCategoryNames[UInCashWnd::kCategories] = {
    "신규", "인기", "한정", "임대장비", "영구장비", "버프", "회복", "기타", "검색"};

std::string CashCategoryKey() { return g_uiShell.ProgramKey() + "\\Orbmart"; }

// Returns null when no button was made, and the tip is then skipped; callers that keep the pointer
// test it before use.
UIBitmapButton* CashButton(UIWindow* parent, const std::string (&looks)[4], int id, int x, int y,
                           const char* tip) {
    UIBitmapButton* button = AddButtonWithLooks(parent, looks, id, x, y);
    if (button) button->SetToolTip(tip);
    return button;
}

// A button of one picture in every look.
UIBitmapButton* CashPageButton(UIWindow* parent, const char* name, int id, int x, int y, const char* tip) {
    const std::string picture = std::string(kCashBasicFolder) + name + ".bmp";
    const std::string looks[4] = {picture, picture, picture, picture};
    return CashButton(parent, looks, id, x, y, tip);
}

// name, name_a, name_b (and name_a disabled when asked) from the interface folder.
UIBitmapButton* CashActionButton(UIWindow* parent, const char* name, int id, int x, int y, const char* tip,
                                 bool disabledLook) {
    const std::string base = std::string(kCashUiFolder) + name;
    // Only the buy button asks for the disabled look, which reuses its _a picture.
    const std::string looks[4] = {base + ".bmp", base + "_a.bmp", base + "_b.bmp",
                                  disabledLook ? base + "_a.bmp" : std::string()};
    return CashButton(parent, looks, id, x, y, tip);
}

// The control is attached to the parent before it is returned, so callers keep the pointer just to
// reach the control.
UIEditCtrl2* CashEdit(UIWindow* parent, int w, int h, int x, int y, int maxLength) {
    auto* edit = new UIEditCtrl2;
    edit->Create(w, h);
    edit->Move(x, y);
    edit->SetMaxLength(maxLength);
    edit->SetBackColor(kCashEditGrey, kCashEditGrey, kCashEditGrey);
    parent->AddChild(edit);
    return edit;
}

}  // namespace

// The clamp makes the result a valid index for m_categoryButtons and m_cashCategories, which kOpen
// uses without a test of its own. A stored 12 gives 8, and a stored 0xFFFFFFFF reads as -1 and
// gives 0.
int UInCashWnd::ReadSavedCategory() {
    using namespace platform::registry;
    const auto value = QueryDword(Root::LocalMachine, CashCategoryKey(), "CASH_CATEGORY");
    // A DWORD read as signed: anything past 8 or below 0 is held at the ends.
    return value ? std::clamp(int32_t(*value), 0, kSearchCategory) : 0;
}

void UInCashWnd::WriteSavedCategory(int category) {
    using namespace platform::registry;
    SetDword(Root::LocalMachine, CashCategoryKey(), "CASH_CATEGORY", uint32_t(category));
}

// Writes into the record received with kMsgApplyLayout; before that message there is nowhere to
// store the place.
void UInCashWnd::StoreInfo() {
    if (!m_layout) return;
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
}

void UInCashWnd::OnCreate(int w, int h) {
    CItemLists& lists = g_clientContext.ItemLists();
    lists.ClearShopLists();
    m_cartView.clear();
    m_pageCount = m_page = 1;
    // Earlier search results are dropped before the refresh below, so a new window does not list
    // them if the search category is the current one.
    lists.m_cashCategories[kSearchCategory].clear();
    // This can run before the controls exist because RebuildGrid touches only the lists and the
    // redraw.
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
    MakeControls(w, h);
}

void UInCashWnd::MakeControls(int w, int h) {
    MakeCloseButton("Alt+X", 0);
    // The caption's width depends on the message text, so the field starts where the caption ends
    // and the find button is placed from the field. A caption 40 wide puts the field at 60 and the
    // button at 60 + 64 + 10 = 134.
    const int titleWidth = GetTextWidth(GetMsgStr(msg_texts::kCashSearchMsg), 0, 0, 12, 0);
    m_searchEdit = CashEdit(this, 64, 18, 20 + titleWidth, 22, 20);
    for (int n = 0; n < kCategories; ++n) {
        const std::string base = std::string(kCashBasicFolder) + kCashCategoryNames[n];
        // The b picture is the normal look and the a picture serves the other three, so the picked
        // category, which is disabled, stays highlighted.
        const std::string looks[4] = {base + "b.bmp", base + "a.bmp", base + "a.bmp", base + "a.bmp"};
        // The first eight tips are consecutive messages, so category 3 uses 1849; search has a
        // text of its own.
        const int tip = n == kSearchCategory ? msg_texts::kSearchText : kCashFirstCategoryTipMsg + n;
        m_categoryButtons[n] = CashButton(this, looks, kFirstCategoryId + n, 4, 74 + 45 * n, GetMsgStr(tip));
    }
    CashPageButton(this, "NC_FirstPage", kFirstPageId, 203, h - 55,
                   GetMsgStr(msg_texts::kCashFirstPageTipMsg));
    CashPageButton(this, "NC_PrevPage", kPrevPageId, 216, h - 55, "<=");
    CashPageButton(this, "NC_NextPage", kNextPageId, 276, h - 55, "=>");
    CashPageButton(this, "NC_LastPage", kLastPageId, 290, h - 55, GetMsgStr(msg_texts::kCashLastPageTipMsg));
    CashActionButton(this, "btn_buy", kBuyId, w - 150, h - 40, GetMsgStr(msg_texts::kCashBuyTipMsg), true);
    CashActionButton(this, "btn_cancel", kEmptyCartId, w - 100, h - 40,
                     GetMsgStr(msg_texts::kCashEmptyTipMsg), false);
    CashActionButton(this, "btn_close", kIdCloseButton, w - 50, h - 40,
                     GetMsgStr(msg_texts::kCashCloseTipMsg), false);
    CashActionButton(this, "btn_find", kFindId, m_searchEdit->m_x + 64 + 10, 22,
                     GetMsgStr(msg_texts::kSearchText), false);
    m_pointsEdit = CashEdit(this, 64, 14, 358, h - 38, 64);
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - 15, kCashBarTop, UIScrollBar::kVertical, kCashBarLength);
    m_scrollBar->SetRange(4, 4, 8);
    m_scrollBar->SetPos(0);
    // The bar starts hidden, as the cart is empty when the window is made.
    m_scrollBar->SetShow(0);
}

int UInCashWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                        intptr_t val4) {
    const int entries = int(m_cartView.size());
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1)); return 0;
        case MsgNo(CashShopMsg::kCartStep):
            // Only the sign of val1 counts, so any step moves one entry. The test for four entries
            // also keeps the clamp's upper bound at 1 or more; with two entries it would be -1,
            // below the lower bound, which std::clamp does not allow.
            if (entries >= 4) ScrollCart(std::clamp(m_cartScroll + (val1 < 0 ? -1 : 1), 0, entries - 3));
            return 0;
        case 9: ScrollCart(std::max(m_cartScroll - 1, 0)); return 0;
        // The outer max holds short carts at 0, where entries - 3 is zero or negative. With eight
        // entries the limit is min(5, 4) = 4.
        case 10: ScrollCart(std::max(0, std::min(m_cartScroll + 1, std::min(entries - 3, 4)))); return 0;
        case kMsgApplyLayout: {
            // The pointer is kept for StoreInfo, so the record has to outlive its use by this
            // window; a null val1 detaches it.
            m_layout = reinterpret_cast<WndInfo*>(val1);
            if (!m_layout) return 0;
            if (!m_layout->IsValid()) m_layout->Reset();
            Move(m_layout->x, m_layout->y);
            return 0;
        }
        case kMsgTakeDrop: TakeDrop(); return 0;
        case kMsgRefresh: RebuildGrid(); return 0;
        case MsgNo(CashShopMsg::kOpen): {
            const int saved = ReadSavedCategory();
            // Set before kRecount is sent, because the recount and the refresh both index the
            // lists with m_category.
            m_category = saved;
            if (UIBitmapButton* button = m_categoryButtons[saved]) {
                button->SetDisabled(1);
                button->Invalidate();
            }
            // The balances travel as intptr_t and are cut to unsigned 32 bits, so amounts above
            // INT32_MAX stay positive.
            m_cash = uint32_t(val1), m_points = uint32_t(val2);
            SendMsg(this, MsgNo(CashShopMsg::kRecount), 0, 0, 0, 0);
            return 0;
        }
        case MsgNo(CashShopMsg::kRecount): {
            const int length = int(g_clientContext.ItemLists().m_cashCategories[m_category].size());
            // Rounds up to whole pages: 17 items give (17 + 7) / 8 = 3. An empty category still
            // has one page, so the counter reads 1 / 1.
            m_pageCount = std::max(1, (length + kPageItems - 1) / kPageItems);
            m_page = 1;
            SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
            return 0;
        }
        case MsgNo(CashShopMsg::kBalances):
            m_cash = uint32_t(val1), m_points = uint32_t(val2);
            if (m_pointsEdit) m_pointsEdit->SetText("0");
            // New balances also empty the cart, by the same command as the button, so the total
            // and the scroll bar are reset with it.
            SendMsg(this, kMsgCommand, kEmptyCartId, 0, 0, 0);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UInCashWnd::OnCommand(int id) {
    switch (id) {
        case kIdCloseButton: {
            g_uiMode.SendModeMsg(mode_msgs::kCloseCashShop, 0, 0, 0, 0);
            g_windowMgr.DeleteWindow(window_ids::kCashShopWnd);
            // Return straight after the delete: a break would reach Invalidate on a window that
            // may be gone.
            return;
        }
        case kBuyId: return Purchase();
        case kPrevPageId:
            // The page cases only move m_page within 1 to m_pageCount and share the redraw below;
            // m_itemList already holds the whole category, so it needs no refill.
            if (m_page >= 2) --m_page;
            break;
        case kNextPageId:
            if (m_page < m_pageCount) ++m_page;
            break;
        case kFirstPageId: m_page = 1; break;
        case kLastPageId: m_page = m_pageCount; break;
        case kFindId: return Search();
        case kEmptyCartId: return EmptyCart();
        default:
            if (id >= kFirstCategoryId && id < kFirstCategoryId + kCategories)
                PickCategory(id - kFirstCategoryId);
            return;
    }
    Invalidate();
}

// The old button is released before the new one is disabled, so picking the current category again
// still leaves its button disabled. The caller passes an index already checked against
// kCategories.
void UInCashWnd::PickCategory(int category) {
    if (m_category >= 0 && m_category < kCategories && m_categoryButtons[m_category]) {
        m_categoryButtons[m_category]->SetDisabled(0);
        m_categoryButtons[m_category]->SetState(UIButton::kNormal);
    }
    if (m_categoryButtons[category]) m_categoryButtons[category]->SetDisabled(1);
    m_category = category;
    WriteSavedCategory(category);
    SendMsg(this, MsgNo(CashShopMsg::kRecount), 0, 0, 0, 0);
}

// Copies the whole category, not one page, and leaves out records with item index 0.
void UInCashWnd::RebuildGrid() {
    m_itemList.clear();
    for (const InventoryItem& item : g_clientContext.ItemLists().m_cashCategories[m_category])
        if (item.m_itemIndex != 0) m_itemList.push_back(item);
    Invalidate();
}

void UInCashWnd::RebuildCart() {
    m_cartView.clear();
    for (const InventoryItem& item : g_clientContext.ItemLists().m_purchaseList)
        if (item.m_itemIndex != 0) m_cartView.push_back(item);
    Invalidate();
}

// Clears the shared purchase list and this window's copy together; clearing one alone would leave
// the drawn cart and the list to be bought in disagreement.
void UInCashWnd::EmptyCart() {
    m_cartTotal = 0;
    g_clientContext.ItemLists().ClearPurchaseList();
    m_cartView.clear();
    m_cartScroll = 0;
    if (m_scrollBar) {
        m_scrollBar->SetPos(0);
        m_scrollBar->Invalidate();
        m_scrollBar->SetShow(0);
    }
    Invalidate();
}

// The position is stored unchecked, so callers bound it to the cart first.
void UInCashWnd::ScrollCart(int position) {
    m_cartScroll = position;
    if (m_scrollBar) {
        m_scrollBar->SetPos(position);
        m_scrollBar->Invalidate();
    }
    Invalidate();
}
