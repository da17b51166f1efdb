// The mail list window's drawing: the view's background and title, the mails of the page with their
// envelopes and dates, and the write view's labels and attachment.
#include "context/client_context.h"
#include "context/mail_auction_lists.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/items/mail_auction_texts.h"
#include "ui/windows/items/mail_wnds.h"

namespace {

// Paints the background and title of the current view, then either the page's mail rows or the
// write view's labels and attachment. Sender and title texts are not painted here, since they are
// child buttons placed by LayoutRows; the two must agree on page and row positions.
constexpr uint32_t kMailWhite = 0xFFFFFF, kMailBlack = 0x000000, kMailDateColour = 0x7777FF,
                   kMailLabelColour = 0x9FB3E1;

}  // namespace

void UIMailListWnd::OnDraw() {
    ClearDC(0xFFFFFFFF);
    const char* background = m_writeView ? "유저인터페이스\\basic_interface\\maillist2_bg.bmp"
                                         : "유저인터페이스\\basic_interface\\maillist1_bg.bmp";
    DrawBitmap(0, 0, LoadUIBitmap(background), 0);
    const char* title = GetMsgStr(m_writeView ? msg_texts::kMailWriteTitle : msg_texts::kMailListTitle);
    // The white copy lies one pixel right and down, so the black one must be drawn after it to
    // stay on top.
    TextOut(26, 4, title, 0, 0, 12, kMailWhite);
    TextOut(25, 3, title, 0, 0, 12, kMailBlack);
    if (!m_writeView) return DrawRows();
    TextOut(47, 37, FormatStr("%s:", GetMsgStr(msg_texts::kMailToLabel)).c_str(), 0, 0, 12, kMailLabelColour);
    TextOut(55, 68, FormatStr("%s:", GetMsgStr(msg_texts::kMailTitleLabel)).c_str(), 0, 0, 12,
            kMailLabelColour);
    if (m_attached.m_itemIndex != 0) DrawItemWithCount(249, 333, m_attached, false, false);
}

void UIMailListWnd::DrawRows() {
    const std::vector<MailEntry>& mails = g_clientContext.WindowStates().m_mailAuction.mails;
    if (mails.empty()) return;
    // Pages count from 1, so page 1 starts at entry 0 and page 2 at kRowsPerPage. A page of 0
    // would wrap in size_t; LayoutRows keeps m_page at 1 or more.
    const size_t first = size_t(m_page - 1) * kRowsPerPage;
    for (size_t r = 0; r < kRowsPerPage && first + r < mails.size(); ++r) {
        const MailEntry& mail = mails[first + r];
        // Rows lie 50 pixels apart, at 49, 99, 149, the same formula as in LayoutRows.
        const int y = 49 + 50 * int(r);
        // Only a mail whose byte 44 is zero gets the envelope.
        if (mail.bytes[44] == 0)
            DrawBitmap(36, y - 10, LoadUIBitmap("유저인터페이스\\basic_interface\\envelop.bmp"), 1);
        TextOut(200, y - 14, mail_auction::LocalDate(mail.SendTime()).c_str(), 0, 0, 11, kMailDateColour);
    }
    TextOut(148, 383, FormatStr("%d / %d", int(m_page), int(m_pageCount)).c_str(), 0, 0, 12,
            kMailLabelColour);
}
