// The multi-line edit's display rows, drawing, scroll bar and the view that follows the caret.
#include "ui/controls/multi_line_edit.h"

#include <algorithm>

#include "context/window_ids.h"
#include "ui/controls/control_support.h"
#include "ui/controls/scroll_bar.h"
#include "ui/text_input.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"

namespace {

// Each draw wraps the text into display rows, then paints the rows in view over the selection, and
// the caret last. DrawText has to run LayOut first, because following the caret, the scroll bar
// and the painting all read the fields it rebuilds. The rows hold the charset tag as well as the
// text, and m_tagLength converts between the two ways of counting. While m_scrolled is set, the
// view no longer follows the caret.
constexpr int kMultiLineTextLeft = 3;
constexpr int kMultiLineBarInset = 10;

// At 1200 the quotient is 2, which is even, so the caret shows; at 1700 it is 3 and the caret is
// hidden.
bool MultiLineCaretPhase() { return g_uiInput.Now() / 500 % 2 == 0; }

}  // namespace

void UIEditCtrl3::OnCreate(int w, int h) {
    m_scrollBar = new UIScrollBar3;
    m_scrollBar->Setup(w - kMultiLineBarInset, 0, UIScrollBar::kVertical, h);
    AddChild(m_scrollBar);
}

void UIEditCtrl3::Resize(int w, int h) {
    UIWindow::Resize(w, h);
    if (!m_scrollBar) return;
    m_scrollBar->Move(w - kMultiLineBarInset, 0);
    m_scrollBar->Resize(m_scrollBar->m_w, h);
    UpdateScrollBar();
}

void UIEditCtrl3::OnWheel(int delta) {
    if (m_barShown) SendMsg(m_scrollBar, 7, delta < 0 ? 3 : -3, 0, 0, 0);
}

void UIEditCtrl3::ClampLength() {
    // A text within the limit leaves here, so that the input is not reset and refilled for
    // nothing.
    if (int(m_text.size()) <= m_maxLength) return;
    UIEditCtrl::ClampLength();
    if (UITextInput* input = FocusInput()) {
        input->ResetInput();
        input->InsertText(m_text);
    }
}

void UIEditCtrl3::OnDraw() {
    ClearDC(OpaqueArgb(m_backRed, m_backGreen, m_backBlue));
    DrawText();
    if (m_parent) m_parent->Invalidate();
}

std::string UIEditCtrl3::ShownText(int* caret) {
    UITextInput* input = FocusInput();
    if (!input) {
        *caret = m_caret;
        return m_text;
    }
    // This comes before m_caret and m_text are read, so that both are taken after the sync.
    SyncFromInputMethod();
    const std::string tag = input->GetCharsetTag();
    *caret = int(tag.size()) + m_caret;
    return tag + m_text;
}

// Counts bytes with line breaks included: rows of 10, 7 and 5 bytes start at 0, 10 and 17, and a
// row past the last gives the total, 22.
int UIEditCtrl3::RowStart(int row) const {
    int start = 0;
    for (int i = 0; i < row && i < int(m_rows.size()); ++i) start += int(m_rows[size_t(i)].size());
    return start;
}

int UIEditCtrl3::RowsWithTail() const {
    return int(m_rows.size()) + (!m_hardBreaks.empty() && m_hardBreaks.back() ? 1 : 0);
}

void UIEditCtrl3::LayOut() {
    int caret = 0;
    const std::string shown = ShownText(&caret);
    m_tagLength = int(shown.size() - m_text.size());
    // m_barShown still holds the answer of the last UpdateScrollBar, so a bar that has just
    // appeared narrows the rows from the next layout on.
    const int wrap = m_barShown && m_scrollBar ? m_w - m_scrollBar->m_w - 3 : m_w - 6;
    m_rows.clear();
    m_hardBreaks.clear();
    WrapTextToWidthWithBreaks(shown.c_str(), m_rows, m_hardBreaks, wrap);
    m_rowCount = int(m_rows.size()) + (m_shiftEnterMode ? 1 : 0);
    const int rows = int(m_rows.size());
    // A caret on the boundary of two rows belongs to the earlier one unless it was moved there.
    int row = std::max(rows - 1, 0);
    // With rows of 10 and 7 bytes and the caret at 10, rest is 0 at row 0, which takes the caret;
    // with m_caretMoved set, the loop goes on to row 1, where rest is -7.
    for (int i = 0, rest = caret; i < rows; ++i) {
        rest -= int(m_rows[size_t(i)].size());
        if (rest < 0 || (rest == 0 && !m_caretMoved)) {
            row = i;
            break;
        }
    }
    const std::string empty;
    const std::string& caretRow = row < rows ? m_rows[size_t(row)] : empty;
    int column = std::clamp(caret - RowStart(row), 0, int(caretRow.size()));
    m_caretRow = m_shownRow = row;
    // The row's bytes include its break, so a caret at its end stands after the break. For a first
    // row "ab\r\n" and the caret at 4, m_caretRow stays 0 while m_shownRow becomes 1 with column
    // 0.
    if (row < rows && m_hardBreaks[size_t(row)] && column >= int(caretRow.size())) {
        m_shownRow = row + 1;
        column = 0;
    }
    const std::string& shownRow = m_shownRow < rows ? m_rows[size_t(m_shownRow)] : empty;
    m_rowLength = int(shownRow.size());
    // The tag's bytes are not part of the text: on row 0 with a 3-byte tag, column 5 gives a caret
    // column of 2.
    m_caretColumn = column - (m_shownRow == 0 ? std::min(m_tagLength, column) : 0);
    m_rowRest = m_rowLength - column;
    m_caretX = MeasurePrefix(shownRow, column);
    // The caret shows after a composition in progress.
    const int composition = FocusInput() ? FocusInput()->GetCompositionLength() : 0;
    m_compositionStart = m_compositionEnd = m_caretX;
    if (composition > 0) {
        m_compositionEnd = MeasurePrefix(shownRow, column + composition);
        // A composition from 40 to 64 puts the caret at 66; one without width still moves it by 4.
        m_caretX += std::max(m_compositionEnd - m_caretX, 2) + 2;
    }
    m_prevRow = m_shownRow > 0 && m_shownRow - 1 < rows ? m_rows[size_t(m_shownRow - 1)] : empty;
    m_nextRow = m_shownRow + 1 < rows ? m_rows[size_t(m_shownRow + 1)] : empty;
}

void UIEditCtrl3::DrawSelection(int x0) {
    UITextInput* input = FocusInput();
    int anchor = 0, caret = 0;
    input->GetSelection(anchor, caret);
    // The input's selection counts in the text alone, so the tag is added to match the rows.
    const int low = std::min(anchor, caret) + m_tagLength, high = std::max(anchor, caret) + m_tagLength;
    if (low == high) return;
    const int end = std::min(m_firstRow + VisibleRows(), int(m_rows.size()));
    for (int row = std::max(m_firstRow, 0), start = RowStart(row); row < end; ++row) {
        const std::string& text = m_rows[size_t(row)];
        // A selection that ends at the line break does not cover it.
        const int length = int(text.size()) - (m_hardBreaks[size_t(row)] ? 2 : 0);
        // A selection from 5 to 15 over two unbroken rows of 10 bytes gives 5 to 10 in the first
        // and 0 to 5 in the second.
        const int from = std::max(low, start) - start, to = std::min(high, start + length) - start;
        if (from < to) {
            const int x = x0 + MeasurePrefix(text, from);
            FillRect(x, (row - m_firstRow) * m_rowHeight, MeasurePrefix(text, to) - MeasurePrefix(text, from),
                     m_rowHeight, ColorChipArgb(6, 2));
        }
        // The break's bytes count here too, or the selection would drift on the rows below.
        start += int(text.size());
    }
}

void UIEditCtrl3::DrawText() {
    LayOut();
    UITextInput* input = FocusInput();
    const uint32_t colour = ColourRef(m_textRed, m_textGreen, m_textBlue);
    const bool caretShows = input && MultiLineCaretPhase() && MayShowCaret();
    // Following comes before the bar update, so that the bar is given the final first row.
    if (input && !m_scrolled) FollowCaret();
    UpdateScrollBar();
    if (m_rows.empty()) {
        if (caretShows) TextOut(1, 0, "|", 1, 0, 12, colour);
        return;
    }
    if (input && input->GetCompositionLength() > 0) {
        PlaceImeWindow(window_ids::kCandidateWnd, kMultiLineTextLeft + m_compositionStart);
        PlaceImeWindow(window_ids::kKeyStrokeWnd, kMultiLineTextLeft + m_compositionEnd);
    }
    if (input) DrawSelection(kMultiLineTextLeft);
    const int end = std::min(m_firstRow + VisibleRows(), int(m_rows.size()));
    for (int row = std::max(m_firstRow, 0); row < end; ++row) {
        const std::string& text = m_rows[size_t(row)];
        const int length = int(text.size()) - (m_hardBreaks[size_t(row)] ? 2 : 0);
        if (length > 0)
            TextOut(kMultiLineTextLeft, (row - m_firstRow) * m_rowHeight, text.c_str(), length, 0, 12,
                    colour);
    }
    if (caretShows)
        TextOut(kMultiLineTextLeft + m_caretX - 2, (m_shownRow - m_firstRow) * m_rowHeight, "|", 1, 0, 12,
                colour);
}

// Brings the caret's row into the view, no further than the rows reach.
void UIEditCtrl3::FollowCaret() {
    const int visible = VisibleRows();
    // With 5 visible rows from row 0 and the caret on row 7, the first row becomes 3 and the caret
    // sits on the last line.
    if (m_shownRow >= m_firstRow + visible) m_firstRow = m_shownRow - visible + 1;
    if (m_shownRow < m_firstRow) m_firstRow = m_shownRow;
    // After a final line break the caret's row can lie beyond m_rowCount, hence the larger of the
    // two.
    m_firstRow = std::clamp(m_firstRow, 0, std::max(0, std::max(m_rowCount, m_shownRow + 1) - visible));
}

void UIEditCtrl3::UpdateScrollBar() {
    const int visible = VisibleRows(), hidden = m_rowCount - visible;
    // A single hidden row brings no bar while the view is at the top: with 5 visible rows, 7 rows
    // show it at once, but 6 only after the view has moved.
    m_barShown = hidden > 1 || (hidden == 1 && m_firstRow != 0);
    if (!m_barShown) m_firstRow = 0;
    if (!m_scrollBar) return;
    m_scrollBar->SetRange(m_barShown ? hidden : 0, visible, m_rowCount);
    m_scrollBar->SetPos(m_firstRow);
    m_scrollBar->SetShow(m_barShown);
    m_scrollBar->Invalidate();
}

int UIEditCtrl3::ScrollTo(int first) {
    // Without this the next draw would pull the view back to the caret's row.
    m_scrolled = 1;
    return ScrollViewRows(*this, m_scrollBar, m_firstRow, first, m_rowCount - VisibleRows(), true);
}
