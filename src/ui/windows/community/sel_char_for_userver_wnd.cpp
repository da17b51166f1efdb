// The unified-server character choice: figures, ticks, the hover balloon and the choice sent.
#include "ui/windows/community/sel_char_for_userver_wnd.h"

#include <algorithm>
#include <cstring>

#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/login_values.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/char_info_balloon.h"
#include "ui/windows/login/login_ui_names.h"

namespace {

// Lets the player tick up to nine of the account's characters, shown as figures in two rows, and
// sends their ids. The constructor fixes the character count and the column count, on which the
// layout, the drawing and the hit test all depend. OnCreate makes one check box per character and
// then a figure for each record it obtains from the mode. Pointer moves look up the record again
// and show it in a balloon, a separate window that this one has to remove itself. OK asks for
// confirmation, collects the ticked ids and closes the window.
constexpr int kUServerNarrowChars = 12, kUServerWideColumns = 9, kUServerNarrowColumns = 6;
constexpr int kUServerColumnStep = 81, kUServerRowStep = 149;
constexpr int kUServerBalloonW = 140, kUServerBalloonH = 200, kUServerBalloonPad = 60;
constexpr uint32_t kUServerBalloonStyle = 0x88000000;

// Returns the answer of the message box. Only the kind 2 question in ConfirmAndSend looks at it;
// the notices of kind 0 ignore it.
int UServerBox(int msg, int kind) {
    return g_windowMgr.ErrorMsg(GetMsgStr(msg), kind, 1, 0, 0, kLoginMessageCaption, kLoginBoxWidth,
                                kLoginBoxHeight);
}

// The mode answers with a record's address carried in an integer. It can be null, so callers test
// it before use.
const CHARACTER_INFO* UServerRecord(int slot) {
    return reinterpret_cast<const CHARACTER_INFO*>(
        g_uiMode.SendModeMsg(mode_msgs::kLoginCharacterBySlot, slot, 0, 0, 0));
}

// The name field holds 24 bytes, not always a terminator.
std::string UServerName(const CHARACTER_INFO& record) {
    // The length is bounded by the field, so a name that fills all 24 bytes is not read past its
    // end.
    return std::string(record.name, strnlen(record.name, sizeof record.name));
}

// Pairs of label and value, one pair a balloon line.
std::vector<std::string> UServerBalloonLines(const CHARACTER_INFO& record) {
    // The name must stay the second string, because ShowBalloon measures entry 1 for the balloon's
    // width.
    std::vector<std::string> lines = {"Name", UServerName(record),
                                      "Job",  g_clientContext.JobNameTables().GetJobDisplayName(record.job),
                                      "Lv. ", std::to_string(record.baseLevel),
                                      "EXP",  std::to_string(record.baseExp),
                                      "HP",   std::to_string(record.hp),
                                      "SP",   std::to_string(record.sp)};
    const char* const stats[] = {"STR", "AGI", "VIT", "INT", "DEX", "LUK"};
    for (size_t i = 0; i < std::size(stats); ++i) {
        lines.emplace_back(stats[i]);
        lines.push_back(std::to_string(record.stats[i]));
    }
    return lines;
}

}  // namespace

UISelCharForUServerWnd::UISelCharForUServerWnd() {
    // Clamped to the size of the slot arrays, since later loops index them by this count without
    // another check.
    m_charCount = std::clamp(g_clientContext.LoginValues().m_unifiedCharCount, 0, kSlots);
    // Either layout fits two rows: up to 12 characters take 6 columns, 13 to 18 take 9.
    m_columns = m_charCount > kUServerNarrowChars ? kUServerWideColumns : kUServerNarrowColumns;
    // Each slot counts as empty until MakeSlot fills it; OnDraw skips the empty ones.
    m_empty.fill(1);
    m_startTime = g_uiInput.Now();
}

// The balloon was added to the window manager and not as a child, so it would outlast this window
// if it were not removed here.
UISelCharForUServerWnd::~UISelCharForUServerWnd() { RemoveBalloon(); }

void UISelCharForUServerWnd::OnCreate(int w, int h) {
    m_okButton = AddBitmapButton(this, std::string(kLoginUIFolder) + "btn_ok", kIdOk, w - 46, h - 24);
    m_okId = kIdOk;
    for (int i = 0; i < m_charCount; ++i) {
        auto* box = new UICheckBox;
        box->Create(10, 10);
        box->SetBitmaps(std::string(kLoginUIFolder) + "checkbox_1.bmp",
                        std::string(kLoginUIFolder) + "checkbox_0.bmp");
        // Boxes start outside the visible area and only MakeSlot brings them in. A slot without a
        // record still has its box, which keeps the index in m_checkBoxes equal to the slot
        // number.
        box->Move(-100, -100);
        AddChild(box);
        m_checkBoxes.push_back(box);
    }
    for (int i = 0; i < m_charCount; ++i)
        if (const CHARACTER_INFO* record = UServerRecord(i)) MakeSlot(i, *record);
}

void UISelCharForUServerWnd::MakeSlot(int slot, const CHARACTER_INFO& record) {
    // Slots run left to right, then down. With 6 columns slot 7 is column 1, row 1: its box goes
    // to 144, 226 and its figure to 149, 340.
    const int column = slot % m_columns, row = slot / m_columns;
    m_checkBoxes[size_t(slot)]->Move(63 + kUServerColumnStep * column, 77 + kUServerRowStep * row);
    m_empty[size_t(slot)] = 0;
    SlotPreview& figure = m_slots[size_t(slot)];
    figure.x = 68 + kUServerColumnStep * column;
    figure.y = 191 + kUServerRowStep * row;
    figure.action = figure.motion = 0;
    // The palette change below touches only this window's copy, not the mode's record. OnDraw uses
    // the same copy the figure was built from.
    CHARACTER_INFO& copy = m_records[size_t(slot)] = record;
    // These jobs have no unpainted body.
    if (copy.job >= 4001 && copy.job <= 4007) copy.bodyPalette = std::max<int16_t>(copy.bodyPalette, 1);
    BuildCharacterFigure(figure, copy);
}

void UISelCharForUServerWnd::OnDraw() {
    const char* background =
        m_charCount > kUServerNarrowChars ? "selCharForIntergration2.bmp" : "selCharForIntergration.bmp";
    DrawBitmap(0, 0, LoadUIBitmap((std::string(kLoginInterfaceFolder) + background).c_str()), 0);
    for (int i = 0; i < m_charCount; ++i)
        if (!m_empty[size_t(i)])
            DrawCharacterFigure(*this, m_slots[size_t(i)], m_records[size_t(i)],
                                m_records[size_t(i)].accessory2, m_headOffset, m_startTime);
}

const CHARACTER_INFO* UISelCharForUServerWnd::HitTest(int x, int y) const {
    // Cuts off the side borders and anything right of the last column, so the column computed
    // below stays under m_columns.
    if (x <= 26 || x >= m_w - 26 || x >= 27 + kUServerColumnStep * m_columns) return nullptr;
    const bool firstRow = y >= 95 && y <= 210, secondRow = y >= 250 && y <= 364;
    if (!firstRow && !secondRow) return nullptr;
    // The divisor 135 need not equal the row step of 149: the accepted heights give 0 to 115 for
    // the first row and 155 to 269 for the second, hence 0 and 1. With 6 columns, point 200, 300
    // is column 2, row 1, slot 8.
    return UServerRecord((y - 95) / 135 * m_columns + (x - 27) / kUServerColumnStep);
}

void UISelCharForUServerWnd::OnMouseMove(int x, int y) {
    if (!m_balloon) {
        m_balloon = new UICharInfoBalloonText;
        m_balloon->Create(kUServerBalloonW, kUServerBalloonH);
        g_windowMgr.AddWindow(m_balloon);
    }
    // Parked off the screen while its text is replaced; ShowBalloon moves it back once size and
    // lines are set.
    m_balloon->Move(-400, -400);
    m_balloonLines.clear();
    if (const CHARACTER_INFO* record = HitTest(x, y))
        ShowBalloon(*record, x, y);
    else
        RemoveBalloon();
    UIFrameWnd::OnMouseMove(x, y);
}

void UISelCharForUServerWnd::ShowBalloon(const CHARACTER_INFO& record, int x, int y) {
    m_balloonLines = UServerBalloonLines(record);
    const int nameWidth = GetTextWidth(m_balloonLines[1].c_str(), 0, 0, 12, 0);
    // Grows only for long names: a name 70 pixels wide keeps the width of 140, one of 100 gives
    // 160.
    m_balloon->Resize(std::max(nameWidth + kUServerBalloonPad, kUServerBalloonW), kUServerBalloonH);
    m_balloon->m_fontColor = 0xFFFFFF;
    m_balloon->m_fontColor2 = 0;
    m_balloon->SetBackdropColor(kUServerBalloonStyle);
    m_balloon->m_lines = m_balloonLines;
    m_balloon->Invalidate();
    ClientToScreen(&x, &y);
    // Uses the balloon's width, so it has to follow the Resize above.
    const int maxX = g_windowMgr.GetScreenWidth() - m_balloon->m_w + 3;
    const int maxY = g_windowMgr.GetScreenHeight() - m_balloon->m_h + 3;
    // The inner max keeps the upper bound from falling below -3 when the balloon is larger than
    // the screen; std::clamp requires ordered bounds.
    m_balloon->Move(std::clamp(x + 20, -3, std::max(maxX, -3)), std::clamp(y, -3, std::max(maxY, -3)));
}

void UISelCharForUServerWnd::RemoveBalloon() {
    // The manager deletes it; forget it before that happens.
    if (m_balloon) g_windowMgr.RemoveWindow(m_balloon);
    m_balloon = nullptr;
}

int UISelCharForUServerWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                    intptr_t val4) {
    if (msg == kMsgCommand && val1 == kIdOk) {
        ConfirmAndSend();
        return 0;
    }
    if (msg == kMsgCommand && val1 == kIdCheckBox) {
        OnBoxChanged(sender, val2 != 0);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}

void UISelCharForUServerWnd::OnBoxChanged(UIWindow* box, bool ticked) {
    // The box has already changed when it reports, so this follows the new state. A tenth tick
    // makes the count 10, which brings the notice and the untick.
    m_chosen += ticked ? 1 : -1;
    if (m_chosen <= kMaxChosen) return;
    UServerBox(msg_texts::kUServerTooManyMsg, 0);
    // Unticking reports again, which takes the count back.
    if (auto* check = dynamic_cast<UICheckBox*>(box)) check->SetCheck(0);
}

std::vector<uint32_t> UISelCharForUServerWnd::ChosenIds() const {
    std::vector<uint32_t> ids;
    // Stops at nine ids whatever the boxes say. A ticked box whose record is gone adds nothing.
    for (int i = 0; i < m_charCount && ids.size() < size_t(kMaxChosen); ++i)
        if (m_checkBoxes[size_t(i)]->m_state)
            if (const CHARACTER_INFO* record = UServerRecord(i)) ids.push_back(record->charId);
    return ids;
}

void UISelCharForUServerWnd::ConfirmAndSend() {
    // Any answer but the confirming one leaves the window and its ticks as they are. The question
    // comes before the check for an empty choice.
    if (UServerBox(msg_texts::kUServerWarnMsg, 2) != kIdAnswerA) return;
    const std::vector<uint32_t> ids = ChosenIds();
    if (ids.empty()) {
        UServerBox(msg_texts::kUServerNoneMsg, 0);
        return;
    }
    // The ids live in a local vector, so the pointer is good only during this call; the count goes
    // with it.
    g_uiMode.SendModeMsg(mode_msgs::kLoginChooseUnifiedChars, reinterpret_cast<intptr_t>(ids.data()),
                         intptr_t(ids.size()), 0, 0);
    // Last step, as the window may be gone afterwards and no member may be used.
    g_windowMgr.RemoveWindow(this);
}
