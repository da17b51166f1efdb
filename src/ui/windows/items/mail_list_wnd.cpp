// The mail list window's controls, views, pages, writing, sending and attaching.
#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/mail_auction_lists.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/multi_line_edit.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/text_button.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_text_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"
#include "ui/windows/items/mail_auction_texts.h"
#include "ui/windows/items/mail_list_msgs.h"
#include "ui/windows/items/mail_wnds.h"
#include "ui/windows/items/merchant_wnds.h"
#include "ui/windows/shop/shop_texts.h"

namespace ma = mail_auction;

namespace {

// Runs one window with two views, the paged mail list and the form for a new mail, chosen by
// m_writeView. Handlers change the state and then send kMsgRefresh, which lays out every control
// again and repaints. Items and money are attached and taken back by mode messages, while the
// window keeps its own copy for display. Mails and the send-busy flag live in the client context,
// so they are shared beyond this window.
constexpr int kMailSenderId = 281, kMailTitleId = 282, kMailPrevId = 275, kMailNextId = 276;
constexpr int kMailSendId = 264, kMailCancelId = 266, kMailMoneyInputId = 267, kMailSetMoneyId = 268;
constexpr int kMailNoTitleText = 1106, kMailMoneyOpenText = 1110;
constexpr int kMailAmountPurpose = 13, kMailFromInventory = 1, kMailAttachDrag = 15;
constexpr int kMailDragService = 14;
// What a take-back returns: everything, the item, the money.
constexpr intptr_t kMailBackAll = 0, kMailBackItem = 1, kMailBackMoney = 2;
constexpr uint32_t kSenderColour = 0x7687AF, kTitleColour = 0x545D81, kPageColour = 0x9FB3E1;
constexpr size_t kMailTitleField = 39, kMailRecipientField = 24, kMailBodyMax = 255;
constexpr char kBadWordText[] = "불량단어가 검출되어 메일을 보낼수 없습니다.";

// A reference to the shared lists, not a copy: setting mailSendBusy through it changes the
// context.
MailAuctionLists& MailLists() { return g_clientContext.WindowStates().m_mailAuction; }

UITextButton* MakeMailTextButton(UIWindow* parent, int id, uint32_t colour, const std::string& text) {
    auto* button = new UITextButton;
    button->SetTextAndStyle(text, colour, 0, 12, 0, 0);
    button->m_id = id;
    // Created off screen; Layout gives the button its place when its view is shown.
    button->Move(-100, -100);
    parent->AddChild(button);
    return button;
}

// One recipe for the single-line and multi-line edits, which differ only in class, size, limit and
// background. The parent gets the edit as a child, parked until Layout places it.
template <class Edit>
Edit* MakeMailEdit(UIWindow* parent, int w, int h, int maxLength, int backRed, int backGreen, int backBlue) {
    auto* edit = new Edit;
    edit->Create(w, h);
    edit->Move(-100, -100);
    edit->SetMaxLength(maxLength);
    edit->SetBackColor(backRed, backGreen, backBlue);
    edit->SetTextColor(129, 93, 84);
    parent->AddChild(edit);
    return edit;
}

UIEditCtrl* MakeLineEdit(UIWindow* parent, int w, int maxLength) {
    return MakeMailEdit<UIEditCtrl2>(parent, w, 16, maxLength, 255, 253, 246);
}

void MailModeMsg(int msg, intptr_t v1 = 0, intptr_t v2 = 0) { g_uiMode.SendModeMsg(msg, v1, v2, 0, 0); }

// Marks a refused text by turning it red. The normal colour is set first, so a mark from an
// earlier attempt disappears once the text passes. Without an isTextClean hook every text passes.
bool IsCleanText(UIEditCtrl* edit) {
    edit->SetTextColor(129, 93, 84);
    if (g_uiText.isTextClean && !g_uiText.isTextClean(edit->GetText())) {
        edit->SetTextColor(255, 0, 0);
        return false;
    }
    return true;
}

}  // namespace

int UIMailListWnd::PageCount(size_t mails) {
    // Rounds up: no mails give 0 pages, exactly kRowsPerPage give 1, and one more gives 2.
    return int(mails / kRowsPerPage + (mails % kRowsPerPage ? 1 : 0));
}

void UIMailListWnd::OnCreate(int, int) {
    auto* close = ma::AddBasicButton(this, "close2", kIdCloseButton, 288, 4);
    close->SetToolTip("Close");
    for (int r = 0; r < kRowsPerPage; ++r) {
        // The rows share one id per column, so a click is told apart only by the m_userValue that
        // LayoutRows stores.
        m_senders[r] = MakeMailTextButton(this, kMailSenderId, kSenderColour, "");
        m_titles[r] = MakeMailTextButton(this, kMailTitleId, kTitleColour, "");
    }
    m_prevPage = MakeMailTextButton(this, kMailPrevId, kPageColour, GetMsgStr(msg_texts::kMailPrevText));
    m_prevPage->SetToolTip(GetMsgStr(msg_texts::kMailPrevText));
    m_prevPage->FitToText();
    m_nextPage = MakeMailTextButton(this, kMailNextId, kPageColour, GetMsgStr(msg_texts::kMailNextText));
    m_nextPage->SetToolTip(GetMsgStr(msg_texts::kMailNextText));
    m_nextPage->FitToText();
    m_recipientEdit = MakeLineEdit(this, 110, 50);
    m_titleEdit = MakeLineEdit(this, 170, 50);
    m_bodyEdit = MakeMailEdit<UIEditCtrl3>(this, 238, 216, 198, 253, 237, 225);
    m_moneyEdit = MakeLineEdit(this, 65, 9);
    m_moneyText = new UIStaticText;
    m_moneyText->Create(65, 16);
    m_moneyText->SetTextColor(129, 93, 84);
    m_moneyText->m_isOpaque = 1;
    m_moneyText->m_backRed = 255, m_moneyText->m_backGreen = 253, m_moneyText->m_backBlue = 246;
    AddChild(m_moneyText);
    m_moneyInputButton = ma::AddBasicButton(this, "inputzobe", kMailMoneyInputId, -100, -100);
    m_setMoneyButton = ma::AddBasicButton(this, "setzobe", kMailSetMoneyId, -100, -100);
    // On read-only services the button is not made, so code that uses m_sendButton has to allow
    // for null.
    if (!ma::IsMailReadOnlyService())
        m_sendButton = ma::AddBasicButton(this, "send", kMailSendId, -100, -100);
    m_cancelButton = ma::AddBasicButton(this, "cancel2", kMailCancelId, -100, -100);
    g_windowMgr.SetFocusEdit(m_bodyEdit);
    // Comes last because the refresh runs Layout, which uses the controls made above.
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

// Places every control for the current view and parks those of the other. The list and write
// controls use overlapping areas, so a new control needs an entry here or it stays where it was
// created.
void UIMailListWnd::Layout() {
    const bool write = m_writeView != 0;
    ma::PlaceOrPark(m_prevPage, !write, 110, 382);
    ma::PlaceOrPark(m_nextPage, !write, 189, 382);
    if (!write) {
        m_prevPage->SetDisabled(m_page <= 1);
        m_nextPage->SetDisabled(m_page >= m_pageCount);
    }
    ma::PlaceOrPark(m_recipientEdit, write, 90, 34);
    ma::PlaceOrPark(m_titleEdit, write, 90, 65);
    ma::PlaceOrPark(m_bodyEdit, write, 41, 100);
    // The money edit with its set button and the money text with its input button exclude each
    // other; m_moneyInputOpen picks the pair.
    ma::PlaceOrPark(m_moneyEdit, write && m_moneyInputOpen, 135, 341);
    ma::PlaceOrPark(m_moneyText, write && !m_moneyInputOpen, 135, 343);
    ma::PlaceOrPark(m_moneyInputButton, write && !m_moneyInputOpen, 80, 338);
    ma::PlaceOrPark(m_setMoneyButton, write && m_moneyInputOpen, 88, 338);
    ma::PlaceOrPark(m_sendButton, write, 183, 374);
    ma::PlaceOrPark(m_cancelButton, write, 231, 374);
    LayoutRows();
}

// Rows take their mails here, so a click reaches the mail the row shows.
void UIMailListWnd::LayoutRows() {
    const std::vector<MailEntry>& mails = MailLists().mails;
    m_pageCount = PageCount(mails.size());
    // The list may have shrunk since the page was chosen: page 3 of a list now 2 pages long
    // becomes 2. The inner max keeps the upper bound at 1 for an empty list, where clamp would
    // otherwise get bounds in the wrong order.
    m_page = std::clamp(m_page, 1, std::max(1, m_pageCount));
    const size_t first = size_t(m_page - 1) * kRowsPerPage;
    for (int r = 0; r < kRowsPerPage; ++r) {
        const size_t at = first + size_t(r);
        // Rows past the last mail, and all rows in the write view, are parked with their old texts
        // and values left in place.
        const bool shown = !m_writeView && at < mails.size();
        const int y = 49 + 50 * r;
        if (shown) {
            const MailEntry& mail = mails[at];
            m_senders[r]->AssignText(mail.Sender());
            m_senders[r]->SetToolTip(mail.Sender().c_str());
            m_senders[r]->FitToWidth(120, 14);
            // The sender button carries the position in the list, while the title button below
            // carries the mail's own id. OnTextButton reads the two differently, so they must not
            // be swapped.
            m_senders[r]->m_userValue = int32_t(at);
            m_titles[r]->AssignText(mail.Title());
            m_titles[r]->FitToWidth(190, 14);
            m_titles[r]->m_userValue = mail.MailId();
        }
        ma::PlaceOrPark(m_senders[r], shown, 70, y - 17);
        ma::PlaceOrPark(m_titles[r], shown, 70, y);
    }
}

// Empties the attachment, recipient and money. With clear it also drops the title and body and
// returns to page 1; without it they are kept and the focus goes to the recipient. It only resets
// the window's copies: taking back what was attached is a separate kMailTakeBack message.
void UIMailListWnd::ResetForm(bool clear) {
    m_attached = InventoryItem();
    m_moneyInputOpen = 0;
    m_recipientEdit->SetText("");
    m_moneyEdit->SetText("");
    m_moneyText->SetText("", 0);
    if (clear) {
        m_titleEdit->SetText("");
        m_bodyEdit->SetText("");
        m_page = 1;
    } else {
        g_windowMgr.SetFocusEdit(m_recipientEdit);
    }
    // Send disables the button, and a reset makes it usable again. The shared busy flag is left as
    // it is.
    if (m_sendButton) m_sendButton->SetDisabled(0);
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

void UIMailListWnd::LeaveWriteView() {
    // A window opened only for writing has no list view to return to.
    if (m_writeOnly) return;
    m_writeView = 0;
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

void UIMailListWnd::OpenWriteView(const char* name) {
    m_writeView = 1;
    ResetForm(true);
    // The name is filled in after ResetForm, which empties the recipient field. Null leaves the
    // field empty.
    if (name) m_recipientEdit->SetText(name);
    // Whatever an earlier draft had attached is returned before the new one starts.
    MailModeMsg(mode_msgs::kMailTakeBack, kMailBackAll);
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

// Checks the form, then packs recipient, title and body into one mode message. A missing title, an
// open money input or a refused word ends it with a chat line, and the form stays as typed.
void UIMailListWnd::Send() {
    if (!m_sendButton) return;
    const std::string title = m_titleEdit->GetText();
    if (title.empty()) {
        ma::ChatLine(kMailNoTitleText, ma::kRedLine);
        g_windowMgr.SetFocusEdit(m_titleEdit);
        return;
    }
    bool clean = IsCleanText(m_titleEdit);
    // An amount still being typed has not been attached, so the player must set it first.
    if (m_moneyInputOpen) return ma::ChatLine(kMailMoneyOpenText, ma::kRedLine);
    // The body check stands on the left so that it runs even when the title already failed; both
    // fields then show their marks together.
    clean = IsCleanText(m_bodyEdit) && clean;
    const std::string body = ma::CutToField(m_bodyEdit->GetText(), kMailBodyMax);
    // The block is a length byte, the body and a zero. A body of "abc" gives 3, 'a', 'b', 'c', 0,
    // five bytes in all. The cut to 255 keeps the length within its one byte.
    std::string block(1, char(uint8_t(body.size())));
    block += body;
    block += '\0';
    if (!clean) return ma::ChatLine(kBadWordText, ma::kRedLine);
    m_sendButton->SetDisabled(1);
    MailAuctionLists& lists = MailLists();
    // While the shared flag is set no second request goes out.
    if (lists.mailSendBusy) return;
    const std::string recipient = ma::CutToField(m_recipientEdit->GetText(), kMailRecipientField);
    const std::string cutTitle = ma::CutToField(title, kMailTitleField);
    // The message carries bare pointers into local strings, so they hold only until this call
    // returns; a receiver that needs them longer must copy.
    g_uiMode.SendModeMsg(mode_msgs::kSendMail, reinterpret_cast<intptr_t>(recipient.c_str()),
                         reinterpret_cast<intptr_t>(cutTitle.c_str()),
                         reinterpret_cast<intptr_t>(block.data()), 0);
    lists.mailSendBusy = 1;
}

void UIMailListWnd::OpenMoneyInput() {
    // SetMoney leaves its figure in the edit and ResetForm empties it, so text here means an
    // amount was set before. It is taken back before a new one is typed.
    if (m_moneyEdit->GetTextLength() > 0) MailModeMsg(mode_msgs::kMailTakeBack, kMailBackMoney);
    g_windowMgr.SetFocusEdit(m_moneyEdit);
    // The last set amount is offered for editing.
    m_moneyEdit->SetText(m_moneyText->GetText().c_str());
    m_moneyInputOpen = 1;
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

void UIMailListWnd::SetMoney() {
    const int64_t held = g_clientContext.PlayerStatus().m_money;
    // Held money is capped at INT32_MAX before it becomes the upper bound, so the cast cannot
    // overflow. With 1,200 held, typing 5,000 gives 1,200 and a negative number gives 0. The held
    // amount must not be negative, or the bounds would cross.
    const int32_t money =
        int32_t(std::clamp<int64_t>(ma::EditNumber(m_moneyEdit), 0, std::min<int64_t>(held, INT32_MAX)));
    const std::string shown = ThousandsText(money);
    m_moneyText->SetText(shown, 0);
    m_moneyEdit->SetText(shown.c_str());
    m_moneyInputOpen = 0;
    // Index 0 marks the attachment as money, since items have a nonzero index. An amount of 0 only
    // closes the input.
    if (money > 0) MailModeMsg(mode_msgs::kAttachToMail, 0, money);
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

// Attaches the pending drag, whether it came straight from a drop or after the amount window.
// Outside the write view, or with nothing pending, it just ends the drag.
void UIMailListWnd::TakePendingItem() {
    const DragInfo* drag = g_uiDrag.PendingItem();
    if (m_writeView && drag) {
        // The mail holds one item, so the earlier one is returned before the new one is attached.
        if (m_attached.m_itemIndex != 0) MailModeMsg(mode_msgs::kMailTakeBack, kMailBackItem);
        m_attached = shop_texts::ItemFromDrag(*drag);
        SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
        MailModeMsg(mode_msgs::kAttachToMail, drag->m_id, drag->m_value);
    }
    // The drag ends last because its index and count are still read for the attach message.
    MailModeMsg(mode_msgs::kEndDrag);
}

void UIMailListWnd::OnDrop(int x, int y, DragInfo* drag) {
    if (g_windowMgr.GetWindow(window_ids::kExchangeWnd)) return UIWindow::OnDrop(x, y, drag);
    // Only items from the inventory can be attached; any other source just ends the drag.
    if (!drag || drag->m_source != kMailFromInventory) return MailModeMsg(mode_msgs::kEndDrag);
    if (drag->m_value != 1 && g_serviceSettings.serviceType == kMailDragService) {
        MailModeMsg(mode_msgs::kEndDrag);
        SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
    } else if (drag->m_value != 1) {
        // A stack asks for its amount first. The return below leaves the drag pending, so that
        // TakePendingItem can still find it.
        if (g_windowMgr.ShowWindow(window_ids::kItemDropCntWnd, 1))
            if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd))
                amount->SendMsg(this, MsgNo(AmountWndMsg::kSetMode), kMailAmountPurpose, 0, 0, 0);
        return;
    }
    SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0);
}

void UIMailListWnd::OnLBtnDown(int x, int y) {
    // Two strips on the left edge, each 20 pixels wide and 60 high, switch the views: y 17 to 76
    // is the list, 77 to 136 the new mail.
    if (x < 20 && y >= 17 && y <= 76) {
        if (m_writeView && !m_writeOnly) {
            // The view changes before ResetForm, because the refresh inside it lays out by this
            // flag.
            m_writeView = 0;
            ResetForm(true);
            MailModeMsg(mode_msgs::kMailListRequest);
        } else if (!m_writeView) {
            SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
        }
        return;
    }
    if (x < 20 && y >= 77 && y <= 136) {
        // No new mail on read-only services, and a second click in the write view must not wipe
        // the draft.
        if (ma::IsMailReadOnlyService() || m_writeView) return;
        MailModeMsg(mode_msgs::kMailTakeBack, kMailBackAll);
        m_writeView = 1;
        ResetForm(true);
        return;
    }
    // The attachment leaves the form as a mail drag. If it is dropped on the inventory window,
    // that window answers with kDropAttached, which clears m_attached here.
    if (m_writeView && m_attached.m_itemIndex != 0 && IsOnMailItem(x, y))
        return g_uiDrag.BeginDragItem(kMailAttachDrag, m_attached, m_attached.m_num, -1);
    UIFrameWnd::OnLBtnDown(x, y);
}

void UIMailListWnd::OnRBtnDown(int x, int y) {
    // Whether an item is attached is checked by the kShowItem handler.
    if (m_writeView && IsOnMailItem(x, y)) SendMsg(this, MsgNo(MailListMsg::kShowItem), 0, 0, 0, 0);
}

void UIMailListWnd::OnMouseHover(int x, int y) {
    if (!m_writeView || m_attached.m_itemIndex == 0 || !IsOnMailItem(x, y)) return;
    // The balloon hangs at the icon's drawing position, not at the mouse, so it does not follow
    // small movements.
    int sx = 249, sy = 333;
    ClientToScreen(&sx, &sy);
    const std::string text = ma::CountText(m_attached.GetDisplayName(), m_attached.m_num);
    g_uiMode.ShowBalloonText(text, sx, sy, uint32_t(-1));
}

void UIMailListWnd::OnButton(int id) {
    switch (id) {
        case kIdCloseButton:
            // Attachments are returned before the window goes, since its record of them goes with
            // it.
            MailModeMsg(mode_msgs::kMailTakeBack, kMailBackAll);
            g_windowMgr.DeleteWindow(window_ids::kMailListWnd);
            return;
        case kMailSendId: return Send();
        case kMailCancelId:
            MailModeMsg(mode_msgs::kMailTakeBack, kMailBackAll);
            // A write-only window closes on cancel; otherwise the list view comes back. Nothing
            // touches the members after the delete.
            if (m_writeOnly) return void(g_windowMgr.DeleteWindow(window_ids::kMailListWnd));
            m_writeView = 0;
            SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
            return;
        case kMailMoneyInputId: return OpenMoneyInput();
        case kMailSetMoneyId: return SetMoney();
        default: return;
    }
}

void UIMailListWnd::OnTextButton(int id, intptr_t data) {
    const std::vector<MailEntry>& mails = MailLists().mails;
    switch (id) {
        case kMailPrevId:
            if (m_page > 1) --m_page;
            break;
        case kMailNextId:
            if (m_page < m_pageCount) ++m_page;
            break;
        case kMailSenderId:
            // The stored position is checked again, since the shared list may have become shorter
            // after the row was laid out.
            if (ma::IsMailReadOnlyService() || data < 0 || size_t(data) >= mails.size()) return;
            OpenWriteView(mails[size_t(data)].Sender().c_str());
            return;
        // Here data is the mail's id, so it needs no check against the list.
        case kMailTitleId: MailModeMsg(mode_msgs::kOpenMail, data); return;
        default: return;
    }
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

int UIMailListWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnButton(int(val1)); return 0;
        case kMsgTakeDrop: TakePendingItem(); return 0;
        // The one place that lays out and repaints; handlers send this message rather than calling
        // Layout themselves.
        case kMsgRefresh:
            Layout();
            Invalidate();
            return 0;
        case kCtlTreeClick: OnTextButton(int(val1), val2); return 0;
        case MsgNo(MailListMsg::kShowItem):
            if (m_writeView && m_attached.m_itemIndex != 0)
                if (UIWindow* info = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
                    SendShowItem(*info, m_attached, this);
            return 0;
        // The value is a pointer to the name, read during this call; zero opens the form without a
        // recipient.
        case MsgNo(MailListMsg::kWrite): OpenWriteView(reinterpret_cast<const char*>(val1)); return 0;
        case MsgNo(MailListMsg::kDropAttached):
            // Without an attachment there is nothing to return, so a repeated message has no
            // effect.
            if (m_attached.m_itemIndex == 0) return 0;
            MailModeMsg(mode_msgs::kMailTakeBack, kMailBackItem);
            m_attached = InventoryItem();
            SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

// The 23 by 23 pixel area of the attached item's icon, both ends included. It starts one pixel
// inside the drawing position (249, 333), so the two must be moved together.
bool IsOnMailItem(int x, int y) { return x >= 250 && x <= 272 && y >= 334 && y <= 356; }
