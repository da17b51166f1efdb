// The cash shop's face: the page counter, the two balances and the cart total, the catalogue page
// and the cart's shown entries.
#include <algorithm>
#include <string>

#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/items/item_name_parts.h"
#include "ui/windows/shop/cash_shop_wnd.h"

namespace {

// Paints the whole cash shop window from members that other methods have already filled, and
// changes none of them. OnDraw takes the current page's slice of m_itemList and up to four entries
// of m_cartView from m_cartScroll on. Both halves go through DrawCashEntryHead for the picture and
// the name, then place prices and counts at fixed offsets from the row's top.
constexpr uint32_t kCashWhite = 0xFFFFFF, kCashShadow = 0x000000, kCashBlack = 0x000000;

// The result is a std::string with its own characters, so nothing refers to the local buffer after
// the return.
std::string CashCommas(int64_t value) {
    char buffer[32];
    return FormatThousands(value, buffer);
}

// The price is narrowed to unsigned 32 bits before it is widened, so it prints without a minus
// sign.
std::string CashPriceText(const InventoryItem& item) {
    return " " + CashCommas(uint32_t(item.m_realPrice)) + " C";
}

}  // namespace

void UInCashWnd::OnDraw() {
    const int h = m_h;
    DrawBitmap(0, 0, LoadUIBitmap("유저인터페이스\\basic_interface\\NC_BackGround3.bmp"), 0);
    TextOut(20, 26, GetMsgStr(msg_texts::kCashSearchMsg), 0, 0, 12, kCashBlack);
    const std::string pages = std::to_string(m_page) + " / " + std::to_string(m_pageCount);
    TextOutRight(270, h - 55, pages.c_str(), 0, 0, 12, kCashBlack);
    const std::string points = FormatCheckedMsg(GetMsgStr(msg_texts::kCashPointsMsg), {CashCommas(m_points)});
    const std::string cash = FormatCheckedMsg(GetMsgStr(msg_texts::kCashCashMsg), {CashCommas(m_cash)});
    TextOutWithShadow(74, h - 36, points.c_str(), 0, kCashWhite, kCashShadow, 0, 12);
    TextOutWithShadow(74, h - 17, cash.c_str(), 0, kCashWhite, kCashShadow, 0, 12);
    TextOutWithShadow(260, h - 36, GetMsgStr(msg_texts::kFreeCashUseText), 0, kCashWhite, kCashShadow, 0, 12);
    TextOutWithShadow(427, h - 36, "C", 0, kCashWhite, kCashShadow, 0, 12);
    const std::string total = "Total              :      " + CashCommas(m_cartTotal);
    TextOutWithShadow(260, h - 17, total.c_str(), 0, kCashWhite, kCashShadow, 0, 12);
    TextOutWithShadow(427, h - 17, "C", 0, kCashWhite, kCashShadow, 0, 12);

    // Pages count from 1, so page 2 starts at entry 8; a page of 0 is treated as page 1.
    const size_t first = size_t(std::max(m_page - 1, 0)) * kPageItems;
    for (size_t s = 0; s < kPageItems && first + s < m_itemList.size(); ++s) {
        const InventoryItem& item = m_itemList[first + s];
        // Slots run down the left column first and then the right: slot 5 lands at x 257, y 56 +
        // 106 * 1 = 162.
        const int x0 = s < 4 ? 71 : 257, y0 = kFirstRowY + kRowHeight * int(s % 4);
        DrawCashEntryHead(item, x0, y0, x0 + 90);
        TextOut(x0 + 112, y0 + 64, GetMsgStr(msg_texts::kCashPriceMsg), 0, 0, 12, kCashBlack);
        TextOutRight(x0 + 152, y0 + 84, CashPriceText(item).c_str(), 0, 0, 12, kCashBlack);
    }
    // The second test ends a short cart early: with five entries scrolled to 2, rows 0 to 2 are
    // drawn and the fourth stays blank.
    for (int r = 0; r < 4 && m_cartScroll + r < int(m_cartView.size()); ++r) {
        const InventoryItem& entry = m_cartView[size_t(m_cartScroll + r)];
        const int y0 = kFirstRowY + kRowHeight * r;
        DrawCashEntryHead(entry, 453, y0, 535);
        TextOut(565, y0 + 24, GetMsgStr(msg_texts::kCashPriceMsg), 0, 0, 12, kCashBlack);
        TextOut(550, y0 + 42, CashPriceText(entry).c_str(), 0, 0, 12, kCashBlack);
        TextOut(565, y0 + 66, GetMsgStr(msg_texts::kCashCountMsg), 0, 0, 12, kCashBlack);
        const std::string count =
            " " + std::to_string(entry.m_num) + " " + GetMsgStr(msg_texts::kCashPiecesMsg);
        TextOutRight(590, y0 + 84, count.c_str(), 0, 0, 12, kCashBlack);
    }
}

// An item without a resource name gets no picture, but its name is still drawn.
void UInCashWnd::DrawCashEntryHead(const InventoryItem& item, int x0, int y0, int nameCentre) {
    if (const char* resource = item.GetResName(); resource && *resource)
        DrawBitmap(x0, y0,
                   LoadUIBitmap((std::string("유저인터페이스\\collection\\") + resource + ".bmp").c_str()),
                   1);
    // Measured where nothing shows, then centred in a box of its own width.
    const int width = DrawItemName(*this, 0, -30, item, kCashBlack, 0, 0, false);
    // Half the measured width is taken off the centre: a name 60 wide centred on 161 starts at
    // 131.
    DrawItemNameInBox(*this, nameCentre - width / 2, y0 + 4, width, item, 12);
}
