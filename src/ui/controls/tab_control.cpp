// The tab control's tabs, lengths, selection, drag reports and the in-place caption rename.
#include "ui/controls/tab_control.h"

#include <algorithm>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/window_mgr.h"

namespace {

// Keeps the tabs in three parallel vectors of captions, colours and lengths, which must grow and
// shrink together. Setup comes first, since the style decides how captions are measured; each
// change to the tabs then ends in Layout, which sizes the control from the lengths. Choosing,
// dragging and renaming are reported to the parent by message. One edit box serves all renames: it
// sits over the current tab while in use and is otherwise parked outside the strip.
constexpr int kTabEditParked = -100, kTabRenameRoom = 90, kTabDragStep = 5;

}  // namespace

void UITabControl::Setup(int style, int thickness, int margin, bool equalLengths, bool unfilled,
                         bool editable, uint32_t currentFill, uint32_t otherFill, uint32_t currentFrame,
                         uint32_t otherFrame, uint32_t currentText, uint32_t otherText) {
    m_style = style;
    m_thickness = thickness;
    m_margin = margin;
    m_equalLengths = equalLengths;
    m_unfilled = unfilled;
    m_editable = editable;
    m_curFill = currentFill ? currentFill : 0xFFFFFF;
    m_otherFill = otherFill ? otherFill : 0xFFFFFF;
    m_curFrame = currentFrame ? currentFrame : 0xC3C3C3;
    m_otherFrame = otherFrame ? otherFrame : 0xC3C3C3;
    m_curText = currentText;
    m_otherText = otherText;
    ClearTabs();
    // The edit box is made once; a later Setup clears the tabs but uses the same box.
    if (!m_edit) {
        m_edit = new UIEditCtrl2;
        m_edit->Create(100, 19);
        m_edit->Move(kTabEditParked, kTabEditParked);
        AddChild(m_edit);
    }
}

int UITabControl::MeasureCaption(const std::string& caption) {
    return IsHorizontal() ? GetTextWidth(caption.c_str(), 0, 0, 12, 0)
                          : GetVerticalTextHeight(caption.c_str(), 0, 0, 12, 0);
}

void UITabControl::AddTab(const std::string& caption) {
    // Adding a tab puts the selection back on the first one, without telling the parent.
    m_curTab = 0;
    m_captions.push_back(caption);
    m_tabColors.push_back(-1);
    m_lengths.push_back(MeasureCaption(caption) + m_margin);
    RecalcLengths();
}

// Any rename ends first, even for an index out of range, because the edit box is placed for the
// tabs as they stood.
void UITabControl::RemoveTab(int index) {
    CancelEdit();
    if (index < 0 || index >= GetTabCount()) return;
    m_captions.erase(m_captions.begin() + index);
    m_tabColors.erase(m_tabColors.begin() + index);
    m_lengths.erase(m_lengths.begin() + index);
    m_curTab = 0;
    Layout();
}

void UITabControl::ClearTabs() {
    m_captions.clear();
    m_tabColors.clear();
    m_lengths.clear();
    m_curTab = 0;
    Layout();
}

int UITabControl::GetTabOffset(int n) const {
    int offset = 0;
    // Lengths 50, 60 and 40 put tab 2 at 49 + 59 = 108. An n past the end counts as the number of
    // tabs.
    for (int i = 0; i < std::min(n, GetTabCount()); ++i) offset += m_lengths[size_t(i)] - 1;
    return offset;
}

int UITabControl::GetTabAt(int x, int y) const {
    int along = IsHorizontal() ? x : y;
    for (int i = 0; i < GetTabCount(); ++i) {
        // The tab whose length turns the remaining distance negative holds the point: with lengths
        // 50 and 60, a distance of 70 leaves 20, then -40, giving tab 1.
        along -= m_lengths[size_t(i)];
        if (along < 0) return i;
    }
    return -1;
}

void UITabControl::SelectTab(int index) {
    // A bad or unchanged index keeps the selection, yet the parent is still told the current tab
    // below. A rename in progress is dropped unsaved.
    if (index >= 0 && index < GetTabCount() && index != m_curTab) m_curTab = index;
    if (m_edit) {
        m_edit->SetText("");
        m_edit->Move(kTabEditParked, kTabEditParked);
    }
    if (m_parent) {
        m_parent->SendMsg(this, kCtlTabChosen, m_curTab, 0, 0, 0);
        m_parent->Invalidate();
    }
    Invalidate();
}

void UITabControl::CancelEdit() {
    if (!m_edit) return;
    m_edit->SetText("");
    m_edit->Move(kTabEditParked, kTabEditParked);
    // The focus is released only if this edit box has it, so another field keeps its own.
    if (g_windowMgr.GetFocusEdit() == m_edit) g_windowMgr.KillFocusEdit();
}

void UITabControl::RecalcLengths() {
    if (m_equalLengths) {
        int longest = 0;
        for (const std::string& caption : m_captions) longest = std::max(longest, MeasureCaption(caption));
        std::fill(m_lengths.begin(), m_lengths.end(), longest + m_margin);
    }
    Layout();
}

void UITabControl::Layout() {
    // Each tab gave up a pixel for the overlap, and the last has no neighbour, so one comes back:
    // 50 and 60 make 49 + 59 + 1 = 109.
    const int along = GetTabOffset(GetTabCount()) + 1;
    if (IsHorizontal())
        Resize(along, m_thickness + 1);
    else
        Resize(m_thickness + 1, along);
    Invalidate();
}

void UITabControl::OnDrop(int x, int y, DragInfo* drag) {
    if (m_parent) m_parent->OnDrop(x, y, drag);
}

void UITabControl::OnLBtnDown(int x, int y) {
    const int tab = GetTabAt(x, y);
    if (tab < 0) return;
    SelectTab(tab);
    // Zero in both marks a press not yet dragged, so the first move reports at once.
    m_dragX = m_dragY = 0;
    g_windowMgr.SetCapture(this);
}

void UITabControl::OnLBtnUp(int, int) {
    if (g_windowMgr.GetCapture() == this) g_windowMgr.ReleaseCapture();
}

void UITabControl::OnMouseMove(int x, int y) {
    if (g_windowMgr.GetCapture() != this || !m_parent) return;
    const bool fresh = m_dragX == 0 && m_dragY == 0;
    if (!fresh && x >= m_dragX - kTabDragStep && y >= m_dragY - kTabDragStep) return;
    m_parent->SendMsg(this, kCtlTabDragged, m_curTab, 0, 0, 0);
    m_dragX = x;
    m_dragY = y;
}

void UITabControl::OnLBtnDblClk(int, int) {
    if (!IsHorizontal() || !m_editable || !m_edit || m_curTab < 0 || m_curTab >= GetTabCount()) return;
    m_edit->SetText(m_captions[size_t(m_curTab)].c_str());
    // The box sits inside the tab's outline: for tab 1 of lengths 50 and 60 it starts at 49 + 2 =
    // 51 and is 56 wide.
    m_edit->Resize(m_lengths[size_t(m_curTab)] - 4, m_h - 2);
    m_edit->Move(GetTabOffset(m_curTab) + 2, 2);
    g_windowMgr.SetFocusEdit(m_edit);
}

bool UITabControl::IsEditing() const {
    // The parked position is the only sign that no rename is running, so anything that ends one
    // must move the box back there.
    return m_edit && (m_edit->GetX() != kTabEditParked || m_edit->GetY() != kTabEditParked);
}

int UITabControl::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    if (msg != kMsgEnter) return 0;
    // A first value of 1 from the edit box means cancel; other values save the caption.
    if (sender == m_edit && IsEditing())
        FinishEdit(val1 == 1);
    else if (m_parent)
        m_parent->SendMsg(this, kMsgEnter, 0, 0, 0, 0);
    return 0;
}

void UITabControl::FinishEdit(bool cancelOnly) {
    if (!cancelOnly) {
        const std::string text = m_edit->GetText() ? m_edit->GetText() : "";
        // An empty caption is refused by leaving the edit box open.
        if (text.empty()) return;
        const int parentWidth = m_parent ? m_parent->GetWidth() : 0;
        // The test takes every tab to be as wide as the new caption. With text 60, margin 10 and a
        // parent 400 wide, 4 tabs need 280, under 310, and pass; 5 need 350 and bring up the
        // message.
        if (m_curTab >= 0 && m_curTab < GetTabCount() &&
            (GetTextWidth(text.c_str(), 0, 0, 12, 0) + m_margin) * GetTabCount() <
                parentWidth - kTabRenameRoom) {
            m_captions[size_t(m_curTab)] = text;
            const int formerWidth = m_w;
            RecalcLengths();
            // OnDraw sends this same message with zeros. Here it carries the new caption, as a
            // pointer into m_captions that holds only until that entry changes, then the tab, and
            // the former width if the strip shrank: 300 to 260 sends 300, growth sends 0.
            if (m_parent)
                m_parent->SendMsg(this, kCtlDrawStarting,
                                  reinterpret_cast<intptr_t>(m_captions[size_t(m_curTab)].c_str()), m_curTab,
                                  m_w < formerWidth ? formerWidth : 0, 0);
        } else {
            g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kNameTooWideMsg), 0, 1, 0, 0, "메시지", 280, 120);
        }
    }
    CancelEdit();
    Invalidate();
}
