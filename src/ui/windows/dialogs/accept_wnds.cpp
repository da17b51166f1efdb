// The accept dialogs' shared base: the buttons, the question text, the saved rectangle, the answer
// and the replay block; and the trade request's own text and answer.
#include "ui/windows/dialogs/accept_wnds.h"

#include <algorithm>

#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/tagged_records.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/text_viewer.h"
#include "ui/rect_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/partner_code.h"

namespace {

// Carries the accept dialogs through their common course, with the virtual methods supplying what
// differs. SendMsg turns the filling message into Fill, which shows the question, and a button
// into Answer, closing the window before or after it as DeletesFirst says. GetReplayState writes
// the dialog as tagged records, and RestoreReplay reads them back and calls Refill, which sends
// the filling message again. The saved rectangle belongs to the caller and is updated in place by
// StoreInfo.
constexpr int kAcAccept = 3, kAcRefuse = 4;
constexpr int kAcWidth = 280, kAcHeight = 120, kAcHomeX = 200, kAcHomeY = 200, kAcButtonY = 96;
constexpr int kAcKoinService = 6, kAcNvService = 12, kAcMaxLevel = 99;
// A replayed name fills at most this many bytes.
constexpr size_t kAcReplayNameMax = 259;

}  // namespace

void UIExchangeAcceptWnd::OnCreate(int w, int h) {
    const std::string folder = "유저인터페이스\\";
    AddBitmapButton(this, folder + "btn_ok", kIdOk, 189, kAcButtonY);
    AddBitmapButton(this, folder + "btn_cancel", kIdCancel, 234, kAcButtonY);
    m_okId = kIdOk;
    m_textView = new UITextViewer;
    m_textView->Setup(10, 22, w - 20, h - 55, 0);
    GetColorChip(2, 2, &m_textView->m_bgRed, &m_textView->m_bgGreen, &m_textView->m_bgBlue);
    AddChild(m_textView);
    // A placeholder that stays until the first ShowLines clears the view.
    m_textView->SendText(this, kCtlAppendText, "deal", kWrap, 0, 0);
}

void UIExchangeAcceptWnd::StoreInfo() {
    // Without an earlier ApplySavedRect there is nowhere to store the position.
    if (!m_savedRect) return;
    m_savedRect->x = m_x, m_savedRect->y = m_y, m_savedRect->w = m_w, m_savedRect->h = m_h;
}

void UIExchangeAcceptWnd::ApplySavedRect(WndInfo* rect) {
    if (!rect) return;
    // The pointer is kept, not a copy, so the rectangle must live at least until the last
    // StoreInfo.
    m_savedRect = rect;
    // The dialog has a fixed size, so only the position is taken from a saved rectangle. One saved
    // as 300 by 120 at (50, 60) doesn't match 280 by 120 and is overwritten with the home place
    // (200, 200).
    if (rect->w != kAcWidth || rect->h != kAcHeight || !rect->IsValid())
        rect->x = kAcHomeX, rect->y = kAcHomeY, rect->w = kAcWidth, rect->h = kAcHeight;
    Move(rect->x, rect->y);
}

int UIExchangeAcceptWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                 intptr_t val4) {
    // Tested ahead of the switch because FillMsg is virtual and its number can't be a case label.
    if (msg == FillMsg()) {
        Fill(val1, val2, val3, val4);
        return 0;
    }
    switch (msg) {
        case kMsgCommand: {
            // Commands other than the two buttons are swallowed and leave the dialog open.
            if (val1 != kIdOk && val1 != kIdCancel) return 0;
            if (RecordsEvents()) RecordUIEvent(int(val1), int(val2), int(val3), int(val4));
            const int own = m_id;
            // Either the window is deleted before the answer or, for kinds that override
            // DeletesFirst, after it; the two tests make sure that just one of the calls runs.
            if (DeletesFirst()) g_windowMgr.DeleteWindow(own);
            Answer(val1 == kIdOk);
            if (!DeletesFirst()) g_windowMgr.DeleteWindow(own);
            return 0;
        }
        case kMsgApplyLayout: ApplySavedRect(reinterpret_cast<WndInfo*>(val1)); return 0;
        case kMsgApplyReplayState:
            // val1 is the block's address and val2 its length in bytes; an empty block is ignored.
            if (val1 && val2 > 0)
                RestoreReplay(std::span(reinterpret_cast<const uint8_t*>(val1), size_t(val2)));
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIExchangeAcceptWnd::ShowLines(std::initializer_list<std::string> lines, int wrap) {
    // Before OnCreate there is no text view, and the question is dropped.
    if (!m_textView) return;
    m_textView->Clear();
    for (const std::string& line : lines)
        m_textView->SendText(this, kCtlAppendText, line.c_str(), wrap, 0, 0);
    Invalidate();
}

void UIExchangeAcceptWnd::ShowNamedQuestion(const char* name, int msg) {
    m_name = name ? name : "";
    ShowLines({"(" + m_name + ")" + GetMsgStr(msg)}, kWrap);
}

void UIExchangeAcceptWnd::Fill(intptr_t val1, intptr_t val2, intptr_t val3, intptr_t) {
    const auto* name = reinterpret_cast<const char*>(val1);
    m_name = name ? name : "";
    const std::string first = "(" + m_name + ")" + GetMsgStr(msg_texts::kAcTradeTextMsg);
    const int32_t number = int32_t(val2);
    // Only the low 16 bits count as the level, read as signed.
    const int level = int16_t(val3);
    // The second line needs a positive number and a level from 1 to 99. A level of 100, or the
    // zeros of a replay, leave just the name and the question.
    if (number <= 0 || level < 1 || level > kAcMaxLevel) return ShowLines({first}, kTradeWrap);
    const int service = g_serviceSettings.serviceType;
    // Service 6 leaves out the partner code and service 12 writes "Nv." for "Lv.", so a level of
    // 50 ends the line with "Lv.50" elsewhere.
    std::string second = service == kAcKoinService ? "" : "PN : " + PartnerLetterCode(number);
    second += service == kAcNvService ? "     Nv." : "     Lv.";
    ShowLines({first, second + std::to_string(level)}, kTradeWrap);
}

void UIExchangeAcceptWnd::Answer(bool accept) {
    g_uiMode.SendModeMsg(mode_msgs::kAnswerTrade, accept ? kAcAccept : kAcRefuse, 0, 0, 0);
}

void UIExchangeAcceptWnd::Refill(const std::string& name) {
    SendText(this, FillMsg(), name.c_str(), 0, 0, 0);
    // The mode is told the name as well, as the filling message reaches only this window.
    g_uiMode.SetTradePartnerName(name);
}

std::vector<uint8_t> UIExchangeAcceptWnd::GetReplayState() {
    const ReplayTags tags = Tags();
    std::vector<uint8_t> out;
    AppendTagged(out, tags.header);
    // A payload tag of 0 means the kind has no payload, and the block is just header and end.
    if (tags.payload) AppendTagged(out, tags.payload, ReplayPayload());
    AppendTagged(out, tags.end);
    return out;
}

// The filling message's name is kept as given, so a long name or a wrapped line cannot bend it.
void UIExchangeAcceptWnd::RestoreReplay(std::span<const uint8_t> block) {
    const ReplayTags tags = Tags();
    // Kinds that don't restore still write a block, but reading one back does nothing.
    if (!tags.restores) return;
    TaggedRecordReader reader(block);
    TaggedRecord record;
    // A block that doesn't start with this dialog's own header belongs to another kind and is
    // ignored whole.
    if (!reader.Next(record) || record.tag != tags.header) return;
    std::string name;
    while (reader.Next(record)) {
        if (record.tag == tags.end) break;
        if (tags.payload && record.tag == tags.payload) {
            const size_t length = std::min(record.payload.size(), kAcReplayNameMax);
            name.assign(reinterpret_cast<const char*>(record.payload.data()), length);
            // Cuts the name at its first zero byte. With none, find gives npos, which is larger
            // than any size, and min keeps the full length.
            name.resize(std::min(name.size(), name.find('\0')));
            Refill(name);
        }
    }
    // Kinds without a payload are refilled once with an empty name, so their question still
    // appears.
    if (!tags.payload) Refill(name);
}
