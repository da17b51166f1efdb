// The trade window's picture: backgrounds, labels, row frames, lock tints, both offers and the money.
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/dialogs/exchange_wnd.h"
#include "ui/windows/items/item_base_wnd.h"
#include "ui/windows/items/item_name_parts.h"

namespace {

// Paints the trade window from back to front: backgrounds, captions, greyed buttons, row frames,
// lock tints, then the offers and the money. OnDraw keeps that order and leaves the item columns
// to DrawOffers and the amounts to EdMoney. The items come from the window's own lists, while both
// amounts are read from the context's equipment sets at each draw.
constexpr uint32_t kEdWhite = 0xFFFFFF, kEdRed = 0x0000FF, kEdLabelGrey = 0xB4B4B4, kEdMoneyGrey = 0xC8C8C8;
constexpr char kEdFolder[] = "유저인터페이스\\";

// Builds the raised look from three passes: grey twice, one pixel apart, then black one pixel
// lower and last, so that it stays on top. The text ends at the given right edge.
void EdMoney(UIWindow& window, int right, int32_t amount) {
    char buffer[32];
    const char* text = FormatThousands(amount, buffer);
    window.TextOutRight(right - 1, 331, text, 0, 0, 16, kEdMoneyGrey);
    window.TextOutRight(right, 331, text, 0, 0, 16, kEdMoneyGrey);
    window.TextOutRight(right, 332, text, 0, 0, 16, 0);
}

}  // namespace

void UIExchangeWnd::OnDraw() {
    const std::string folder = kEdFolder;
    DrawBitmap(0, 0, LoadUIBitmap((folder + "basic_interface\\titlebar_fix2.bmp").c_str()), 0);
    DrawBitmap(0, 17, LoadUIBitmap((folder + "basic_interface\\exchange_bg2.bmp").c_str()), 0);
    TextOutWithOutline(123, m_h - 20, GetMsgStr(msg_texts::kEdShotLabelMsg), 0, kEdRed, kEdWhite, 0, 12, 1);
    const std::string title = FormatStr("%s : ", GetMsgStr(msg_texts::kEdTitleMsg));
    TextOut(13, 4, title.c_str(), 0, 0, 12, kEdWhite);
    TextOut(12, 3, title.c_str(), 0, 0, 12, 0);
    const std::string partner = PartnerLabel();
    TextOut(63, 4, partner.c_str(), 0, 0, 12, kEdLabelGrey);
    TextOut(62, 3, partner.c_str(), 0, 0, 12, 0);
    DrawBitmap(3, m_h - 23, LoadUIBitmap((folder + "btn_ok_dis.bmp").c_str()), 0);
    DrawBitmap(260, m_h - 23, LoadUIBitmap((folder + "btn_exchange_dis.bmp").c_str()), 0);
    for (int j = 0; j < kRows; ++j) {
        DrawItemWinMid(12, 20 + kRowHeight * j);
        DrawItemWinMid(291, 20 + kRowHeight * j);
    }
    // The tints go over the row frames but under the items, so locked offers stay readable. Each
    // runs from 21 to 331, just where the money text begins.
    if (m_ownLocked) FillRect(4, 21, 272, 310, ColorChipArgb(10, 6));
    if (m_partnerLocked) FillRect(283, 21, 272, 310, ColorChipArgb(10, 6));
    DrawOffers();
    const CEquipmentSets& sets = g_clientContext.EquipmentSets();
    EdMoney(*this, 220, sets.GetExchangeAmount());
    EdMoney(*this, 500, sets.GetPartnerExchangeAmount());
}

void UIExchangeWnd::DrawOffers() {
    const struct {
        const std::vector<InventoryItem>* list;
        int iconX;
    } columns[2] = {{&m_ownItems, 16}, {&m_partnerItems, 295}};
    for (const auto& column : columns) {
        int k = 0;
        // Rows are counted by k, not by list index, so a hidden entry leaves no gap: if entry 0 is
        // hidden, entry 1 is drawn in row 0 at y 21. Code that finds an entry from a row must skip
        // the same entries.
        for (const InventoryItem& item : *column.list) {
            if (k == kRows) break;
            if (UIItemBaseWnd::IsHiddenEntry(item)) continue;
            DrawItemWithCount(column.iconX, kRowHeight * k + 21, item, false, false);
            DrawItemName(*this, column.iconX + 32, kRowHeight * k + 29, item, 0, 0, 12, false);
            ++k;
        }
    }
}
