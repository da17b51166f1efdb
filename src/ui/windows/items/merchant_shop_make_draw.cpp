// The shop set-up window's drawing: the rows with their edits placed for the scroll position, the
// labels, the buying store's money, limit and weight bars, and the offered items.
#include "context/client_context.h"
#include "context/player_status.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/items/item_base_wnd.h"
#include "ui/windows/items/item_name_parts.h"
#include "ui/windows/items/merchant_shop_make_wnd.h"
#include "ui/windows/items/merchant_wnds.h"

namespace {

// Paints the shop set-up window for both kinds of shop. OnDraw also positions the row edits, so a
// change of m_firstRow moves them only at the next draw. It then paints labels and frames by shop
// kind, the title, the buying store's bars through DrawBuyingBars, and last the offered items from
// m_itemList.
constexpr int kMakeDrawOutside = 340;
constexpr uint32_t kMakeDrawBlack = 0x000000, kMakeDrawWhite = 0xFFFFFF, kMakeDrawRed = 0x0000FF;

}  // namespace

void UIMerchantShopMakeWnd::OnDraw() {
    ClearDC(255);
    DrawTitleBar(0, nullptr, m_w);
    FillRect(0, 17, m_w, m_h - 38, ColorChipArgb(2, 2));
    DrawButtonBar(2, m_w, m_buying ? 2 : 1);
    for (int i = 0; i < m_rowCount; ++i) {
        // Rows outside the visible range have their edits pushed 340 to the right, past the
        // window's edge, instead of being hidden. With m_firstRow 2 and four visible rows, rows 2
        // to 5 show, and row 3 lands at y 86.
        const bool shown = i >= m_firstRow && i < m_firstRow + m_visibleRows;
        const int y = (i - m_firstRow) * 32 + 54;
        if (m_priceEdits[i]) m_priceEdits[i]->Move(m_w - 89 + (shown ? 0 : kMakeDrawOutside), y);
        if (m_amountEdits[i]) m_amountEdits[i]->Move(m_w - 191 + (shown ? 0 : kMakeDrawOutside), y);
    }
    if (!m_buying) {
        for (int row = 0; row < m_visibleRows; ++row) {
            const int y = 44 + 32 * row;
            TextOut(m_w - 135, y + 13, GetMsgStr(msg_texts::kMakeDrawPriceLabel), 0, 0, 12, kMakeDrawBlack);
            DrawItemWinMid(3, y);
        }
    } else {
        // A buying store frames only the rows it really has, while the vending branch above frames
        // every visible row.
        for (int row = 0; row < std::min(int(m_rowCount), m_visibleRows); ++row) {
            const int y = 57 + 32 * row;
            TextOut(m_w - 125, y, GetMsgStr(msg_texts::kMakeDrawBuyPriceLabel), 0, 0, 12, kMakeDrawBlack);
            TextOut(m_w - 146, y, GetMsgStr(msg_texts::kPiecesText), 0, 0, 12, kMakeDrawBlack);
            // The text starts 13 below its frame, so y - 13 gives 44 + 32 * row, the same frame
            // position as in the vending branch.
            DrawItemWinMid(3, y - 13);
        }
    }
    // White text one pixel right of and below the black copy gives the title a shadow; the black
    // must be drawn second to lie on top.
    TextOut(17, 4, m_titleText.c_str(), 0, 0, 12, kMakeDrawWhite);
    TextOut(16, 3, m_titleText.c_str(), 0, 0, 12, kMakeDrawBlack);
    TextOut(2, 25, GetMsgStr(msg_texts::kMakeDrawNameLabel), 0, 0, 12, kMakeDrawBlack);
    if (m_buying) DrawBuyingBars();
    int row = 0;
    for (size_t i = size_t(m_firstRow); i < m_itemList.size() && row < m_visibleRows; ++i) {
        const InventoryItem& item = m_itemList[i];
        // A hidden entry takes no screen row, because row advances only after an item is drawn.
        if (UIItemBaseWnd::IsHiddenEntry(item)) continue;
        DrawItemWithCount(7, row * 32 + 48, item, false, false);
        DrawItemName(*this, 39, row * 32 + 57, item, kMakeDrawBlack, 0, 0, true);
        ++row;
    }
}

void UIMerchantShopMakeWnd::DrawBuyingBars() {
    // The returned value serves as the height of one bar: the limit goes into the lowest bar,
    // money and weight into the one above.
    const int bar = DrawButtonBar(2, m_w, 0);
    const char* limitCaption = GetMsgStr(msg_texts::kBuyLimitCaption);
    TextOut(5, m_h - bar + 5, limitCaption, 0, 0, 12, kMakeDrawBlack);
    if (m_limitEdit)
        TextOut(m_limitEdit->m_x + m_limitEdit->m_w + 4, m_h - bar + 5, "Zobe", 0, 0, 12, kMakeDrawBlack);
    TextOut(5, m_h - 2 * bar + 5, GetMsgStr(msg_texts::kMakeDrawMoneyLabel), 0, 0, 12, kMakeDrawBlack);
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    const std::string money = ThousandsText(status.m_money) + " Zobe";
    TextOutRight(155, m_h - 2 * bar + 5, money.c_str(), 0, 0, 12, kMakeDrawBlack);
    // At least 1, so the percentage below never divides by zero.
    const int64_t weightLimit = std::max<int64_t>(1, status.m_maxWeight);
    const std::string weight = FormatStr("Weight : %3d / %3d", int(status.m_weight), int(status.m_maxWeight));
    // The weight turns red from 50 percent, rounded down: 1000 of 2000 is red, 999 gives 49 and
    // stays black.
    TextOutRight(m_w - 20, m_h - 2 * bar + 5, weight.c_str(), 0, 0, 12,
                 int64_t(status.m_weight) * 100 / weightLimit >= 50 ? kMakeDrawRed : kMakeDrawBlack);
}
