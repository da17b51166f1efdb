// The list boxes' rows, scrolling, selection and mouse.
#include "ui/controls/list_box.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/file_io.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"

namespace {
// Holds rows of text with a first visible row, a pixel offset and a selection, and turns bar
// messages, keys, clicks and the wheel into changes of these. Scrolling goes through ScrollRows or
// ScrollPixels, which clamp the position, hand it to the bar and return the distance moved.
// Adding, clearing and resizing call UpdateScrollBar, which decides from the row count and height
// whether the vertical bar shows.
constexpr int kListBarThickness = 13;
constexpr int kListPixelPage = 15;
constexpr int kListWheelRows = 3;
}  // namespace

void UIListBox::Create(int x, int y, int w, int h, int transparent) {
    m_transparent = uint8_t(transparent);
    // The base version is named so that only the size is set here; OnCreate then makes the bars
    // and places them for the same size.
    UIWindow::Resize(w, h);
    Move(x, y);
    OnCreate(w, h);
    AfterCreate(w, h);
}

void UIListBox::OnCreate(int w, int h) {
    MakeScrollBars(new UIScrollBar, new UIScrollBar, w, h, kListBarThickness);
}

// The vertical bar takes the full height and the horizontal one stops short of it. For a 200 by
// 100 box and thickness 13 they start at x 187 and y 87, and the horizontal bar is 187 long.
void UIListBox::MakeScrollBars(UIScrollBar* vertical, UIScrollBar* horizontal, int w, int h, int thickness) {
    m_vScroll = vertical;
    m_vScroll->Setup(w - thickness, 0, UIScrollBar::kVertical, h);
    AddChild(m_vScroll);
    m_hScroll = horizontal;
    m_hScroll->Setup(0, h - thickness, UIScrollBar::kHorizontal, w - thickness);
    AddChild(m_hScroll);
}

void UIListBox::Resize(int w, int h) {
    // The base goes first because it sets the height from which UpdateScrollBar counts the visible
    // rows.
    UIWindow::Resize(w, h);
    if (m_vScroll) {
        m_vScroll->Resize(kListBarThickness, h);
        m_vScroll->Move(w - kListBarThickness, 0);
    }
    if (m_hScroll) {
        m_hScroll->Resize(w - kListBarThickness, kListBarThickness);
        m_hScroll->Move(0, h - kListBarThickness);
    }
    UpdateScrollBar();
    if (ResetsFirstRowOnResize()) m_firstRow = 0;
}

void UIListBox::AddItem(const std::string& text) {
    m_rows.push_back(text);
    // A running maximum, so ScrollPixels can find its limit without measuring the rows again.
    // ClearItems sets it back to 0.
    m_widestText = std::max(m_widestText, GetTextWidth(text.c_str(), int(text.size()), 0, 12, 0));
    UpdateScrollBar();
}

void UIListBox::ClearItems() {
    // -1 stands for no selected row, the same value GetRowAt gives for a miss.
    m_selected = -1;
    m_firstRow = m_hOffset = m_widestText = m_barShown = m_reservedRows = 0;
    m_rows.clear();
    UpdateScrollBar();
}

void UIListBox::UpdateScrollBar() {
    const int excess = std::max(RowCount() - VisibleRows(), 0);
    // Kept as 0 or 1: ScrollPixels multiplies by it and OnWheel tests it.
    m_barShown = excess != 0;
    // A bar with nothing to scroll is hidden: shown, its key-coloured face would be copied over the
    // box and leave a hole through the window.
    if (m_hScroll) m_hScroll->SetShow(m_hScroll->m_max != 0);
    if (!m_vScroll) return;
    m_vScroll->SetShow(m_barShown);
    // Reserved rows lengthen the range because drawing stops that many rows early. With 20 rows,
    // 10 visible and 2 reserved the range is 12; from row 12 eight rows are drawn, ending with the
    // last. ScrollRows uses the same limit.
    m_vScroll->SetRange(m_barShown ? excess + m_reservedRows : 0, VisibleRows(), RowCount());
    m_vScroll->Invalidate();
}

int UIListBox::GetTotalTextLength() const {
    int total = 0;
    for (const std::string& row : m_rows) total += int(row.size());
    return total;
}

int UIListBox::CopyTextTo(char* destination, size_t capacity, size_t length) const {
    if (!destination) return -1;
    std::string joined;
    for (const std::string& row : m_rows) joined += row;
    size_t count = length == 0 ? joined.size() : std::min(length, joined.size());
    // The capacity has the last word: rows "ab" and "cde" with length 4 and capacity 3 copy "abc"
    // and return 3.
    count = std::min(count, capacity);
    std::memcpy(destination, joined.data(), count);
    return int(count);
}

std::string UIListBox::RowsText() const {
    std::string text;
    for (const std::string& row : m_rows) text += row + '\n';
    return text;
}

int UIListBox::SaveToFile(const char* path, std::string* error) const {
    // A null path fails without touching error, so a caller can't count on a reason being there.
    if (!path) return 0;
    const std::string text = RowsText();
    platform::File file;
    if (!file.Open(path, platform::FileMode::Replace)) {
        if (error) *error = file.OpenError();
        return 0;
    }
    // A failed write is told by the commit, which then leaves no file behind.
    file.Write(text.data(), static_cast<uint32_t>(text.size()));
    if (file.Commit()) return 1;
    if (error) *error = file.CommitError();
    return 0;
}

int UIListBox::GetRowAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || m_rowHeight <= 0) return -1;
    // With rows 16 high and first row 5, y 40 falls in the third visible row, which is row 7.
    // Space below the last row gives -1.
    const int row = y / m_rowHeight + m_firstRow;
    return row >= 0 && row < RowCount() ? row : -1;
}

void UIListBox::MarkScrolled() {
    // A transparent box has its parent's picture behind the rows, so the parent must be redrawn
    // along with it.
    if (m_transparent && m_parent) m_parent->Invalidate();
}

int UIListBox::ScrollRows(int first) {
    const int old = m_firstRow;
    first = std::max(first, 0);
    // With 20 rows, 10 visible and none reserved, last is 10, so a request for 14 stops there. The
    // result is the signed number of rows really moved, 0 when already at the end.
    const int last = RowCount() + m_reservedRows - VisibleRows();
    if (last >= 0) first = std::min(first, last);
    m_firstRow = first;
    if (m_vScroll) {
        m_vScroll->SetPos(first);
        m_vScroll->Invalidate();
    }
    Invalidate();
    MarkScrolled();
    return first - old;
}

// With a widest text of 300, the vertical bar shown and a box 200 wide, the limit is 300 + 16 -
// 200 = 116. With a widest text of 100 it is -84, and the rows are drawn 84 pixels further right.
int UIListBox::ScrollPixels(int offset) {
    const int old = m_hOffset;
    // The upper clamp comes last: when every text fits, the texts move right.
    offset = std::min(std::max(offset, 0), m_widestText + 16 * m_barShown - m_w);
    m_hOffset = offset;
    if (m_hScroll) {
        m_hScroll->SetPos(offset);
        m_hScroll->Invalidate();
    }
    Invalidate();
    if (m_transparent && m_parent) m_parent->Invalidate();
    return offset - old;
}

void UIListBox::MoveSelection(int msg, int index) {
    const int count = RowCount();
    // Leaving early keeps the upper bound count - 1 from falling below 0, which std::clamp doesn't
    // allow.
    if (count == 0) return;
    if (msg == kCtlDownArrowUp) {
        // With nothing selected, -1, both the up and the down key land on row 0.
        m_selected = std::max(m_selected - 1, 0);
        // A key moves the selection by one row, so if it was in view, one row of scrolling keeps
        // it there.
        if (m_selected < m_firstRow) ScrollRows(m_firstRow - 1);
    } else {
        m_selected =
            msg == kCtlDownArrowDown ? std::min(m_selected + 1, count - 1) : std::clamp(index, 0, count - 1);
        if (msg == kCtlSelectRow && m_selected < m_firstRow) ScrollRows(m_firstRow - 1);
        // A jump by index still scrolls by one row only.
        if (m_selected > m_firstRow + VisibleRows() - 1) ScrollRows(m_firstRow + 1);
    }
    Invalidate();
    UpdateScrollBar();
}

int UIListBox::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                       intptr_t val4) {
    switch (msg) {
        case kCtlScrollV: return ScrollRows(m_firstRow + int(val1));
        // A page is one row less than the visible count, so one row stays in view: with 10 visible
        // from row 5, paging down makes row 14, until then the bottom one, the top.
        case kCtlPageUpV: return ScrollRows(m_firstRow - VisibleRows() + 1);
        case kCtlPageDownV: return ScrollRows(m_firstRow + VisibleRows() - 1);
        case kCtlScrollH: return ScrollPixels(m_hOffset + int(val1));
        case kCtlPageLeft: return ScrollPixels(m_hOffset - kListPixelPage);
        case kCtlPageRight: return ScrollPixels(m_hOffset + kListPixelPage);
        case kCtlDownArrowUp:
        case kCtlDownArrowDown:
        case kCtlSelectRow: MoveSelection(msg, int(val1)); return 0;
        default: return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIListBox::OnLBtnDown(int x, int y) {
    // A press below the last row stores -1 and so removes the selection; a double click then
    // reports nothing.
    m_selected = GetRowAt(x, y);
    Invalidate();
}

void UIListBox::OnLBtnDblClk(int, int) {
    if (m_selected != -1 && m_parent) m_parent->SendMsg(this, kMsgCommand, m_id, m_selected, 0, 0);
}

void UIListBox::OnWheel(int delta) {
    if (!m_barShown) return;
    // Only the sign of delta counts: each call moves three rows, down for a negative delta and up
    // for a positive one, and ScrollRows stops it at the ends.
    if (delta < 0) SendMsg(m_vScroll, kCtlScrollV, kListWheelRows, 0, 0, 0);
    if (delta > 0) SendMsg(m_vScroll, kCtlScrollV, -kListWheelRows, 0, 0, 0);
}
