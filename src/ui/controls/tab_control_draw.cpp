// The tab control's drawing: each tab's fill and cut-corner outline by style, the base line under
// the other tabs and the centred caption.
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/tab_control.h"

// Repaints the strip from the captions, lengths and colours the control holds. The surface is
// cleared and the parent notified before the tabs are drawn in order. Each tab gets its fill, then
// its outline, then its caption; a tab that isn't current also gets a line along the content side
// before the caption. The current tab has no such line, so it looks joined to the content. Style
// picks the axis and the side that stays open.
void UITabControl::OnDraw() {
    ClearDC(kKeyColour);
    if (m_parent) m_parent->SendMsg(this, kCtlDrawStarting, 0, 0, 0, 0);
    for (int i = 0; i < GetTabCount(); ++i) {
        if (IsHorizontal())
            DrawHorizontalTab(i);
        else
            DrawVerticalTab(i);
    }
}

void UITabControl::DrawHorizontalTab(int i) {
    const std::string& caption = m_captions[size_t(i)];
    const int length = m_lengths[size_t(i)], offset = GetTabOffset(i), height = m_h;
    const int spare = length - GetTextWidth(caption.c_str(), 0, 0, 12, 0);
    // An odd pixel goes before the text: length 61 with text 40 leaves 21, so 11 come before and
    // 10 after.
    const int x = offset + spare / 2 + spare % 2, y = (height - 12) / 2;
    if (i == m_curTab) {
        DrawTabBackground(i, offset, 0, length, height, m_curFill);
        DrawTabOutline(offset, 0, length, height, m_curFrame);
        TextOut(x, y, caption.c_str(), 0, 0, 12, m_curText);
        return;
    }
    const bool down = m_style == 1;
    // The other tabs stand one pixel back from the outer edge, which makes the current one look
    // raised: style 1 starts them a pixel lower, style 3 ends them a pixel sooner.
    const int top = down ? 1 : 0, tall = down ? height : height - 1;
    DrawTabBackground(i, offset, top, length, tall, m_otherFill);
    DrawTabOutline(offset, top, length, tall, m_otherFrame);
    // Drawn after the fill, which would cover it, and in the current tab's frame colour, so the
    // line runs on from that tab's outline.
    FillRect(offset, down ? height - 1 : 0, length, 1, ColourRefToArgb(m_curFrame));
    TextOut(x, y + 1, caption.c_str(), 0, 0, 12, m_otherText);
}

void UITabControl::DrawVerticalTab(int i) {
    const std::string& caption = m_captions[size_t(i)];
    const int length = m_lengths[size_t(i)], offset = GetTabOffset(i), width = m_w;
    const int spare = length - GetVerticalTextHeight(caption.c_str(), 0, 0, 12, 0);
    // The same centring with the axes swapped: the spare length is shared above and below the
    // text.
    const int x = (width - 12) / 2, y = offset + spare / 2 + spare % 2;
    if (i == m_curTab) {
        DrawTabBackground(i, 0, offset, width, length, m_curFill);
        DrawTabOutline(0, offset, width, length, m_curFrame);
        TextOutVertical(x, y, caption.c_str(), 0, 0, 12, m_curText);
        return;
    }
    // Style 0 moves the other tabs' left edge in by a pixel, style 2 their right edge; the line
    // goes on the opposite side.
    const bool right = m_style == 0;
    DrawTabBackground(i, right ? 1 : 0, offset, right ? width : width - 1, length, m_otherFill);
    DrawTabOutline(right ? 1 : 0, offset, right ? width : width - 1, length, m_otherFrame);
    FillRect(right ? width - 1 : 0, offset, 1, length, ColourRefToArgb(m_curFrame));
    TextOutVertical(x + 1, y, caption.c_str(), 0, 0, 12, m_otherText);
}

void UITabControl::DrawTabBackground(int i, int x, int y, int w, int h, uint32_t fill) {
    if (m_unfilled) return;
    // A tab's own colour wins over the fill passed in, for the current tab as well.
    const int32_t own = m_tabColors[size_t(i)];
    const uint32_t argb = ColourRefToArgb(own != -1 ? uint32_t(own) : fill);
    // clang-format off
    switch (m_style) {
        // Each fill keeps a pixel clear on the three outlined sides and runs to the edge on the
        // open one. Style 1 at 50 by 20 fills 48 by 19 from (1, 1), down to the last row.
        case 0: FillRect(x + 1, y + 1, w - 1, h - 2, argb); break;
        case 1: FillRect(x + 1, y + 1, w - 2, h - 1, argb); break;
        case 2: FillRect(x, y + 1, w - 1, h - 2, argb); break;
        case 3: FillRect(x + 1, y, w - 2, h - 1, argb); break;
        default: break;
    }
    // clang-format on
}

// The two outer corners are cut by two pixels, with a single dot as the diagonal. For style 1 at
// 50 by 20 from the origin, the top run covers x 2 to 47, the dots are at (1, 1) and (48, 1), and
// the sides run from y 2 to 19, with no line below.
void UITabControl::DrawTabOutline(int x, int y, int w, int h, uint32_t colour) {
    const uint32_t argb = ColourRefToArgb(colour);
    // Each style's lines open toward the content: (x, y, w, h) of five one-pixel runs.
    // clang-format off
    const int lines[4][5][4] = {
        {{x + 2, y, w - 2, 1}, {x + 1, y + 1, 1, 1}, {x, y + 2, 1, h - 4}, {x + 1, y + h - 2, 1, 1}, {x + 2, y + h - 1, w - 2, 1}},
        {{x + 2, y, w - 4, 1}, {x + 1, y + 1, 1, 1}, {x, y + 2, 1, h - 2}, {x + w - 2, y + 1, 1, 1}, {x + w - 1, y + 2, 1, h - 2}},
        {{x, y, w - 2, 1}, {x + w - 2, y + 1, 1, 1}, {x + w - 1, y + 2, 1, h - 4}, {x, y + h - 1, w - 2, 1}, {x + w - 2, y + h - 2, 1, 1}},
        {{x, y, 1, h - 2}, {x + 1, y + h - 2, 1, 1}, {x + w - 1, y, 1, h - 2}, {x + 2, y + h - 1, w - 4, 1}, {x + w - 2, y + h - 2, 1, 1}},
    };
    // clang-format on
    if (m_style < 0 || m_style > 3) return;
    for (const auto& line : lines[m_style]) FillRect(line[0], line[1], line[2], line[3], argb);
}
