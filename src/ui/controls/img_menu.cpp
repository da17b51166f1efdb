// The image menu's layout, hit test, highlight drawing and the choice sent to its target.
#include "ui/controls/img_menu.h"

#include <algorithm>
#include <cstdio>

#include "context/window_ids.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"

namespace {

// Divides one picture into equal cells along one axis, follows the cell under the mouse and
// reports the one released on. Setup or the setup message fixes the layout and must come before
// cells are shifted or disabled, since it clears those flags. HitTest stores the cell size that
// OnDraw later uses to place the highlight.
constexpr int kImgMenuBorder = 3;
constexpr int kImgMenuShift = 3;

}  // namespace

void UIImgMenu::SetLayout(int horizontal, int count, const std::string& picture) {
    m_isHorizontal = horizontal;
    // A negative count would turn into a huge size in the assign calls below. Both flag lists hold
    // exactly m_count entries, which later indexing relies on.
    m_count = std::max(count, 0);
    m_picture = picture + ".bmp";
    m_pictureBase = picture;
    m_shifted.assign(size_t(m_count), 0);
    m_disabled.assign(size_t(m_count), 0);
}

void UIImgMenu::Setup(int w, int h, int horizontal, int count, const std::string& picture) {
    SetLayout(horizontal, count, picture);
    Create(w + kImgMenuBorder, h + kImgMenuBorder);
}

int UIImgMenu::HitTest(int x, int y) {
    const int inner = (m_isHorizontal ? m_w : m_h) - kImgMenuBorder;
    // The count is tested here because the next step divides by it.
    if (x <= 0 || x >= m_w - kImgMenuBorder || y <= 0 || y >= m_h - kImgMenuBorder || m_count <= 0) return -1;
    const int cell = inner / m_count;
    (m_isHorizontal ? m_cellWidth : m_cellHeight) = cell;
    // More cells than pixels leave every cell empty.
    if (cell == 0) return -1;
    // Division can leave spare pixels at the end: 100 pixels in 3 cells make cells of 33, so x 99
    // gives 3 and is held to the last cell, 2.
    return std::min((m_isHorizontal ? x : y) / cell, m_count - 1);
}

void UIImgMenu::OnMouseHover(int x, int y) {
    const int hover = HitTest(x, y);
    if (hover == m_hover) return;
    m_hover = hover;
    Invalidate();
}

void UIImgMenu::OnMouseShape(int, int) { g_uiInput.SetCursor(2); }

void UIImgMenu::OnLBtnUp(int x, int y) {
    m_hover = HitTest(x, y);
    // A release outside the cells or on a disabled one leaves the menu open. Otherwise the menu
    // closes even when the target window no longer exists.
    if (m_hover == -1 || IsCellDisabled(m_hover)) return;
    if (UIWindow* target = g_windowMgr.GetWindow(m_targetId))
        target->SendMsg(this, kCtlImageMenuPick, m_hover, m_id, 0, 0);
    g_windowMgr.DeleteWindow(window_ids::kImgMenuWnd);
}

void UIImgMenu::OnDraw() {
    FillRect(0, 0, m_w, m_h, OpaqueArgb(172, 168, 153));
    if (CBitmapRes* picture = LoadUIBitmap(m_picture.c_str())) DrawBitmap(1, 1, picture, 0);
    // A new layout keeps the old hover, so it can lie beyond the new count and must be checked
    // before it indexes the flags.
    if (m_hover < 0 || m_hover >= m_count || IsCellDisabled(m_hover)) return;
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "_%d.bmp", m_hover);
    CBitmapRes* highlight = LoadUIBitmap((m_pictureBase + suffix).c_str());
    if (!highlight) return;
    // Cell 2 of 30 pixels, shifted, gives 3 + 60 = 63, and the picture's own one-pixel inset puts
    // the highlight at 64.
    const int along = (m_shifted[size_t(m_hover)] ? kImgMenuShift : 0) +
                      m_hover * (m_isHorizontal ? m_cellWidth : m_cellHeight);
    if (m_isHorizontal)
        DrawBitmap(1 + along, 1, highlight, 0);
    else
        DrawBitmap(1, 1 + along, highlight, 0);
}

int UIImgMenu::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                       intptr_t val4) {
    switch (msg) {
        case kCtlSetup:
            // The picture name travels as a pointer to zero-terminated text; null counts as an
            // empty name. SetLayout copies it, so it need only last for the call.
            SetLayout(int(val1), int(val2), val3 ? reinterpret_cast<const char*>(val3) : "");
            Invalidate();
            return 0;
        case kCtlSetTarget: m_targetId = int32_t(val1); return 0;
        case kCtlSetMenuId: m_id = int32_t(val1); return 0;
        case kCtlShiftCell:
        case kCtlDisableCell: {
            std::vector<uint8_t>& flags = msg == kCtlShiftCell ? m_shifted : m_disabled;
            // Messages number cells from 1 while the lists start at 0, so cell 3 sets entry 2.
            // Numbers outside the menu are ignored.
            if (val1 >= 1 && val1 <= m_count) flags[size_t(val1 - 1)] = val2 != 0;
            return 0;
        }
        default: return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
