// The opened mail: its text read from the body the server sent, the attachment box, taking, deleting,
// returning and answering.
#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/mail_auction_lists.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/mail_chat_his_box.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/mail_auction_texts.h"
#include "ui/windows/items/mail_list_msgs.h"
#include "ui/windows/items/mail_wnds.h"
#include "ui/windows/items/merchant_wnds.h"

namespace ma = mail_auction;

namespace {

// Shows one opened mail; taking, deleting and returning go out as mode messages with the mail id.
// The mail's fields sit in the OpenMail record shared through the client context, so that record
// must be filled before kMsgRefresh brings the body bytes. ShowMail then copies the item and money
// into members and the decoded text into the text box. Hovering, clicking and drawing use the
// copied item and money, while the title, sender and id are read from the record at each use.
constexpr int kViewReplyId = 264, kViewDeleteId = 265, kViewReturnId = 269;
constexpr int kViewHeldText = 1105;
constexpr size_t kViewMaxChunks = 14;
constexpr uint8_t kViewLineBreak = 35;
constexpr uint32_t kViewTextColour = 0x545D81, kViewTitleColour = 0x7687AF, kViewSenderColour = 0x9FB3E1;
constexpr uint32_t kViewBoxColour = 0xFFFFFDF6, kViewBoxHover = 0xFFFFDEB3;

OpenMail& Opened() { return g_clientContext.WindowStates().m_mailAuction.openMail; }

}  // namespace

bool UIMailViewWnd::HasItem() const { return m_attachment.GetItemId() != 0; }

namespace {

bool IsOnAttachmentBox(int x, int y) { return x >= 145 && x <= 278 && y >= 328 && y <= 362; }

}  // namespace

std::string MailBodyText(std::string_view body) {
    if (body.empty()) return {};
    // The cast keeps a length above 127 positive where plain char is signed. Example: the bytes 5,
    // H, e, l, l, o have size 6 = 5 + 1, so the result is "Hello" and no chunks are read.
    const size_t whole = uint8_t(body[0]);
    if (body.size() == whole + 1) return std::string(body.substr(1));
    std::string text;
    size_t at = 0;
    // Example: 2, H, i, 35, 3, y, o, u has size 8, not 2 + 1, so it is read in chunks: "Hi", a
    // line break, then "you". A break uses up one of the 14 passes just as text does.
    for (size_t chunk = 0; chunk < kViewMaxChunks && at < body.size(); ++chunk) {
        const uint8_t length = uint8_t(body[at++]);
        if (length == kViewLineBreak) {
            text += "\r\n";
            continue;
        }
        // A chunk that names more than the body holds ends the text at the body's end.
        const size_t taken = length > kViewLineBreak ? 0 : std::min<size_t>(length, body.size() - at);
        // The position is already past the length byte and at most body.size(), where substr still
        // gives an empty view instead of throwing. After a length above 35 nothing is skipped, so
        // the next byte is read as a new length.
        text.append(body.substr(at, taken));
        at += taken;
    }
    return text;
}

void UIMailViewWnd::OnCreate(int, int) {
    // The member starts at 0, so the frame colour has to be set before the first draw.
    m_boxColour = kViewBoxColour;
    auto* close = ma::AddBasicButton(this, "close2", kIdCloseButton, 288, 4);
    close->SetToolTip("Close");
    m_textBox = new UIChatHisBox3;
    m_textBox->Create(21, 100, 258, 216, 0);
    m_textBox->m_rowHeight = 18;
    m_textBox->m_bgRed = 253, m_textBox->m_bgGreen = 237, m_textBox->m_bgBlue = 225;
    AddChild(m_textBox);
    if (!ma::IsMailReadOnlyService()) {
        ma::AddBasicButton(this, "return", kViewReturnId, 135, 374);
        ma::AddBasicButton(this, "remail", kViewReplyId, 183, 374);
    }
    ma::AddBasicButton(this, "del", kViewDeleteId, 231, 374);
}

void UIMailViewWnd::ShowMail(std::string_view body) {
    const OpenMail& mail = Opened();
    // Starting from an empty record keeps the previous mail's item from showing when this mail has
    // none.
    m_attachment = InventoryItem();
    if (mail.itemId != 0) {
        m_attachment.SetItemId(mail.itemId);
        m_attachment.m_num = mail.itemCount;
        m_attachment.m_type = mail.itemType;
        m_attachment.m_isIdentified = mail.identified;
        m_attachment.m_stateFlag = mail.damaged;
        m_attachment.m_refiningLevel = mail.refine;
        for (size_t i = 0; i < mail.cards.size(); ++i) m_attachment.m_slot[i] = mail.cards[i];
    }
    m_money = mail.money;
    m_textBox->ClearItems();
    m_textBox->AddWrappedText(MailBodyText(body), kViewTextColour, "");
    Invalidate();
}

void UIMailViewWnd::OnButton(int id) {
    OpenMail& mail = Opened();
    switch (id) {
        case kIdCancel: m_attachment = InventoryItem(); break;
        case kIdCloseButton: g_windowMgr.DeleteWindow(window_ids::kMailViewWnd); return;
        case kViewReplyId:
            if (UIWindow* list = g_windowMgr.MakeWindow(window_ids::kMailListWnd))
                list->SendText(this, MsgNo(MailListMsg::kWrite), mail.sender.c_str());
            return;
        case kViewDeleteId:
            // Deleting is refused while an item or money is still attached. The item is checked in
            // the window's copy but the money in the shared record, which is why kMsgReloadData
            // clears both money values.
            if (HasItem() || mail.money != 0) return ma::ChatLine(kViewHeldText, ma::kRedLine);
            g_uiMode.SendModeMsg(mode_msgs::kDeleteMail, mail.mailId, 0, 0, 0);
            return;
        case kViewReturnId: {
            // The message carries a pointer to this local record, so the receiver has to use or
            // copy the name before SendModeMsg returns.
            const ma::NameRecord sender = ma::MakeNameRecord(mail.sender);
            g_uiMode.SendModeMsg(mode_msgs::kReturnMail, mail.mailId,
                                 reinterpret_cast<intptr_t>(sender.data()), 0, 0);
            return;
        }
        default: return;
    }
    Invalidate();
}

int UIMailViewWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnButton(int(val1)); return 0;
        case kMsgReloadData:
            m_attachment = InventoryItem();
            m_money = 0;
            Opened().money = 0;
            Invalidate();
            return 0;
        case kMsgRefresh: {
            const char* text = reinterpret_cast<const char*>(val2);
            // The count comes in val1 and the address in val2. Without usable text the body is
            // shown empty, but the item and money are still taken from the record.
            ShowMail(text && val1 > 0 ? std::string_view(text, size_t(val1)) : std::string_view());
            return 0;
        }
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIMailViewWnd::OnMouseShape(int x, int y) { g_uiInput.SetCursor(IsOnAttachmentBox(x, y) ? 2 : 0); }

void UIMailViewWnd::OnMouseHover(int x, int y) {
    // The highlight marks something to take, so an empty box keeps its plain colour. The window is
    // repainted only when the colour changes, not on every mouse move.
    const uint32_t colour =
        IsOnAttachmentBox(x, y) && (HasItem() || m_money != 0) ? kViewBoxHover : kViewBoxColour;
    if (colour != m_boxColour) {
        m_boxColour = colour;
        Invalidate();
    }
    if (!HasItem() || !IsOnMailItem(x, y)) return;
    int sx = 249, sy = 333;
    ClientToScreen(&sx, &sy);
    const std::string text = ma::CountText(m_attachment.GetDisplayName(), m_attachment.m_num);
    g_uiMode.ShowBalloonText(text, sx, sy, uint32_t(-1));
}

void UIMailViewWnd::OnLBtnDown(int x, int y) {
    if (IsOnAttachmentBox(x, y)) {
        if (HasItem() || m_money != 0)
            g_uiMode.SendModeMsg(mode_msgs::kTakeMailAttachment, Opened().mailId, 0, 0, 0);
        return;
    }
    UIFrameWnd::OnLBtnDown(x, y);
}

void UIMailViewWnd::OnRBtnDown(int x, int y) {
    if (!HasItem() || !IsOnMailItem(x, y)) return;
    if (UIWindow* info = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
        SendShowItem(*info, m_attachment, this);
}

void UIMailViewWnd::OnDraw() {
    ClearDC(0xFFFFFFFF);
    DrawBitmap(0, 0, LoadUIBitmap("유저인터페이스\\basic_interface\\maillist3_bg.bmp"), 0);
    const char* caption = GetMsgStr(msg_texts::kViewTitleText);
    TextOut(26, 4, caption, 0, 0, 12, 0xFFFFFF);
    TextOut(25, 3, caption, 0, 0, 12, 0x000000);
    const OpenMail& mail = Opened();
    // Centres the title: a width of 60 in a window of 300 gives 120. The second pass one pixel to
    // the right thickens the letters.
    const int titleX = (m_w - GetTextWidth(mail.title.c_str(), 0, 0, 12, 0)) / 2;
    TextOut(titleX, 40, mail.title.c_str(), 0, 0, 12, kViewTitleColour);
    TextOut(titleX + 1, 40, mail.title.c_str(), 0, 0, 12, kViewTitleColour);
    TextOutRight(280, 72, mail.sender.c_str(), 0, 0, 12, kViewSenderColour);
    FillRect(129, 327, 150, 2, m_boxColour);
    FillRect(129, 361, 150, 2, m_boxColour);
    FillRect(129, 327, 2, 36, m_boxColour);
    FillRect(277, 327, 2, 36, m_boxColour);
    if (m_money != 0) TextOutRight(195, 345, ThousandsText(m_money).c_str(), 0, 0, 12, kViewTextColour);
    if (HasItem()) DrawItemWithCount(249, 333, m_attachment, false, false);
}
