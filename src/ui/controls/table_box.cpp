// Table cells: the grid, their fills, and Enter and Escape handed to the parent.
#include "ui/controls/table_box.h"

#include "ui/controls/control_support.h"

namespace {
// Enter and Escape go up with the cell as sender; everything else is dropped.
int TableBoxPassUp(UIWindow* box, int msg) {
    if ((msg == kMsgEnter || msg == kMsgCancel) && box->m_parent)
        box->m_parent->SendMsg(box, msg, 0, 0, 0, 0);
    return 0;
}
}  // namespace

void TableBox::AddGrid(UIWindow* window, int columns, int rows) {
    if (!window || columns <= 0 || rows <= 0) return;
    const int cellW = window->m_w / columns, cellH = window->m_h / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto* cell = new TableBox;
            cell->Create(cellW, cellH);
            cell->Move(c * cellW, r * cellH);
            window->AddChild(cell);
        }
    }
    window->Invalidate();
}

void TableBox::OnDraw() {
    // The border keeps what the surface held.
    FillRect(
        1, 1, m_w - 2, m_h - 2,
        OpaqueArgb(int(m_fillColour & 0xFF), int(m_fillColour >> 8 & 0xFF), int(m_fillColour >> 16 & 0xFF)));
}

int TableBox::SendMsg(UIWindow*, int msg, intptr_t, intptr_t, intptr_t, intptr_t) {
    return TableBoxPassUp(this, msg);
}

void UITableBox::OnDraw() { ClearDC(OpaqueArgb(0, 0, 0)); }

int UITableBox::SendMsg(UIWindow*, int msg, intptr_t, intptr_t, intptr_t, intptr_t) {
    return TableBoxPassUp(this, msg);
}
