// The equipment window's face: title, slot backgrounds, the worn items with their names, the drop
// highlight and the own window's arrow and bottom bar.
#include <string>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/tab_control.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/items/item_name_parts.h"
#include "ui/windows/status/equip_wnd.h"

namespace {

// Paints the window from back to front, since later pictures cover earlier ones: title, body, slot
// background, drop highlights, worn items, the figure, and for the own window the footer. A
// rolled-up window stops after its caption. The records come from SlotItem, which already chooses
// between own and viewed equipment and between the two pages, so the slot drawing is the same for
// all four cases.
constexpr uint32_t kEquipWhite = 0xFFFFFF, kEquipBlack = 0x000000;
constexpr int kNameBoxWidth = 70, kNameRowHeight = 12, kEquipRow = 26, kViewedNameBytes = 24;

const CBitmapRes* EquipPicture(const char* name) {
    return LoadUIBitmap((std::string("유저인터페이스\\basic_interface\\") + name).c_str());
}

struct SlotPlace {
    int iconX, iconY, nameX, nameY;
};

// Where a slot's icon and name sit (slots 0-9).
SlotPlace PlaceOfSlot(int slot) {
    const int T = UIEquipWnd::kSlotTop;
    if (slot >= 8) return slot == 8 ? SlotPlace{6, T + 18, 33, T + 25} : SlotPlace{251, T + 18, 172, T + 25};
    // Slots 0 to 3 run down the left side and 4 to 7 down the right, below the top pair 8 and 9.
    // Slot 5 is row 1 on the right: its icon goes to (251, 90) and its name to (172, 97).
    const int row = slot % 4;
    const bool left = slot < 4;
    return {left ? 6 : 251, T + 44 + kEquipRow * row, left ? 33 : 172, T + 51 + kEquipRow * row};
}

}  // namespace

void UIEquipWnd::OnDraw() {
    DrawBitmap(0, 0, EquipPicture("titlebar_fix.bmp"), 0);
    DrawBody(kMinimised, 0, nullptr);
    // Continues the line from the right end of the tabs to the window's edge; the tabs may not
    // exist yet.
    if (m_tabs) FillRect(m_tabs->m_x + m_tabs->m_w, 34, m_w - m_tabs->m_x - m_tabs->m_w, 1, 0xFFC3C3C3);
    std::string caption;
    if (IsViewed()) {
        const std::string& name = g_clientContext.EquipmentSets().m_inspectedLook.name;
        // The name is cut after 24 bytes; a shorter one passes unchanged.
        caption =
            FormatMsgText(GetMsgStr(msg_texts::kOthersEquipmentTitleMsg), {name.substr(0, kViewedNameBytes)});
    } else {
        caption = GetMsgStr(msg_texts::kEquipmentTitleText);
    }
    TextOut(17, 4, caption.c_str(), 0, 0, 12, kEquipWhite);
    TextOut(16, 3, caption.c_str(), 0, 0, 12, kEquipBlack);
    if (m_h == kMinimised) return;
    DrawBitmap(0, kSlotTop + 17, EquipPicture(IsViewed() ? "equipwin_bg.bmp" : "equipwin_bg2.bmp"), 0);
    // Drawn before the items so that icons and names stay on top of the highlight.
    DrawHighlights();
    if (m_page == 1) DrawBitmap(0, kSlotTop + 14, EquipPicture("equipwin_special.bmp"), 0);
    DrawSlots();
    DrawPreview();
    if (!IsViewed()) DrawOwnFooter();
}

void UIEquipWnd::DrawHighlights() {
    for (int slot : m_highlighted) {
        // Unused entries hold -1, and only slots 0 to 9 have a highlight position, so the arrow's
        // 15 is skipped too.
        if (slot < 0 || slot > 9) continue;
        const int x = slot < 4 || slot == 8 ? 4 : 248;
        // Slot 6 is row 2 on the right, giving (248, 123); slots 8 and 9 share y 45.
        const int y = slot >= 8 ? kSlotTop + 25 : (slot % 4) * kEquipRow + kSlotTop + 51;
        DrawBitmap(x, y, EquipPicture("item_invert.bmp"), 1);
    }
}

void UIEquipWnd::DrawSlots() {
    for (int slot = 0; slot < CEquipmentSets::kEquipSlots; ++slot) {
        const InventoryItem item = SlotItem(slot);
        // A slot record counts one piece; any other count is no worn item.
        if (item.m_itemIndex == 0 || item.m_num != 1) continue;
        const SlotPlace place = PlaceOfSlot(slot);
        DrawItemIcon(place.iconX, place.iconY, item, false);
        DrawItemNameInBox(*this, place.nameX, place.nameY, kNameBoxWidth, item, kNameRowHeight);
    }
}

void UIEquipWnd::DrawOwnFooter() {
    // The arrow belongs to the ordinary page only, the same condition under which SlotAt reports
    // its slot.
    if (m_page == 0) {
        const InventoryItem arrow = SlotItem(kArrowSlot);
        if (arrow.m_itemIndex != 0) {
            DrawItemIcon(m_w / 2 - 25, kSlotTop + 44, arrow, false);
            DrawItemNameInBox(*this, m_w / 2 - 25, kSlotTop + 68, kNameBoxWidth, arrow, kNameRowHeight);
        }
    }
    DrawBitmap(0, m_h - 20, EquipPicture("equipwin_bg3.bmp"), 0);
    // The picture shows what a click would do: "viewoff" while the status window is attached,
    // "viewon" while it is not. Detached, the window also draws its own bottom line.
    if (m_statusAttached) {
        DrawBitmap(5, m_h - 17, EquipPicture("viewoff.bmp"), 1);
    } else {
        FillRect(0, m_h - 1, m_w, 1, 0xFFC0C0C0);
        DrawBitmap(5, m_h - 17, EquipPicture("viewon.bmp"), 1);
    }
}
