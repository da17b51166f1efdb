// Push buttons: states follow the mouse, a press and a release inside report the command.
#include "ui/controls/button.h"
#include "core/mode_msgs.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/window_ids.h"
#include "core/lua_host.h"
#include "res/bitmap_res.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"

namespace {

// Indexed by m_state, so the order must stay normal, hover, pressed.
constexpr const char* kPlainButtonBitmaps[3] = {"유저인터페이스\\sml_button_up.bmp",
                                                "유저인터페이스\\sml_button_act.bmp",
                                                "유저인터페이스\\sml_button_down.bmp"};

}  // namespace

void UIButton::OnDraw() {
    if (m_state >= kNormal && m_state <= kPressed)
        if (CBitmapRes* bitmap = LoadUIBitmap(kPlainButtonBitmaps[m_state])) DrawBitmap(0, 0, bitmap, 0);
    TextOut(0, 0, m_caption.c_str(), int(m_caption.size()), 0, 12, 0);
}

// Capture marks this button as the pressed one; OnMouseMove and OnLBtnUp compare against it to
// tell a press begun here from one begun elsewhere.
void UIButton::Press() {
    g_windowMgr.SetCapture(this);
    m_state = kPressed;
    Invalidate();
}

void UIButton::OnLBtnDown(int, int) {
    if (!m_isDisabled) Press();
}

void UIButton::OnLBtnDblClk(int, int) {
    if (!m_isDisabled) Press();
}

void UIButton::OnMouseMove(int x, int y) {
    if (m_isDisabled) return;
    // A held button dragged off its area turns normal but keeps the capture, so dragging back
    // shows it pressed again.
    const int state = !Contains(x, y) ? kNormal : g_windowMgr.GetCapture() == this ? kPressed : kHover;
    if (state != m_state) {
        m_state = state;
        Invalidate();
    }
    // Sent on each move, not just on a change of state; value 2 is 1 while hovered or pressed and
    // 0 otherwise.
    if (m_parent &&
        (m_parent->m_id == window_ids::kBasicInfoWnd || m_parent->m_id == window_ids::kButtonsOfBasicWnd))
        m_parent->SendMsg(this, kMsgCommand, kIdHoverReport, m_state != kNormal ? 1 : 0, 0, 0);
}

void UIButton::OnMouseLeave(int x, int y) {
    const bool outside = x < m_x || x > m_x + m_w || y < m_y || y > m_y + m_h;
    if (outside && m_state != kNormal) {
        m_state = kNormal;
        Invalidate();
    }
}

void UIButton::OnMouseShape(int x, int y) {
    if (m_isDisabled)
        UIWindow::OnMouseShape(x, y);
    else
        g_uiInput.SetCursor(2);
}

void UIButton::OnLBtnUp(int x, int y) {
    // A release counts when the press began on this button; one that started elsewhere and ends
    // here reports nothing.
    if (m_isDisabled || g_windowMgr.GetCapture() != this) return;
    if (Contains(x, y)) {
        m_state = kHover;
        ReportClick();
    } else {
        m_state = kNormal;
    }
    Invalidate();
    g_windowMgr.ReleaseCapture();
}

// A button without a parent reports to the mode instead of a window, and neither the replay flag
// nor edit recording applies.
void UIButton::ReportClick() {
    if (!m_parent) {
        g_uiMode.SendModeMsg(mode_msgs::kLoginCommand, m_id, m_valueWord, 0, 0);
        return;
    }
    // Cleared while a replay plays back: the click is swallowed.
    if (!g_windowMgr.GetWndFlag(kFlagActsOnClick, m_parent->m_id)) return;
    // Recorded before the command is sent, since the handler may clear or change the fields.
    if (m_id == kIdOk || m_id == kIdRecordEdits) m_parent->RecordEditTexts();
    m_parent->SendMsg(this, kMsgCommand, m_id, m_valueWord, 0, 0);
}

void UIButton::RefreshScriptToolTip() {
    if (!m_parent || (m_id != kIdCloseButton && m_id != kIdMinimiseButton) ||
        m_parent->m_id == window_ids::kNavigationWnd)
        return;
    // A minimise button has no tooltip except in a window with id 0; that one and close buttons
    // ask the script.
    if (m_id == kIdMinimiseButton && m_parent->m_id != 0) {
        m_toolTip.clear();
        return;
    }
    // A failed call or a null result keeps the earlier tooltip.
    const char* text = nullptr;
    if (CallLuaFunction(g_clientContext.LuaDataFiles().GetLuaHost(), "GetBeHaviorOfWindow", "d>s",
                        int(m_parent->m_id), &text) &&
        text)
        m_toolTip = text;
}

void UIButton::OnMouseHover(int x, int y) {
    RefreshScriptToolTip();
    if (m_isDisabled) return;
    OnMouseMove(x, y);
    ShowControlTooltip(*this, m_toolTip, 0, -20);
}

void UIButton::SetEnable(int flag) {
    m_isDisabled = flag == 0;
    Invalidate();
    m_show = flag;
}

void UIButton::SetState(int state) {
    m_state = state;
    Invalidate();
}

// Unlike SetEnable this leaves m_show alone, so the button can be disabled and still visible.
void UIButton::SetDisabled(int flag) {
    m_isDisabled = uint8_t(flag);
    Invalidate();
}

void UIButton::SetToolTip(const char* text) {
    // Null keeps the present text; an empty string removes it.
    if (text) m_toolTip = text;
}

void UINoneVisibleButton::OnDraw() { ClearDC(kKeyColour); }

UIColorButton::UIColorButton() : m_lightColour(ColorChipArgb(6, 2)), m_normalColour(ColorChipArgb(18, 2)) {}

void UIColorButton::OnDraw() {
    ClearDC(ColorChipArgb(22, 2));
    if (m_state < kNormal || m_state > kPressed) return;
    FillRect(1, 1, m_w - 2, m_h - 2, m_state == kNormal ? m_normalColour : m_lightColour);
    const char* caption = m_caption.c_str();
    const int length = int(m_caption.size());
    // Pressed, the caption sinks one pixel right and down.
    const int sink = m_state == kPressed ? 1 : 0;
    // In a 60 by 20 button a caption 24 pixels wide starts at (18, 4), and at (19, 5) while
    // pressed.
    const int x = (m_w - GetTextWidth(caption, length, 0, 12, 0)) / 2 + sink, y = (m_h - 12) / 2 + sink;
    // The white copy goes first, one pixel down and right, so the black text lies on top.
    TextOut(x + 1, y + 1, caption, length, 0, 12, 0xFFFFFF);
    TextOut(x, y, caption, length, 0, 12, 0);
}

void UIBitmapButton::OnDraw() {
    const std::string* name = nullptr;
    if (m_isDisabled && !m_bitmapNames[kDisabledBitmap].empty())
        name = &m_bitmapNames[kDisabledBitmap];
    else if (m_state >= kNormal && m_state <= kPressed)
        name = &m_bitmapNames[m_state];
    // The surface is not cleared: a missing bitmap leaves what was drawn before.
    if (name)
        if (CBitmapRes* bitmap = LoadUIBitmap(name->c_str())) DrawBitmap(0, 0, bitmap, 0);
}

void UIBitmapButton::SetBitmapName(const std::string& name, int kind) {
    // The kind indexes the four names, so anything outside 0 to 3 is refused.
    if (kind < kNormalBitmap || kind > kDisabledBitmap) return;
    CBitmapRes* bitmap = LoadSizingBitmap(name);
    if (!bitmap) return;
    // These fields just collect the size; the window takes it when the caller passes them to
    // Create.
    m_bitmapWidth = std::max(m_bitmapWidth, bitmap->m_width);
    m_bitmapHeight = std::max(m_bitmapHeight, bitmap->m_height);
    m_bitmapNames[kind] = name;
}
