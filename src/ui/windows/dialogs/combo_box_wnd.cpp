// The shared combo-box pop-up's list, size and pick.
#include "ui/windows/dialogs/combo_box_wnd.h"

#include "ui/controls/combo_box.h"
#include "ui/controls/control_messages.h"

// Wraps one list control that fills the window: messages are passed down to the list, while a pick
// goes up to the owner, and either is answered with 0 when its receiver is not set.
void UIComboBoxWnd::OnCreate(int w, int h) {
    m_list = new UIComboBox;
    m_list->Create(0, 0, w, h, 1);
    AddChild(m_list);
}

void UIComboBoxWnd::Resize(int w, int h) {
    UIWindow::Resize(w, h);
    // Until OnCreate has made the list, the window's own size changes alone.
    if (!m_list) return;
    m_list->Resize(w, h);
    m_list->UpdateScrollBar();
    m_list->Invalidate();
}

void UIComboBoxWnd::OnDraw() { ClearDC(kKeyColour); }

int UIComboBoxWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    if (msg == kCtlComboPick) return m_owner ? m_owner->SendMsg(this, msg, val1, val2, val3, val4) : 0;
    return m_list ? m_list->SendMsg(sender, msg, val1, val2, val3, val4) : 0;
}

void UIComboBoxWnd::SetOwner(UIWindow* owner) {
    if (owner) m_owner = owner;
}
