// The resize grip: the drag from its press, the size it reports by edge, the clamp on release.
#include "ui/controls/resizer.h"

#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"

// Lets the user resize the parent window by dragging this grip. A press takes the mouse capture
// and records the pointer and the parent's size. Each captured move then sends the parent a size
// computed from those records, and the release ends the drag. The grip does not resize the parent
// itself; the parent acts on kCtlResizing.
UIResizer::UIResizer() : m_lineColor(kKeyColour), m_fillColor(kKeyColour) {}

bool UIResizer::HoldsCapture() const { return g_windowMgr.GetCapture() == this; }

void UIResizer::SetBitmap(const std::string& name) {
    m_bitmapName = name;
    // The name is kept even when nothing loads, and OnDraw then takes the bitmap path and ignores
    // the colours.
    if (const CBitmapRes* bitmap = LoadSizingBitmap(name)) Resize(BitmapWidth(bitmap), BitmapHeight(bitmap));
}

void UIResizer::SetColors(uint32_t line, uint32_t fill) {
    Invalidate();
    m_lineColor = line;
    m_fillColor = fill;
}

void UIResizer::OnLBtnDown(int x, int y) {
    g_windowMgr.SetCapture(this);
    // Screen coordinates keep the drag steady, because the grip itself can move as its parent
    // changes size.
    ClientToScreen(&x, &y);
    m_startX = x;
    m_startY = y;
    if (m_parent) {
        m_startW = m_parent->GetWidth();
        m_startH = m_parent->GetHeight();
    }
}

void UIResizer::OnMouseMove(int x, int y) {
    if (!HoldsCapture() || !m_parent) return;
    ClientToScreen(&x, &y);
    // The offsets count from the press, not from the last move, so rounding or a refused size does
    // not build up. With edge 4, a 200 by 100 start and a drag of (-10, 5), the message carries
    // 210 by 95.
    const int dx = x - m_startX, dy = y - m_startY;
    int w = m_startW, h = m_startH;
    // clang-format off
    switch (m_edge) {
        case 0: w -= dx; break;
        case 1: w += dx; break;
        case 2: h -= dy; break;
        case 3: h += dy; break;
        case 4: w -= dx; h -= dy; break;
        case 5: w += dx; h -= dy; break;
        case 6: w -= dx; h += dy; break;
        case 7: w += dx; h += dy; break;
        default: break;
    }
    // clang-format on
    m_parent->SendMsg(this, kCtlResizing, m_edge, w, h, 0);
}

void UIResizer::OnLBtnUp(int, int) {
    if (!HoldsCapture()) return;
    // The clamp waits for the release, so the sizes sent during the drag are not limited here.
    if (m_parent) m_parent->ClampToScreen();
    g_windowMgr.ReleaseCapture();
}

void UIResizer::OnMouseShape(int x, int y) {
    const bool inside = x >= 0 && x < m_w && y >= 0 && y <= m_h;
    g_uiInput.SetCursor(HoldsCapture() || inside ? 2 : 0);
}

void UIResizer::OnDraw() {
    if (!m_bitmapName.empty()) {
        DrawBitmap(0, 0, LoadUIBitmap(m_bitmapName.c_str()), 0);
        return;
    }
    ClearDC(m_fillColor);
    FillRect(0, 0, m_w, 2, m_lineColor);
}
