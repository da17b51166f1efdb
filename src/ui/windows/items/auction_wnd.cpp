// The auction window's controls, tabs, searches and paging, registration, selection and pop-up.
#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/mail_auction_lists.h"
#include "context/player_name.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/text_button.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/auction_msg_msgs.h"
#include "ui/windows/items/auction_wnds.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/merchant_wnds.h"
#include "ui/windows/shop/shop_texts.h"

namespace ma = mail_auction;

namespace {

// Runs the auction's four tabs with one set of controls, made once and parked off the window when
// the current tab has no use for them. Children report to SendMsg, whose handlers change the
// members, send requests to the game mode and usually end in kMsgRefresh, which runs Layout and
// repaints. The entries live in lists held by the client context, not by the window. The selection
// is therefore kept as an auction id, with 0 for none, and looked up again when needed.
constexpr int kAuctionNameId = 274, kAuctionPrevId = 275, kAuctionNextId = 276, kAuctionAddId = 277;
constexpr int kAuctionFinishId = 278, kAuctionBuyId = 279, kAuctionSearchId = 280, kAuctionRadioId = 174;
constexpr int kAuctionViewTabId = 270;
constexpr int kAuctionFromInventory = 1;
// Searches by name and by number.
constexpr int kAuctionByName = 4, kAuctionByNumber = 5;
constexpr size_t kAuctionPagingNameBytes = 4;
constexpr int kAuctionPendingSet = 1074, kAuctionNoItem = 1073, kAuctionBadInput = 1072,
              kAuctionUnidentified = 1171, kAuctionConsumable = 1172;
// The index is also the search type OnRadio sends, next to 4 for a name and 5 for a number, so
// reordering the labels changes what is asked for.
constexpr int kCategoryTexts[UIAuctionWnd::kCategories] = {1091, 113, 1092, 1093};
constexpr int kCategoryX[UIAuctionWnd::kCategories] = {10, 73, 123, 173};
constexpr int kModeTexts[2] = {1061, 1094};
constexpr int kModeX[2] = {292, 362};
// The order must match the tab numbers: a picture's index is added to kAuctionViewTabId for the
// button's id, and OnButton subtracts it again for ChooseTab.
constexpr const char* kTabPictures[4] = {"auction_view", "auction_add", "auction_sell", "auction_buy"};
constexpr int kTabX[4] = {6, 77, 148, 218};
constexpr uint32_t kAuctionPageColour = 0xC0C0C0, kAuctionHover = 0x9A9AFF;
constexpr char kAuctionEmptyPicture[] = "유저인터페이스\\item\\담과.bmp";

// Returns a reference into the client context, so the entries and requestPending outlast this
// window and are still there when it is opened again.
MailAuctionLists& Auctions() { return g_clientContext.WindowStates().m_mailAuction; }

void AuctionModeMsg(int msg, intptr_t v1 = 0, intptr_t v2 = 0, intptr_t v3 = 0) {
    g_uiMode.SendModeMsg(msg, v1, v2, v3, 0);
}

// Like the helpers below, leaves the new control at -100, -100, out of sight until it is given a
// place.
UITextButton* MakeAuctionTextButton(UIWindow* parent, int id, uint32_t colour, const std::string& text) {
    auto* button = new UITextButton;
    button->SetTextAndStyle(text, colour, 0, 12, 0, 0);
    button->m_hoverColor = kAuctionHover;
    button->m_id = id;
    button->Move(-100, -100);
    parent->AddChild(button);
    return button;
}

UIBitmapButton2* MakePicture(UIWindow* parent) {
    auto* picture = new UIBitmapButton2;
    picture->Create(1, 1);
    ma::SetButtonPicture(picture, kAuctionEmptyPicture);
    picture->Move(-100, -100);
    parent->AddChild(picture);
    return picture;
}

UIEditCtrl* MakeAuctionEdit(UIWindow* parent, int w, int maxLength, const char* text) {
    auto* edit = new UIEditCtrl2;
    edit->Create(w, 16);
    edit->Move(-100, -100);
    edit->SetMaxLength(maxLength);
    edit->SetBackColor(255, 255, 255);
    parent->AddChild(edit);
    edit->SetText(text);
    return edit;
}

UIRadioBtn* MakeRadio(UIWindow* parent, int w, int text) {
    auto* radio = new UIRadioBtn;
    radio->Create(w, 12);
    // The category and mode radios share this id, so OnRadio can tell them apart only by the
    // sender's pointer.
    radio->m_id = kAuctionRadioId;
    radio->SetCaption(GetMsgStr(text));
    radio->Move(-100, -100);
    parent->AddChild(radio);
    return radio;
}

}  // namespace

// Turns a list entry into an inventory item, so that names and descriptions come from the same
// item code as elsewhere. Fields not copied here keep the defaults of a new item.
InventoryItem UIAuctionWnd::GetEntryItem(const AuctionEntry& entry) {
    InventoryItem item;
    item.SetItemId(entry.ItemId());
    item.m_type = entry.ItemType();
    item.m_num = entry.Count();
    item.m_isIdentified = entry.Identified();
    item.m_stateFlag = entry.Damaged();
    item.m_refiningLevel = entry.Refine();
    for (size_t i = 0; i < 4; ++i) item.m_slot[i] = entry.Card(i);
    return item;
}

void UIAuctionWnd::OnCreate(int w, int) {
    ma::AddBasicButton(this, "close", kIdCloseButton, w - 20, 4)->SetToolTip("Close");
    for (int t = 0; t < 4; ++t) {
        const std::string base = std::string("유저인터페이스\\basic_interface\\") + kTabPictures[t];
        const std::string looks[4] = {base + ".bmp", base + "_a.bmp", base + "_a.bmp", ""};
        m_tabButtons[t] = AddButtonWithLooks(this, looks, kAuctionViewTabId + t, kTabX[t], 264);
    }
    for (int r = 0; r < kRows; ++r) {
        m_pictures[r] = MakePicture(this);
        // Only the name gets an id of its own, which makes it the part of a row that answers
        // clicks; seller and bidder are plain text with the default id.
        m_names[r] = MakeAuctionTextButton(this, kAuctionNameId, 0, "");
        m_sellers[r] = MakeAuctionTextButton(this, kDefaultWindowId, 0, "");
        m_bidders[r] = MakeAuctionTextButton(this, kDefaultWindowId, 0, "");
    }
    m_prevPage =
        MakeAuctionTextButton(this, kAuctionPrevId, kAuctionPageColour, GetMsgStr(msg_texts::kMailPrevText));
    m_prevPage->SetToolTip(GetMsgStr(msg_texts::kMailPrevText));
    m_prevPage->FitToText();
    m_nextPage =
        MakeAuctionTextButton(this, kAuctionNextId, kAuctionPageColour, GetMsgStr(msg_texts::kMailNextText));
    m_nextPage->SetToolTip(GetMsgStr(msg_texts::kMailNextText));
    m_nextPage->FitToText();
    for (int c = 0; c < kCategories; ++c) m_categoryButtons[c] = MakeRadio(this, 60, kCategoryTexts[c]);
    for (int m = 0; m < 2; ++m) m_modeButtons[m] = MakeRadio(this, 70, kModeTexts[m]);
    m_searchEdit = MakeAuctionEdit(this, 80, 246, "");
    m_searchButton = ma::AddBasicButton(this, "search", kAuctionSearchId, -100, -100);
    m_searchButton->SetToolTip(GetMsgStr(msg_texts::kSearchText));
    m_registerPicture = MakePicture(this);
    m_registerName = MakeAuctionTextButton(this, kDefaultWindowId, 0, "");
    const std::string player = g_clientContext.PlayerName().GetPlayerName();
    m_playerName = MakeAuctionTextButton(this, kDefaultWindowId, 0, player);
    m_playerName->SetToolTip(player.c_str());
    m_playerName->FitToWidth(83, 14);
    m_startEdit = MakeAuctionEdit(this, 65, 11, "10,000,000");
    m_buyNowEdit = MakeAuctionEdit(this, 65, 11, "10,000,001");
    m_hoursEdit = MakeAuctionEdit(this, 28, 2, "");
    m_addButton = ma::AddBasicButton(this, "add", kAuctionAddId, -100, -100);
    m_cancelButton = ma::AddBasicButton(this, "cancel", kIdCancel, -100, -100);
    m_finishButton = ma::AddBasicButton(this, "finish", kAuctionFinishId, -100, -100);
    m_buyButton = ma::AddBasicButton(this, "buy", kAuctionBuyId, -100, -100);
    // Both calls go through the control pointers without checking them, so they must come after
    // everything above has been created.
    MarkRadios();
    Layout();
}

// Derives the place and disabled state of the controls from the tab, page and selection. It keeps
// nothing of its own, so a change to those members shows only after the next kMsgRefresh.
void UIAuctionWnd::Layout() {
    const bool view = m_tab == kViewTab, add = m_tab == kAddTab, sell = m_tab == kSellTab,
               buy = m_tab == kBuyTab;
    const bool selected = m_selectedId != 0;
    ma::PlaceOrPark(m_prevPage, view && m_page > 1, 325, 240);
    // While m_pageCount is still 0 there is no next page to offer, even on page 1.
    ma::PlaceOrPark(m_nextPage, view && m_page < m_pageCount, 400, 240);
    m_prevPage->SetDisabled(!(view && m_page > 1));
    m_nextPage->SetDisabled(!(view && m_page < m_pageCount));
    for (int c = 0; c < kCategories; ++c) ma::PlaceOrPark(m_categoryButtons[c], view, kCategoryX[c], 242);
    for (int m = 0; m < 2; ++m) ma::PlaceOrPark(m_modeButtons[m], view, kModeX[m], 272);
    ma::PlaceOrPark(m_searchEdit, view, 427, 270);
    ma::PlaceOrPark(m_searchButton, view, 515, 265);
    m_searchButton->SetDisabled(m_searchEdit->GetTextLength() == 0);
    ma::PlaceOrPark(m_startEdit, add, 162, 80);
    ma::PlaceOrPark(m_buyNowEdit, add, 240, 80);
    ma::PlaceOrPark(m_hoursEdit, add, 420, 80);
    ma::PlaceOrPark(m_addButton, add, 438, 265);
    // Centres the name in a column 83 wide that starts at 310: a width of 43 gives 20 + 310 = 330.
    ma::PlaceOrPark(m_playerName, add, (83 - m_playerName->m_w) / 2 + 310, 80);
    // One button serves two tabs: it is present throughout the add tab, but on the sell tab only
    // with a sale selected. OnButton picks the meaning by tab.
    ma::PlaceOrPark(m_cancelButton, add || (sell && selected), 496, 265);
    ma::PlaceOrPark(m_finishButton, sell && selected, 438, 265);
    ma::PlaceOrPark(m_buyButton, buy, 465, 265);
    m_buyButton->SetDisabled(!selected);
    PlaceRegisterItem();
    // Rows are placed by the drawing; a tab without rows parks them.
    for (int r = 0; r < kRows; ++r)
        for (UIWindow* control : {static_cast<UIWindow*>(m_pictures[r]), static_cast<UIWindow*>(m_names[r]),
                                  static_cast<UIWindow*>(m_sellers[r]), static_cast<UIWindow*>(m_bidders[r])})
            ma::PlaceOrPark(control, false, 0, 0);
}

void UIAuctionWnd::PlaceRegisterItem() {
    // Item id 0 stands for no item, here and in the other checks of m_registerItem.
    const bool shown = m_tab == kAddTab && m_registerItem.GetItemId() != 0;
    if (shown) {
        const std::string name = m_registerItem.GetDisplayName();
        // Measures the name as cut to 94 pixels, not the full one, or a long name would be pushed
        // to the left of its column. A cut width of 54 gives 20 + 63 = 83.
        const int cut = GetTextWidth(CutTextToWidth(name.c_str(), 94, 0, 12, 0), 0, 0, 12, 0);
        ma::PlaceOrPark(m_registerName, true, (94 - cut) / 2 + 63, 80);
    } else {
        ma::PlaceOrPark(m_registerName, false, 0, 0);
    }
    ma::PlaceOrPark(m_registerPicture, shown, 20, 74);
}

// Sends a state to each radio, 1 to the chosen one of either group and 0 to the others, so a
// former choice is switched off as well.
void UIAuctionWnd::MarkRadios() {
    for (int c = 0; c < kCategories; ++c)
        m_categoryButtons[c]->SendMsg(this, kCtlSetState, c == m_category, 0, 0, 0);
    for (int m = 0; m < 2; ++m) m_modeButtons[m]->SendMsg(this, kCtlSetState, m == m_searchMode, 0, 0, 0);
}

void UIAuctionWnd::ClearRegisterItem() {
    m_registerItem = InventoryItem();
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

// Searches the current list on each call and returns null when nothing is selected or the id is no
// longer listed. The pointer leads into the shared vector, so it must not be kept past a change to
// that list.
const AuctionEntry* UIAuctionWnd::SelectedEntry() const {
    if (m_selectedId == 0) return nullptr;
    for (const AuctionEntry& entry : Auctions().auctions)
        if (entry.AuctionId() == m_selectedId) return &entry;
    return nullptr;
}

// Brings the registration edits back within their limits. A price edit that has the focus is left
// alone, so that the text does not change under the player's typing.
void UIAuctionWnd::CorrectEdits() {
    if (!m_startEdit->IsFocusEdit())
        m_startEdit->SetText(ThousandsText(std::min(ma::EditNumber(m_startEdit), kMaxPrice)).c_str());
    if (!m_buyNowEdit->IsFocusEdit()) {
        const int32_t start = ma::EditNumber(m_startEdit);
        int64_t buyNow = ma::EditNumber(m_buyNowEdit);
        // The buy-now price must exceed the start price: a start of 500 with a buy-now of 400
        // becomes 501. The sum is taken in 64 bits because a start edit still in focus may hold
        // the largest int32_t. The cap on the next line has the last word.
        if (buyNow <= start) buyNow = int64_t(start) + 1;
        m_buyNowEdit->SetText(ThousandsText(std::min<int64_t>(buyNow, kMaxPrice)).c_str());
    }
    const int hours = ParseIntText(m_hoursEdit->GetText());
    // Unlike the prices, the hours are corrected even while the edit has the focus.
    if (hours > kMaxHours) m_hoursEdit->SetText(std::to_string(kMaxHours).c_str());
    if (hours < 0) m_hoursEdit->SetText("0");
}

void UIAuctionWnd::ChooseTab(int tab) {
    // The pop-up and the selection belong to an entry of the tab being left, so both go before the
    // new tab is set up.
    ClosePopUp();
    m_selectedId = 0;
    m_tab = tab;
    switch (tab) {
        case kViewTab:
            m_category = 0, m_searchMode = 0;
            MarkRadios();
            // Recorded to match the request below, so that RepeatSearch pages through this same
            // search.
            m_lastType = 0, m_lastNumber = 0;
            SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
            AuctionModeMsg(mode_msgs::kAuctionSearch, 0, 0, 1);
            return;
        case kAddTab:
            m_addButton->SetDisabled(0);
            m_registerItem = InventoryItem();
            m_startEdit->SetText("10,000,000");
            m_buyNowEdit->SetText("10,000,001");
            m_hoursEdit->SetText("");
            // Entering the tab sends 0; cancelling the registration or replacing the item already
            // put in sends 1.
            AuctionModeMsg(mode_msgs::kAuctionRegistration, 0);
            SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
            return;
        default:
            SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
            // The sell tab asks for list 0 and the buy tab for list 1.
            AuctionModeMsg(mode_msgs::kAuctionMyList, tab == kSellTab ? 0 : 1);
            return;
    }
}

void UIAuctionWnd::Register() {
    MailAuctionLists& lists = Auctions();
    const bool hasItem = m_registerItem.GetItemId() != 0;
    // Checked before the edits are read, so nothing more is sent while a request is open. Which
    // chat line appears depends on whether an item has been put in.
    if (lists.requestPending)
        return ma::ChatLine(hasItem ? kAuctionPendingSet : kAuctionNoItem, ma::kWhiteLine);
    if (!hasItem) return ma::ChatLine(kAuctionNoItem, ma::kWhiteLine);
    // Read saturating and capped as the edits' corrections cap them, so no typed price wraps.
    const int32_t start = std::min(ma::EditNumber(m_startEdit), kMaxPrice);
    const int32_t buyNow = std::min(ma::EditNumber(m_buyNowEdit), kMaxPrice);
    const int32_t hours = ma::EditNumber(m_hoursEdit);
    if (start > 0 && buyNow > 0 && hours > 0) {
        // Disabled along with the pending mark; ChooseTab enables the button again when the add
        // tab is entered.
        m_addButton->SetDisabled(1);
        AuctionModeMsg(mode_msgs::kAuctionRegister, start, buyNow, hours);
        lists.requestPending = 1;
        return;
    }
    ma::ChatLine(kAuctionBadInput, ma::kWhiteLine);
    // Focus goes to the first value that failed, from left to right: with a start of 100, a
    // buy-now of 0 and no hours, it is the buy-now edit.
    g_windowMgr.SetFocusEdit(start <= 0 ? m_startEdit : buyNow <= 0 ? m_buyNowEdit : m_hoursEdit);
}

void UIAuctionWnd::Search() {
    Auctions().auctions.clear();
    // Stays set until a kMsgRefresh arrives with val1 1.
    m_searching = 1;
    Invalidate();
    if (m_searchMode == 1) {
        m_lastType = kAuctionByNumber;
        m_lastNumber = ma::EditNumber(m_searchEdit);
        AuctionModeMsg(mode_msgs::kAuctionSearch, kAuctionByNumber, m_lastNumber, 1);
        return;
    }
    const std::string text = m_searchEdit->GetText();
    if (text.empty()) return;
    m_lastType = kAuctionByName;
    // The name kept for RepeatSearch is first cut to the kAuctionPagingNameBytes field, while the
    // request below carries a record made from the whole text.
    m_lastName = ma::MakeNameRecord(ma::CutToField(text, kAuctionPagingNameBytes));
    const ma::NameRecord whole = ma::MakeNameRecord(text);
    // The record is a local, so the pointer sent here is good only during the call.
    AuctionModeMsg(mode_msgs::kAuctionSearch, kAuctionByName, reinterpret_cast<intptr_t>(whole.data()), 1);
}

// Sends the last search again for another page. The value's meaning follows the type: the address
// of m_lastName for a name, the number itself for a number search, and 0 for a category.
void UIAuctionWnd::RepeatSearch(int page) {
    const intptr_t value = m_lastType == kAuctionByName     ? reinterpret_cast<intptr_t>(m_lastName.data())
                           : m_lastType == kAuctionByNumber ? m_lastNumber
                                                            : 0;
    AuctionModeMsg(mode_msgs::kAuctionSearch, m_lastType, value, page);
}

void UIAuctionWnd::TakePendingItem() {
    const DragInfo* drag = g_uiDrag.PendingItem();
    if (m_tab == kAddTab && drag) {
        // An item put in earlier is withdrawn before the new one is judged. If the new one is then
        // refused, the slot ends up empty, as the reset of m_registerItem below shows.
        if (m_registerItem.GetItemId() != 0) AuctionModeMsg(mode_msgs::kAuctionRegistration, 1);
        InventoryItem item = shop_texts::ItemFromDrag(*drag);
        // One piece is registered whatever the size of the dragged stack, matching the count of 1
        // in the kAuctionPutItem request.
        item.m_num = 1;
        m_registerItem = InventoryItem();
        // Only an identified item with a type above 2 is accepted; the others get a red chat line
        // and are not sent.
        if (!item.m_isIdentified) {
            ma::ChatLine(kAuctionUnidentified, ma::kRedLine);
        } else if (item.m_type <= 2) {
            ma::ChatLine(kAuctionConsumable, ma::kRedLine);
        } else {
            m_registerItem = item;
            const std::string name = item.GetDisplayName();
            m_registerName->AssignText(name);
            m_registerName->SetToolTip(name.c_str());
            // The same 94 pixels that PlaceRegisterItem centres the name in; change the two
            // together.
            m_registerName->FitToWidth(94, 14);
            const std::string picture = g_clientContext.ResourceNames().GetItemBmpPathById(
                item.m_itemName.c_str(), item.m_isIdentified);
            ma::SetButtonPicture(m_registerPicture, picture);
            m_registerPicture->SetToolTip(ma::CountText(name, 1).c_str());
            AuctionModeMsg(mode_msgs::kAuctionPutItem, item.m_itemIndex, 1);
        }
        SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
    }
    // Sent on each path, whether the item was taken, refused or missing, so that the drag comes to
    // an end. It goes last because drag is read above.
    AuctionModeMsg(mode_msgs::kEndDrag);
}

void UIAuctionWnd::OpenMsgWnd(int mode, bool buyNowPrice) {
    // An open dialog is deleted first, so the new one does not inherit an earlier auction or a
    // half-typed price.
    g_windowMgr.DeleteWindow(window_ids::kAuctionMsgWnd);
    UIWindow* dialog = g_windowMgr.MakeWindow(window_ids::kAuctionMsgWnd);
    if (dialog) {
        dialog->SendMsg(this, MsgNo(AuctionMsgWndMsg::kSetMode), mode, 0, 0, 0);
        // Without a selected entry in the current list the dialog still opens in its mode, but
        // gets no auction data.
        if (const AuctionEntry* entry = SelectedEntry(); entry && entry->ItemId() != 0) {
            const std::string name = GetEntryItem(*entry).GetDisplayName();
            const uint32_t price = buyNowPrice ? entry->BuyNowPrice() : entry->Price();
            SendAuctionData(*dialog, this, entry->AuctionId(), name.c_str(), price);
        }
    }
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

void UIAuctionWnd::ClosePopUp() {
    if (g_windowMgr.GetWindow(window_ids::kImgMenuWnd)) g_windowMgr.DeleteWindow(window_ids::kImgMenuWnd);
}

// Opens the menu beside the row of the given auction. This is how an entry gets selected on the
// view tab, where OnTextButton ignores a left click on a name.
void UIAuctionWnd::OpenPopUp(intptr_t auctionId) {
    if (m_tab != kViewTab) return;
    m_selectedId = int32_t(auctionId);
    const std::vector<AuctionEntry>& entries = Auctions().auctions;
    // Looks only at the first kRows entries, since the row found sets the menu's height on the
    // window.
    for (size_t i = 0; i < entries.size() && i < kRows; ++i)
        if (entries[i].AuctionId() == m_selectedId) m_selectedRow = int32_t(i);
    ClosePopUp();
    UIWindow* menu = g_windowMgr.MakeWindow(window_ids::kImgMenuWnd);
    if (!menu) return;
    menu->SendMsg(this, kCtlSetup, 0, 2,
                  reinterpret_cast<intptr_t>("유저인터페이스\\basic_interface\\auction_menu"), 0);
    menu->SendMsg(this, kCtlSetMenuId, auctionId, 0, 0, 0);
    menu->Resize(55, 40);
    // Names this window as the target; SendMsg handles the choice as kCtlImageMenuPick.
    menu->SendMsg(this, kCtlSetTarget, window_ids::kAuctionWnd, 0, 0, 0);
    // Rows are 40 apart: row 2 gives 72 + 80 = 152. The point is then converted, since the menu is
    // moved in screen coordinates.
    int x = 140, y = 72 + 40 * m_selectedRow;
    ClientToScreen(&x, &y);
    menu->Move(x, y);
    Invalidate();
}

// On the add tab the id is ignored and the item being registered is described. On the other tabs
// the id is looked up in the list, and one that is not found leaves item id 0, so no window opens.
void UIAuctionWnd::ShowDescription(intptr_t auctionId) {
    InventoryItem item = m_registerItem;
    if (m_tab != kAddTab) {
        item = InventoryItem();
        for (const AuctionEntry& entry : Auctions().auctions)
            if (entry.AuctionId() == auctionId) item = GetEntryItem(entry);
    }
    if (item.GetItemId() == 0) return;
    if (UIWindow* info = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
        SendShowItem(*info, item, this);
}

void UIAuctionWnd::OnRadio(UIWindow* sender) {
    // Applies to either group of radios. With a page count of 0, OnTextButton refuses both paging
    // buttons until a refresh brings a new count.
    m_page = 1, m_pageCount = 0;
    for (int c = 0; c < kCategories; ++c) {
        if (sender != m_categoryButtons[c]) continue;
        Auctions().auctions.clear();
        m_searching = 1;
        Invalidate();
        m_category = c;
        // A category is searched at once and recorded for paging, with its index as the type.
        m_lastType = c, m_lastNumber = 0;
        AuctionModeMsg(mode_msgs::kAuctionSearch, c, 0, 1);
    }
    // A mode radio sends no request; it only decides whether the next Search reads the edit as a
    // name or as a number.
    for (int m = 0; m < 2; ++m)
        if (sender == m_modeButtons[m]) m_searchMode = m;
    MarkRadios();
}

void UIAuctionWnd::OnButton(UIWindow* sender, int id) {
    switch (id) {
        case kIdCancel:
            if (m_tab == kAddTab) {
                // The mark lives in the client context, so if it were left set, Register would
                // still refuse after the window is opened again.
                Auctions().requestPending = 0;
                AuctionModeMsg(mode_msgs::kAuctionRegistration, 1);
                g_windowMgr.DeleteWindow(window_ids::kAuctionWnd);
            } else if (m_tab == kSellTab && m_selectedId != 0) {
                AuctionModeMsg(mode_msgs::kAuctionCancelSale, m_selectedId);
                RepeatSearch(1);
            }
            return;
        case kIdCloseButton: g_windowMgr.DeleteWindow(window_ids::kAuctionWnd); return;
        case kAuctionRadioId: return OnRadio(sender);
        case kAuctionAddId: return Register();
        case kAuctionFinishId:
        case kAuctionBuyId:
            // The number is the dialog's mode. Both buttons pass false, so the dialog shows the
            // entry's current price, not its buy-now price.
            if (m_selectedId != 0) OpenMsgWnd(id == kAuctionFinishId ? 2 : 3, false);
            return;
        case kAuctionSearchId: return Search();
        default:
            // Ids 270 to 273 stand for tabs 0 to 3.
            if (id >= kAuctionViewTabId && id < kAuctionViewTabId + 4) ChooseTab(id - kAuctionViewTabId);
            return;
    }
}

void UIAuctionWnd::OnTextButton(int id, intptr_t data) {
    switch (id) {
        case kAuctionNameId:
            // On the sell and buy tabs a click on a name selects its auction, whose id comes in
            // data; the refresh below then shows the buttons that need a selection.
            if (m_tab != kSellTab && m_tab != kBuyTab) return;
            m_selectedId = int32_t(data);
            break;
        case kAuctionPrevId:
        case kAuctionNextId: {
            const int page = m_page + (id == kAuctionNextId ? 1 : -1);
            // Refuses a step past either end before m_page changes: next on page 3 of 3 gives 4
            // and returns without a request.
            if (page < 1 || page > m_pageCount) return;
            m_page = page;
            RepeatSearch(m_page);
            break;
        }
        default: return;
    }
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

void UIAuctionWnd::OnDrop(int x, int y, DragInfo* drag) {
    // While the exchange window is open, the drop is left to the base window and nothing is put up
    // for auction.
    if (g_windowMgr.GetWindow(window_ids::kExchangeWnd)) return UIWindow::OnDrop(x, y, drag);
    // The item is not passed on: TakePendingItem reads it from g_uiDrag and also ends the drag.
    // Drops from other sources just end the drag below.
    if (drag && drag->m_source == kAuctionFromInventory) return void(SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0));
    AuctionModeMsg(mode_msgs::kEndDrag);
}

void UIAuctionWnd::OnLBtnDown(int x, int y) {
    if (y <= 17) UIFrameWnd::OnLBtnDown(x, y);
}

// A left release on the window itself does the same as a right one: after the base class has
// handled it, the pop-up closes and the selection is dropped.
void UIAuctionWnd::OnLBtnUp(int x, int y) {
    UIFrameWnd::OnLBtnUp(x, y);
    OnRBtnUp(x, y);
}

void UIAuctionWnd::OnRBtnUp(int, int) {
    ClosePopUp();
    m_selectedId = 0;
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

int UIAuctionWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnButton(sender, int(val1)); return 0;
        case kMsgTakeDrop: TakePendingItem(); return 0;
        // Pick 1 opens the buy-now dialog with the buy-now price; any other pick opens a bid with
        // the current price.
        case kCtlImageMenuPick: OpenMsgWnd(val1 == 1 ? 1 : 0, val1 == 1); return 0;
        case kMsgRefresh:
            // val1 1 marks the end of a search and a nonzero val2 brings the page count. The
            // window's own refreshes send zeros, so they redraw without disturbing either.
            if (val1 == 1) m_searching = 0;
            if (val2 != 0) m_pageCount = int32_t(val2);
            Layout();
            Invalidate();
            return 0;
        case kCtlTreeClick: OnTextButton(int(val1), val2); return 0;
        case kCtlTreeRight:
            if (val1 == kAuctionNameId) OpenPopUp(val2);
            return 0;
        case kCtlBitmapButtonRight: ShowDescription(val1); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
