// The self-contained combo control: chosen text, drop button and its own coloured list.
#include <string>

#include "ui/controls/button.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/static_controls.h"
#include "ui/window_mgr.h"

namespace {
// Builds a combo control from a drop button, a chosen text and a coloured list lying below them,
// outside the window's height until it opens. A release on the control or a command from the
// button reaches Toggle through SendMsg, which grows or shrinks the window. A pick from the list
// comes back to SendMsg, is shown as the chosen text, closes the list and goes on to the parent.
// The child pointers are null until OnCreate, and rows added before then are dropped.
constexpr char kComboButtonFolder[] = "유저인터페이스\\basic_interface\\";
constexpr char kComboNoSelect[] = "(NO SELECT)";
}  // namespace

UIBitmapButton* MakeComboDropButton(UIWindow* owner, int w) {
    const std::string folder = kComboButtonFolder;
    auto* button = new UIBitmapButton;
    // The names are set before Create and Move, which take the bitmap's size from the button. In a
    // control 100 wide, a button 13 wide lands at x 87.
    button->SetBitmapName(folder + "txtbox_btn_a.bmp", UIBitmapButton::kNormalBitmap);
    button->SetBitmapName(folder + "txtbox_btn_b.bmp", UIBitmapButton::kHoverBitmap);
    button->SetBitmapName(folder + "txtbox_btn_c.bmp", UIBitmapButton::kPressedBitmap);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(w - button->m_bitmapWidth, 0);
    button->m_id = kComboDropButtonId;
    owner->AddChild(button);
    return button;
}

UIStaticText* MakeComboChoiceText(UIWindow* owner, const UIBitmapButton& button, int w, const char* text) {
    auto* choice = new UIStaticText;
    choice->Create(w - button.m_bitmapWidth, button.m_bitmapHeight);
    choice->SetText(text, 0);
    choice->Move(2, 3);
    choice->m_hasShadow = 1;
    owner->AddChild(choice);
    return choice;
}

void UIComboBoxDefWnd::OnCreate(int w, int) {
    // The button comes first because its height places the list and sizes the text. m_dropHeight
    // is read only here, so a later change does not alter the list.
    m_button = MakeComboDropButton(this, w);
    m_list = new UIComboBoxEx;
    m_list->Create(0, m_button->m_bitmapHeight, w, m_dropHeight, 0);
    AddChild(m_list);
    m_text = MakeComboChoiceText(this, *m_button, w, kComboNoSelect);
}

void UIComboBoxDefWnd::OnDraw() {
    const uint32_t background = OpaqueArgb(m_bgRed, m_bgGreen, m_bgBlue);
    if (m_frameless) {
        ClearDC(background);
        return;
    }
    ClearDC(OpaqueArgb(m_frameRed, m_frameGreen, m_frameBlue));
    FillRect(1, 1, m_w - 2, m_h - 2, background);
}

void UIComboBoxDefWnd::OnLBtnUp(int, int) { SendMsg(this, kMsgCommand, kComboDropButtonId, 0, 0, 0); }

void UIComboBoxDefWnd::Toggle() {
    m_open = !m_open;
    const int listHeight = m_list ? m_list->m_h : 0;
    // The height changes by the list's current height: 20 with a list of 40 opens to 60 and closes
    // to 20. The list must therefore keep its height while open.
    Resize(m_w, m_open ? m_h + listHeight : m_h - listHeight);
    if (m_parent) m_parent->Invalidate();
    Invalidate();
    if (m_list) m_list->Invalidate();
    if (UIWindow* root = GetRoot()) root->Invalidate();
    // Sent after the resize, so the parent can already read the new height.
    if (m_parent) m_parent->SendMsg(nullptr, kCtlComboToggled, 0, 0, 0, 0);
}

bool UIComboBoxDefWnd::ShowRow(int index) {
    if (!m_list || !m_text || index < 0 || index >= m_list->RowCount()) return false;
    m_text->SetText(m_list->m_rows[size_t(index)], 0);
    return true;
}

int UIComboBoxDefWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    if (msg == kMsgCommand && val1 == kComboDropButtonId) {
        Toggle();
        return 0;
    }
    if (msg == kCtlComboPick) {
        // During playback only a window whose recorded flag allows clicks takes the pick.
        const int windowId = m_parent ? m_parent->m_id : m_id;
        const int index = int(val1);
        // The flag is tested first, so a refused pick leaves the text alone. An index off the rows
        // also ends here, with the list still open.
        if (!g_windowMgr.GetWndFlag(kFlagActsOnClick, windowId) || !ShowRow(index)) return 0;
        if (m_open) Toggle();
        // The parent hears of the closing before it hears of the pick.
        if (m_parent) m_parent->SendMsg(this, kCtlComboPick, index, 0, 0, 0);
        return 0;
    }
    if (msg == kCtlShowRow) {
        if (ShowRow(int(val1))) Invalidate();
        return 0;
    }
    return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
}

void UIComboBoxDefWnd::AddItem(const std::string& text, uint32_t colour) {
    if (m_list) m_list->SendText(this, kCtlAddRow, text.c_str(), colour, 0, 0);
}

void UIComboBoxDefWnd::ClearItems() {
    if (m_list) m_list->ClearItems();
}

void UIComboBoxDefWnd::SelectItem(int index) {
    // Checked here because the list would clamp instead: index 9 of 3 rows would select row 2. The
    // parent is not told of a selection made this way.
    if (!m_list || index < 0 || index >= m_list->RowCount()) return;
    m_list->SendMsg(this, kCtlSelectRow, index, 0, 0, 0);
    ShowRow(index);
}

std::string UIComboBoxDefWnd::GetText() const { return m_text ? m_text->GetText() : std::string(); }
