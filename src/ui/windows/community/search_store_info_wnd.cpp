// The store search window's controls, messages, statuses and result pages.
#include "ui/windows/community/search_store_info_wnd.h"

#include "context/client_context.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/text_button.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Builds the search window's controls, routes their messages and pages through results held in the
// shared window states. A kMsgRefresh with val1 = 1 carries a status to OnStatus; other values
// just bring the buttons and text up to date through Refresh. m_searching marks a running search,
// which OnStatus ends for most statuses. Paging uses results already held and otherwise asks the
// server, with m_page counting from 1.
constexpr int kStoreRadioWidth = 40;
constexpr int kStoreFindId = 324, kStorePreviousId = 275, kStoreNextId = 276;
constexpr int kStoreSellMsg = 1778, kStoreBuyMsg = 1779, kStorePreviousMsg = 1053, kStoreNextMsg = 1054;
constexpr int kStoreNotYetMsg = 1800, kStoreNoInfoMsg = 1797;
constexpr intptr_t kStoreNewList = 346;
constexpr uint32_t kStorePageColour = 0x8E8E8E, kStorePageHover = 0xEFB700;
constexpr char kStoreUi[] = "유저인터페이스\\";

UIEditCtrl* AddStoreEdit(UIWindow* parent, int x, bool enabled) {
    auto* edit = new UIEditCtrl;
    edit->Create(76, 16);
    edit->Move(x, 36);
    edit->SetMaxLength(50);
    edit->SetBackColor(232, 232, 232);
    edit->SetBorderColor(192, 192, 192);
    // The item name is the one edit enabled at the start; EnableByItemName opens the others once
    // it holds text.
    edit->m_isDisabled = enabled ? 0 : 1;
    parent->AddChild(edit);
    return edit;
}

UITextButton* AddStorePageButton(UIWindow* parent, int msg, int id) {
    auto* button = new UITextButton;
    button->SetTextAndStyle(GetMsgStr(msg), kStorePageColour, 0, 12, 0, 0);
    button->m_hoverColor = kStorePageHover;
    button->SetToolTip(GetMsgStr(msg));
    button->m_id = id;
    parent->AddChild(button);
    // Must follow the caption, and must run before the caller places the button, since OnCreate
    // uses the resulting width.
    button->FitToText();
    return button;
}

void SearchStoreBox(int msg) { g_windowMgr.ErrorMsg(GetMsgStr(msg), 0, 1, 0, 0, "메시지", 280, 120); }

}  // namespace

CWindowStates& StoreSearchStates() { return g_clientContext.WindowStates(); }

void UISerachStoreInfoWnd::OnCreate(int w, int h) {
    const int captions[2] = {kStoreSellMsg, kStoreBuyMsg};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new UIRadioBtn;
        // As wide as the gap to the next one: a wider button would lie over its neighbour and the edits,
        // and its empty part would show through the body.
        radio->Create(kStoreRadioWidth, 12);
        radio->Move(i == 0 ? 10 : 50, 40);
        radio->SetCaption(GetMsgStr(captions[i]));
        radio->m_id = kIdRadioButton;
        // Shows the type already held in m_storeType, so the buttons and the value used for a
        // request agree from the start.
        radio->m_state = i == m_storeType ? 1 : 0;
        AddChild(radio);
        m_typeButtons[i] = radio;
    }
    m_itemEdit = AddStoreEdit(this, 100, true);
    m_cardEdit = AddStoreEdit(this, 187, false);
    m_cardEdit->SetToolTip(GetMsgStr(msg_texts::kStoreCardTipMsg));
    m_lowestEdit = AddStoreEdit(this, 275, false);
    m_highestEdit = AddStoreEdit(this, 364, false);
    m_containsBox = new UICheckBox;
    m_containsBox->Create(160, 12);
    m_containsBox->SetBitmapsAndCaption(std::string(kStoreUi) + "checkbox_1.bmp",
                                        std::string(kStoreUi) + "checkbox_0.bmp",
                                        GetMsgStr(msg_texts::kStoreContainsMsg));
    m_containsBox->Move(100, 60);
    m_containsBox->m_id = kIdCheckBox;
    m_containsBox->m_state = m_contains;
    AddChild(m_containsBox);
    m_findButton = AddBitmapButton(this, std::string(kStoreUi) + "btn_find", kStoreFindId, w - 45, 56);
    // There is no item name yet, so there is nothing to find.
    m_findButton->SetDisabled(1);
    m_previousButton = AddStorePageButton(this, kStorePreviousMsg, kStorePreviousId);
    // The page buttons leave 20 pixels on either side of the middle: at w = 600 a button 50 wide
    // starts at 230 and the next one at 320.
    m_previousButton->Move(w / 2 - m_previousButton->m_w - 20, h - 21);
    m_nextButton = AddStorePageButton(this, kStoreNextMsg, kStoreNextId);
    m_nextButton->Move(w / 2 + 20, h - 21);
    MakeBaseButton();
    MakeCloseButton("", w);
    // Comes last because Refresh uses both page buttons, which must exist by then.
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

int UISerachStoreInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                  intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            switch (val1) {
                case kIdCloseButton:
                    // The search is ended with the mode first; then the marks and results, which
                    // live outside the window, are cleared so that a later window does not start
                    // with them.
                    g_uiMode.SendModeMsg(mode_msgs::kStoreSearchEnd, 0, 0, 0, 0);
                    StoreSearchStates().m_storeSearchMarkX = StoreSearchStates().m_storeSearchMarkY = -1;
                    StoreSearchStates().m_storeSearchChosenOwner = -1;
                    StoreSearchStates().m_shopSearchResults.clear();
                    g_windowMgr.DeleteWindow(window_ids::kSearchStoreInfoWnd);
                    return 0;
                case kIdCheckBox: m_contains = int32_t(val2); return 0;
                case kIdRadioButton:
                    for (int i = 0; i < 2; ++i) {
                        if (m_typeButtons[i] == sender) m_storeType = i;
                        // Both buttons get a state, so selecting one switches the other off.
                        m_typeButtons[i]->SendMsg(this, kCtlSetState, m_typeButtons[i] == sender ? 1 : 0, 0,
                                                  0, 0);
                    }
                    return 0;
                case kStoreFindId: Search(); return 0;
                default: break;
            }
            break;
        // The page buttons are text buttons, whose clicks come as this message rather than as
        // kMsgCommand.
        case kCtlTreeClick:
            if (val1 == kStorePreviousId) {
                if (m_page > 1) {
                    --m_page;
                    // Another result now lies under the mouse, so the old highlight is dropped
                    // until the next hover.
                    m_hoveredRow = -1;
                    Refresh();
                }
                return 0;
            }
            if (val1 == kStoreNextId) {
                NextPage();
                return 0;
            }
            break;
        case kMsgRefresh:
            if (val1 == 1)
                OnStatus(val2);
            else
                Refresh();
            return 0;
        default: break;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}

// The cache first; past it the server is asked for the next page while it holds more.
void UISerachStoreInfoWnd::NextPage() {
    m_hoveredRow = -1;
    const size_t count = StoreSearchStates().m_shopSearchResults.size();
    // With 10 rows to a page and 25 results, page 2 moves on from the cache because 20 < 25. On
    // page 3, 30 < 25 fails and the server is asked, if it has more.
    if (size_t(m_page) * kRowsPerPage < count) {
        ++m_page;
        Refresh();
    } else if (StoreSearchStates().m_shopSearchMorePages) {
        // The page is raised ahead of the answer, so the list stays blank until the results reach
        // that far.
        ++m_page;
        g_uiMode.SendModeMsg(mode_msgs::kStoreSearchNextPage, 0, 0, 0, 0);
    }
}

// The old status text goes first, so a status without a text of its own leaves the line empty.
// Search sends its too-many refusal through here as well.
void UISerachStoreInfoWnd::OnStatus(intptr_t status) {
    m_status.clear();
    switch (status) {
        // Nothing found: the old results and the more-pages mark go too, which leaves both page
        // buttons disabled.
        case 0:
            m_page = 1;
            StoreSearchStates().m_shopSearchResults.clear();
            StoreSearchStates().m_shopSearchMorePages = 0;
            m_status = GetMsgStr(msg_texts::kStoreNoneFoundMsg);
            break;
        case 1: m_status = GetMsgStr(msg_texts::kStoreTooManyMsg); break;
        case 2: m_status = GetMsgStr(msg_texts::kStoreNoMoreMsg); break;
        // Statuses 3 and 4 show a box and return, leaving m_searching and the Find button as they
        // were.
        case 3: SearchStoreBox(kStoreNotYetMsg); return;
        case 4:
            StoreSearchStates().m_storeSearchMarkX = StoreSearchStates().m_storeSearchMarkY = -1;
            StoreSearchStates().m_storeSearchChosenOwner = -1;
            SearchStoreBox(kStoreNoInfoMsg);
            return;
        // A new list starts on its first page; the results themselves are left alone here.
        case kStoreNewList: m_page = 1; break;
        default: break;
    }
    m_searching = 0;
    // Enabled regardless of the item name; the next drawing disables it again if the name is
    // empty.
    m_findButton->SetDisabled(0);
    Refresh();
}

void UISerachStoreInfoWnd::Refresh() {
    const CWindowStates& states = StoreSearchStates();
    // The searching text appears only while there are no results to show, so fetching over an
    // existing list does not replace the status.
    if (states.m_shopSearchResults.empty() && m_searching)
        m_status = GetMsgStr(msg_texts::kStoreSearchingMsg);
    m_previousButton->SetDisabled(m_page == 1 ? 1 : 0);
    // The same two conditions as in NextPage, so the button is enabled exactly when a click would
    // turn the page.
    const bool more =
        states.m_shopSearchMorePages || size_t(m_page) * kRowsPerPage < states.m_shopSearchResults.size();
    m_nextButton->SetDisabled(more ? 0 : 1);
    Invalidate();
}
