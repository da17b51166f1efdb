// The second-password keypad: its layout from the seed, the deals that move its keys, the locks,
// and the drawing of the three code rows.
#include <string>

#include "context/client_context.h"
#include "context/login_values.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "ui/controls/button.h"
#include "ui/controls/control_support.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_input_port.h"
#include "ui/window_messages.h"
#include "ui/windows/login/keypad_buttons.h"
#include "ui/windows/login/second_password_wnd.h"

namespace {

// Lays out the number keys and command buttons, moves the keys about and draws the rows the codes
// appear in. BuildKeypad must run first: it fixes m_dealtOrder, which FindDigitPosition later
// searches to turn a pressed digit into its place. ShuffleKeypad moves the buttons but leaves that
// order alone, so a digit gives the same place throughout. Drawing follows m_entryState,
// m_showNewRows and the login values, so a step change shows at the next redraw.
constexpr char kKeypadBody[] = "유저인터페이스\\basic_interface\\2ndpassword_bg.bmp";
// A digit's button id is 252 plus the digit, so the digits take 252 to 261 and reset follows
// directly at 262.
constexpr int kKeypadFirstDigitId = 252, kKeypadResetId = 262, kKeypadChangeId = 251, kKeypadHiddenId = 377,
              kKeypadNextId = 177;
constexpr int kKeypadBodyWidth = 540;
constexpr int kKeypadMsgFirstRow = 1012, kKeypadMsgSecondRow = 1013, kKeypadMsgThirdRow = 1014,
              kKeypadMsgHeading = 1905, kKeypadMsgHint = 1906;
// clang-format off
constexpr struct { int x, y; } kKeypadSlots[kSecondPwdKeyCount] = {
    {219, 78},  {279, 78},  {339, 78},
    {219, 138}, {279, 138}, {339, 138},
    {219, 198}, {279, 198}, {339, 198},
    {219, 258},
};
// clang-format on
constexpr int kKeypadResetX = 279, kKeypadResetY = 258;
// Colour references of the rows.
constexpr uint32_t kKeypadLabel = 0xE6E6E6, kKeypadGreyLabel = 0xF0F0F0, kKeypadShadow = 0,
                   kKeypadFirstBox = 0xFAC8AA, kKeypadNewBox = 0xFAE6C8, kKeypadGreyBox = 0xE6E6E6,
                   kKeypadWhite = 0xFFFFFF;
constexpr int kKeypadRowX = 414, kKeypadBoxW = 100, kKeypadBoxH = 16, kKeypadStarX = 416;

void AddKeypadText(UIWindow* parent, int w, int x, int y, int message) {
    auto* text = new UIStaticText;
    text->Create(w, 15);
    text->Move(x, y);
    text->SetText(GetMsgStr(message), 0);
    parent->AddChild(text);
}

}  // namespace

void UISecondPasswordInputWnd::BuildKeypad(uint32_t seed) {
    m_currentRowY = m_row1Y = 91;
    m_row2Y = 130;
    m_row3Y = 168;
    // Must precede the key loop, which reads the order to choose each key's picture and id.
    DealSecondPwdOrder(seed, m_dealtOrder);

    m_okButton = AddKeypadCommand(this, "btn_big_ok", "_b", kIdOk, kKeypadRowX, 192);
    m_changeButton = AddKeypadCommand(this, "btn_big_change", "_c", kKeypadChangeId, kKeypadRowX, 220);
    m_hiddenButton = AddKeypadCommand(this, "btn_big_unused", "_c", kKeypadHiddenId, kKeypadRowX, 248);
    // Next has the same position as OK, so the code enables one of the two at a time when it
    // switches steps.
    m_nextButton = AddKeypadCommand(this, "btn_big_next", "_b", kKeypadNextId, kKeypadRowX, 192);
    m_cancelButton = AddKeypadCommand(this, "btn_big_cancel", "_b", kIdCancel, kKeypadRowX, 276);
    for (int k = 0; k < kSecondPwdKeyCount; ++k) {
        // If the order starts with 7, the first slot shows key 7 with id 259. A press on it is
        // later looked up as place 0, and it is the place that goes into the code.
        const int digit = m_dealtOrder[k];
        m_digitButtons[k] = AddKeypadKey(this, std::to_string(digit), kKeypadFirstDigitId + digit,
                                         kKeypadSlots[k].x, kKeypadSlots[k].y);
    }
    m_resetButton = AddKeypadKey(this, "reset", kKeypadResetId, kKeypadResetX, kKeypadResetY);

    const int status = g_clientContext.LoginValues().m_secondPasswordState;
    m_okButton->SetEnable(0);
    // State 2 starts with OK in place of Next; in the other states OK stays off.
    if (status == 2) {
        m_okButton->SetEnable(1);
        m_nextButton->SetEnable(0);
    }
    if (status == 4 || status == 5) {
        m_changeButton->SetDisabled(1);
        m_hiddenButton->SetDisabled(1);
    }
    // Not shown, though its id is still handled by the command code.
    m_hiddenButton->SetShow(0);

    AddKeypadText(this, 300, 200, 30, kKeypadMsgHeading);
    AddKeypadText(this, 320, 200, 50, kKeypadMsgHint);
}

// Places come from a new deal seeded with the current time. They index kKeypadSlots, so each must
// be below the key count and occur once, or two keys would lie on top of each other. The reset key
// stays where it is.
void UISecondPasswordInputWnd::ShuffleKeypad() {
    uint8_t places[kSecondPwdKeyCount];
    DealSecondPwdOrder(g_uiInput.Now(), places);
    for (int k = 0; k < kSecondPwdKeyCount; ++k)
        if (m_digitButtons[k]) m_digitButtons[k]->Move(kKeypadSlots[places[k]].x, kKeypadSlots[places[k]].y);
    Invalidate();
}

// Inverse of m_dealtOrder: with 7 at index 0, digit 7 gives 0. A result of -1 means the digit is
// not in the order, and the caller must test for it.
int UISecondPasswordInputWnd::FindDigitPosition(int digit) const {
    for (int k = 0; k < kSecondPwdKeyCount; ++k)
        if (m_dealtOrder[k] == digit) return k;
    return -1;
}

// Locks the keypad once a request has been sent, so the same code can't be sent again by another
// press. The null tests allow for a window that lacks some of the buttons.
void UISecondPasswordInputWnd::DisableKeys() {
    for (UIBitmapButton* key : m_digitButtons)
        if (key) key->SetDisabled(1);
    for (UIBitmapButton* button :
         {m_resetButton, m_okButton, m_changeButton, m_hiddenButton, m_nextButton, m_cancelButton})
        if (button) button->SetDisabled(1);
}

void UISecondPasswordInputWnd::DisableAllButtons() {
    for (UIBitmapButton* key : m_digitButtons)
        if (key) key->SetEnable(0);
    for (UIBitmapButton* button :
         {m_resetButton, m_okButton, m_changeButton, m_hiddenButton, m_nextButton, m_cancelButton})
        if (button) button->SetEnable(0);
    // On these two service types Cancel is enabled again after the general switch-off, so this has
    // to follow the loops.
    if ((g_serviceSettings.serviceType == 4 || g_serviceSettings.serviceType == 5) && m_cancelButton &&
        m_okButton) {
        m_cancelButton->SetEnable(1);
        m_okButton->SetShow(1);
    }
}

void UISecondPasswordInputWnd::OnDraw() {
    const int top = DrawTitleBar(1, GetMsgStr(msg_texts::kPasswordLabelMsg), 0);
    DrawBody(top, kKeypadBodyWidth, kKeypadBody);
    DrawButtonBar(0, 0, 1);
    const bool settingUp = g_clientContext.LoginValues().m_secondPasswordEdit != 0;
    // FillRect wants ARGB, so the colour references are converted here; the label helper below
    // passes them on unconverted.
    const auto box = [this](int x, int y, int w, int h, uint32_t colour) {
        FillRect(x, y, w, h, ColourRefToArgb(colour));
    };
    const auto label = [this](int y, int message, bool grey) {
        TextOutDouble(kKeypadRowX, y, GetMsgStr(message), grey ? kKeypadGreyLabel : kKeypadLabel,
                      grey ? kKeypadGreyBox : kKeypadShadow, 0, 0, 12);
    };

    label(76, kKeypadMsgFirstRow, settingUp);
    box(kKeypadRowX, 89, kKeypadBoxW, kKeypadBoxH, settingUp ? kKeypadGreyBox : kKeypadFirstBox);
    // One pixel inside the 100 x 16 box on each side, which leaves the coloured box visible as a
    // border. The rows below use the same inset.
    box(415, 90, 98, 14, kKeypadWhite);

    const bool newRows = settingUp || m_showNewRows;
    label(112, kKeypadMsgSecondRow, !newRows);
    label(152, kKeypadMsgThirdRow, !newRows);
    box(kKeypadRowX, 127, kKeypadBoxW, kKeypadBoxH, newRows ? kKeypadNewBox : kKeypadGreyBox);
    box(kKeypadRowX, 166, kKeypadBoxW, kKeypadBoxH, newRows ? kKeypadNewBox : kKeypadGreyBox);
    // The white field of a new row opens when its step is reached: the second for the new code, or
    // at once while setting up, and the third for the repetition.
    if (settingUp || m_entryState == kEnterNew || m_entryState == kRepeatNew)
        box(415, 128, 98, 14, kKeypadWhite);
    if (m_entryState == kRepeatNew) box(415, 167, 98, 14, kKeypadWhite);

    // Drawn last, or the white fields would cover the stars.
    DrawCodeStars(kKeypadStarX);
}
