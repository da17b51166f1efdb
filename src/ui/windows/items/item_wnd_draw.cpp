// The inventory window's drawing: the title, the grid with its new-item marks and counts.
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/windows/items/item_wnd.h"

namespace {

constexpr int kInvDefaultHeight = 120;

}  // namespace

void UIItemWnd::OnDraw() {
    DrawTitleBar(1, GetMsgStr(msg_texts::kInvTitleText), m_w);
    if (m_h == kMinimisedHeight) return;
    // The left border only on a window taller than its default.
    DrawGridBody(m_h > kInvDefaultHeight);
    FillRect(20, kGridTop, 1, m_h - kFrameHeight, 0xFFC0C0C0);
    FillRect(18, m_h - 21, 2, 1, 0xFFFFFFFF);
    DrawEntries(true);
}
