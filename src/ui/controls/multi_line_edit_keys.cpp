// The multi-line edit's keys and messages: Enter and the Shift-Enter mode, Up and Down by pixel
// column, Home and End on the display row, line breaks stepped over as one, and scrolling.
#include <algorithm>

#include "platform/window.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/multi_line_edit.h"
#include "ui/text_input.h"
#include "ui/ui_text_port.h"

namespace {

// Messages become edits and caret moves on the focused text input, or scrolling of the view.
// MoveVertically and KeyStep call LayOut before they read the row fields, since the text may have
// changed since the last draw. m_moveTarget keeps the pixel column for a run of vertical moves,
// and m_moveCaret tells whether the caret is still where the last one left it. Enter and the other
// keys set m_moveCaret to -1, which ends the run.
constexpr int kMultiLineKeyHandled = 3;
constexpr uint32_t kMultiLineCopyKey = 'C', kMultiLinePasteKey = 'V', kMultiLineCutKey = 'X';

bool MultiLineShiftHeld() { return (platform::GetKeyState(platform::VK_SHIFT) & 0x8000) != 0; }

}  // namespace

int UIEditCtrl3::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                         intptr_t val4) {
    switch (msg) {
        case kMsgEnter:
            // In this mode a plain Enter goes to the window's own handling and only Shift-Enter
            // breaks the line.
            if (m_shiftEnterMode && !MultiLineShiftHeld())
                return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
            if (UITextInput* input = FocusInput()) input->InsertText("\r\n");
            m_moveCaret = -1;
            Invalidate();
            return 0;
        case kCtlScrollV: return ScrollTo(m_firstRow + int(val1));
        // Paging keeps one row in common: with 5 visible rows from row 10, up goes to row 6 and
        // down to row 14.
        case kCtlPageUpV: return ScrollTo(m_firstRow - VisibleRows() + 1);
        case kCtlPageDownV: return ScrollTo(m_firstRow + VisibleRows() - 1);
        case kCtlDownArrowUp:
        case kCtlDownArrowDown: MoveVertically(msg == kCtlDownArrowUp); return 0;
        case kCtlKeyOffered:
            m_scrolled = 0;
            KeyStep(uint32_t(val1));
            return kMultiLineKeyHandled;
        default: return UIEditCtrl::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIEditCtrl3::MoveVertically(bool up) {
    UITextInput* input = FocusInput();
    if (!input) return;
    LayOut();
    if (up ? m_shownRow == 0 : m_shownRow >= RowsWithTail() - 1) return;
    const int target = m_shownRow + (up ? -1 : 1);
    const std::string& row = up ? m_prevRow : m_nextRow;
    // A repeated move keeps the column the first one started from.
    const bool repeated = (up ? m_movedUp : m_movedDown) && m_moveCaret == m_caret;
    const int x = repeated ? m_moveTarget : m_caretX;
    size_t at = target == 0 ? size_t(m_tagLength) : 0;
    for (int sum = 0; at < row.size() && row[at] != '\r' && row[at] != '\n';) {
        const size_t next = g_uiText.CharNext(row, at);
        const int width = GetTextWidth(row.c_str() + at, int(next - at), 0, 12, 0);
        if (sum + width > x) {
            // The nearer edge wins and a tie goes left: for a character from 20 to 30, x of 26
            // lands after it and 25 before it.
            if (x - sum > sum + width - x) at = next;
            break;
        }
        sum += width;
        at = next;
    }
    // Back to a position in the text: a row starting at 12, 3 bytes in, with a 2-byte tag gives
    // 13.
    const int caret = RowStart(target) + int(at) - m_tagLength;
    if (caret < m_caret) input->MoveCaretLeftBy(m_caret - caret);
    if (caret > m_caret) input->MoveCaretRightBy(caret - m_caret);
    m_movedUp = up;
    m_movedDown = !up;
    // The start of a wrapped row is the same byte as the end of the row above; this makes LayOut
    // choose the lower one.
    m_caretMoved = 1;
    m_moveTarget = x;
    m_moveCaret = caret;
    Invalidate();
}

void UIEditCtrl3::KeyStep(uint32_t key) {
    UITextInput* input = FocusInput();
    if (!input) return;
    m_caretMoved = 0;
    LayOut();
    m_moveCaret = -1;
    const int rows = int(m_rows.size());
    const bool afterBreak = m_shownRow > 0 && m_caretColumn == 0 && m_hardBreaks[size_t(m_shownRow - 1)];
    const bool rowBreaks = m_shownRow < rows && m_hardBreaks[size_t(m_shownRow)];
    switch (key) {
        case platform::VK_BACK:
            // The typed backspace then takes the other byte of the "\r\n".
            if (afterBreak) input->OnChar(platform::VK_BACK);
            break;
        case platform::VK_END:
            // m_rowRest includes the break, so with 5 bytes left on such a row the caret moves 3
            // and stops before it.
            if (m_rowRest - (rowBreaks ? 2 : 0) > 0) input->MoveCaretRightBy(m_rowRest - (rowBreaks ? 2 : 0));
            m_caretMoved = 1;
            break;
        case platform::VK_HOME:
            if (m_caretColumn > 0) input->MoveCaretLeftBy(m_caretColumn);
            break;
        case platform::VK_LEFT:
            // One extra step for the second byte of the break, so the caret never rests between
            // the two.
            if (afterBreak) input->OnKeyDown(key);
            input->OnKeyDown(key);
            break;
        case platform::VK_RIGHT:
            // Exactly 2 bytes left on a row with a break means the caret stands right before it.
            if (rowBreaks && m_rowRest == 2) input->OnKeyDown(key);
            input->OnKeyDown(key);
            break;
        case platform::VK_INSERT:
        case platform::VK_DELETE:
        case kMultiLineCopyKey:
        case kMultiLinePasteKey:
        case kMultiLineCutKey: input->OnKeyDown(key); break;
        default: return;
    }
    Invalidate();
}
