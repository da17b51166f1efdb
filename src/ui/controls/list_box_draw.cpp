// The list boxes' drawing and the two relatives' own rows: marks and per-row colours.
#include <algorithm>

#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/list_box.h"
#include "ui/ui_replay_port.h"

namespace {
// Draws the visible rows and holds what the marking list and the coloured list do differently.
// OnDraw clears the box, then goes down the rows with one running colour, which RowStartColour may
// replace before a row's text is drawn. Both relatives keep a second list parallel to the rows, so
// adding and clearing must change the two together.
constexpr int kListTextBlack = 0;
}  // namespace

void UIListBox::ClearBackground() {
    if (m_transparent) {
        ClearDC(kKeyColour);
        if (m_parent) m_parent->Invalidate();
    } else {
        ClearDC(OpaqueArgb(m_bgRed, m_bgGreen, m_bgBlue));
    }
}

void UIListBox::OnDraw() {
    ClearBackground();
    const int end = std::min(m_firstRow + VisibleRows() - m_reservedRows, RowCount());
    // Colour codes run on from row to row unless a row starts a colour of its own.
    int colour = kListTextBlack;
    for (int row = std::max(m_firstRow, 0); row < end; ++row) {
        const int top = (row - m_firstRow) * m_rowHeight;
        // One pixel less than the row height, so the bar stops short of the next row.
        if (row == m_selected) FillRect(0, top, m_w, m_rowHeight - 1, ColourRefToArgb(m_selectionColour));
        // Asked for empty rows too, so that the colour passed down stays right for the rows below
        // them.
        colour = RowStartColour(row, colour);
        const std::string& text = m_rows[size_t(row)];
        // The colour goes by address, so a code inside the text can change what the next row
        // receives.
        if (!text.empty()) TextOutEx(3 - m_hOffset, top, text.c_str(), int(text.size()), &colour, 0, 12);
    }
}

int UIListBox::RowStartColour(int, int running) { return running; }

void UIListBoxNavi::OnLBtnDown(int x, int y) {
    if (g_uiReplay.IsReplayPlayback()) return;
    m_selected = GetRowAt(x, y);
    if (m_selected != -1 && m_parent) m_parent->SendMsg(this, kMsgCommand, m_id, m_selected, 0, 0);
    // Needed after a miss as well, since the old selection bar has to disappear.
    Invalidate();
}

void UIListBoxNavi::AddItem(const std::string& text) {
    m_marks.push_back(0);
    UIListBox::AddItem(text);
}

void UIListBoxNavi::ClearItems() {
    m_marks.clear();
    // The base index goes with the old rows, so it must be set again once the list is refilled.
    m_baseIndex = -1;
    UIListBox::ClearItems();
}

void UIListBoxNavi::SetMarkColor(uint32_t colour) {
    m_markColour = colour;
    Invalidate();
}

void UIListBoxNavi::ClearRowMarks() {
    std::fill(m_marks.begin(), m_marks.end(), 0);
    Invalidate();
}

void UIListBoxNavi::SetRowMark(int index, int value) {
    // With base index 4, index 2 marks row 6. With the cleared base of -1, index 0 gives row -1
    // and is ignored.
    const int row = index + m_baseIndex;
    if (row < 0 || row >= int(m_marks.size())) return;
    m_marks[size_t(row)] = value;
    Invalidate();
}

// A marked row starts in the mark colour and hands black to the row after it.
int UIListBoxNavi::RowStartColour(int row, int running) {
    // Only the value 1 colours a row; SetRowMark stores other values, but they draw as unmarked.
    auto marked = [this](int r) { return r >= 0 && r < int(m_marks.size()) && m_marks[size_t(r)] == 1; };
    if (marked(row)) return int(m_markColour);
    // If row 4 is marked and row 5 isn't, row 5 starts black instead of inheriting the mark
    // colour, and row 6 takes whatever row 5 ended in. The top visible row needs no reset, as
    // OnDraw starts with black.
    return row > m_firstRow && marked(row - 1) ? kListTextBlack : running;
}

void UIListBoxEx::AddItem(const std::string& text, uint32_t colour) {
    m_rowColours.push_back(colour);
    UIListBox::AddItem(text);
}

void UIListBoxEx::ClearItems() {
    m_rowColours.clear();
    UIListBox::ClearItems();
}

int UIListBoxEx::RowStartColour(int row, int running) {
    // A row without an entry of its own carries on in the colour of the row above.
    return row < int(m_rowColours.size()) ? int(m_rowColours[size_t(row)]) : running;
}

void UIListBoxEx::MarkScrolled() {
    UIListBox::MarkScrolled();
    // The root is redrawn whether or not the box is transparent, unlike the parent in the base
    // version.
    if (UIWindow* root = GetRoot()) root->Invalidate();
}
