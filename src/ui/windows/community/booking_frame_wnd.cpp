// The party-booking windows' shared parts.
#include "ui/windows/community/booking_frame_wnd.h"

#include "context/client_context.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_mgr.h"

namespace {
// Holds the behaviour and styled controls that the party-booking windows build on. ApplyLayout
// takes a saved rectangle record and keeps the pointer, and StoreInfo later writes the window's
// position and size back through it. ToggleMinimise switches between two heights, and the Add
// functions create controls, hand them to the window as children and return them for further
// setup. Level texts are turned into numbers by ReadBookingLevel, which reports a bad character
// through BookingBox.
constexpr int kBookingNotDigitsMsg = 1770, kBookingLevelCeiling = 100000;
constexpr int kBookingFieldGrey = 232, kBookingTextGrey = 100, kBookingComboList = 80;
constexpr int kBookingBoxWidth = 280, kBookingBoxHeight = 120;
}  // namespace

CPartyBookingData& BookingData() { return g_clientContext.WindowStates().m_partyBookingData; }

void BookingBox(const std::string& text) {
    g_windowMgr.ErrorMsg(text.c_str(), 0, 1, 0, 0, "메시지", kBookingBoxWidth, kBookingBoxHeight);
}

void BookingBox(int msg) { BookingBox(std::string(GetMsgStr(msg))); }

// Builds the number digit by digit, so "42" goes from 4 to 42. A null text counts as empty and
// gives 0. On "4a" the box appears and level keeps its former value, so callers must look at the
// result first.
bool ReadBookingLevel(const char* text, int* level) {
    int value = 0;
    for (const char* c = text ? text : ""; *c; ++c) {
        if (*c < '0' || *c > '9') {
            BookingBox(kBookingNotDigitsMsg);
            return false;
        }
        // The edit holds five characters; a longer text stays above every accepted level all the same.
        if (value < kBookingLevelCeiling) value = value * 10 + (*c - '0');
    }
    *level = value;
    return true;
}

void UIBookingFrameWnd::StoreInfo() {
    // There is no record until ApplyLayout has received one.
    if (!m_info) return;
    m_info->x = m_x;
    m_info->y = m_y;
    m_info->w = m_w;
    m_info->h = m_h;
}

void UIBookingFrameWnd::ApplyLayout(intptr_t record) {
    // The pointer is kept for StoreInfo, so the record must stay alive as long as the window may
    // store into it.
    m_info = reinterpret_cast<WndInfo*>(record);
    if (!m_info) return;
    // Checked before the move, so the window is not placed by a rectangle that failed the check.
    if (!m_info->IsValid()) m_info->Reset();
    Move(m_info->x, m_info->y);
}

void UIBookingFrameWnd::ToggleMinimise(int minimisedHeight) {
    if (m_minimised) {
        Resize(m_w, m_savedHeight);
    } else {
        // The height is saved only on the way down. Saving it on the way up would overwrite the
        // full height with the minimised one.
        m_savedHeight = m_h;
        Resize(m_w, minimisedHeight);
    }
    m_minimised = !m_minimised;
    Invalidate();
}

void UIBookingFrameWnd::DrawBookingTitle() {
    DrawTitleBar(1, CutTextToWidth(m_titleText.c_str(), m_w - 32, 0, 12, 0), 0);
}

// Opaque on the body's colour: a key-coloured child would show the screen behind the window.
UIStaticText* UIBookingFrameWnd::AddLabel(const char* text, int x, int y, int w, int h, int outline) {
    auto* label = new UIStaticText;
    label->m_isOpaque = 1;
    // Fills the label's three background components with the chip's colour; m_isOpaque makes use
    // of them.
    GetColorChip(2, 2, &label->m_backRed, &label->m_backGreen, &label->m_backBlue);
    label->Create(w, h);
    label->Move(x, y);
    label->m_hasShadow = 1;
    label->SetText(text, outline);
    AddChild(label);
    return label;
}

UIEditCtrl* UIBookingFrameWnd::AddLevelEdit() {
    auto* edit = new UIEditCtrl;
    edit->Create(40, 16);
    edit->Move(50, 20);
    // Five characters keep the value at 99999 or below.
    edit->SetMaxLength(5);
    edit->SetBackColor(kBookingFieldGrey, kBookingFieldGrey, kBookingFieldGrey);
    edit->SetTextColor(kBookingTextGrey, kBookingTextGrey, kBookingTextGrey);
    AddChild(edit);
    return edit;
}

UIComboBoxDefWnd* UIBookingFrameWnd::AddCombo(int x, int y, int w) {
    auto* combo = new UIComboBoxDefWnd;
    combo->m_dropHeight = kBookingComboList;
    combo->m_bgRed = combo->m_bgGreen = combo->m_bgBlue = kBookingFieldGrey;
    combo->Create(w, 18);
    combo->Move(x, y);
    AddChild(combo);
    // The part showing the chosen entry is a static text of its own, so it needs the same grey on
    // grey set separately. It is looked at only after Create and may be null.
    if (UIStaticText* chosen = combo->m_text) {
        chosen->SetTextColor(kBookingTextGrey, kBookingTextGrey, kBookingTextGrey);
        chosen->m_isOpaque = 1;
        chosen->m_backRed = chosen->m_backGreen = chosen->m_backBlue = kBookingFieldGrey;
    }
    return combo;
}
