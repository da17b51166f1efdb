// The static controls: a label, a bitmap and a bitmap slot.
#include "ui/controls/static_controls.h"

#include <cstdio>

#include "core/service_settings.h"
#include "platform/codepage.h"
#include "res/bitmap_res.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/ui_bitmaps.h"

namespace {

// Draws text and bitmaps that mostly leave input to their parent. The label keeps two strings: the
// setters fill both, drawing uses the shown one, and the balloon uses the full one when the cut
// flag is set. Its mouse events are shifted by its position and handed up. The bitmap draws
// according to its state, which the slot variant changes through a message, and the slot turns
// presses into messages for the parent.
constexpr uint32_t kShadowWhite = 0xFFFFFF, kOutlineGrey = 0x969696;
constexpr char kEllipsis[] = "...";

}  // namespace

void UIStaticText::OnDraw() {
    ClearDC(m_isOpaque ? OpaqueArgb(m_backRed, m_backGreen, m_backBlue) : kKeyColour);
    const char* text = m_shownText.c_str();
    const int length = int(m_shownText.size());
    if (length == 0) return;
    // Shadow and outline copies go down first so that the real text, drawn last at the origin,
    // covers their overlap.
    if (m_hasShadow) TextOut(1, 1, text, length, m_fontType, m_fontHeight, kShadowWhite);
    if (m_hasOutline)
        for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, 1}})
            TextOut(dx, dy, text, length, m_fontType, m_fontHeight, kOutlineGrey);
    TextOut(0, 0, text, length, m_fontType, m_fontHeight, ColourRef(m_textRed, m_textGreen, m_textBlue));
}

void UIStaticText::OnLBtnDown(int x, int y) {
    if (m_parent) m_parent->OnLBtnDown(x + m_x, y + m_y);
}
void UIStaticText::OnLBtnDblClk(int x, int y) {
    if (m_parent) m_parent->OnLBtnDblClk(x + m_x, y + m_y);
}
void UIStaticText::OnMouseMove(int x, int y) {
    // The label's own hover runs here as well, so a cut text can show its balloon although the
    // move itself belongs to the parent.
    OnMouseHover(x, y);
    if (m_parent) m_parent->OnMouseMove(x + m_x, y + m_y);
}
void UIStaticText::OnMouseShape(int x, int y) {
    if (m_parent) m_parent->OnMouseShape(x + m_x, y + m_y);
}
void UIStaticText::OnLBtnUp(int x, int y) {
    if (m_parent) m_parent->OnLBtnUp(x + m_x, y + m_y);
}
void UIStaticText::OnRBtnDown(int x, int y) {
    if (m_parent) m_parent->OnRBtnDown(x + m_x, y + m_y);
}
void UIStaticText::OnRBtnUp(int x, int y) {
    if (m_parent) m_parent->OnRBtnUp(x + m_x, y + m_y);
}
void UIStaticText::OnWheel(int delta) {
    if (m_parent) m_parent->OnWheel(delta);
}

// The whole text of a cut label shows in the balloon.
void UIStaticText::OnMouseHover(int, int) {
    if (m_isCut) ShowControlTooltip(*this, m_fullText, -6, -4);
}

// Nothing is measured here: the control keeps its size, and a cut left by an earlier text is
// forgotten. The outline flag is replaced at each call.
void UIStaticText::SetText(const std::string& text, int outline) {
    m_shownText = m_fullText = text;
    m_hasOutline = outline;
    m_isCut = 0;
    Invalidate();
}

void UIStaticText::SetTextColor(int red, int green, int blue) {
    m_textRed = red, m_textGreen = green, m_textBlue = blue;
    Invalidate();
}

// Neither redraws nor measures again. Set the font before SetTextAutoSize or SetTextEllipsis,
// which measure with it.
void UIStaticText::SetFont(int face, int height) {
    m_fontType = face;
    m_fontHeight = height;
}

int UIStaticText::MeasureShown(const std::string& text) {
    return GetTextWidth(text.c_str(), int(text.size()), m_fontType, m_fontHeight, 0);
}

void UIStaticText::SetTextAutoSize(const std::string& text) {
    m_isCut = 0;
    m_shownText = m_fullText = text;
    Invalidate();
    // The old text would show through a transparent label.
    if (!m_isOpaque && m_parent) m_parent->Invalidate();
    // Only the width follows the text: a text 50 wide makes the control 52 wide at its old height.
    Resize(MeasureShown(text) + 2, m_h);
}

void UIStaticText::SetTextEllipsis(const std::string& text) {
    m_fullText = text;
    m_isCut = 0;
    m_shownText = text;
    // Without a surface the width counts as 0, so the text is kept whole and not marked as cut.
    int width = m_dc ? MeasureShown(text) : 0;
    if (m_dc && m_w < width) {
        m_isCut = 1;
        std::string head = text;
        // Each pass drops one more character, puts the dots back and measures again: "Potion"
        // becomes "Potio...", then "Poti...", until it fits.
        while (m_w < width) {
            // With one byte or none left there is nothing more to drop. The loop ends here even if
            // the dots alone are too wide, which keeps it from running for ever.
            if (head.size() <= 1) {
                m_shownText = head + kEllipsis;
                break;
            }
            // Back by one character of the code page: a trail byte may be plain ASCII.
            head.resize(platform::CharPrevEx(g_serviceSettings.codePage, head, head.size()));
            m_shownText = head + kEllipsis;
            width = MeasureShown(m_shownText);
        }
    }
    Invalidate();
}

void UIStaticText::SetTextFit(const std::string& text, int outline) {
    m_shownText = m_fullText = text;
    m_hasOutline = outline;
    m_isCut = 0;
    const int width = GetTextWidth(text.c_str(), int(text.size()), 0, 12, 0);
    // Too wide a text is cut at the present width; otherwise the control shrinks to the text. A
    // text of 40 in a control of 100 leaves it 40 wide, and that is the limit for the next call.
    if (width > m_w)
        SetTextEllipsis(text);
    else
        Resize(width, m_h);
    Invalidate();
}

void UIStaticText::SetNumber(int number) {
    // The longest int, "-2147483648", needs 12 bytes with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    m_shownText = m_fullText = text;
    m_isCut = 0;
    Invalidate();
}

void UIStaticBitmap::OnDraw() {
    if (m_bitmapName.empty()) return;
    // State 0 shows the bitmap and state 1 blanks the surface to the key colour; any other state
    // leaves the surface as it was.
    if (m_state == 0) {
        if (CBitmapRes* bitmap = LoadUIBitmap(m_bitmapName.c_str())) DrawBitmap(0, 0, bitmap, 0);
    } else if (m_state == 1) {
        ClearDC(kKeyColour);
    }
}

void UIStaticBitmap::OnMouseHover(int x, int y) {
    if (m_forwardHover && m_parent) m_parent->OnMouseHover(x, y);
    ShowControlTooltip(*this, m_toolTip, 0, -20);
}

void UIStaticBitmap::SetBitmap(const std::string& name) {
    m_bitmapName = name;
    // The name is kept even when the bitmap can't be loaded; the control then keeps its former
    // size.
    if (CBitmapRes* bitmap = LoadSizingBitmap(name)) Resize(bitmap->m_width, bitmap->m_height);
}

void UIStaticBitmap::SetToolTip(const char* text) {
    // Null keeps the earlier tip; an empty string clears it.
    if (text) m_toolTip = text;
}

void UISlotBitmap::OnLBtnDown(int, int) {
    if (!m_parent) return;
    // The slot number goes first, so the parent has it before the command arrives. The command
    // carries only the control's id.
    m_parent->SendMsg(this, kCtlSetState, m_slot, 0, 0, 0);
    m_parent->SendMsg(this, kMsgCommand, m_id, 0, 0, 0);
}

void UISlotBitmap::OnRBtnDown(int, int) {
    if (!m_parent) return;
    m_parent->SendMsg(this, kCtlSetState, m_slot, 0, 0, 0);
    // The second value tells this from a left press, which sends 0 there.
    m_parent->SendMsg(this, kMsgCommand, m_id, kSlotRightPress, 0, 0);
}

void UISlotBitmap::OnLBtnDblClk(int, int) {
    // A double click sends the OK id instead of the control's own, so the parent gets it as a
    // confirmation.
    if (m_parent) m_parent->SendMsg(this, kMsgCommand, kIdOk, 0, 0, 0);
}

int UISlotBitmap::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    if (msg != kCtlSetState) return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    m_state = int32_t(val1);  // shown at the next redraw, not now
    return 0;
}
