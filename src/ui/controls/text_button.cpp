// The text button's sizing, colours, drawing and click messages, and the second bitmap button.
#include "ui/controls/text_button.h"
#include "core/mode_msgs.h"

#include "context/window_ids.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"

namespace {}  // namespace

// Press, release and paint behaviour for buttons that tell their parent about clicks. A right
// press is reported at once; a release is reported only by the button that holds the mouse
// capture, with the pointer still inside. Both button classes share these two functions and differ
// in the message and values they pass. The text button keeps its full text in m_caption and what
// OnDraw prints in m_shownText, so a cut caption can be fitted again later.
void ReleaseReportingButton(UIButton& button, int x, int y, int msg, intptr_t value1, intptr_t value2) {
    if (button.m_isDisabled || g_windowMgr.GetCapture() != &button) return;
    // x and y are relative to the button, and the far edges are outside: at a width of 40, 39
    // still counts as a click and 40 does not.
    if (x >= 0 && x < button.m_w && y >= 0 && y < button.m_h) {
        button.m_state = UIButton::kHover;
        // The parent's handler runs with the new state set and the capture still held. The button
        // is used again afterwards, so it must outlive this call.
        if (button.m_parent) button.m_parent->SendMsg(&button, msg, value1, value2, 0, 0);
    } else {
        button.m_state = UIButton::kNormal;
    }
    button.Invalidate();
    g_windowMgr.ReleaseCapture();
}

void ReportRightPress(UIButton& button, int msg, intptr_t value1, intptr_t value2) {
    if (button.m_isDisabled) return;
    if (button.m_parent) button.m_parent->SendMsg(&button, msg, value1, value2, 0, 0);
    button.Invalidate();
}

void UITextButton::SetTextAndStyle(const std::string& text, uint32_t colour, int fontType, int fontHeight,
                                   int outlined, int underlined) {
    m_caption = m_shownText = text;
    m_curColor = m_normalColor = m_hoverColor = colour;
    m_fontType = fontType;
    m_fontHeight = fontHeight;
    m_isOutlined = uint8_t(outlined);
    m_isUnderlined = uint8_t(underlined);
    // An estimate of half the font height per byte: 8 bytes at height 12 give 48 + 12 = 60 wide
    // and 14 high, or 64 wide with an outline.
    Create(fontHeight * int(text.size()) / 2 + (outlined ? 16 : 12), fontHeight + 2);
}

void UITextButton::FitToText() {
    if (m_caption.empty()) return;
    // Starts again from the full caption, which undoes an earlier cut by FitToWidth.
    m_shownText = m_caption;
    Resize(GetTextWidth(m_caption.c_str(), int(m_caption.size()), m_fontType, m_fontHeight, m_isOutlined) + 2,
           m_fontHeight + 2);
}

void UITextButton::FitToWidth(int width, int height) {
    FitToText();
    // A caption that fits keeps the size FitToText gave it; height is used only when the text is
    // cut.
    if (width >= m_w) return;
    m_shownText = CutTextToWidth(m_caption.c_str(), width, m_fontType, m_fontHeight, m_isOutlined);
    Resize(width, height);
}

void UITextButton::OnMouseMove(int x, int y) {
    if (m_isDisabled) return;
    int state = kNormal;
    if (Contains(x, y)) {
        m_curColor = m_hoverColor;
        // While the capture is held, leaving the button shows it as normal and coming back shows
        // it as pressed again.
        state = g_windowMgr.GetCapture() == this ? kPressed : kHover;
    } else {
        m_curColor = m_normalColor;
    }
    // Repaints only on a change of state, not on each move of the mouse.
    if (state == m_state) return;
    m_state = state;
    Invalidate();
}

void UITextButton::OnMouseHover(int x, int y) {
    // A hover at (5, 3) on a button placed at (40, 10) reaches the parent as (45, 13).
    if (m_parent) m_parent->OnMouseHover(x + m_x, y + m_y);
    UIButton::OnMouseHover(x, y);
}

void UITextButton::OnLBtnUp(int x, int y) {
    ReleaseReportingButton(*this, x, y, kCtlTreeClick, m_id, m_userValue);
}

void UITextButton::OnRBtnDown(int, int) { ReportRightPress(*this, kCtlTreeRight, m_id, m_userValue); }

void UITextButton::OnRBtnUp(int x, int y) {
    ReleaseReportingButton(*this, x, y, kCtlTreeRight, m_id, m_userValue);
}

void UITextButton::OnDraw() {
    ClearDC(kKeyColour);
    if (m_parent) m_parent->Invalidate();
    const int length = int(m_shownText.size());
    if (m_isOutlined)
        TextOutWithOutline(1, 1, m_shownText.c_str(), length, m_curColor, m_outlineColor, m_fontType,
                           m_fontHeight, 1);
    else
        TextOut(1, 1, m_shownText.c_str(), length, m_fontType, m_fontHeight, m_curColor);
    // The underline takes the bottom pixel row, and FillRect wants ARGB, hence the conversion.
    if (m_isUnderlined) FillRect(0, m_h - 1, m_w, 1, ColourRefToArgb(m_curColor));
}

void UIBitmapButton2::OnLBtnUp(int x, int y) {
    ReleaseReportingButton(*this, x, y, kCtlBitmapButtonLeft, m_id, 0);
}

void UIBitmapButton2::OnRBtnDown(int, int) { ReportRightPress(*this, kCtlBitmapButtonRight, m_id, 0); }

void UIBitmapButton2::OnRBtnUp(int x, int y) {
    ReleaseReportingButton(*this, x, y, kCtlBitmapButtonRight, m_id, 0);
}

void UIBitmapButton2::OnDrop(int x, int y, DragInfo* drag) {
    if (g_windowMgr.GetWindow(window_ids::kExchangeWnd))
        g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
    else if (m_parent)
        m_parent->OnDrop(x, y, drag);
}
