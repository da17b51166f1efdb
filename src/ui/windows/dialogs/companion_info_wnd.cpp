// The companion windows' layout record.
#include "ui/windows/dialogs/companion_info_wnd.h"

#include "ui/rect_info.h"

void UICompanionInfoWnd::StoreInfo() {
    if (m_layout) m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
}

void UICompanionInfoWnd::KeepLayout(intptr_t record) {
    auto* layout = reinterpret_cast<WndInfo*>(record);
    if (!layout) return;
    m_layout = layout;
    if (!layout->IsValid()) layout->Reset();
    Move(layout->x, layout->y);
}
