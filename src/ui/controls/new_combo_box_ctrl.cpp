// The pop-up combo control: its items, the shared pop-up it fills and places, and the pick.
#include "ui/controls/new_combo_box_ctrl.h"

#include "context/window_ids.h"
#include "ui/controls/button.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/static_controls.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/combo_box_wnd.h"

namespace {
// The control opens a pop-up that all such controls share, fills it with its items and gets the
// pick back as a message. Toggle opens and closes it, and SetSelection stores the pick, shows its
// text and passes it to the parent. m_open is this control's own record, so both have to keep it
// in step with the pop-up.
constexpr char kNewComboNoSelect[] = "(No Select)";
constexpr int kNewComboRowHeight = 16;

// The pop-up while it is open, whoever opened it.
UIComboBoxWnd* NewComboPopup() {
    // The cast gives null both when nothing is open and when the window is of another type, so
    // callers need just one test.
    return dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(window_ids::kComboBoxWnd));
}
}  // namespace

UINewComboBoxCtrl::~UINewComboBoxCtrl() {
    // An open pop-up outlives the control; its pick must not reach a deleted owner.
    if (UIComboBoxWnd* popup = NewComboPopup(); popup && popup->m_owner == this) popup->m_owner = nullptr;
}

void UINewComboBoxCtrl::OnCreate(int w, int) {
    m_button = MakeComboDropButton(this, w);
    m_text = MakeComboChoiceText(this, *m_button, w, kNewComboNoSelect);
}

void UINewComboBoxCtrl::OnDraw() {
    ClearDC(OpaqueArgb(m_bgRed, m_bgGreen, m_bgBlue));
    if (!m_frameless) DrawRectFrame(0, 0, m_w, m_h, OpaqueArgb(m_frameRed, m_frameGreen, m_frameBlue));
}

void UINewComboBoxCtrl::OnLBtnDblClk(int, int) {
    if (m_parent) m_parent->SendMsg(this, kCtlComboDblClick, m_selected, 0, 0, 0);
}

int UINewComboBoxCtrl::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    if (msg == kMsgCommand && val1 == kComboDropButtonId) {
        Toggle();
        return 0;
    }
    if (msg == kCtlComboPick) {
        SetSelection(int(val1));
        return 0;
    }
    return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
}

void UINewComboBoxCtrl::ClearItems() {
    // The selection goes back to 0 with the list, so no old index outlives the items; the text on
    // show is left alone.
    m_items.clear();
    m_selected = 0;
}

void UINewComboBoxCtrl::InvalidateAround() {
    Invalidate();
    if (m_parent) m_parent->Invalidate();
    if (UIWindow* root = GetRoot()) root->Invalidate();
}

void UINewComboBoxCtrl::SetItemText(int index, const std::string& text) {
    if (index < 0 || index >= int(m_items.size())) return;
    m_items[size_t(index)] = text;
    // Shows the changed item's text at once, but unlike a pick it leaves m_selected alone and does
    // not tell the parent.
    if (m_text) m_text->SetText(text, 0);
    InvalidateAround();
}

void UINewComboBoxCtrl::Toggle() {
    m_open = !m_open;
    // The pop-up may belong to another control, so an open one is deleted first and the new one is
    // filled from the start.
    if (g_windowMgr.GetWindow(window_ids::kComboBoxWnd)) g_windowMgr.DeleteWindow(window_ids::kComboBoxWnd);
    if (!m_open) return;
    UIWindow* popup = g_windowMgr.MakeWindow(window_ids::kComboBoxWnd);
    if (!popup) return;
    for (const std::string& item : m_items) popup->SendText(this, kCtlAddRow, item.c_str(), 0, 0, 0);
    popup->SendMsg(this, kCtlSelectRow, m_selected, 0, 0, 0);
    // Three items give a height of 48.
    popup->Resize(m_w, kNewComboRowHeight * int(m_items.size()));
    if (auto* comboWnd = dynamic_cast<UIComboBoxWnd*>(popup)) comboWnd->SetOwner(this);
    // The point just below the control's left edge, turned into screen coordinates for the pop-up.
    int x = 0, y = m_h;
    ClientToScreen(&x, &y);
    popup->Move(x, y);
}

void UINewComboBoxCtrl::SetSelection(int index) {
    m_open = 0;
    // Nothing names an item past the last one; such a pick only closes, as one off the rows does.
    if (index < 0 || index >= int(m_items.size())) return;
    if (m_text) m_text->SetText(m_items[size_t(index)], 0);
    m_selected = index;
    // Sent after the text and m_selected are set, so a parent that reads them in its handler finds
    // the new pick.
    if (m_parent) m_parent->SendMsg(this, kCtlComboPick, index, 0, 0, 0);
    InvalidateAround();
}
