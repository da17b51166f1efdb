// The plain text viewer: appending wrapped text, drawing with colours carried down the lines, and
// scrolling that keeps the link buttons on their lines.
#include "ui/controls/text_viewer.h"

#include <algorithm>

#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/text_button.h"
#include "ui/text_markup.h"
#include "ui/text_wrap.h"
#include "ui/ui_bitmaps.h"

namespace {

// Keeps appended text as wrapped list rows and paints the visible ones. AppendText picks one of
// three ways to wrap from its arguments; only the last of them also makes link buttons. Scroll
// messages go to the list box first, and the buttons then follow the new m_firstRow and m_hOffset.
// Colours are not stored per row, so OnDraw works them out again from the rows above the view.
constexpr int kViewerRowHeight = 18;
constexpr int kViewerOutlinedWidth = 138, kViewerOutlinedWrap = 38, kViewerDefaultWrap = 35;
constexpr int kViewerTextLeft = 3, kViewerTextTop = 4;

// The colour in force after the text's last caret colour code.
int ViewerColourAfter(const std::string& text, int colour) {
    const char* end = text.c_str() + text.size();
    // The search gives end when no code is left, which stops the loop; p + 1 steps past the caret
    // just read.
    for (const char* p = FindColorCode(text.c_str(), end); p < end; p = FindColorCode(p + 1, end))
        UIWindow::ParseColorCode(p, &colour);
    return colour;
}

}  // namespace

UITextViewer::UITextViewer() {
    m_rowHeight = kViewerRowHeight;
    GetColorChip(18, 2, &m_bgRed, &m_bgGreen, &m_bgBlue);
}

void UITextViewer::Setup(int x, int y, int w, int h, int transparent) { Create(x, y, w, h, transparent); }

void UITextViewer::OnDraw() {
    ClearBackground();
    // Equal values would divide by zero, so the divisor becomes 1. A negative one is caught below
    // and shows no rows.
    const int divisor = m_rowHeight == m_reservedRows ? 1 : m_rowHeight - m_reservedRows;
    const int first = std::max(m_firstRow, 0);
    // A height of 100 and a divisor of 18 give 5 rows: from row 3 that is rows 3 to 7, or fewer if
    // the list ends sooner.
    const int end = std::min(first + (divisor > 0 ? m_h / divisor : 0), RowCount());
    // A colour set on a line above the view goes on into the visible ones.
    int colour = 0;
    for (int row = 0; row < std::min(first, RowCount()); ++row)
        colour = ViewerColourAfter(m_rows[size_t(row)], colour);
    for (int row = first; row < end; ++row) {
        const std::string& text = m_rows[size_t(row)];
        const int y = (row - first) * m_rowHeight + kViewerTextTop;
        // Outlined rows are drawn in fixed colours. The others pass colour by pointer, so a code
        // in one row carries on into the next.
        if (m_isOutlined)
            TextOutWithOutline(kViewerTextLeft, y, text.c_str(), int(text.size()), 0, 0xFFFFFF, 0, 12, 0);
        else if (!text.empty())
            TextOutEx(kViewerTextLeft, y, text.c_str(), int(text.size()), &colour, 0, 12);
    }
}

void UITextViewer::AppendText(const char* text, int width, int flag, int pixelWrap) {
    if (!text) return;
    std::vector<std::string> lines;
    // This one width selects the outlined look rather than a wrap length. The flag covers the
    // whole viewer, so the latest append decides how earlier rows are drawn as well.
    m_isOutlined = width == kViewerOutlinedWidth;
    if (m_isOutlined) {
        WrapText(text, lines, kViewerOutlinedWrap);
    } else if (pixelWrap) {
        // Room for the bar is kept only on request and if there is one: with m_w at 200 and a bar
        // 12 wide, lines wrap at 200 - 4 - 14 = 182 pixels.
        const int bar = flag && m_vScroll ? m_vScroll->m_w + 2 : 0;
        WrapTextToWidth(text, lines, m_w - 4 - bar);
    } else {
        const bool links = HasUrlOrNaviTag(text);
        // Rows get the text without link tags, while MakeLinkButtons below needs the original to
        // find the links.
        const std::string shown = links ? RemoveInfoSpans(RemoveNaviTags(RemoveUrlTags(text))) : text;
        WrapTextWithItemLinks(shown.c_str(), lines, width ? width : kViewerDefaultWrap, flag != 0);
        for (const std::string& line : lines) AddItem(line);
        // Must follow the AddItem loop, because the buttons are matched to rows that already
        // exist.
        if (links) MakeLinkButtons(text);
        Invalidate();
        return;
    }
    for (const std::string& line : lines) AddItem(line);
    Invalidate();
}

int UITextViewer::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    switch (msg) {
        case kCtlAppendText:
            AppendText(reinterpret_cast<const char*>(val1), int(val2), int(val3), int(val4));
            return 0;
        case kCtlScrollV:
        case kCtlScrollH:
        case kCtlPageUpV:
        case kCtlPageDownV:
        case kCtlPageLeft:
        case kCtlPageRight: {
            // Taken before the list box scrolls, since PlaceLinkButtons shifts the buttons by the
            // difference.
            const int oldOffset = m_hOffset;
            const int moved = UIListBox::SendMsg(sender, msg, val1, val2, val3, val4);
            PlaceLinkButtons(oldOffset);
            return moved;
        }
        case kCtlDownArrowUp:
        case kCtlDownArrowDown:
            // Goes back through this method as a scroll of one row, so the link buttons are moved
            // too.
            if (m_barShown) SendMsg(this, kCtlScrollV, msg == kCtlDownArrowUp ? -1 : 1, 0, 0, 0);
            return 0;
        case kCtlTreeClick:
            // Only a sender found among this viewer's own link buttons is acted on.
            for (UITextButton* button : m_linkButtons)
                if (button == sender) OnLinkClicked(*button);
            return 0;
        default: return UIListBox::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UITextViewer::Clear() {
    ClearItems();
    // The buttons are children as well, so they are removed from the window before the list
    // forgets them.
    for (UITextButton* button : m_linkButtons) RemoveChild(button);
    m_linkButtons.clear();
}
