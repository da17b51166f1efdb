// Window 115: the keypad entry of a code of 4 to 8 digits on its own, with its keys in digit order,
// the three code rows, and the codes handed to the mode as numbers.
#include <cstdlib>
#include <cstring>
#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "ui/controls/control_support.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/keypad_buttons.h"
#include "ui/windows/login/login_ui_names.h"
#include "ui/windows/login/store_password_input_wnd.h"

namespace {

// Runs the code entry on a ten-key pad, from the key press to the numbers sent to the mode. Digits
// go into the buffer of the current state, and OK checks its length before moving on. A plain
// entry is sent at once, while a change goes through the current code, the new one and its repeat.
// Drawing reads the same state to decide which rows are active, so each change of state or text is
// followed by a redraw or by closing the window.
constexpr int kStoreFirstDigitId = 252, kStoreLastDigitId = 261, kStoreChangeId = 251;
constexpr int kStoreMinDigits = 4, kStoreMaxDigits = 8;
constexpr int kStoreMsgLength = 1011, kStoreMsgMismatch = 1016, kStoreMsgFirstRow = 1012,
              kStoreMsgSecondRow = 1013, kStoreMsgThirdRow = 1014;
// Keys 1-9 in three rows of three, 0 below the middle one.
constexpr int kStoreKeyX = 14, kStoreKeyY = 28, kStoreKeyPitch = 60;
// The rows and the command buttons stand in a column right of the keys.
constexpr int kStoreColumnX = 198, kStoreBoxW = 100, kStoreBoxH = 16;
constexpr int kStoreOkY = 158, kStoreChangeY = 186, kStoreCancelY = 214;
// Colour references of the rows.
constexpr uint32_t kStoreLabel = 0xE6E6E6, kStoreGreyLabel = 0xF0F0F0, kStoreShadow = 0,
                   kStoreFirstBox = 0xFAC8AA, kStoreNewBox = 0xFAE6C8, kStoreGreyBox = 0xE6E6E6,
                   kStoreWhite = 0xFFFFFF;

int StoreCodeLength(const char* code) {
    return static_cast<int>(strnlen(code, UIStorePasswordInputWnd::kCodeBytes - 1));
}

void ShowStoreBox(int message) {
    g_windowMgr.ErrorMsg(GetMsgStr(message), 0, 1, 0, 0, kLoginMessageCaption, kLoginBoxWidth,
                         kLoginBoxHeight);
}

}  // namespace

void UIStorePasswordInputWnd::OnCreate(int, int) {
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits 1 to 9 fill places 0 to 8, and 0 takes place 10, skipping place 9 to land in the
        // middle column. So 5 is place 4, column 1, row 1, at (74, 88), and 0 is column 1, row 3,
        // at (74, 208).
        const int place = digit == 0 ? 10 : digit - 1;
        const int column = place % 3, row = place / 3;
        AddKeypadKey(this, std::to_string(digit), kStoreFirstDigitId + digit,
                     kStoreKeyX + kStoreKeyPitch * column, kStoreKeyY + kStoreKeyPitch * row);
    }
    AddKeypadCommand(this, "btn_big_ok", "_b", kIdOk, kStoreColumnX, kStoreOkY);
    AddKeypadCommand(this, "btn_big_change", "_c", kStoreChangeId, kStoreColumnX, kStoreChangeY);
    AddKeypadCommand(this, "btn_big_cancel", "_b", kIdCancel, kStoreColumnX, kStoreCancelY);
    m_okId = kIdOk;
    m_cancelId = kIdCancel;
}

void UIStorePasswordInputWnd::OnDraw() {
    DrawBody(DrawTitleBar(1, nullptr, 0), 0, nullptr);
    DrawButtonBar(0, 0, 1);
    // A plain entry activates the first row alone, a start on the new code the lower two, and a
    // change all three, because m_showNewRows stays set through its steps.
    const bool newRows = m_showNewRows || m_entryState >= kEnterNew;
    const bool firstRow = m_entryState <= kEnterCurrent || m_showNewRows;
    const struct {
        int y, message;
        bool active;
        uint32_t box;
    } rows[] = {{m_row1Y, kStoreMsgFirstRow, firstRow, kStoreFirstBox},
                {m_row2Y, kStoreMsgSecondRow, newRows, kStoreNewBox},
                {m_row3Y, kStoreMsgThirdRow, newRows, kStoreNewBox}};
    for (const auto& row : rows) {
        TextOutDouble(kStoreColumnX, row.y - 14, GetMsgStr(row.message),
                      row.active ? kStoreLabel : kStoreGreyLabel, row.active ? kStoreShadow : kStoreGreyBox,
                      0, 0, 12);
        FillRect(kStoreColumnX, row.y - 2, kStoreBoxW, kStoreBoxH,
                 ColourRefToArgb(row.active ? row.box : kStoreGreyBox));
        // The white area is one pixel smaller on each side, which leaves the row's colour as a
        // border. Inactive rows stay filled with grey.
        if (row.active)
            FillRect(kStoreColumnX + 1, row.y - 1, kStoreBoxW - 2, kStoreBoxH - 2,
                     ColourRefToArgb(kStoreWhite));
    }
    // Drawn last, since the boxes would otherwise cover the stars.
    DrawCodeStars(kStoreColumnX + 2);
}

int UIStorePasswordInputWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                     intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    const int id = static_cast<int>(val1);
    if (id >= kStoreFirstDigitId && id <= kStoreLastDigitId) {
        // The digit ids are consecutive from 252, so the difference is the digit: 257 is 5.
        StoreDigit(id - kStoreFirstDigitId);
    } else if (id == kIdOk) {
        StoreConfirm();
    } else if (id == kIdCancel) {
        g_windowMgr.DeleteWindow(window_ids::kStorePasswordInputWnd);
    } else if (id == kStoreChangeId) {
        StoreChange();
    }
    return 0;
}

void UIStorePasswordInputWnd::StoreDigit(int digit) {
    // Stopping before the count grows keeps it in step with the buffer, which holds eight digits
    // as well.
    if (m_digitCount >= kStoreMaxDigits) return;
    ++m_digitCount;
    AppendToState(static_cast<char>('0' + digit));
    m_starOffset += 5;
    Invalidate();
}

void UIStorePasswordInputWnd::StoreConfirm() {
    // The check covers the buffer being typed in every state. A code of three digits brings the
    // message, and its digits stay so that typing can go on.
    const int length = StoreCodeLength(StateBuffer());
    if (length < kStoreMinDigits) {
        ShowStoreBox(kStoreMsgLength);
        return;
    }
    switch (m_entryState) {
        case kEnterCurrent:
            // The first code is kept, because StoreComplete sends it along with the new one.
            BeginState(kEnterNew);
            ClearCodes(false, true, true);
            break;
        case kEnterNew:
            BeginState(kRepeatNew);
            ClearCodes(false, false, true);
            break;
        case kRepeatNew:
            if (std::strcmp(m_secondCode, m_thirdCode) == 0) {
                StoreComplete();
                // Returning here skips the Invalidate below, which must not run once StoreComplete
                // has deleted the window.
                return;
            }
            ShowStoreBox(kStoreMsgMismatch);
            // After a mismatch both new codes are typed again; the current code stays as entered.
            BeginState(kEnterNew);
            ClearCodes(false, true, true);
            break;
        // The plain entry has no second step, so a code of sufficient length is sent straight
        // away.
        default: StoreComplete(); return;
    }
    Invalidate();
}

void UIStorePasswordInputWnd::StoreChange() {
    BeginState(kEnterCurrent);
    m_showNewRows = 1;
    // Digits typed before the change began are dropped too, so that the current code starts from
    // an empty buffer to match the count reset by BeginState.
    ClearCodes(true, true, true);
    Invalidate();
}

void UIStorePasswordInputWnd::StoreComplete() {
    // At most 8 digits, so each code fits the message's values; a row left empty is 0.
    g_uiMode.SendModeMsg(mode_msgs::kStorePasswordCodes, std::atoi(m_firstCode), std::atoi(m_secondCode), 0,
                         0);
    g_windowMgr.DeleteWindow(window_ids::kStorePasswordInputWnd);
}
