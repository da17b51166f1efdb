// The chat history boxes' lines, records, following and drawing.
#include "ui/controls/chat_his_box.h"

#include <algorithm>

#include "core/service_settings.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/scroll_bar.h"
#include "ui/window_mgr.h"

namespace {
constexpr int kChatRowHeight = 14;
constexpr int kChatTagCommand = 306;
constexpr int kChatBarThickness = 13;
constexpr int kChatRightToLeftService = 19;
constexpr int kChatRightMargin = 19;

// The newest half of a sequence moves to the front; the rest goes.
template <class T>
void ChatKeepNewest(std::vector<T>& items, size_t count) {
    // count must not exceed the size. From 240 items with a count of 120, the first 120 are
    // erased.
    items.erase(items.begin(), items.end() - ptrdiff_t(count));
}
}  // namespace

UIChatHisBox::UIChatHisBox() {
    m_rowHeight = kChatRowHeight;
    // Rows, colours and tags share one index, as do the three record lists; a change to one list
    // must be made to its partners.
    for (auto* texts : {&m_rows, &m_lineTags, &m_recordTexts, &m_recordTags})
        texts->reserve(size_t(m_lineLimit));
    m_lineColours.reserve(size_t(m_lineLimit));
    m_recordColours.reserve(size_t(m_lineLimit));
}

// The caller's flag is ignored: this box passes 1 to the list, UIChatHisBox2 passes 0.
void UIChatHisBox::Create(int x, int y, int w, int h, int) { UIListBox::Create(x, y, w, h, 1); }

void UIChatHisBox::OnCreate(int w, int h) {
    MakeScrollBars(new UIScrollBar2, new UIScrollBar2, w, h, kChatBarThickness);
}

void UIChatHisBox::SetShow(int flag) {
    m_show = flag;
    if (flag) Invalidate();
}

// The records stay, because Rewrap clears the shown lines here and rebuilds them from those
// records.
void UIChatHisBox::ClearItems() {
    UIListBox::ClearItems();
    m_lineColours.clear();
    m_lineTags.clear();
}

void UIChatHisBox::FollowToBottom() {
    if (!m_barShown || !m_vScroll) return;
    m_firstRow = BottomRow();
    m_vScroll->SetPos(m_firstRow);
    m_vScroll->Invalidate();
}

void UIChatHisBox::DropOlderLines() {
    const size_t half = m_rows.size() / 2;
    ChatKeepNewest(m_rows, half);
    ChatKeepNewest(m_lineColours, half);
    ChatKeepNewest(m_lineTags, half);
    UpdateScrollBar();
}

void UIChatHisBox::AddLine(const std::string& text, uint32_t colour, const std::string& tag) {
    AppendLine(text, colour, tag, true);
}

void UIChatHisBox::AppendLine(const std::string& text, uint32_t colour, const std::string& tag, bool follow) {
    // Following holds only while the last line is in view.
    const bool atBottom = !m_barShown || m_firstRow == BottomRow();
    // With a limit of 240, dropping half leaves 120 lines, so the move happens once per 120 added
    // lines. The bottom test comes earlier because this changes the row count it relies on.
    if (RowCount() >= m_lineLimit) DropOlderLines();
    m_lineTags.push_back(tag);
    m_lineColours.push_back(colour);
    UIListBox::AddItem(text);
    if (atBottom && follow) FollowToBottom();
    Invalidate();
}

void UIChatHisBox::AddWrappedText(const std::string& text, uint32_t colour, const std::string& tag) {
    std::vector<std::string> lines;
    // Room is left for the 13-pixel bar: a 300-pixel box wraps at 284. Each piece gets the full
    // tag, so a double click on any of them works.
    WrapTextToWidth(text.c_str(), lines, m_vScroll ? m_w - 16 : m_w);
    for (const std::string& line : lines) AddLine(line, colour, tag);
}

// Stores the raw text and shows nothing itself; AddWrappedText puts lines on view. At the limit
// the older half goes and the shown lines are rebuilt before the new record is stored, so that
// rebuild does not include it.
void UIChatHisBox::AddRecord(const std::string& text, uint32_t colour, const std::string& tag) {
    if (int(m_recordTexts.size()) >= m_lineLimit) {
        const size_t half = m_recordTexts.size() / 2;
        ChatKeepNewest(m_recordTexts, half);
        ChatKeepNewest(m_recordColours, half);
        ChatKeepNewest(m_recordTags, half);
        Rewrap();
    }
    m_recordTexts.push_back(text);
    m_recordColours.push_back(colour);
    m_recordTags.push_back(tag);
}

// Lines shown without a record are lost here. The line limit still applies, so long records can
// push the oldest lines out again.
void UIChatHisBox::Rewrap() {
    ClearItems();
    for (size_t i = 0; i < m_recordTexts.size(); ++i)
        AddWrappedText(m_recordTexts[i], m_recordColours[i], m_recordTags[i]);
    UpdateScrollBar();
}

void UIChatHisBox::Resize(int w, int h) {
    UIListBox::Resize(w, h);
    if (!m_vScroll) return;
    // With the bar in use, a resize moves the view to the newest line even if the user had
    // scrolled up.
    if (m_barShown) {
        FollowToBottom();
    } else {
        m_firstRow = 0;
        m_vScroll->SetPos(0);
    }
    m_vScroll->Move(w - kChatBarThickness, 0);
}

void UIChatHisBox::Resize(int w, int h, int rewrap) {
    // Read first, since Resize changes m_w.
    const int oldWidth = m_w;
    Resize(w, h);
    if (w != oldWidth && (rewrap & 0xFF)) Rewrap();
}

// The raw records are copied, not the shown lines, so the text wraps to this box's own width.
void UIChatHisBox::CopyRecordsFrom(const UIChatHisBox& other) {
    m_recordTexts = other.m_recordTexts;
    m_recordColours = other.m_recordColours;
    m_recordTags = other.m_recordTags;
    Rewrap();
}

std::string UIChatHisBox::GetLineTag(int index) const {
    return index >= 0 && index < int(m_lineTags.size()) ? m_lineTags[size_t(index)] : std::string();
}

void UIChatHisBox::OnLBtnDown(int x, int y) { m_selected = GetRowAt(x, y); }

void UIChatHisBox::OnLBtnDblClk(int, int) {
    // The row comes from the preceding press, stored in m_selected. The tag is a local copy, so
    // the pointer in the message is valid only until SendMsg returns.
    const std::string tag = GetLineTag(m_selected);
    if (tag.empty() || !m_parent) return;
    m_parent->SendMsg(this, kMsgCommand, kChatTagCommand, reinterpret_cast<intptr_t>(tag.c_str()), 0, 0);
}

int UIChatHisBox::LineLeft(const std::string& text) {
    const bool rightToLeft =
        g_serviceSettings.serviceType == kChatRightToLeftService && g_windowMgr.IsRightToLeft();
    // Measured with the same font values as the drawing; 100 pixels of text in a 300-pixel box
    // start at 181.
    return rightToLeft ? m_w - GetTextWidth(text.c_str(), int(text.size()), 0, 12, 0) - kChatRightMargin : 2;
}

void UIChatHisBox::OnDraw() {
    ClearDC(kKeyColour);
    if (m_parent && m_x >= 0 && m_y >= 0) m_parent->SendMsg(this, kCtlDrawStarting, 0, 0, 0, 0);
    const int end = EndRow();
    for (int row = std::max(m_firstRow, 0); row < end; ++row) {
        const int k = row - m_firstRow;
        const std::string& text = m_rows[size_t(row)];
        if (text.empty()) continue;
        // A black shadow one pixel down and right, then the line in its colour.
        const int x = LineLeft(text);
        TextOut(x + 1, kChatRowHeight * k + 4, text.c_str(), int(text.size()), 0, 12, 0);
        TextOut(x, kChatRowHeight * k + 3, text.c_str(), int(text.size()), 0, 12, LineColour(row));
    }
}

void UIChatHisBox2::Create(int x, int y, int w, int h, int) { UIListBox::Create(x, y, w, h, 0); }

void UIChatHisBox2::OnCreate(int w, int h) {
    MakeScrollBars(new UIScrollBar, new UIScrollBar2, w, h, kChatBarThickness);
}

void UIChatHisBox2::OnDraw() {
    ClearDC(OpaqueArgb(m_bgRed, m_bgGreen, m_bgBlue));
    const int end = EndRow();
    for (int row = std::max(m_firstRow, 0); row < end; ++row) {
        const std::string& text = m_rows[size_t(row)];
        if (!text.empty())
            TextOut(LineLeft(text), kChatRowHeight * (row - m_firstRow) + 3, text.c_str(), int(text.size()),
                    0, 12, LineColour(row));
    }
}

void UIChatHisBox2::OnRBtnUp(int x, int y) {
    // Converted to the parent's coordinates: (5, 5) in a box at (10, 20) becomes (15, 25).
    if (m_parent) m_parent->OnRBtnUp(x + m_x, y + m_y);
}
