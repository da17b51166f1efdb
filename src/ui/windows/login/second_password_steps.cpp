// The second-password windows' commands: digits, the steps' checks, change, reset, the hidden
// button and cancel, with the requests they send.
#include <cstring>

#include "context/client_context.h"
#include "context/login_values.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "ui/controls/button.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_ui_names.h"
#include "ui/windows/login/second_password_wnd.h"

namespace {

// Runs the code entry as a small state machine. Both windows' SendMsg pass button presses to
// OnKeypadCommand, which appends a digit, confirms the current step or runs another command.
// OnConfirm checks the code of m_entryState and either moves on, restarts a step with a message,
// or sends the finished request through the mode and locks the keys. Whether the window edits or
// checks a code is carried by the forEdit flag, which decides the message sent and whether the
// current code matters.
constexpr int kStepsFirstDigitId = 252, kStepsLastDigitId = 261, kStepsResetId = 262, kStepsChangeId = 251,
              kStepsHiddenId = 377, kStepsNextId = 177, kStepsEnterId = 263;
constexpr int kStepsMsgLength = 1887, kStepsMsgMismatch = 1016, kStepsMsgQuit = 17;

// Returns the box's answer. The length and mismatch messages ignore it; OnCancel depends on it.
int ShowStepsBox(int message, int kind) {
    return g_windowMgr.ErrorMsg(GetMsgStr(message), kind, 1, 0, 0, kLoginMessageCaption, kLoginBoxWidth,
                                kLoginBoxHeight);
}

}  // namespace

int UISecondPasswordInputWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                      intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    OnKeypadCommand(static_cast<int>(val1), false);
    return 0;
}

int UISecondPasswordEditWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                     intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    OnKeypadCommand(static_cast<int>(val1), true);
    return 0;
}

void UISecondPasswordInputWnd::OnKeypadCommand(int id, bool forEdit) {
    if (id >= kStepsFirstDigitId && id <= kStepsLastDigitId) {
        OnDigit(id - kStepsFirstDigitId);
        return;
    }
    switch (id) {
        case kIdOk:
        case kStepsNextId:
        // OK, Next and id 263 share one path: the step is chosen by m_entryState, not by the
        // button pressed.
        case kStepsEnterId: OnConfirm(forEdit); break;
        case kIdCancel: OnCancel(); break;
        case kStepsChangeId: OnChange(); break;
        case kStepsResetId: OnReset(); break;
        case kStepsHiddenId: OnHiddenButton(); break;
        default: break;
    }
}

// Counts the stored characters, not m_digitCount, which also rises for a refused key. The strnlen
// limit keeps the count inside the buffer.
bool UISecondPasswordInputWnd::HasWholeCode(const char* code) const {
    return static_cast<int>(strnlen(code, kCodeBytes)) == m_requiredLength;
}

void UISecondPasswordInputWnd::OnDigit(int digit) {
    // With a required length of 4, the fifth press raises the count to 5, shows the message and
    // leaves the code as it was.
    if (++m_digitCount > m_requiredLength) {
        ShowStepsBox(kStepsMsgLength, 0);
        return;
    }
    // The code holds the key's place in the first deal, so later deals only move the keys.
    const int place = FindDigitPosition(digit);
    if (place < 0) return;
    AppendToState(static_cast<char>('0' + place));
    m_starOffset += 5;
    // Done after the lookup and for accepted digits only; a refused press leaves the keys in
    // place.
    ShuffleKeypad();
}

void UISecondPasswordInputWnd::RestartStep(int state) {
    BeginState(state);
    // Relies on the steps being numbered in the order they are entered, so the codes of earlier
    // steps survive. Going on to kRepeatNew keeps the second code for the comparison, and
    // kEnterNew keeps the first for the change request.
    ClearCodes(state <= kEnterCurrent, state <= kEnterNew, true);
}

void UISecondPasswordInputWnd::ShowOkInsteadOfNext(bool ok) {
    if (m_okButton) m_okButton->SetEnable(ok ? 1 : 0);
    if (m_nextButton) m_nextButton->SetEnable(ok ? 0 : 1);
}

void UISecondPasswordInputWnd::SendAndLock(int msg, const char* code, const char* newCode) {
    // The pointers lead into this window's own buffers, so a receiver that needs a code later must
    // copy it.
    g_uiMode.SendModeMsg(msg, reinterpret_cast<intptr_t>(code), reinterpret_cast<intptr_t>(newCode), 0, 0);
    DisableKeys();
}

void UISecondPasswordInputWnd::OnConfirm(bool forEdit) {
    switch (m_entryState) {
        case kEnterCode:
            if (HasWholeCode(m_firstCode)) {
                // The code goes out without any local check beyond its length, and the window then
                // stays locked in this step.
                SendAndLock(
                    forEdit ? mode_msgs::kLoginSecondPasswordEditCheck : mode_msgs::kLoginSecondPasswordCheck,
                    m_firstCode);
                return;
            }
            ShowStepsBox(kStepsMsgLength, 0);
            RestartStep(kEnterCode);
            ShowOkInsteadOfNext(false);
            break;
        case kEnterCurrent:
            // The edit window never sends the current code, so its length does not matter.
            if (forEdit || HasWholeCode(m_firstCode)) {
                // The current code is not verified here; it is kept in m_firstCode and sent
                // together with the new one at the end.
                RestartStep(kEnterNew);
            } else {
                ShowStepsBox(kStepsMsgLength, 0);
                RestartStep(kEnterCurrent);
            }
            break;
        case kEnterNew:
            if (HasWholeCode(m_secondCode)) {
                RestartStep(kRepeatNew);
                ShowOkInsteadOfNext(true);
            } else {
                ShowStepsBox(kStepsMsgLength, 0);
                RestartStep(kEnterNew);
            }
            break;
        case kRepeatNew:
            // Tested before the comparison, so a short repetition costs the user that one entry
            // and not the new code as well.
            if (!HasWholeCode(m_thirdCode)) {
                ShowStepsBox(kStepsMsgLength, 0);
                RestartStep(kRepeatNew);
            } else if (std::strcmp(m_secondCode, m_thirdCode) == 0) {
                if (forEdit)
                    SendAndLock(mode_msgs::kLoginSecondPasswordNewCode, m_thirdCode);
                else
                    SendAndLock(mode_msgs::kLoginSecondPasswordChange, m_firstCode, m_thirdCode);
                return;
            } else {
                ShowStepsBox(kStepsMsgMismatch, 0);
                // After a mismatch it is unknown which of the two entries was mistyped, so both
                // are cleared and the new code is asked for again.
                RestartStep(kEnterNew);
                ShowOkInsteadOfNext(false);
            }
            break;
        default: break;
    }
    Invalidate();
}

void UISecondPasswordInputWnd::OnChange() {
    BeginState(kEnterCurrent);
    // OnDraw then colours the second and third rows at once, before their steps are reached.
    m_showNewRows = 1;
    // Clears the first code too: digits typed for the check must not become part of the current
    // code.
    ClearCodes(true, true, true);
    ShowOkInsteadOfNext(false);
    if (m_changeButton) m_changeButton->SetDisabled(1);
    if (m_hiddenButton) m_hiddenButton->SetDisabled(1);
    Invalidate();
}

void UISecondPasswordInputWnd::OnReset() {
    // Reset goes back to the start of the running task, not just of the step. A check stays at its
    // one step, an edit returns to the new code because it needs no current one, and a change
    // begins again with the current code.
    if (m_entryState == kEnterCode) {
        BeginState(kEnterCode);
        ShowOkInsteadOfNext(true);
    } else if (g_clientContext.LoginValues().m_secondPasswordEdit) {
        BeginState(kEnterNew);
        ShowOkInsteadOfNext(true);
    } else {
        BeginState(kEnterCurrent);
        ShowOkInsteadOfNext(false);
    }
    // Earlier steps are entered again, so their codes go as well, unlike in RestartStep.
    ClearCodes(true, true, true);
    ShuffleKeypad();
}

void UISecondPasswordInputWnd::OnHiddenButton() {
    // Uses the first code alone; a code of the wrong length returns the window to kEnterCode.
    if (HasWholeCode(m_firstCode)) {
        SendAndLock(mode_msgs::kLoginSecondPasswordHidden, m_firstCode);
        return;
    }
    ShowStepsBox(kStepsMsgLength, 0);
    RestartStep(kEnterCode);
    Invalidate();
}

void UISecondPasswordInputWnd::OnCancel() {
    // Any answer but kIdAnswerA leaves the window and the typed digits as they are.
    if (ShowStepsBox(kStepsMsgQuit, 2) != kIdAnswerA) return;
    g_uiMode.SendModeMsg(mode_msgs::kQuit, 0, 0, 0, 0);
    // Comes last, since the window's members should not be used once it has been deleted.
    g_windowMgr.DeleteWindow(m_id);
}
