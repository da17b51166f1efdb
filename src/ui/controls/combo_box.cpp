// The drop-down lists of the combo boxes: pointer-following selection, picks, keys and their look.
#include "ui/controls/combo_box.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "context/window_ids.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/sys_box_panel.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_mgr.h"

// Moves the selection of a drop-down list by pointer or arrow message and reports the picked row
// as kCtlComboPick. A release recomputes the row, reports it through ReportPick, to the parent
// when the target id names no window, and then deletes the shared pop-up. m_selected and
// m_firstRow are the common state: SendMsg changes them, UpdateScrollBar brings them back in step
// with the bar, and OnDraw paints from them.
template <class List>
void UIComboListOf<List>::ReportPick() {
    UIWindow* target = g_windowMgr.GetWindow(m_targetId);
    if (!target) target = this->m_parent;
    if (target) target->SendMsg(nullptr, kCtlComboPick, this->m_selected, 0, 0, 0);
}

template <class List>
int UIComboListOf<List>::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                 intptr_t val4) {
    const int count = this->RowCount();
    int& selected = this->m_selected;
    int& first = this->m_firstRow;
    switch (msg) {
        case kMsgEnter:
            // Enter reports to the target window only; the fallback to the parent in ReportPick
            // belongs to a release.
            if (UIWindow* target = g_windowMgr.GetWindow(m_targetId))
                target->SendMsg(nullptr, kCtlComboPick, selected, 0, 0, 0);
            // The pop-up goes last, after the pick is out, and nothing in the list is touched once
            // it is deleted.
            if (g_windowMgr.GetWindow(window_ids::kComboBoxWnd))
                g_windowMgr.DeleteWindow(window_ids::kComboBoxWnd);
            return 0;
        case kCtlAddRow:
            this->AddItem(val1 ? reinterpret_cast<const char*>(val1) : "");
            // Only the coloured list has m_rowColours, so the test must be made at compile time.
            // AddItem has to run first, because back() is taken as the new row's entry.
            if constexpr (std::is_same_v<List, UIListBoxEx>) this->m_rowColours.back() = uint32_t(val2);
            this->Invalidate();
            return 0;
        case kCtlSetTarget: m_targetId = int32_t(val1); return 0;
        case kCtlDownArrowUp:
        case kCtlDownArrowDown:
        case kCtlSelectRow:
            if (count > 0 && msg == kCtlDownArrowUp) {
                // A selection of -1, off the rows, becomes row 0 on either arrow.
                selected = std::max(selected - 1, 0);
                if (selected < first) first = selected;
            } else if (count > 0 && msg == kCtlDownArrowDown) {
                selected = std::min(selected + 1, count - 1);
                // The top row moves just far enough to show the selection. With 5 visible rows,
                // none reserved and row 7 selected, reach is 2, so a top row of 2 or less becomes
                // 3 and rows 3 to 7 show.
                const int reach = selected + this->m_reservedRows - this->VisibleRows();
                if (reach >= first) first = reach + 1;
            } else if (count > 0) {
                selected = std::clamp(int(val1), 0, count - 1);
            }
            UpdateScrollBar();
            this->Invalidate();
            return 0;
        default: return List::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

template <class List>
void UIComboListOf<List>::UpdateScrollBar() {
    const int count = this->RowCount(), visible = this->VisibleRows();
    const int excess = std::max(count - visible, 0);
    this->m_barShown = excess != 0;
    UIScrollBar* bar = this->m_vScroll;
    if (!bar) return;
    if (this->m_barShown) {
        bar->SetRange(excess + this->m_reservedRows, visible, count);
        // Keep the selection in view.
        int& first = this->m_firstRow;
        // A selection of -1 drags the top row to -1 here, and the clamp below turns that into 0.
        if (this->m_selected < first) first = this->m_selected;
        if (this->m_selected >= first + visible) first = this->m_selected - visible + 1;
        first = std::clamp(first, 0, excess);
        bar->SetPos(first);
    } else {
        bar->SetRange(0, visible, count);
    }
    bar->Invalidate();
    this->MarkScrolled();
}

template <class List>
void UIComboListOf<List>::Resize(int w, int h) {
    List::Resize(w, h);
    this->m_firstRow = 0;
    if (UIScrollBar* bar = this->m_vScroll) {
        bar->SetPos(0);
        bar->Move(w - 13, 0);
        if (this->m_barShown) bar->Invalidate();
    }
}

template <class List>
void UIComboListOf<List>::OnMouseMove(int x, int y) {
    const int row = this->GetRowAt(x, y);
    if (row == this->m_selected) return;
    this->m_selected = row;
    this->Invalidate();
}

template <class List>
void UIComboListOf<List>::OnLBtnUp(int x, int y) {
    // The row comes from the release point, so a pick needs no earlier pointer move; a release off
    // the rows is reported too.
    this->m_selected = this->GetRowAt(x, y);
    ReportPick();
    g_windowMgr.DeleteWindow(window_ids::kComboBoxWnd);
}

template <class List>
void UIComboListOf<List>::OnDraw() {
    const int w = this->m_w, h = this->m_h, rowHeight = this->m_rowHeight;
    DrawSysBoxPanel(*this);
    const int first = std::max(this->m_firstRow, 0);
    // Reserved rows are left blank at the bottom: from row 3 with 5 visible and 1 reserved, rows 3
    // to 6 are drawn.
    const int end = std::min(first + this->VisibleRows() - this->m_reservedRows, this->RowCount());
    for (int row = first; row < end; ++row) {
        const int k = row - first;
        if (row == this->m_selected)
            this->FillRect(3, k * rowHeight + 1, w - 6, rowHeight - 2, ColorChipArgb(6, 2));
        const std::string& text = this->m_rows[size_t(row)];
        // The plain list writes black; the coloured one its row's colour. Codes stay as text.
        const uint32_t colour = uint32_t(this->RowStartColour(row, 0));
        if (!text.empty())
            this->TextOut(3 - this->m_hOffset, k * rowHeight + 2, text.c_str(), int(text.size()), 0, 12,
                          colour);
    }
    // Painted after the rows, so that a long text is covered where the scroll bar stands.
    if (this->m_barShown) this->FillRect(w - 16, 0, 16, h, ColorChipArgb(2, 2));
    if (this->m_parent) this->m_parent->Invalidate();
}

// The member bodies exist only in this source file, so each list type used as a base needs its
// instantiation here.
template class UIComboListOf<UIListBox>;
template class UIComboListOf<UIListBoxEx>;
