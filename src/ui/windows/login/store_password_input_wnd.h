// The three-row keypad entry that the second-password windows build on (the typed codes, the step
// of the entry and where each row's stars go), and window 115, which runs it with a code of 4 to 8
// digits on a keypad in digit order.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIStorePasswordInputWnd : public UIFrameWnd {
public:
    enum EntryState : int32_t { kEnterCode = 0, kEnterCurrent = 1, kEnterNew = 2, kRepeatNew = 3 };
    static constexpr int kCodeBytes = 9;  // up to 8 digits and a terminator

    // A player without a code yet starts on the new code.
    UIStorePasswordInputWnd();

    // Window 115's own keypad, drawing and commands; the second-password windows replace all three.
    void OnCreate(int, int) override;
    void OnDraw() override;
    // 6: a digit (252-261), OK, cancel or change (val1 its id).
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The row y goes to the state's own row; each flag clears one code buffer.
    void SetEntryState(int state, int rowY, int currentRowY, int firstRowY, bool clearFirst, bool clearSecond,
                       bool clearThird);

    // The buffer the current state types into.
    char* StateBuffer();
    // Appends one digit character while the buffer has room.
    void AppendToState(char digit);
    // Moves to the state and its row with nothing typed yet.
    void BeginState(int state);
    void ClearCodes(bool first, bool second, bool third);
    // One star per typed digit on each row, from x on.
    void DrawCodeStars(int x);

    char m_firstCode[kCodeBytes] = {};   // the code, or the current code before a change
    char m_secondCode[kCodeBytes] = {};  // the new code
    char m_thirdCode[kCodeBytes] = {};   // the new code again
    int32_t m_entryState = kEnterCode;
    int32_t m_digitCount = 0;
    int32_t m_starOffset = 0;
    int32_t m_currentRowY = 40;
    int32_t m_row1Y = 40, m_row2Y = 80, m_row3Y = 119;
    uint8_t m_showNewRows = 0;  // set once a change starts

private:
    void StoreDigit(int digit);
    void StoreConfirm();
    void StoreChange();
    // Hands the codes to the mode and closes the window.
    void StoreComplete();
};
