// The second-password windows: the shuffled keypad that enters or changes the code (window 199) and
// the one that sets or checks it for an edit (window 200).
#pragma once
#include <cstdint>

#include "ui/windows/login/second_pwd_random.h"
#include "ui/windows/login/store_password_input_wnd.h"

class UIBitmapButton;

class UISecondPasswordInputWnd : public UIStorePasswordInputWnd {
public:
    // The keypad is laid out by BuildKeypad once the window is placed.
    void OnCreate(int, int) override {}
    void OnDraw() override;
    // 6: a keypad or command button (val1 its id).
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The rows, the digits dealt by the seed, the buttons, and which of them the status offers.
    void BuildKeypad(uint32_t seed);
    // Moves the same buttons onto a fresh deal drawn from the clock.
    void ShuffleKeypad();
    // The keypad place whose dealt digit is the digit, or -1.
    int FindDigitPosition(int digit) const;
    // Every button stays shown but takes no clicks.
    void DisableKeys();
    // Every button hidden; on service types 4 and 5 cancel comes back and OK shows as disabled.
    void DisableAllButtons();

    int32_t m_requiredLength = 4;
    uint8_t m_dealtOrder[kSecondPwdKeyCount] = {};
    UIBitmapButton* m_digitButtons[kSecondPwdKeyCount] = {};
    UIBitmapButton* m_resetButton = nullptr;
    UIBitmapButton* m_okButton = nullptr;
    UIBitmapButton* m_changeButton = nullptr;
    UIBitmapButton* m_hiddenButton = nullptr;
    UIBitmapButton* m_nextButton = nullptr;
    UIBitmapButton* m_cancelButton = nullptr;

protected:
    // The keypad's commands; the edit window sends its own requests at the check and the end.
    void OnKeypadCommand(int id, bool forEdit);

private:
    void OnDigit(int digit);
    void OnConfirm(bool forEdit);
    void OnChange();
    void OnReset();
    void OnHiddenButton();
    void OnCancel();
    // The step starts anew: its row, nothing typed, the buffers from the state's own on cleared.
    void RestartStep(int state);
    void ShowOkInsteadOfNext(bool ok);
    // The request of the mode message with the code (and for a change the new code); the keys lock.
    void SendAndLock(int msg, const char* code, const char* newCode = nullptr);
    // A code of the state that has exactly the required number of digits.
    bool HasWholeCode(const char* code) const;
};

class UISecondPasswordEditWnd : public UISecondPasswordInputWnd {
public:
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
};
