// Check boxes, radio buttons and tab strips.
#include "ui/controls/choice_controls.h"

#include <algorithm>
#include <cstdio>

#include "core/message_format.h"
#include "res/bitmap_res.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_replay_port.h"

namespace {

constexpr uint32_t kCaptionBlack = 0, kCaptionGrey = 0xB5B5B5;
// Indexed by m_style; the number filled in is the tab index plus one, so the first tab uses 01.
constexpr const char* kTabBitmapFormats[4] = {"유저인터페이스\\basic_interface\\tab_itm_%02d.bmp",
                                              "유저인터페이스\\basic_interface\\tab_cmd_%02d.bmp",
                                              "유저인터페이스\\basic_interface\\tab_que_%02d.bmp",
                                              "유저인터페이스\\basic_interface\\tab_itm_ex_%02d.bmp"};

void DrawCaption(UIWindow& control, int x, const std::string& caption, uint32_t colour) {
    if (!caption.empty()) control.TextOut(x, 0, caption.c_str(), int(caption.size()), 0, 12, colour);
}

}  // namespace

UICheckBox::UICheckBox() { m_id = kIdCheckBox; }

void UICheckBox::OnDraw() {
    if (m_checkedName.empty() || m_uncheckedName.empty()) return;
    if (m_isDisabled) {
        ClearDC(kKeyColour);
        return;
    }
    if (m_isHidden) return;
    CBitmapRes* bitmap = LoadUIBitmap((m_state == 1 ? m_checkedName : m_uncheckedName).c_str());
    if (!bitmap) return;
    // The picture is centred vertically: 12 pixels high in a 20-pixel box, it starts at 4. The
    // caption stays at the top.
    DrawBitmap(0, (m_h - bitmap->m_height) / 2, bitmap, 0);
    DrawCaption(*this, bitmap->m_width + 3, m_caption, kCaptionBlack);
}

void UICheckBox::OnLBtnDown(int, int) {
    if (m_isDisabled || g_uiReplay.IsReplayPlayback()) return;
    // 1 - m_state flips between 0 and 1 and relies on the state being one of them. SetCheck sends
    // kMsgCommand first; kCtlToggled follows with m_notifyValue, when m_state already holds the
    // new state.
    SetCheck(1 - m_state);
    if (m_notifyFlag && m_parent) m_parent->SendMsg(this, kCtlToggled, m_notifyValue, 0, 0, 0);
}

void UICheckBox::OnMouseHover(int x, int y) {
    if (m_isDisabled) return;
    OnMouseMove(x, y);
    ShowControlTooltip(*this, m_toolTip, 0, -20);
}

void UICheckBox::OnMouseShape(int x, int y) {
    if (m_isDisabled)
        UIWindow::OnMouseShape(x, y);
    else
        g_uiInput.SetCursor(2);
}

void UICheckBox::SetBitmaps(const std::string& checked, const std::string& unchecked) {
    m_checkedName = checked;
    m_uncheckedName = unchecked;
    if (CBitmapRes* bitmap = LoadSizingBitmap(checked)) Resize(bitmap->m_width, bitmap->m_height);
    LoadSizingBitmap(unchecked);
}

// Unlike SetBitmaps this leaves the size alone, so the box must be made wide enough for picture
// and caption elsewhere.
void UICheckBox::SetBitmapsAndCaption(const std::string& checked, const std::string& unchecked,
                                      const std::string& caption) {
    m_checkedName = checked;
    m_uncheckedName = unchecked;
    LoadSizingBitmap(checked);
    LoadSizingBitmap(unchecked);
    m_caption = caption;
}

void UICheckBox::SetToolTip(const char* text) {
    if (text) m_toolTip = text;
}

// The command goes out on calls from code too, even when the state is unchanged, so a handler that
// sets this same box again would recurse.
void UICheckBox::SetCheck(int state) {
    if (m_isDisabled) return;
    m_state = state;
    Invalidate();
    GetRoot()->Invalidate();
    if (m_parent) m_parent->SendMsg(this, kMsgCommand, m_id, state, 0, 0);
}

void UICheckBox::SetHide(int flag) {
    m_isHidden = uint8_t(flag);
    // flag has the opposite sense to SetShow: 1 hides and 0 shows.
    SetShow(flag == 0 ? 1 : 0);
    Invalidate();
}

UIRadioBtn::UIRadioBtn() { m_id = kIdRadioButton; }

void UIRadioBtn::OnDraw() {
    ClearDC(kKeyColour);
    const char* name = m_state == 0 ? "유저인터페이스\\radiobtn_off.bmp"
                       : m_variant  ? "유저인터페이스\\radiobtn_on1.bmp"
                                    : "유저인터페이스\\radiobtn_on.bmp";
    if (CBitmapRes* bitmap = LoadUIBitmap(name)) DrawBitmap(0, 0, bitmap, 0);
    DrawCaption(*this, 13, m_caption, m_isEnabled ? kCaptionBlack : kCaptionGrey);
}

void UIRadioBtn::OnLBtnDown(int, int) {
    // The press does not change m_state; the mark moves when kCtlSetState arrives, which leaves
    // the choice to the parent.
    if (m_parent && m_isEnabled) m_parent->SendMsg(this, kMsgCommand, m_id, 0, 0, 0);
}

int UIRadioBtn::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    // Setting the state this way sends nothing back, so the parent can use it while handling a
    // command.
    if (msg == kCtlSetState) {
        m_state = int32_t(val1);
        Invalidate();
    }
    return 0;
}

void UIRadioBtn::SetCaption(const std::string& text) {
    m_caption = text;
    Invalidate();
}

void UITab::OnDraw() {
    if (m_style < kItemTabs || m_style > kExtendedItemTabs) return;
    const std::string name = FormatCheckedMsg(kTabBitmapFormats[m_style], {m_state + 1});
    if (CBitmapRes* bitmap = LoadUIBitmap(name.c_str())) DrawBitmap(0, 0, bitmap, 0);
}

void UITab::OnLBtnDown(int, int y) {
    if (!m_parent || m_tabCount <= 0) return;
    const int tabHeight = m_h / m_tabCount;
    // Three tabs in 100 pixels are 33 each: y 40 gives tab 1, and y 99 would give 3 and is held to
    // 2. A strip with fewer pixels than tabs has tab height 0 and takes tab 0, which avoids
    // dividing by zero.
    const int tab = tabHeight > 0 ? std::clamp(y / tabHeight, 0, m_tabCount - 1) : 0;
    if (tab == m_state) return;
    m_state = tab;
    Invalidate();
    m_parent->SendMsg(this, kCtlTabChosen, tab, 0, 0, 0);
}

int UITab::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    // Does not send kCtlTabChosen, so choosing a tab from code causes no notification.
    if (msg == kCtlSetState) {
        m_state = int32_t(val1);
        Invalidate();
    }
    return 0;
}
