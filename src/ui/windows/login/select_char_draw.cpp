// The character selection window's drawing: background, slot counts and page, service labels,
// deletion dates, "Not Available" marks and the robe under each standing preview.
#include <cstring>
#include <string>

#include "context/character_info.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "context/resource_names.h"
#include "core/date_time.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/controls/button.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/login/login_ui_names.h"
#include "ui/windows/login/select_char_ids.h"
#include "ui/windows/login/select_char_wnd.h"

using namespace select_char;

namespace {

// Paints the character selection from the current records at each draw. OnDraw lays down the
// background and counts, then walks the three slots of the current page, drawing the robe, the
// figure and the marks over it. DrawDeleteDate also writes the preview's action, which the figure
// drawing reads, so a change of deletion state shows in the pose from the following draw on.
// Colours carry blue in the high byte and red in the low one: 0x0000FF is red.
constexpr uint32_t kSelectCharLabelColour = 0x5C5C5C, kSelectCharFrameColour = 0xE3CFC5,
                   kSelectCharCountColour = 0x996F5A, kSelectCharPageColour = 0x7F3CFF,
                   kSelectCharPagesColour = 0x666666, kSelectCharWhite = 0xFFFFFF, kSelectCharRed = 0x0000FF,
                   kSelectCharBlue = 0xFF0000;
constexpr int kSelectCharBoxX = 56, kSelectCharBoxY = 40, kSelectCharSlotStep = 163;

}  // namespace

void UISelectCharWnd::OnDraw() {
    DrawBitmap(0, 0, LoadUIBitmap((std::string(kLoginInterfaceFolder) + "win_select2.bmp").c_str()), 0);
    DrawSlotCounts();
    const CHARACTER_INFO* selected = Record(SelectedSlot());
    if (selected) {
        // The length is bounded by the field, so a map name that fills it without a terminator is
        // still read correctly.
        const std::string map(selected->mapName, strnlen(selected->mapName, sizeof selected->mapName));
        if (const char* name = g_clientContext.ResourceNames().GetMapDisplayName(map.c_str()))
            TextOut(70, 302, name, 0, 0, 12, 0);
    }
    for (int i = 0; i < 3; ++i) {
        // Page 2, box 1 is slot 7. The page stays below m_pageCount, so the slot stays inside
        // m_previews.
        const int slot = m_page * 3 + i;
        DrawServiceLabel(slot);
        const CHARACTER_INFO* record = Record(slot);
        if (record) {
            // The add-on mark appears when the character can be moved or renamed, the same values
            // that offer those menu entries.
            if (record->moveValue > 0 || record->renameValue > 0)
                DrawBitmap(kSelectCharBoxX + kSelectCharSlotStep * i + 6, kSelectCharBoxY + 5,
                           LoadUIBitmap((std::string(kLoginUIFolder) + "Add_Ons.bmp").c_str()), 1);
            const SlotPreview& p = m_previews[size_t(slot)];
            // Drawn before the figure so that the robe lies beneath it.
            DrawRobeSprite(p.job, g_clientContext.PlayerName().GetSex(), p.robe, p.x, p.y, true, p.action,
                           p.motion);
            DrawPreview(slot);
        }
        DrawNotAvailable(slot);
        DrawDeleteDate(record, slot);
    }
    // Repeated at each draw because a deletion date can pass while the selection stays the same;
    // the delete button then opens without a click.
    UpdateDeleteButtons();
}

void UISelectCharWnd::DrawNotAvailable(int slot) {
    if (NotAvailable(slot)) TextOut(slot % 3 * kSelectCharSlotStep + 82, 107, "Not Available", 0, 1, 18, 0);
}

void UISelectCharWnd::DrawSlotCounts() {
    const char kLabel[] = "(캐릭터/총 슬롯)";
    // Placed from the right edge inwards: the label ends about 10 pixels before it, and the count
    // is set to the left of the label.
    const int labelX = m_w - GetTextWidth(kLabel, 0, 0, 12, 0) - 10;
    TextOut(labelX, 200, kLabel, 0, 0, 11, kSelectCharLabelColour);
    const std::string count = FormatStr("%d / %d", g_clientContext.LoginValues().m_charCount, m_totalSlots);
    const int x = labelX - GetTextWidth(count.c_str(), 0, 0, 12, 0) - 10;
    DrawRoundFrame(x - 10, 195, m_w - x, 20, kSelectCharFrameColour);
    TextOutWithOutline(x, 200, count.c_str(), 0, kSelectCharCountColour, kSelectCharWhite, 0, 11, 0);
    // Pages count from 0 inside and from 1 on screen. The two parts are measured together for
    // centring but drawn apart, because each has its own colour.
    const std::string page = FormatStr("%d", m_page + 1), pages = FormatStr(" / %d", m_pageCount);
    const int pageX = (m_w - GetTextWidth((page + pages).c_str(), 0, 0, 12, 0)) / 2;
    TextOutWithOutline(pageX, 187, page.c_str(), 0, kSelectCharPageColour, kSelectCharWhite, 0, 11, 0);
    TextOutWithOutline(pageX + GetTextWidth(page.c_str(), 0, 0, 11, 0), 187, pages.c_str(), 0,
                       kSelectCharPagesColour, kSelectCharWhite, 0, 11, 0);
}

// Slots are dealt out in order: normal, then premium, then billing. With counts 9, 3 and 3, slots
// 0 to 8 get no label, 9 to 11 are premium and 12 to 14 billing.
void UISelectCharWnd::DrawServiceLabel(int slot) {
    const uint8_t* counts = g_clientContext.LoginValues().m_slotCounts;
    const int normal = counts[0], premium = counts[1], billing = counts[2];
    const char* label = nullptr;
    if (premium > 0 && slot >= normal && slot < normal + premium) {
        label = "Premium ";
    } else if (billing > 0 && slot >= normal + premium && slot < normal + premium + billing) {
        label = "Billing ";
    }
    if (!label) return;
    const int left = slot % 3 * kSelectCharSlotStep;
    TextOut(left + 136, 50, label, 0, 1, 15, kSelectCharRed);
    TextOut(left + 142, 63, "Service", 0, 1, 15, kSelectCharRed);
}

void UISelectCharWnd::DrawDeleteDate(const CHARACTER_INFO* record, int slot) {
    if (!record || slot < 0 || slot >= m_capacity) return;
    SlotPreview& preview = m_previews[size_t(slot)];
    if (record->deleteDate == 0) {
        // Returns the figure to its normal pose once a deletion has been cancelled.
        preview.action = 0;
        return;
    }
    const CDateTime date(int32_t(record->deleteDate));
    const std::string text = FormatCheckedMsg(
        GetMsgStr(msg_texts::kDeleteDateMsg),
        {date.GetMonth(), date.GetDay(), date.GetHour(), date.GetMinute(), date.GetSecond()});
    // Centres the text in a 126-pixel strip starting 64 pixels into the slot: a width of 100 in
    // the middle slot gives 13 + 163 + 64 = 240.
    const int x = (126 - GetTextWidth(text.c_str(), 0, 0, 12, 0)) / 2 + slot % 3 * kSelectCharSlotStep + 64;
    // Blue once the date has passed and deletion is open, red while it is still ahead.
    TextOut(x, 80, text.c_str(), 0, 0, 11, date.IsPast() ? kSelectCharBlue : kSelectCharRed);
    preview.action = kDeletionAction;
}
