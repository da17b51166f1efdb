// The key-binding editor's drawing: the two columns of entries, the page number and the frame lines.
#include <algorithm>
#include <string>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/button.h"
#include "ui/controls/control_support.h"
#include "ui/controls/tab_control.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/hot_key_wnd.h"

namespace {

// Paints the editor from the tab, page, selection and pending bindings the other methods keep.
// OnDraw draws the title and button bars first because it stores their heights, on which the rows,
// the frame lines and the hit test in GetRowAt depend. Entries, page number and frame lines
// follow, and the white bar at the prompt's place comes last.
constexpr int kKeyBoxWidth = 80, kSeparatorWidth = 215;
constexpr uint32_t kKeyBoxFill = 0xDFFFFE, kSelectedFill = 0xE1E1FF, kLineColour = 0xC0C0C0,
                   kPageColour = 0x7F3CFF, kPageCountColour = 0x666666, kHotKeyWhite = 0xFFFFFF;

}  // namespace

void UIHotKeyWnd::OnDraw() {
    m_titleHeight = DrawTitleBar(1, GetMsgStr(msg_texts::kHotKeyTitleMsg), 0);
    DrawBody(m_titleHeight, 0, nullptr);
    m_bottomHeight = DrawButtonBar(0, 0, 1);
    DrawEntries();
    if (m_multiPage) {
        const std::string page = std::to_string(m_curPage), rest = " / " + std::to_string(m_pageCount);
        const std::string whole = page + rest;
        // Centres the text over both arrows, which stand 60 pixels apart. With the left arrow at
        // 320 and 10 wide, a text of 30 starts at 320 + (10 - 30 + 60) / 2 = 340.
        const int x =
            m_prevButton->m_x + (m_prevButton->m_w - GetTextWidth(whole.c_str(), 0, 0, 11, 0) + 60) / 2;
        TextOutWithOutline(x, 25, page.c_str(), 0, kPageColour, kHotKeyWhite, 0, 11, 0);
        TextOutWithOutline(x + GetTextWidth(page.c_str(), 0, 0, 11, 0), 25, rest.c_str(), 0, kPageCountColour,
                           kHotKeyWhite, 0, 11, 0);
    }
    DrawFrameLines();
    if (m_selected >= 0) {
        // The same height as in ShowBalloon but relative to the window, so the bar lies under the
        // balloon; the two formulas must change together.
        const int y = m_titleHeight + (m_selected % kRowsPerColumn - 1) * kRowHeight + kMargin + kTabRow;
        FillRect((m_w - m_balloon->GetWidth()) / 2, y, m_balloon->GetWidth(), 19,
                 ColourRefToArgb(kHotKeyWhite));
    }
}

void UIHotKeyWnd::DrawEntries() {
    const int count = EntryCount(m_curTab);
    const int first = m_multiPage ? (m_curPage - 1) * kRowsPerPage : 0;
    // With 40 entries, page 2 runs from 36 up to 40 and draws four rows.
    const int last = std::min(count, first + kRowsPerPage);
    const int nameWidth = m_w / 2 - kMargin - kKeyBoxWidth;
    for (int index = first; index < last; ++index) {
        HotKeyInfo binding;
        if (GetEntry(m_curTab, index, &binding) < 0 || binding.secondText.empty()) continue;
        // The place comes from the index, so a skipped entry leaves a gap and the rows below still
        // match GetRowAt.
        const int i = index - first;
        const char* keyText = binding.firstText.c_str();
        // Without a text, a nonzero key and a missing key get different messages.
        if (binding.firstText.empty())
            keyText = GetMsgStr(binding.first ? msg_texts::kUnsetValueMsg : msg_texts::kNotAssignedMsg);
        const bool right = i / kRowsPerColumn != 0;
        const int x = right ? m_w / 2 : kMargin;
        const int boxX = right ? m_w - kKeyBoxWidth - kMargin : m_w / 2 - kKeyBoxWidth;
        const int y = m_titleHeight + (i % kRowsPerColumn) * kRowHeight + kMargin + kTabRow;
        FillRect(boxX, y, kKeyBoxWidth, 19, ColourRefToArgb(kKeyBoxFill));
        // Painted after the key box, so the highlight covers it too, and before the lines and
        // texts, which stay visible.
        if (i == m_selected) FillRect(x + 1, y, m_w / 2 - kMargin - 1, 19, ColourRefToArgb(kSelectedFill));
        FillRect(x, y + 19, kSeparatorWidth, 1, ColourRefToArgb(kLineColour));
        FillRect(boxX, y, 1, kRowHeight, ColourRefToArgb(kLineColour));
        const char* name = binding.secondText.c_str();
        TextOut(x + (nameWidth - GetTextWidth(name, 0, 0, 12, 0)) / 2, y + 5, name, 0, 0, 12, 0);
        TextOut(boxX + (kKeyBoxWidth - GetTextWidth(keyText, 0, 0, 12, 0)) / 2, y + 5, keyText, 0, 0, 12, 0);
    }
}

void UIHotKeyWnd::DrawFrameLines() {
    const uint32_t grey = ColourRefToArgb(kLineColour);
    const int top = kTabRow + kMargin + m_titleHeight;
    const int height = m_h - top - m_bottomHeight - kMargin;
    DrawRectFrame(kMargin, top, m_w - 2 * kMargin, height, grey);
    FillRect(m_w / 2, top, 1, height, grey);
    // Two short stubs carry the frame's sides up to the tab row.
    FillRect(kMargin, top - kMargin, 1, kMargin, grey);
    FillRect(m_w - kMargin - 1, top - kMargin, 1, kMargin, grey);
    const int tabRight = m_tabControl->m_x + m_tabControl->m_w - 1;
    // Starts at the tabs' right edge, so no line is drawn beneath the tabs themselves.
    FillRect(tabRight, top - kMargin, m_w - kMargin - tabRight, 1, grey);
}
