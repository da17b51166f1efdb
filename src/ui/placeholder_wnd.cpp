// The placeholder frame's drawing.
#include "ui/placeholder_wnd.h"

void UIPlaceholderWnd::OnDraw() {
    const int top = DrawTitleBar(0, (m_title.empty() ? m_className : m_title).c_str(), 0);
    if (m_h > top) DrawBody(top, 0, nullptr);
}
