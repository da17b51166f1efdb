// The placeholder frame's drawing.
#include "ui/placeholder_wnd.h"

void UIPlaceholderWnd::OnDraw() {
    // A class name is no title for a player: without one from the message table the bar stays empty.
    const int top = DrawTitleBar(0, m_title.c_str(), 0);
    if (m_h > top) DrawBody(top, 0, nullptr);
}
