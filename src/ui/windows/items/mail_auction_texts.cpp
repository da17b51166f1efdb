// Chat lines, dates, typed numbers and field cuts of the mail and auction windows.
#include "ui/windows/items/mail_auction_texts.h"

#include <cstring>

#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/local_date_text.h"
#include "ui/ui_text_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace mail_auction {

namespace {
// Helpers that turn stored values into display text, cut typed text to byte widths, and build or
// place controls. CutToField is the base of the fixed-width fields: it stops at character
// boundaries, and MakeNameRecord relies on its limit for the copy. The placing helper hides a
// control as well as moving it to kParked on both axes.
constexpr int kParked = -100;
}  // namespace

void ChatLine(const std::string& text, uint32_t colour) {
    // The chat window is shown first, so the line that follows has a visible place to appear.
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, text.c_str(), colour, 0, 0);
}

void ChatLine(int msgId, uint32_t colour) { ChatLine(std::string(GetMsgStr(msgId)), colour); }

std::string LocalDate(uint32_t seconds) { return LocalDateText(seconds, msg_texts::kDateFormatMsg); }

std::string CutToField(std::string_view text, size_t width) {
    size_t head = 0;
    while (head < text.size()) {
        const size_t next = g_uiText.CharNext(text, head);
        // Whole characters only: with width 5 and two-byte characters the ends are 2, 4 and 6, so
        // the cut falls at 4.
        if (next > width) break;
        head = next;
    }
    return std::string(text.substr(0, head));
}

NameRecord MakeNameRecord(std::string_view name) {
    NameRecord record{};
    const std::string cut = CutToField(name, sizeof record);
    // The cut is at most the record's 24 bytes, so the copy fits. A name that fills them all
    // leaves no terminating zero.
    std::memcpy(record.data(), cut.data(), cut.size());
    return record;
}

int32_t EditNumber(UIEditCtrl* edit) { return edit ? ParseThousands(edit->GetText()) : 0; }

UIBitmapButton* AddBasicButton(UIWindow* parent, const std::string& name, int id, int x, int y) {
    const std::string base = "유저인터페이스\\basic_interface\\" + name;
    const std::string looks[4] = {base + ".bmp", base + "_a.bmp", base + "_a.bmp", ""};
    return AddButtonWithLooks(parent, looks, id, x, y);
}

void SetButtonPicture(UIBitmapButton* button, const std::string& name) {
    // Counts through the bitmap kinds, so normal to pressed must stay consecutive values.
    for (int kind = UIBitmapButton::kNormalBitmap; kind <= UIBitmapButton::kPressedBitmap; ++kind)
        button->SetBitmapName(name, kind);
    button->Resize(button->m_bitmapWidth, button->m_bitmapHeight);
}

void PlaceOrPark(UIWindow* control, bool shown, int x, int y) {
    // A null control is accepted, which lets callers pass buttons they did not create.
    if (!control) return;
    control->Move(shown ? x : kParked, shown ? y : kParked);
    control->SetShow(shown ? 1 : 0);
}

std::string CountText(const std::string& name, int count) {
    return FormatCheckedMsg(GetMsgStr(msg_texts::kNameAndCountMsg), {name, count});
}

bool IsMailReadOnlyService() {
    const int service = g_serviceSettings.serviceType;
    return service == 0 || service == 8 || service == 9;
}

}  // namespace mail_auction
