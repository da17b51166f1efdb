// The character balloon's label and value lines.
#include "ui/windows/community/char_info_balloon.h"

#include "ui/controls/control_messages.h"

namespace {
// Draws the balloon's texts in pairs, a label on the left and its value on the right of the same
// line.
constexpr int kCharBalloonLabelX = 6, kCharBalloonValueX = 50, kCharBalloonTop = 6, kCharBalloonGap = 4;
}  // namespace

void UICharInfoBalloonText::OnDraw() {
    ClearDC(kKeyColour);
    int y = kCharBalloonTop;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const bool value = i % 2 == 1;
        const char* text = m_lines[i].c_str();
        TextOutWithShadow(value ? kCharBalloonValueX : kCharBalloonLabelX, y, text, 0, m_fontColor,
                          m_fontColor2, 0, m_fontHeight);
        // Only a value moves y down, by its own text height plus the gap, so a label shares the
        // line of the value after it.
        if (value) y += GetTextHeight(text, 0, 0, m_fontHeight, 0) + kCharBalloonGap;
    }
}
