// The mail view's chat history box: its bars, wrapping with a prefix, optional following and drawing.
#include "ui/controls/mail_chat_his_box.h"

#include <vector>

#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/scroll_bar.h"

namespace {
constexpr int kMailBoxBarInset = 10;
}  // namespace

void UIChatHisBox3::OnCreate(int w, int h) {
    MakeScrollBars(new UIScrollBar3, new UIScrollBar3, w, h, kMailBoxBarInset);
}

void UIChatHisBox3::Resize(int w, int h) {
    UIWindow::Resize(w, h);
    // Each bar keeps its own thickness across its axis, whatever is passed.
    if (m_vScroll) {
        m_vScroll->Resize(0, h);
        m_vScroll->Move(w - kMailBoxBarInset, 0);
    }
    if (m_hScroll) {
        m_hScroll->Resize(w - kMailBoxBarInset, 0);
        m_hScroll->Move(0, h - kMailBoxBarInset);
    }
    UpdateScrollBar();
}

void UIChatHisBox3::AddLineEx(const std::string& text, uint32_t colour) {
    AppendLine(text, colour, std::string(), m_follow != 0);
}

void UIChatHisBox3::AddWrappedText(const std::string& text, uint32_t colour, const std::string& prefix) {
    std::vector<std::string> lines;
    std::vector<bool> breaks;
    // A long prefix leaves no room at all; the wrap then still moves on one character a line.
    WrapTextToWidthWithBreaks(text.c_str(), lines, breaks, m_w - int(prefix.size()) * m_fontHeight * 2);
    for (std::string& line : lines) {
        // A line that ended at a return keeps it and the byte after it; neither is shown.
        const size_t ret = line.rfind('\r');
        if (ret != std::string::npos && ret + 2 >= line.size()) line.erase(ret);
        AddLineEx(prefix + line, colour);
    }
}

void UIChatHisBox3::SetScrollPos(int position) {
    if (m_barShown && m_vScroll) m_vScroll->SetPos(position);
    UpdateScrollBar();
}

void UIChatHisBox3::OnDraw() {
    if (m_transparent) {
        ClearDC(kKeyColour);
        if (m_parent) m_parent->Invalidate();
    } else {
        ClearDC(OpaqueArgb(UIListBox::m_bgRed, UIListBox::m_bgGreen, UIListBox::m_bgBlue));
    }
    const int end = EndRow();
    for (int row = std::max(m_firstRow, 0); row < end; ++row) {
        const std::string& text = m_rows[size_t(row)];
        if (!text.empty())
            TextOut(2, (row - m_firstRow) * m_rowHeight + 3, text.c_str(), int(text.size()), 0, m_fontHeight,
                    LineColour(row));
    }
}
