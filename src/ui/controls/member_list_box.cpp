// The member list's selection by either button, its drawing and the wide name's balloon.
#include "ui/controls/member_list_box.h"

#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/ui_mode_port.h"

namespace {
// A press of either button stores the row under the pointer as the selection, and drawing paints
// that row's bar before its text so the name stays readable on it. The right-button release only
// notifies the parent. Hovering measures a name at the same font height that drawing uses and asks
// for a balloon when it does not fit.
constexpr uint32_t kMemberSelectionColour = 0xC8C832;
constexpr int kMemberBarRoom = 15;
constexpr int kMemberBalloonDx = -4;
constexpr uint32_t kMemberBalloonWhite = 0xFFFFFFFF;
}  // namespace

void UIMemberListBox::SelectAt(int x, int y) {
    m_selected = GetRowAt(x, y);
    Invalidate();
}

void UIMemberListBox::OnLBtnDown(int x, int y) { SelectAt(x, y); }

void UIMemberListBox::OnRBtnDown(int x, int y) { SelectAt(x, y); }

// Whatever row is selected, and wherever the button comes up.
void UIMemberListBox::OnRBtnUp(int, int) {
    if (m_parent) m_parent->SendMsg(nullptr, kCtlMemberListRight, 0, 0, 0, 0);
}

void UIMemberListBox::OnDraw() {
    ClearDC(OpaqueArgb(m_bgRed, m_bgGreen, m_bgBlue));
    const int end = EndRow();
    for (int row = std::max(m_firstRow, 0); row < end; ++row) {
        const int top = (row - m_firstRow) * m_rowHeight;
        if (row == m_selected)
            FillRect(0, top + 1, m_w, m_rowHeight, ColourRefToArgb(kMemberSelectionColour));
        const std::string& text = m_rows[size_t(row)];
        if (!text.empty()) TextOut(2, top + 3, text.c_str(), int(text.size()), 0, 12, LineColour(row));
    }
}

void UIMemberListBox::OnMouseHover(int, int y) {
    // Division rounds toward zero, so a slightly negative y would otherwise count as the first
    // row.
    if (y < 0 || m_rowHeight <= 0) return;
    const int row = m_firstRow + y / m_rowHeight;
    if (row < std::max(m_firstRow, 0) || row >= EndRow()) return;
    const std::string& text = m_rows[size_t(row)];
    // In a box 120 wide with the bar shown, a name of 105 pixels still fits and one of 106 gets
    // the balloon.
    if (GetTextWidth(text.c_str(), int(text.size()), 0, 12, 0) <= m_w - (m_barShown ? kMemberBarRoom : 0))
        return;
    int sx = kMemberBalloonDx, sy = (row - m_firstRow) * m_rowHeight;
    ClientToScreen(&sx, &sy);
    g_uiMode.ShowBalloonText(text, sx, sy, kMemberBalloonWhite);
}
