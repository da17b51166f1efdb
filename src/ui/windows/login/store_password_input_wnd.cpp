// The keypad entry's state: its codes, steps and rows.
#include "ui/windows/login/store_password_input_wnd.h"

#include <cstring>

#include "context/client_context.h"
#include "context/login_values.h"

// Keeps three typed codes as terminated text and a state that picks which one takes the next
// digit. The row positions follow the state, and the stars are drawn from the text itself, so
// clearing a buffer also empties its row. Starting a state resets the digit count but not the
// buffer, so callers pair it with ClearCodes.
UIStorePasswordInputWnd::UIStorePasswordInputWnd() {
    if (g_clientContext.LoginValues().m_secondPasswordEdit) {
        m_entryState = kEnterNew;
        m_currentRowY = m_row2Y;
    }
}

void UIStorePasswordInputWnd::SetEntryState(int state, int rowY, int currentRowY, int firstRowY,
                                            bool clearFirst, bool clearSecond, bool clearThird) {
    m_entryState = state;
    m_row1Y = firstRowY;
    // In the two first-row states rowY wins over the firstRowY stored just above.
    if (state == kEnterNew)
        m_row2Y = rowY;
    else if (state == kRepeatNew)
        m_row3Y = rowY;
    else
        m_row1Y = rowY;
    m_currentRowY = currentRowY;
    ClearCodes(clearFirst, clearSecond, clearThird);
}

char* UIStorePasswordInputWnd::StateBuffer() {
    switch (m_entryState) {
        case kEnterNew: return m_secondCode;
        case kRepeatNew: return m_thirdCode;
        default: return m_firstCode;
    }
}

void UIStorePasswordInputWnd::AppendToState(char digit) {
    char* buffer = StateBuffer();
    const size_t length = strnlen(buffer, kCodeBytes - 1);
    // The eighth digit goes to index 7 and its terminator to index 8, the last byte; a ninth is
    // dropped.
    if (length >= kCodeBytes - 1) return;
    buffer[length] = digit;
    buffer[length + 1] = 0;
}

void UIStorePasswordInputWnd::BeginState(int state) {
    m_entryState = state;
    m_currentRowY = state == kEnterNew ? m_row2Y : state == kRepeatNew ? m_row3Y : m_row1Y;
    m_digitCount = 0;
    m_starOffset = 0;
}

void UIStorePasswordInputWnd::ClearCodes(bool first, bool second, bool third) {
    if (first) std::memset(m_firstCode, 0, sizeof m_firstCode);
    if (second) std::memset(m_secondCode, 0, sizeof m_secondCode);
    if (third) std::memset(m_thirdCode, 0, sizeof m_thirdCode);
}

void UIStorePasswordInputWnd::DrawCodeStars(int x) {
    constexpr int kStarStep = 5;
    const struct {
        const char* code;
        int y;
    } rows[] = {{m_firstCode, m_row1Y}, {m_secondCode, m_row2Y}, {m_thirdCode, m_row3Y}};
    for (const auto& row : rows) {
        const int digits = static_cast<int>(strnlen(row.code, kCodeBytes - 1));
        // Stars stand 5 pixels apart: four digits from x = 200 give 200, 205, 210 and 215.
        for (int n = 0; n < digits; ++n) TextOut(x + kStarStep * n, row.y, "*", 1, 0, 12, 0);
    }
}
