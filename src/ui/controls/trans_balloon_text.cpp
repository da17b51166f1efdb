// The balloon texts' lines, layout and drawing over their translucent backdrop.
#include "ui/controls/trans_balloon_text.h"

#include <algorithm>

#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/text_wrap.h"

namespace {

// Sizes balloon boxes to their lines and paints them. Changes to the list of lines or to the font
// height go through Layout, which measures the lines and resizes the box; OnDraw then walks down
// them with the same top margin and gap. The translucent balloon also keeps a backdrop record that
// has to follow the window's position and size. Colours of single lines sit in m_lineColors,
// matched to m_lines by index.
constexpr int kBalloonTextX = 6, kBalloonTextTop = 4, kBalloonLineGap = 4, kBalloonPadWidth = 12;
constexpr uint32_t kBalloonBackdrop = 0x66000000;

}  // namespace

int BalloonStyleFontType(int style) {
    // Styles 1 and 2 swap their faces; 3 to 9 take 22 to 28.
    if (style == 1) return 21;
    if (style == 2) return 20;
    // Style 5 gives 24, and a style outside 1 to 9 falls back to face 0.
    return style >= 3 && style <= 9 ? style + 19 : 0;
}

void UIBalloonText::OnDraw() {
    ClearDC(0xFFFFFFFF);
    int y = kBalloonTextTop;
    for (const std::string& line : m_lines) {
        TextOut(kBalloonTextX, y, line.c_str(), 0, 0, m_fontHeight, m_fontColor);
        // Steps by the line's own measured height, so lines need not be equally tall.
        y += GetTextHeight(line.c_str(), 0, 0, m_fontHeight, 0) + kBalloonLineGap;
    }
}

UITransBalloonText::UITransBalloonText() : m_frameColor(ColourRef(92, 92, 92)) {}

void UITransBalloonText::OnCreate(int w, int h) {
    // A copy of the window's place and size, so Move and Resize below must each update it or the
    // backdrop stays behind.
    m_backdrop = UIBackdrop{m_x, m_y, w, h, 0, kBalloonBackdrop, 0};
    // Creation resets the style, so a style has to be set after it.
    m_style = 0;
}

void UITransBalloonText::Resize(int w, int h) {
    UIBalloonText::Resize(w, h);
    m_backdrop.w = w;
    m_backdrop.h = h;
}

void UITransBalloonText::Move(int x, int y) {
    UIBalloonText::Move(x, y);
    m_backdrop.x = x;
    m_backdrop.y = y;
}

bool UITransBalloonText::GetBackdrop(UIBackdrop* backdrop) {
    *backdrop = m_backdrop;
    return true;
}

int UITransBalloonText::GetFontType() const { return BalloonStyleFontType(m_style); }

void UITransBalloonText::SetText(const std::string& text, int wrapBytes) {
    // An empty text leaves the old lines standing.
    if (text.empty()) return;
    m_lines.clear();
    WrapText(text.c_str(), m_lines, wrapBytes);
    Layout();
}

void UITransBalloonText::AddLine(const std::string& text) {
    m_lines.push_back(text);
    Layout();
}

void UITransBalloonText::SetColoredText(const std::string& text, uint32_t colour) {
    // Both lists are emptied together, or the new line would not match its colour slot.
    m_lines.clear();
    m_lineColors.clear();
    AddColoredText(text, colour);
}

void UITransBalloonText::AddColoredText(const std::string& text, uint32_t colour) {
    // The colour goes to the line's own slot, however many lines came without one.
    m_lineColors.resize(m_lines.size(), 0);
    // Pushed before AddLine adds the text, so both land on the same index: after two plain lines
    // the slots are 0, 0 and colour.
    m_lineColors.push_back(colour);
    AddLine(text);
}

void UITransBalloonText::SetLineText(const std::string& text, int index) {
    if (m_lines.empty()) return;
    // -1 stands for the last line; other negative indexes are turned away by the next check.
    const size_t at = index == -1 ? m_lines.size() - 1 : size_t(index);
    if (index < -1 || at >= m_lines.size() || m_lines[at].empty()) return;
    m_lines[at] = text;
    // Only a repaint: the box keeps the size laid out for the earlier text.
    Invalidate();
}

void UITransBalloonText::SetFontHeight(int height) {
    m_fontHeight = height;
    Layout();
}

void UITransBalloonText::Layout() {
    // Widths are measured in the face used for drawing; heights use face 22 for style 3 and face 0
    // for the others.
    const int face = GetFontType(), measureFace = m_style == 3 ? 22 : 0;
    int width = 0, height = kBalloonTextTop;
    for (const std::string& line : m_lines) {
        width = std::max(width, GetTextWidth(line.c_str(), 0, face, m_fontHeight, 0));
        height += GetTextHeight(line.c_str(), 0, measureFace, m_fontHeight, 0) + kBalloonLineGap;
    }
    Resize(width + kBalloonPadWidth, height);
    Invalidate();
}

int UITransBalloonText::LineStep(const std::string& line) {
    // Measured at the height OnDraw draws with, plus the same gap that Layout adds.
    return GetTextHeight(line.c_str(), 0, 0, DrawHeight(), 0) + kBalloonLineGap;
}

void UITransBalloonText::OnDraw() {
    ClearDC(kKeyColour);
    DrawRoundFrame(0, 0, m_w, m_h, ColourRefToArgb(m_frameColor));
    int y = kBalloonTextTop;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        // 0 means no colour of its own, so a line given the colour 0 is drawn in m_fontColor.
        const uint32_t own = i < m_lineColors.size() ? m_lineColors[i] : 0;
        TextOutWithShadow(kBalloonTextX, y, m_lines[i].c_str(), 0, own != 0 ? own : m_fontColor, m_fontColor2,
                          GetFontType(), DrawHeight());
        y += LineStep(m_lines[i]);
    }
}

void UIColorTransBalloonText::OnDraw() {
    ClearDC(kKeyColour);
    // Every wrapped line is drawn (the box is sized for all of them), a code's colour running on.
    int colour = 0xFFFFFF, y = kBalloonTextTop;
    for (const std::string& line : m_lines) {
        // The text height is fixed at 12 here and in the step below, whatever m_fontHeight says.
        TextOutEx(kBalloonTextX, y, line.c_str(), 0, &colour, 0, 12);
        y += GetTextHeight(line.c_str(), 0, 0, 12, 0) + kBalloonLineGap;
    }
}
