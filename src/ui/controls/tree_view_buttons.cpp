// The tree view's buttons: the node name with its highlight, tint and fitting, and the icons.
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/text_button.h"
#include "ui/controls/tree_view.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"

// Draws a tree node's name and turns mouse input on names and icons into messages for the parent
// window, with the node as the first value. SetCaption keeps the whole text, FitToText and
// FitToWidth derive the shown text and the button's size from it, and OnDraw uses the shown text.
// A press sets a flag that the release reads: with it the release is a click, without it a
// possible drop.
void UITVTextButton::Report(int msg, int x) {
    if (m_parent) m_parent->SendMsg(this, msg, intptr_t(m_node), m_x + x, m_y + m_h / 2, 0);
}

void UITVTextButton::SetCaption(const std::string& text) {
    m_caption = text;
    FitToText();
}

void UITVTextButton::FitToText() {
    if (m_caption.empty()) return;
    m_shownText = m_caption;
    Resize(GetTextWidth(m_caption.c_str(), int(m_caption.size()), m_fontType, m_fontHeight, 0) + Padding(),
           m_fontHeight + Padding());
}

// When an unframed name is cut, the button ends exactly as wide as asked, so the next call with
// that width returns at once. With a text 80 wide and a width of 60, the text is cut to 58 and the
// button is 60 wide; a later width of 100 brings the whole text back at 82.
void UITVTextButton::FitToWidth(int width, int height) {
    if (width == m_w || m_caption.empty()) return;
    const int full = GetTextWidth(m_caption.c_str(), int(m_caption.size()), m_fontType, m_fontHeight, 0);
    // Wider takes the whole caption back, as far as the width holds it.
    if (width > m_w && full + Padding() - 2 <= width) {
        m_shownText = m_caption;
        Resize(full + Padding(), height);
        return;
    }
    m_shownText = CutTextToWidth(m_caption.c_str(), width - 2, m_fontType, m_fontHeight, 0);
    Resize(width + Padding() - 2, height);
}

void UITVTextButton::SetTint(int flag, uint32_t colour) {
    m_tinted = uint8_t(flag);
    m_tintColour = colour;
    Invalidate();
}

void UITVTextButton::OnDraw() {
    ClearDC(kKeyColour);
    if (m_parent) m_parent->Invalidate();
    // A frame moves fill and text in by one: framed and 50 wide, the fill starts at 1 and is 48
    // wide.
    const int border = m_framed ? 1 : 0;
    if (m_highlighted) {
        if (m_framed) DrawRoundFrame(0, 0, m_w, m_h, ColourRefToArgb(m_frameColour));
        if (m_filled) FillRect(border, 1, m_w - 2 * border, m_h - 2, ColourRefToArgb(m_fillColour));
    }
    const uint32_t colour = m_tinted ? m_tintColour : m_textColour;
    const int length = int(m_shownText.size());
    if (m_outlined)
        TextOutWithOutline(border + 1, 2, m_shownText.c_str(), length, colour, m_outlineColour, m_fontType,
                           m_fontHeight, 0);
    else
        TextOut(border + 1, 2, m_shownText.c_str(), length, m_fontType, m_fontHeight, colour);
}

void UITVTextButton::OnLBtnDown(int x, int) {
    if (m_isDisabled) return;
    m_pressed = 1;
    m_state = kPressed;
    Report(kCtlTreePress, x);
    Invalidate();
}

// Leaves m_pressed alone, so a release with no new press before it is not a second click that
// would toggle the node again.
void UITVTextButton::OnLBtnDblClk(int x, int) {
    if (m_isDisabled) return;
    m_state = kHover;
    Report(kCtlTreeDblClick, x);
}

void UITVTextButton::OnMouseMove(int x, int) {
    // One hover report per entry: the state stays off kNormal until OnMouseLeave resets it.
    if (m_isDisabled || m_pressed || m_state != kNormal) return;
    m_state = kHover;
    Report(kCtlTreeHover, x);
    Invalidate();
}

void UITVTextButton::OnMouseLeave(int x, int y) {
    const bool outside = x < m_x || x > m_x + m_w || y < m_y || y > m_y + m_h;
    if (!outside) return;
    m_state = kNormal;
    m_highlighted = m_tinted = 0;
    Invalidate();
}

void UITVTextButton::OnMouseShape(int, int) { g_uiInput.SetCursor(0); }

void UITVTextButton::OnLBtnUp(int x, int) {
    if (m_isDisabled) return;
    Report(m_pressed ? kCtlTreeClick : kCtlTreeMoved, x);
    m_pressed = 0;
}

void UITVTextButton::OnRBtnDown(int x, int) {
    if (!m_isDisabled) Report(kCtlTreeRight, x);
}

void UITVTextButton::OnRBtnUp(int x, int) {
    if (!m_isDisabled) Report(kCtlTreeRight, x);
}

void UITVBitmapButton::OnLBtnUp(int x, int y) {
    ReleaseReportingButton(*this, x, y, kCtlBitmapButtonLeft, intptr_t(m_node), 0);
}

// UITreeView::SendMsg has no case for this message, so it changes nothing there.
void UITVBitmapButton::OnRBtnDown(int, int) {
    ReportRightPress(*this, kCtlBitmapButtonRight, intptr_t(m_node), 0);
}

void UITVBitmapButton::OnRBtnUp(int x, int y) {
    ReleaseReportingButton(*this, x, y, kCtlBitmapButtonRight, intptr_t(m_node), 0);
}
