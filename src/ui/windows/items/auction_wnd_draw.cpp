// The auction window's drawing: each tab's background, title and column heads, the result rows with
// their pictures, names, prices and dates, the page count, and the add tab's item, edits and fee.
#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/mail_auction_lists.h"
#include "context/resource_names.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/text_button.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/items/auction_wnds.h"
#include "ui/windows/items/merchant_wnds.h"

namespace ma = mail_auction;

namespace {

// Paints the auction window for the tab in m_tab and, while painting, fills and places the row
// buttons. OnDraw lays down the background, title and column heads, then hands the add tab to
// DrawAddTab and the other three to DrawRows. DrawRows reads the auctions list shared through
// g_clientContext, so that list has to belong to the tab being shown. DrawAddTab corrects the
// edits before it works out the fee.
constexpr uint32_t kAuctionWhite = 0xFFFFFF, kAuctionBlack = 0x000000, kAuctionPageText = 0xC0C0C0;
constexpr uint32_t kAuctionSelectedRow = 0xFFFEDFE3, kAuctionSearchLine = 0xFFFE9499,
                   kAuctionEditLine = 0xFFC2C2C2;
// Indexed by m_tab unchecked, so the tab must stay within 0 to 3; the sell and buy tabs share a
// picture.
constexpr const char* kAuctionBackgrounds[4] = {"auction_bg_0.bmp", "auction_bg_1.bmp", "auction_bg_2.bmp",
                                                "auction_bg_2.bmp"};

struct AuctionHead {
    int text, x;
};
constexpr AuctionHead kViewHeads[] = {{1061, 88}, {1062, 177}, {1063, 327}, {1064, 401}, {1065, 480}};
constexpr AuctionHead kAddHeads[] = {{1061, 88}, {1062, 180}, {1063, 334}, {1067, 406}, {1068, 490}};

// Columns of a tab's rows: start and width of the name, prices, name of the other party and date.
struct AuctionColumns {
    int rowY, rowStep, pictureX, nameWidth, priceX, priceWidth, partyX, partyWidth, dateX, dateWidth;
};
constexpr AuctionColumns kViewColumns = {70, 34, 21, 86, 156, 150, 309, 72, 459, 90};
// The seller column ends at 309 + 72 = 381, and the bidder column, just as wide, at 384 + 72 =
// 456, short of the date at 459.
constexpr int kViewBidderX = 384;
constexpr AuctionColumns kListColumns = {72, 38, 20, 99, 170, 171, 344, 93, 440, 109};

// 0xRRGGBB as a colour reference.
uint32_t ColourRef(int32_t rgb) {
    // Red and blue change places and the top byte is dropped: 0x112233 becomes 0x332211.
    const uint32_t v = uint32_t(rgb);
    return (v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF);
}

}  // namespace

void UIAuctionWnd::OnDraw() {
    ClearDC(0xFFFFFFFF);
    const std::string folder = "유저인터페이스\\basic_interface\\";
    DrawBitmap(0, 0, LoadUIBitmap((folder + kAuctionBackgrounds[m_tab]).c_str()), 0);
    // The tab's own text is found by adding m_tab to 1056, so the order of Tab must match the
    // texts 1056 to 1059.
    const std::string title =
        FormatStr("%s - %s", GetMsgStr(msg_texts::kAuctionText), GetMsgStr(1056 + m_tab));
    // The white copy, one pixel right and down, must come first so that the black one lies over
    // it.
    TextOut(11, 3, title.c_str(), 0, 0, 12, kAuctionWhite);
    TextOut(10, 2, title.c_str(), 0, 0, 12, kAuctionBlack);
    TextOut(16, 30, GetMsgStr(msg_texts::kItemText), 0, 0, 12, kAuctionBlack);
    if (m_tab == kViewTab)
        for (const AuctionHead& head : kViewHeads)
            TextOut(head.x, 30, GetMsgStr(head.text), 0, 0, 12, kAuctionBlack);
    if (m_tab == kAddTab) {
        for (const AuctionHead& head : kAddHeads)
            TextOut(head.x, 30, GetMsgStr(head.text), 0, 0, 12, kAuctionBlack);
        TextOut(233, 82, "/", 0, 0, 12, kAuctionBlack);
        return DrawAddTab();
    }
    if (m_tab >= kSellTab) {
        TextOut(97, 30, GetMsgStr(msg_texts::kItemNameText), 0, 0, 12, kAuctionBlack);
        TextOut(206, 30, GetMsgStr(msg_texts::kPriceAndBuyNowText), 0, 0, 12, kAuctionBlack);
        TextOut(471, 30, GetMsgStr(msg_texts::kEndTimeText), 0, 0, 12, kAuctionBlack);
        // Must agree with DrawRows, which puts the bidder in this column on the sell tab and the
        // seller on the buy tab.
        TextOut(375, 30, GetMsgStr(m_tab == kSellTab ? msg_texts::kBuyerText : msg_texts::kSellerText), 0, 0,
                12, kAuctionBlack);
    }
    DrawRows();
}

void UIAuctionWnd::DrawRows() {
    const std::vector<AuctionEntry>& entries = g_clientContext.WindowStates().m_mailAuction.auctions;
    const AuctionColumns& cols = m_tab == kViewTab ? kViewColumns : kListColumns;
    // Measures the text as cut to the column, so an overlong name starts at about the column's
    // left edge rather than before it. A text 90 pixels wide in the view tab's price column starts
    // at 156 + (150 - 90) / 2 = 186.
    const auto centred = [this](int start, int width, const std::string& text) {
        return start + (width - GetTextWidth(CutTextToWidth(text.c_str(), width, 0, 12, 0), 0, 0, 12, 0)) / 2;
    };
    // An empty name returns early and leaves the button's text, tooltip and place as they were.
    // The tooltip gets the full name, whatever FitToWidth does to the one shown.
    const auto party = [&](UITextButton* button, const std::string& name, int x, int y) {
        if (name.empty()) return;
        button->AssignText(name);
        button->SetToolTip(name.c_str());
        button->FitToWidth(cols.partyWidth, 14);
        ma::PlaceOrPark(button, true, centred(x, cols.partyWidth, name), y);
    };
    // The button arrays hold kRows slots, so a longer list is cut: 12 entries give 5 rows, an
    // empty list none.
    const size_t rows = std::min<size_t>(entries.size(), kRows);
    for (size_t r = 0; r < rows; ++r) {
        const AuctionEntry& entry = entries[r];
        const int y = cols.rowY + cols.rowStep * int(r);
        // Filled before the row's texts so that they stay on top. Id 0 means no selection, so an
        // entry with id 0 is not marked.
        if (entry.AuctionId() == m_selectedId && m_selectedId != 0)
            FillRect(1, y - 8, 548, 31, kAuctionSelectedRow);
        const InventoryItem item = GetEntryItem(entry);
        // Without an item id the row's name and picture buttons are left untouched, but prices,
        // parties and date are still drawn.
        if (item.GetItemId() != 0) {
            const std::string name = item.GetDisplayName();
            UITextButton* button = m_names[r];
            button->AssignText(name);
            button->SetToolTip(name.c_str());
            button->m_userValue = entry.AuctionId();
            if (m_tab == kViewTab)
                button->m_normalColor = button->m_curColor = ColourRef(item.GetCardColour());
            button->FitToWidth(cols.nameWidth, 14);
            ma::PlaceOrPark(button, true, centred(68, cols.nameWidth, name), y);
            const std::string picture = g_clientContext.ResourceNames().GetItemBmpPathById(
                item.m_itemName.c_str(), item.m_isIdentified);
            ma::SetButtonPicture(m_pictures[r], picture);
            m_pictures[r]->SetToolTip(ma::CountText(name, item.m_num).c_str());
            m_pictures[r]->m_id = entry.AuctionId();
            ma::PlaceOrPark(m_pictures[r], true, cols.pictureX, y - 4);
        }
        const std::string prices = FormatStr("%s / %s", ThousandsText(entry.Price()).c_str(),
                                             ThousandsText(entry.BuyNowPrice()).c_str());
        TextOut(centred(cols.priceX, cols.priceWidth, prices), y + 2, prices.c_str(), 0, 0, 12,
                kAuctionBlack);
        // The view tab shows both parties side by side; the sell and buy tabs the other party only.
        if (m_tab != kSellTab) party(m_sellers[r], entry.Seller(), cols.partyX, y);
        if (m_tab != kBuyTab)
            party(m_bidders[r], entry.Bidder(), m_tab == kViewTab ? kViewBidderX : cols.partyX, y);
        const std::string date = ma::LocalDate(entry.EndTime());
        TextOut(centred(cols.dateX, cols.dateWidth, date), y + 2, date.c_str(), 0, 0, 12, kAuctionBlack);
    }
    if (m_tab != kViewTab) {
        if (entries.empty())
            TextOut(
                200, 100,
                GetMsgStr(m_tab == kSellTab ? msg_texts::kNothingOnSaleMsg : msg_texts::kNothingBoughtMsg), 0,
                0, 12, kAuctionBlack);
        return;
    }
    FillRect(428, 286, 78, 1, kAuctionSearchLine);
    m_searchButton->SetDisabled(m_searchEdit->GetTextLength() == 0);
    // Entries win over m_searching, so a list still present keeps its page count while a search
    // runs.
    if (!entries.empty())
        TextOut(362, 242, FormatStr("%d / %d", int(m_page), int(m_pageCount)).c_str(), 0, 0, 12,
                kAuctionPageText);
    else if (m_searching)
        TextOut(250, 100, GetMsgStr(msg_texts::kStoreSearchingMsg), 0, 0, 12, kAuctionBlack);
    else
        TextOut(200, 100, GetMsgStr(msg_texts::kCashNothingFoundMsg), 0, 0, 12, kAuctionBlack);
}

void UIAuctionWnd::DrawAddTab() {
    PlaceRegisterItem();
    FillRect(164, 96, 63, 1, kAuctionEditLine);
    FillRect(242, 96, 63, 1, kAuctionEditLine);
    FillRect(417, 96, 24, 1, kAuctionEditLine);
    // Has to come before Fee reads m_hoursEdit, so that the fee shown fits the corrected hours.
    CorrectEdits();
    TextOut(526, 82, "Z", 0, 0, 12, kAuctionBlack);
    TextOutRight(520, 82, ThousandsText(Fee(ParseIntText(m_hoursEdit->GetText()))).c_str(), 0, 0, 12,
                 kAuctionBlack);
}

// 10 hours cost 120,000; 60 count as 48 and cost 576,000, and a negative number costs 0.
int32_t UIAuctionWnd::Fee(int hours) { return std::clamp(hours, 0, kMaxHours) * kFeePerHour; }
